// List and array extensions, the shuffles and the small random choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "framework/ListExtensions.h"
#include "framework/PRandom.h"
#include "platform/engine/Random.h"

using namespace PFramework;

namespace {

// Checks the list and array helpers and the random helpers beneath them. Results that don't depend
// on chance are compared exactly. Shuffles are tested for losing no element and then, through
// ChiSquare, for spreading evenly over many runs. Random draws come from one platform source that
// all tests share, so a test that needs repeatable draws seeds it first. EFruit and Deep are small
// probe types for the enum draw and for cloning.
enum class EFruit { Apple = 0, Pear = 3, Plum = 7 };
// The parameter's value is unused; its type alone selects this overload. The values have gaps (0,
// 3, 7), so counting up from zero would not list them.
constexpr std::array<EFruit, 3> EnumValues(EFruit) {
    return {EFruit::Apple, EFruit::Pear, EFruit::Plum};
}

struct Deep {
    int value = 0;
    int clones = 0;
    // Returns a copy whose counter is one higher, so {1, 0} becomes {1, 1}. That separates an
    // element that was cloned from one that was merely copied.
    Deep Clone() const { return {value, clones + 1}; }
};

// Chi-square statistic of observed counts against an even spread.
double ChiSquare(const std::vector<int>& counts) {
    // The 0.0 start value makes the sum a double. Counts {8, 12} give an expected 10 and a result
    // of 0.4 + 0.4 = 0.8. The list must be non-empty with a total above zero, since both are
    // divided by.
    double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    double expected = total / static_cast<double>(counts.size());
    double chi = 0;
    for (int c : counts) chi += (c - expected) * (c - expected) / expected;
    return chi;
}

}  // namespace

TEST(ListExtensionsTest, IndexingClampsLoopsAndReportsBounds) {
    std::vector<int> five{10, 11, 12, 13, 14};
    EXPECT_EQ(ListExtensions::First(five), 10);
    EXPECT_EQ(ListExtensions::Last(five), 14);
    struct Case {
        long long index;
        int clamp;
    };
    for (Case c : {Case{-3, 10}, Case{0, 10}, Case{2, 12}, Case{4, 14}, Case{5 + 5, 14}})
        EXPECT_EQ(ListExtensions::GetClamp(five, c.index), c.clamp) << c.index;
    // Looping wraps by the length: 7 - 5 = 2 selects 12, and 5 wraps to the first element.
    EXPECT_EQ(ListExtensions::GetLoop(five, 7), 12);
    EXPECT_EQ(ListExtensions::GetLoop(five, 5), 10);
    EXPECT_EQ(ListExtensions::GetLoop(five, 4), 14);

    std::vector<int>* none = nullptr;
    std::vector<int> empty;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(five));
    // With no list at all, even index 0 is out of bounds.
    EXPECT_TRUE(ListExtensions::IsOutOfBounds(none, 0));
    EXPECT_TRUE(ListExtensions::IsOutOfBounds(five, -1));
    EXPECT_TRUE(ListExtensions::IsOutOfBounds(five, 5));
    EXPECT_FALSE(ListExtensions::IsOutOfBounds(five, 4));
}

TEST(ListExtensionsTest, MaintainSizeShortensOrPadsListsInPlaceAndArraysAsCopies) {
    std::vector<int> list{1, 2, 3, 4, 5};
    ListExtensions::MaintainSize(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    // Growing pads with default values: the 3 and 4 cut off before do not come back.
    ListExtensions::MaintainSize(list, 4);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 0, 0}));

    const std::vector<std::string> array{"a", "b", "c", "d", "e"};
    EXPECT_EQ(ArrayExtensions::MaintainSize(array, 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ArrayExtensions::MaintainSize(array, 7),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "", ""}));
    EXPECT_EQ(ArrayExtensions::MaintainSize(array, 5), array);
    EXPECT_EQ(array.size(), 5u);
}

TEST(ListExtensionsTest, CloneClonesEachElementAndNoListGivesNone) {
    std::vector<Deep> list{{1, 0}, {2, 0}};
    std::vector<Deep> copy = ListExtensions::Clone(list);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1].value, 2);
    // Exactly 1 means Clone ran once for this element.
    EXPECT_EQ(copy[0].clones, 1);
    const std::vector<Deep>* none = nullptr;
    EXPECT_FALSE(ListExtensions::Clone(none).has_value());
}

TEST(ListExtensionsTest, ShuffleKeepsEveryElementAndLeavesTinyListsAlone) {
    std::vector<int> empty;
    ListExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{42};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    for (int n : {2, 17, 255, 256, 1000}) {
        std::vector<int> list(static_cast<size_t>(n));
        std::iota(list.begin(), list.end(), 0);
        ListExtensions::Shuffle(list);
        // The list began as 0 to n-1, so after sorting, position i must hold i. A lost or repeated
        // element breaks that at some position.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[static_cast<size_t>(i)], i) << n;
    }
    int raw[6] = {1, 2, 3, 4, 5, 6};
    ArrayExtensions::Shuffle(raw);
    EXPECT_EQ(std::accumulate(raw, raw + 6, 0), 21);
}

// Every ordering of four elements must be equally likely. With 24,000 shuffles each of the 24
// orderings is expected 1,000 times; the chi-square bound 71.2 (23 degrees of freedom) is passed
// by a fair shuffle about once in a million runs, while a biased one (for example drawing k from
// the whole list on every step) lands in the hundreds.
TEST(ListExtensionsTest, ShuffleIsUniformOverOrderings) {
    std::map<std::vector<int>, int> seen;
    for (int run = 0; run < 24000; ++run) {
        std::vector<int> list{0, 1, 2, 3};
        ListExtensions::Shuffle(list);
        ++seen[list];
    }
    // The map holds only orderings that occurred. A missing one would drop out of the counts
    // instead of counting as zero, so all 24 must be present before the statistic means anything.
    ASSERT_EQ(seen.size(), 24u);
    std::vector<int> counts;
    for (auto& [order, count] : seen) counts.push_back(count);
    EXPECT_LT(ChiSquare(counts), 71.2);

    // And where each element lands in a longer list (10 × 10 cells, 81 degrees of freedom:
    // bound 157 at the same odds).
    std::vector<int> cells(100, 0);
    for (int run = 0; run < 20000; ++run) {
        std::vector<int> list(10);
        std::iota(list.begin(), list.end(), 0);
        ListExtensions::Shuffle(list);
        // Row is the element, column its position: element 3 landing at position 7 adds to cell
        // 37. Each run fills ten cells, so each cell expects 20000 * 10 / 100 = 2000.
        for (int pos = 0; pos < 10; ++pos) ++cells[static_cast<size_t>(list[pos] * 10 + pos)];
    }
    EXPECT_LT(ChiSquare(cells), 157.0);
}

TEST(ListExtensionsTest, GetUniueGivesTheArrayInOrderThenShuffledPassesWithoutRepeats) {
    const std::vector<int> array{5, 6, 7, 8};
    std::vector<int> out = ArrayExtensions::GetUniue(array, 10);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + 4), array);
    std::set<int> secondPass(out.begin() + 4, out.begin() + 8);
    EXPECT_EQ(secondPass, (std::set<int>{5, 6, 7, 8}));
    // Ten results from four elements are two full passes and two items of a third, which must
    // still differ from each other.
    std::set<int> thirdStart(out.begin() + 8, out.end());
    EXPECT_EQ(thirdStart.size(), 2u);
    EXPECT_TRUE(ArrayExtensions::GetUniue(std::vector<int>{}, 3).empty());
}

TEST(ListExtensionsTest, GetRandomFollowsTheSeededPlatformSource) {
    const std::vector<int> list{0, 1, 2, 3, 4};
    auto draw = [&] {
        std::vector<int> out;
        for (int i = 0; i < 200; ++i) out.push_back(ListExtensions::GetRandom(list));
        return out;
    };
    Platform::Random::Seed(99);
    std::vector<int> first = draw();
    // Seeding again with the same number restarts the sequence, so the second 200 draws must equal
    // the first.
    Platform::Random::Seed(99);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
}

TEST(PRandomTest, CoinSignAndEnumDraws) {
    Platform::Random::Seed(7);
    int trueAtOne = 0, trueAtHalf = 0;
    std::set<float> signs;
    std::set<int> intSigns;
    std::set<EFruit> fruit;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(PRandom::Bool(0));
        trueAtOne += PRandom::Bool(1);
        trueAtHalf += PRandom::Bool(0.5f);
        signs.insert(PRandom::SignFloat());
        intSigns.insert(PRandom::SignInt());
        fruit.insert(PRandom::EnumValue<EFruit>());
    }
    EXPECT_GE(trueAtOne, 1999);  // false only on a draw of exactly 1
    // For 2000 fair draws the standard deviation is about 22, so a margin of 150 is more than six
    // of them.
    EXPECT_NEAR(trueAtHalf, 1000, 150);
    EXPECT_EQ(signs, (std::set<float>{-1.0f, 1.0f}));
    EXPECT_EQ(intSigns, (std::set<int>{-1, 1}));
    EXPECT_EQ(fruit.size(), 3u);
}

TEST(RandomTest, RangesStayInsideAndSeedsReplay) {
    Platform::Random::Seed(1);
    // Both start at the opposite end of the range, so the draws themselves pull them apart.
    float lo = 1, hi = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = Platform::Random::Value();
        lo = std::min(lo, v), hi = std::max(hi, v);
        // The integer range leaves out its upper bound: 3, 4 or 5 may come, never 6. The float
        // range below accepts its bounds in reverse order.
        int k = Platform::Random::Range(3, 6);
        ASSERT_TRUE(k >= 3 && k < 6);
        float f = Platform::Random::Range(2.0f, -2.0f);
        ASSERT_TRUE(f >= -2.0f && f <= 2.0f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(Platform::Random::Range(4, 4), 4);
    Platform::Random::Seed(5);
    auto a = Platform::Random::Next();
    Platform::Random::Seed(5);
    EXPECT_EQ(Platform::Random::Next(), a);
}
