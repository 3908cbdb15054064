// The topping list's rows and cells on a small stage: row counts, trailing empty cells, the
// picture fit and the advertisement badge.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "data/DataMain.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "tests/support/TestGame.h"
#include "tools/ToppingCellView.h"
#include "tools/ToppingScrollManager.h"

namespace Testing {
namespace {

using Game::EBuyType;
using Game::ToppingCellView;
using Game::ToppingRowCellView;
using Game::ToppingSCData;
using Platform::SceneObject;
using Platform::Vector2;

// Builds an opaque white picture of the given size: four bytes per pixel, all 255, so a 10 by 10
// picture takes 400 bytes. The cells are judged by the picture's dimensions, never by what it
// shows.
Platform::SpritePtr PictureOf(int width, int height) {
    auto pixels = std::make_shared<Platform::PixelImage>();
    pixels->width = width;
    pixels->height = height;
    pixels->rgba.assign(static_cast<size_t>(width * height * 4), 255);
    return Platform::Sprites::FromPixels(pixels);
}

class ToppingCellsTest : public ::testing::Test {
protected:
    // No test built on this fixture steps the game, so the canvas layout is refreshed by hand here
    // before any row or cell is hung below it. The stage itself loads empty.
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::SceneManager::Register(0, "Stage", [] {});
        game.LoadScene(0);
        SceneObject& canvasObject = SceneObject::CreateUI("Canvas");
        canvasObject.AddComponent<Platform::CanvasScaler>();
        canvasObject.AddComponent<Platform::Canvas>().RefreshLayout();
        canvas = &canvasObject.GetNode();
    }

    // A cell as the panel builds one: container, icon with its rectangle, badge.
    ToppingRowCellView& MakeCell(Platform::Node* parent) {
        SceneObject& cell = SceneObject::CreateUI("Cell", parent);
        auto& view = cell.AddComponent<ToppingRowCellView>();
        SceneObject& container = SceneObject::CreateUI("Container", &cell.GetNode());
        SceneObject& icon = SceneObject::CreateUI("Icon", &container.GetNode());
        view.icon = &icon.AddComponent<Platform::Image>();
        // The same object's rectangle as the image above; the fit test reads the resulting picture
        // size from it.
        view.iconRect = icon.GetRectNode();
        SceneObject& ads = SceneObject::CreateUI("Ads", &container.GetNode());
        // The container is a child of the cell and the parent of both icon and badge, so switching
        // it off hides them together without touching the object that carries the view.
        view.container = &container;
        view.ads = &ads;
        return view;
    }
    ToppingCellView& MakeRow(int cells) {
        SceneObject& row = SceneObject::CreateUI("Row", canvas);
        auto& view = row.AddComponent<ToppingCellView>();
        // The position in this list decides which topping a cell gets: cell j of a row shows the
        // row's first index plus j.
        for (int j = 0; j < cells; ++j) view.rowCellViews.emplace_back(&MakeCell(&row.GetNode()));
        return view;
    }
    // Ids run from 100 in list order, so an id read back from a cell tells which index it was
    // filled from: 106 is the topping at index 6.
    static std::vector<ToppingSCData> Toppings(int count) {
        std::vector<ToppingSCData> data;
        for (int i = 0; i < count; ++i)
            data.emplace_back(100 + i, PictureOf(10, 10), EBuyType::Free, false);
        return data;
    }

    TestGame game;
    // Borrowed pointer to the canvas node, null until SetUp has run; used as the parent for rows,
    // cells and the panel.
    Platform::Node* canvas = nullptr;
};

struct RowCase {
    int toppings;
    int perRow;
    int rows;
};
// GoogleTest finds this by argument type and uses it to print the case in failure messages, so it
// has to stay in the namespace of the struct.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.toppings << " toppings by " << c.perRow;
}

// The fixture already derives from Test, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class RowCountTest : public ToppingCellsTest, public ::testing::WithParamInterface<RowCase> {};

// One row object is refilled for each row, as a recycled row would be, so old contents must be
// cleared too. With 7 toppings by 3 it shows 100 to 102, then 103 to 105, then 106 alone, and the
// two cells that held 104 and 105 must become empty.
TEST_P(RowCountTest, RowsCoverEveryToppingAndTrailingCellsAreEmpty) {
    const RowCase c = GetParam();
    auto& manager =
        SceneObject::CreateUI("Panel", canvas).AddComponent<Game::ToppingScrollManager>();
    manager.numberOfCellsPerRow = c.perRow;
    Platform::ScrollList& list = manager.GetObject().AddComponent<Platform::ScrollList>();
    EXPECT_EQ(manager.NumberOfRows(list), 0) << "no list built yet";
    // Data and flag are set directly, standing in for the panel's own build; before this the count
    // has to be 0.
    manager._data = Toppings(c.toppings);
    manager._built = true;
    ASSERT_EQ(manager.NumberOfRows(list), c.rows);

    ToppingCellView& row = MakeRow(c.perRow);
    int ids = 0;
    for (int r = 0; r < c.rows; ++r) {
        row.SetData(manager._data, r * c.perRow, Callback<int>());
        for (int j = 0; j < c.perRow; ++j) {
            ToppingRowCellView& cell = *row.rowCellViews[static_cast<size_t>(j)];
            int index = r * c.perRow + j;
            bool shown = index < c.toppings;
            EXPECT_EQ(cell.container->ActiveSelf(), shown) << "row " << r << " cell " << j;
            EXPECT_EQ(cell.data.has_value(), shown);
            if (shown) {
                EXPECT_EQ(cell.data->ID(), 100 + index);
                ++ids;
            }
        }
    }
    // Guards against a row count that is too small: 7 toppings in only two rows of 3 would add up
    // to 6.
    EXPECT_EQ(ids, c.toppings);
}

// Rows round up: 7 by 3 needs a third row for one topping, while 6 by 3 fills two exactly and must
// not gain an empty one.
INSTANTIATE_TEST_SUITE_P(Sizes, RowCountTest,
                         ::testing::Values(RowCase{0, 3, 0}, RowCase{7, 3, 3}, RowCase{6, 3, 2},
                                           RowCase{1, 5, 1}, RowCase{12, 5, 3}));

// The expected sizes follow from a box 130 wide and 140 high, scaled by the smaller of 130/width
// and 140/height. For 100x200 that is the smaller of 1.3 and 0.7, giving 70x140.
struct FitCase {
    int width, height;
    Vector2 shown;
};
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class PictureFitTest : public ToppingCellsTest, public ::testing::WithParamInterface<FitCase> {};

// The size is read straight after SetData with no frame in between, so the fit has to be applied
// within that call.
TEST_P(PictureFitTest, PictureFitsTheCellKeepingItsProportions) {
    const FitCase c = GetParam();
    ToppingRowCellView& cell = MakeCell(canvas);
    cell.SetData(ToppingSCData(1, PictureOf(c.width, c.height), EBuyType::Free, false),
                 Callback<int>());
    Vector2 size = cell.iconRect->Size();
    EXPECT_NEAR(size.x, c.shown.x, 0.01f);
    EXPECT_NEAR(size.y, c.shown.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFitTest,
                         ::testing::Values(FitCase{100, 200, {70, 140}},
                                           FitCase{200, 100, {130, 65}},
                                           FitCase{50, 50, {130, 130}},    // small ones grow
                                           FitCase{130, 140, {130, 140}},  // exactly the box
                                           FitCase{400, 100, {130, 32.5f}}));

// The badge needs both conditions: an ADS topping that is not yet unlocked.
struct BadgeCase {
    EBuyType buyType;
    bool unlocked;
    bool badge;
};
void PrintTo(const BadgeCase& c, std::ostream* os) {
    *os << (c.buyType == EBuyType::ADS ? "ADS" : "Free") << (c.unlocked ? " unlocked" : " locked");
}

class BadgeTest : public ToppingCellsTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeTest, BadgeMarksLockedAdToppings) {
    const BadgeCase c = GetParam();
    ToppingRowCellView& cell = MakeCell(canvas);
    // Starts at -1 so that a tap that never arrives cannot pass for id 7.
    int tapped = -1;
    auto onTap = Callback<int>::FromFunction([&tapped](int id) { tapped = id; });
    cell.SetData(ToppingSCData(7, PictureOf(10, 10), c.buyType, c.unlocked), onTap);
    EXPECT_EQ(cell.ads->ActiveSelf(), c.badge);
    cell.OnClick();
    EXPECT_EQ(tapped, 7) << "a badged topping is used like any other";
}

INSTANTIATE_TEST_SUITE_P(BuyTypes, BadgeTest,
                         ::testing::Values(BadgeCase{EBuyType::Free, false, false},
                                           BadgeCase{EBuyType::ADS, false, true},
                                           BadgeCase{EBuyType::ADS, true, false}));

TEST_F(ToppingCellsTest, EmptiedCellForgetsItsTap) {
    ToppingRowCellView& cell = MakeCell(canvas);
    int taps = 0;
    auto onTap = Callback<int>::FromFunction([&taps](int) { ++taps; });
    cell.SetData(ToppingSCData(3, PictureOf(10, 10), EBuyType::Free, false), onTap);
    cell.OnClick();
    // The live callback is handed over again along with the empty data, so the count staying at 1
    // shows that a cell without a topping does not report taps even when given a handler.
    cell.SetData(std::nullopt, onTap);
    cell.OnClick();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(cell.container->ActiveSelf());
}

}  // namespace
}  // namespace Testing
