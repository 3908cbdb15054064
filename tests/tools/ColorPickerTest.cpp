// The colour picker on a small stage: swatches over a larger catalogue, choosing, the eraser, and
// which remembered colour each state's row writes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/ColorDataSO.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/Audio.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "tests/support/TestGame.h"
#include "tools/color/ColorRowBuilder.h"
#include "tools/color/ColorUI.h"
#include "tools/color/IGColorItemUI.h"

namespace Testing {
namespace {

using Game::ColorUI;
using Game::EBuyType;
using Game::EIngameState;
using Game::IGColorItemUI;
using Platform::Color;
using Platform::SceneObject;

// One SelectColor broadcast as the listener received it. Entries are kept in order of arrival, so
// tests can check both how many were sent and which came last.
struct Heard {
    EIngameState state;
    Color color;
};

// The stage is empty, so each test builds its own rows by hand and presses swatches directly. What
// a row announces lands in heard through the Messenger, and what it remembers is read back from
// GameStatic.
class ColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembered colours live in GameStatic, outside the scene and the fixture, so without the
        // reset a pick from one test would carry over into the next.
        Game::GameStatic::Reset();
        Platform::SceneManager::Register(0, "Stage", [] {});
        game.LoadScene(0);
        Messenger::AddListener(GameEvent::SelectColor, listener);
    }
    // The listener captures this fixture, so it has to leave the Messenger before the fixture is
    // destroyed; a later broadcast would otherwise call into a dead object.
    void TearDown() override { Messenger::RemoveListener(GameEvent::SelectColor, listener); }

    // Eight colours: 0-5 free, 6 and 7 bought with an advertisement.
    static std::shared_ptr<Game::ColorDataSO> Catalogue() {
        auto so = std::make_shared<Game::ColorDataSO>();
        for (int i = 0; i < 8; ++i) {
            Game::ColorData c;
            c.id = i;
            // Red rises and blue falls by 0.1 per id, so no two colours are equal and a mixed-up
            // swatch shows. Id 3 is about (0.3, 0.5, 0.7).
            c.color = {0.1f * static_cast<float>(i), 0.5f, 1.0f - 0.1f * static_cast<float>(i), 1};
            c.buyType = i >= 6 ? EBuyType::ADS : EBuyType::Free;
            so->colorDataList.push_back(c);
        }
        return so;
    }
    // The icon sits on the swatch object itself, while the selection mark and the ad badge are
    // child objects that can be switched on and off separately.
    IGColorItemUI& MakeSwatch(SceneObject& parent) {
        SceneObject& o = SceneObject::CreateUI("Swatch", &parent.GetNode());
        auto& swatch = o.AddComponent<IGColorItemUI>();
        swatch.icon = &o.AddComponent<Platform::Image>();
        swatch.selected = &SceneObject::CreateUI("Selected", &o.GetNode());
        swatch.ads = &SceneObject::CreateUI("Ads", &o.GetNode());
        return swatch;
    }
    // A row serving `state` with `swatches` swatches and an eraser, after its first frame.
    ColorUI& MakeRow(EIngameState state, int swatches) {
        // The catalogue, state, swatches and eraser marker are all set before the step, because
        // the row fills its swatches during that first frame.
        SceneObject& o = SceneObject::CreateUI("Row");
        auto& row = o.AddComponent<ColorUI>();
        row.colorDataSO = Catalogue();
        row.pushState = state;
        for (int i = 0; i < swatches; ++i) row.igColorItemUIs.emplace_back(&MakeSwatch(o));
        row.selectedEraser = &SceneObject::CreateUI("EraserMarker", &o.GetNode());
        game.Step();
        return row;
    }
    // Gives the positions of the marked swatches in rising order, so comparing with a list of one
    // proves both that the right swatch is marked and that no other is.
    static std::vector<int> Marked(ColorUI& row) {
        std::vector<int> out;
        for (size_t i = 0; i < row.igColorItemUIs.size(); ++i)
            if (row.igColorItemUIs[i]->selected->ActiveSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    TestGame game;
    std::vector<Heard> heard;
    // The callback is kept as a member so that SetUp and TearDown add and remove the same one.
    Callback<EIngameState, Color> listener =
        Callback<EIngameState, Color>::FromFunction([this](EIngameState s, Color c) {
            heard.push_back({s, c});
        });
};

// Built swatches are each a touch target of at least 120 units and do not overlap in a row.
TEST_F(ColorPickerTest, BuiltSwatchesAreLargeEnoughToTouchAndSideBySide) {
    SceneObject& holder = SceneObject::CreateUI("Holder");
    auto swatches = Game::BuildColorSwatches(&holder.GetNode(), 16);
    ASSERT_EQ(swatches.size(), 16u);
    for (size_t i = 0; i < swatches.size(); ++i) {
        Platform::RectNode* rect = swatches[i]->GetObject().GetRectNode();
        EXPECT_GE(rect->Size().x, 120.0f) << i;
        EXPECT_GE(rect->Size().y, 120.0f) << i;
        // The first swatch of a row has no neighbour on its left; the one before it in the list
        // belongs to the row above.
        if (i % Game::kSwatchesPerRow == 0) continue;
        Platform::RectNode* left = swatches[i - 1]->GetObject().GetRectNode();
        // The distance between neighbouring positions must be at least one swatch width. Swatches
        // that just touch still pass.
        EXPECT_GE(rect->AnchoredPosition().x - left->AnchoredPosition().x, rect->Size().x) << i;
    }
}

TEST_F(ColorPickerTest, FiveSwatchesShowTheFirstFiveColoursAndPressingOneMarksOnlyIt) {
    ColorUI& row = MakeRow(EIngameState::Text, 5);
    auto catalogue = row.colorDataSO->ColorDataList();
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(row.igColorItemUIs[i]->icon->GetColor(), catalogue[i].Color()) << i;
        EXPECT_EQ(row.igColorItemUIs[i]->GetColorSCData().ID(), static_cast<int>(i));
    }
    // A fresh row already marks swatch 0, before any press and without telling listeners.
    EXPECT_EQ(Marked(row), std::vector<int>{0});
    EXPECT_TRUE(heard.empty()) << "nothing is broadcast until the player presses";
    int clicks = Platform::Audio::PlayCount("buttonclick");

    row.igColorItemUIs[3]->OnClick();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].state, EIngameState::Text);
    EXPECT_EQ(heard[0].color, catalogue[3].Color());
    EXPECT_EQ(Marked(row), std::vector<int>{3});
    EXPECT_EQ(Game::GameStatic::CurrentTextColor(), 3);
    EXPECT_EQ(Platform::Audio::PlayCount("buttonclick") - clicks, 1);
}

TEST_F(ColorPickerTest, EraserBroadcastsTransparentAndAColourAfterwardsHidesItsMarker) {
    ColorUI& row = MakeRow(EIngameState::Draw, 8);
    // A colour is chosen first so that the eraser has a mark to clear. That pick is heard[0] and
    // the eraser is heard[1].
    row.OnClick(2);
    row.ClickEraser();
    ASSERT_EQ(heard.size(), 2u);
    // The eraser uses the same SelectColor message as a swatch, with every channel 0 and the row's
    // own state.
    EXPECT_EQ(heard[1].color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(heard[1].state, EIngameState::Draw);
    EXPECT_TRUE(Marked(row).empty());
    EXPECT_TRUE(row.selectedEraser->ActiveSelf());

    row.OnClick(5);
    EXPECT_FALSE(row.selectedEraser->ActiveSelf());
    EXPECT_EQ(Marked(row), std::vector<int>{5});
}

TEST_F(ColorPickerTest, EachStatesRowWritesOnlyItsOwnRememberedColour) {
    ColorUI& draw = MakeRow(EIngameState::Draw, 8);
    draw.OnClick(4);
    EXPECT_EQ(Game::GameStatic::CurrentDrawColor(), 4);
    EXPECT_EQ(Game::GameStatic::CurrentTextColor(), 0);
    // A Topping row has no remembered colour of its own here, so its pick of 6 must leave the draw
    // value at 4 and the text value at 0.
    ColorUI& other = MakeRow(EIngameState::Topping, 8);
    other.OnClick(6);
    EXPECT_EQ(Game::GameStatic::CurrentDrawColor(), 4);
    EXPECT_EQ(Game::GameStatic::CurrentTextColor(), 0);
    // An id outside the catalogue is refused without a broadcast.
    size_t before = heard.size();
    // Valid ids are 0 to 7, so 8 and -1 are the nearest misses on either side.
    draw.OnClick(8);
    draw.OnClick(-1);
    EXPECT_EQ(heard.size(), before);
}

TEST_F(ColorPickerTest, AdColoursShowTheBadgeUntilUnlockedAndAreChosenLikeAnyOther) {
    ColorUI& row = MakeRow(EIngameState::Text, 8);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(row.igColorItemUIs[i]->ads->ActiveSelf(), i >= 6) << i;
    IGColorItemUI& swatch = *row.igColorItemUIs[7];
    // This is a copy, so unlocking it does not touch the swatch until Construct hands the changed
    // data back.
    auto unlocked = swatch.GetColorSCData();
    unlocked.SetIsUnlock(true);
    swatch.Construct(unlocked);
    EXPECT_FALSE(swatch.ads->ActiveSelf());
    EXPECT_TRUE(unlocked.IsUnlock());
    // Swatch 6 was not unlocked, yet its press broadcasts its colour straight away.
    row.igColorItemUIs[6]->OnClick();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].color, row.colorDataSO->ColorDataList()[6].Color());
}

}  // namespace
}  // namespace Testing
