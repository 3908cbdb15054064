// Observable values and the framework's persisted resources and products: listeners on real
// changes only, resource sums and records, products added with their defaults and saved.
#include <gtest/gtest.h>

#include "framework/DataHelper.h"
#include "framework/PData.h"
#include "framework/PDataProduct.h"
#include "framework/PDataResource.h"
#include "framework/PResourceExtensions.h"
#include "framework/PResourceValue.h"
#include "platform/engine/Engine.h"
#include "tests/data/BlockTestSupport.h"

using namespace PFramework;
using namespace DataTests;

namespace {

// Covers values that notify listeners, from the bare PData up to stored resources and products.
// The PData tests need no game, while the others start one first because they work on its stored
// data. Changes go in through the static helpers and are read back by another route, such as the
// stored record or a fresh load, to show that both see the same value.
TEST(PData, CallsListenersOnlyOnRealChangesWithTheValueAlreadyStored) {
    PData<int> data(5);
    std::vector<std::pair<int, int>> calls;  // (argument, stored value during the call)
    // Reads the stored value from inside the call, so a listener called before the value was
    // stored would record the old number.
    auto listener = Callback<int>::FromFunction([&](int v) { calls.push_back({v, data.Data()}); });
    data.OnDataChanged += listener;

    data.SetData(5);
    EXPECT_TRUE(calls.empty());
    data.SetData(7);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(7, 7));

    data.OnDataChanged -= listener;
    data.SetData(8);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(data.Data(), 8);
}

TEST(PData, ListenerMayRemoveItselfWhileCalled) {
    PData<bool> data(false);
    int first = 0, second = 0;
    // Declared before it is assigned because the lambda refers to it. By the time it runs, self
    // holds the registered callback, which is what the removal needs.
    Callback<bool> self;
    self = Callback<bool>::FromFunction([&](bool) {
        ++first;
        data.OnDataChanged -= self;
    });
    data.OnDataChanged += self;
    data.OnDataChanged += Callback<bool>::FromFunction([&](bool) { ++second; });
    data.SetData(true);
    data.SetData(false);
    EXPECT_EQ(first, 1);
    // The second listener hears both changes, so the first one's removal during the call did not
    // make it miss its turn.
    EXPECT_EQ(second, 2);
}

TEST(Resources, AddValueOfZeroCallsNoListenerAndSumsOtherwise) {
    StartedGame g;
    g.Start();
    int calls = 0;
    PResourceExtensions::GetData(PResourceType::Coin)->OnDataChanged +=
        Callback<int>::FromFunction([&](int) { ++calls; });
    PResourceExtensions::AddValue(PResourceType::Coin, 0);
    EXPECT_EQ(calls, 0);
    PResourceExtensions::AddValue(PResourceType::Coin, 15);
    PResourceExtensions::AddValue(PResourceType::Coin, -5);
    // Adding 15 and then -5 are two changes, giving 10; the earlier zero did not count.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 10);
    PResourceExtensions::SetValue(PResourceType::Gem, 4);
    EXPECT_EQ(PDataResource::GetResourceData(PResourceType::Gem)->Data(), 4);
    EXPECT_EQ(PDataResource::GetResourceData(PResourceType::Free), nullptr);
    // Free has no stored value: changes are refused, nothing else moves.
    PResourceExtensions::AddValue(PResourceType::Free, 3);
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Free), 0);
}

TEST(Resources, ValueRecord) {
    StartedGame g;
    g.Start();
    PResourceValue price(PResourceType::Coin, 15);
    EXPECT_EQ(price.ToString(), "15 Coin");
    EXPECT_FALSE(price.IsAffordable());
    // Adds the record's own 15 coins to the stock. Holding exactly the price is enough to afford
    // it.
    price.AddSelf();
    EXPECT_TRUE(price.IsAffordable());
    // Raises the record to 16 but leaves the stock at 15, so the price is out of reach again.
    price.AddValue(1);
    EXPECT_EQ(price.Count(), 16);
    EXPECT_FALSE(price.IsAffordable());
    EXPECT_EQ(PResourceExtensions::GetValue(PResourceType::Coin), 15);
    // A type without a name is printed as its number.
    EXPECT_EQ(PResourceValue(static_cast<PResourceType>(9), 2).ToString(), "2 9");
}

TEST(Products, UnknownIdIsAddedWithItsDefaultOnce) {
    StartedGame g;
    g.Start();
    EXPECT_EQ(PDataProduct::GetProduct("sku", 7).Data(), 7);
    // The default counts only when the id is first seen; 3 is ignored because 7 is already stored.
    EXPECT_EQ(PDataProduct::GetProduct("sku", 3).Data(), 7);
    PDataProduct::SetProductValue("other", 4);
    EXPECT_EQ(PDataProduct::GetProductValue("other", 1), 4);
    // An enum product shares the text-keyed store: value 12 is found under "12".
    PDataProduct::SetProductValue(static_cast<PProduct>(12), 5);
    EXPECT_EQ(PDataProduct::GetProductValue("12", 0), 5);

    // Pausing makes the game save, so it must come before the load below.
    g.game.Engine().SetApplicationPaused(true);
    auto saved = DataHelper::Load<PDataProduct>("PFramework.PDataProduct");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->_products.at("sku").Data(), 7);
    EXPECT_EQ(saved->_products.at("12").Data(), 5);
}

}  // namespace
