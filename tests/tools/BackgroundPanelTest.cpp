// The background panel in the real decoration scene: its rows over catalogues of several sizes,
// choosing a background (the picture behind the cake, the analytics event, the tutorial step),
// ids the catalogue or the registry does not have, and the interstitial past the rating point.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/SpriteFactorySO.h"
#include "data/ToppingDataSO.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "tests/support/FakeAds.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/background/BackgroundCellView.h"
#include "tools/background/BackgroundManager.h"
#include "tools/background/BackgroundPanelBuilder.h"
#include "tools/background/ButtonChangeBG.h"

namespace Testing {
namespace {

using Game::DataMain;
using Game::EIngameState;
using Game::ETutorialPosition;

// The helpers search the current scene on every call and keep no pointers, so a test can call
// LoadIngame a second time and go on using them.
class BackgroundPanelTest : public ToolsFixture {
protected:
    static constexpr int kBackgroundTab = 6;

    // Passing true makes the search take in inactive objects. It has to, because tests call this
    // before the Background tab has been tapped, while the panel is still hidden.
    Game::BackgroundManager& Panel() {
        auto* panel = game.Engine().GetWorld().FindObjectOfType<Game::BackgroundManager>(true);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    Platform::SpriteRenderer& Picture() {
        Platform::SceneObject* bg = game.Find(Game::kIngameBackgroundName);
        EXPECT_NE(bg, nullptr);
        return *bg->GetComponent<Platform::SpriteRenderer>();
    }
    // Gives null when the row has no view or the view carries no BackgroundCellView. The column
    // gets no such answer: it has to lie inside the row's cells.
    Game::BackgroundRowCellView* BackgroundCell(int row, int column) {
        Platform::SceneObject* view = Panel().scroller->ViewForRow(row);
        if (!view) return nullptr;
        auto* cells = view->GetComponent<Game::BackgroundCellView>();
        return cells ? cells->rowCellViews.at(static_cast<size_t>(column)).Get() : nullptr;
    }
    // ASSERT_NE leaves only this helper, not the calling test, so after a failed lookup the test
    // goes on with nothing tapped. The step afterwards runs a frame before the caller looks at the
    // result.
    void TapBackground(int row, int column) {
        Game::BackgroundRowCellView* cell = BackgroundCell(row, column);
        ASSERT_NE(cell, nullptr) << "row " << row << " column " << column;
        TapObject(cell->GetObject());
        game.Step();
    }
    // A catalogue of `count` backgrounds with ids from `firstId`, all showing catalogue pictures.
    static std::shared_ptr<Game::ToppingDataSO> Catalogue(int count, int firstId = 0) {
        auto so = std::make_shared<Game::ToppingDataSO>();
        // Pictures repeat after nine while ids keep counting: i = 8 shows bg_09, and i = 9 shows
        // bg_01 again with the id firstId + 9.
        for (int i = 0; i < count; ++i)
            so->toppingData.emplace_back(
                firstId + i, "bg",
                Game::Picture("art/bg/bg_0" + std::to_string(1 + i % 9) + ".png"));
        return so;
    }
};

TEST_F(BackgroundPanelTest, BackgroundTabShowsThePanelWithEveryBackgroundUnlocked) {
    DoneAllTabSteps();
    LoadIngame();
    EXPECT_FALSE(Panel().GetObject().ActiveInHierarchy());
    TapTab(kBackgroundTab);
    ASSERT_TRUE(Panel().GetObject().ActiveInHierarchy());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Background);

    auto catalogue =
        Platform::Resources::Load<Game::ToppingDataSO>(Game::ToppingDataSO::BackgroundsPath);
    ASSERT_TRUE(catalogue);
    const auto& records = catalogue->ToppingDataList();
    // The sizes are asserted before the loop because it uses catalogue positions to index _data.
    // The panel must keep the catalogue's order, not just its set of ids.
    ASSERT_EQ(Panel()._data.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(Panel()._data[i].ID(), records[i].ID());
        EXPECT_TRUE(Panel()._data[i].IsUnlock());
    }
    Game::BackgroundRowCellView* first = BackgroundCell(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->icon->Sprite(), records[0].Icon().Sprite());
    EXPECT_FALSE(first->ads->ActiveSelf()) << "no background is behind an ad";
    // The view's name carries its first and last cell index, so "0 to 4" also pins the default of
    // five cells a row.
    EXPECT_EQ(Panel().scroller->ViewForRow(0)->Name(), "Cell 0 to 4");

    // Leaving the state takes the panel away.
    TapTab(0);
    EXPECT_FALSE(Panel().GetObject().ActiveInHierarchy());
}

// The expected numbers are written out by hand rather than computed. rows is backgrounds / perRow
// rounded up, and shownInLastRow is what remains after the full rows: 11 at 5 a row gives 3 rows
// and 11 - 2 x 5 = 1 in the last.
struct RowCase {
    int backgrounds;
    int perRow;
    int rows;
    int shownInLastRow;
};
// GoogleTest finds this overload through the namespace of RowCase and uses it to describe the
// parameter in its output, in place of a dump of bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.backgrounds << " backgrounds, " << c.perRow << " a row";
}

// The fixture already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class BackgroundRowsTest : public BackgroundPanelTest,
                           public ::testing::WithParamInterface<RowCase> {};

TEST_P(BackgroundRowsTest, RowsHoldTheCatalogueAndCellsPastTheEndAreEmpty) {
    const RowCase& c = GetParam();
    DoneAllTabSteps();
    LoadIngame();
    TapTab(kBackgroundTab);
    Game::BackgroundManager& panel = Panel();
    // The catalogue and the row width are both replaced before LoadData, so the reloaded list is
    // laid out from the two new values together.
    panel._dataSO = Catalogue(c.backgrounds);
    panel.numberOfCellsPerRow = c.perRow;
    panel.LoadData();
    game.Step();
    // Two separate answers are compared: what the panel computes when asked, and what the scroller
    // took over from the reload.
    EXPECT_EQ(panel.NumberOfRows(*panel.scroller), c.rows);
    ASSERT_EQ(panel.scroller->RowCount(), c.rows);

    // Fill a last-row view from the real template and check which of its cells show anything.
    Platform::SceneObject* view = panel.RowView(*panel.scroller, c.rows - 1);
    ASSERT_NE(view, nullptr);
    auto* cells = view->GetComponent<Game::BackgroundCellView>();
    ASSERT_NE(cells, nullptr);
    int shown = 0;
    // The template's cell count need not equal perRow, so the loop stops at whichever is smaller
    // and never reads past rowCellViews.
    for (int j = 0; j < c.perRow && j < static_cast<int>(cells->rowCellViews.size()); ++j) {
        auto* cell = cells->rowCellViews[static_cast<size_t>(j)].Get();
        bool has = cell->container->ActiveSelf();
        shown += has ? 1 : 0;
        // The container and the callback must go together: a visible cell can be tapped, and a
        // hidden one has nothing left to call.
        EXPECT_EQ(has, static_cast<bool>(cell->OnItemClick)) << "an empty cell keeps no callback";
    }
    EXPECT_EQ(shown, c.shownInLastRow);
}

// 9 by 3 and 10 by 5 fill their last row exactly, where a wrong rounding would add an empty row.
// 11 by 5 spills one background into a third row, and a single background still needs a row.
INSTANTIATE_TEST_SUITE_P(Sizes, BackgroundRowsTest,
                         ::testing::Values(RowCase{9, 3, 3, 3}, RowCase{10, 5, 2, 5},
                                           RowCase{11, 5, 3, 1}, RowCase{1, 5, 1, 1}));

TEST_F(BackgroundPanelTest, EmptyCatalogueListsNoRows) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(kBackgroundTab);
    Panel()._dataSO = std::make_shared<Game::ToppingDataSO>();
    // Opening the tab has already filled the list from the game's own catalogue, so a count of 0
    // also shows that a reload drops the old rows.
    Panel().LoadData();
    game.Step();
    EXPECT_EQ(Panel().scroller->RowCount(), 0);
    Panel()._dataSO = nullptr;  // no catalogue at all: an empty list and a log line
    Panel().LoadData();
    EXPECT_EQ(Panel().scroller->RowCount(), 0);
}

TEST_F(BackgroundPanelTest, TappingABackgroundPutsItBehindTheCakeAndLogsIt) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(kBackgroundTab);
    ASSERT_GT(Panel()._data.size(), 3u);
    // Play counts are running totals, so the test compares the difference around the tap and not
    // the total itself.
    int clicksBefore = Platform::Audio::PlayCount("objectclick");

    TapBackground(0, 3);
    // In row 0 the column equals the position in _data, so column 3 is entry 3.
    const Game::BackgroundSCData& chosen = Panel()._data[3];
    EXPECT_EQ(Picture().Sprite(), chosen.Icon());
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick") - clicksBefore, 1);
    auto events = Events("change_background");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"][0]["key"], "id");
    EXPECT_EQ(events[0]["params"][0]["value"], std::to_string(chosen.ID()));
    auto* changer = Picture().GetObject().GetComponent<Game::ButtonChangeBG>();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->Current(), chosen.ID());

    // The choice lasts for the visit only: the next visit opens on the scene's own picture.
    Platform::SpritePtr sceneDefault = Platform::Sprites::Load("art/bg/bg_01.png");
    LoadIngame();
    EXPECT_EQ(Picture().Sprite(), sceneDefault);
}

// Ids the registry's background list does not reach are logged as 0 but still shown when the
// catalogue has them; an id the catalogue lacks leaves the picture as it was.
TEST_F(BackgroundPanelTest, IdsOutsideTheRegistryOrTheCatalogue) {
    DoneAllTabSteps();
    LoadIngame();
    auto* changer = Picture().GetObject().GetComponent<Game::ButtonChangeBG>();
    ASSERT_NE(changer, nullptr);
    // The registry's last valid index is size() - 1, so this id is well past it whatever the
    // list's length; a list of 9 would give 14.
    const int beyond = static_cast<int>(Game::SpriteFactorySO::BGList().size()) + 5;
    auto catalogue = Catalogue(1, beyond);
    changer->bgSO = catalogue;

    changer->ChangeBG(beyond);
    EXPECT_EQ(Picture().Sprite(), catalogue->toppingData[0].Icon().Sprite());
    // The picture and the remembered id come from different lookups: the catalogue supplied the
    // picture, while the id fell back to 0 because the registry does not reach it.
    EXPECT_EQ(changer->Current(), 0);

    Platform::SpritePtr before = Picture().Sprite();
    changer->ChangeBG(1);  // inside the registry, missing from this catalogue
    EXPECT_EQ(Picture().Sprite(), before);
    // The id is remembered even though no picture was found for it, so Current() can differ from
    // what is on screen.
    EXPECT_EQ(changer->Current(), 1);

    auto events = Events("change_background");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["params"][0]["value"], "0");
    EXPECT_EQ(events[1]["params"][0]["value"], "1");
}

TEST_F(BackgroundPanelTest, FirstPickCompletesTheBackgroundStepOnce) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(kBackgroundTab);
    // DoneAllTabSteps must leave this step open; were it already done, the check after the first
    // pick would prove nothing.
    ASSERT_FALSE(DataMain::IsDoneTutorial(ETutorialPosition::BGItem));
    TapBackground(0, 1);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::BGItem));
    TapBackground(0, 2);
    auto completions = Events("complete_tutorial");
    int bgItem = 0;
    // Other steps may log the same event, so only entries whose value is BGItem are counted.
    for (auto& e : completions) bgItem += e["params"][0]["value"] == "BGItem" ? 1 : 0;
    EXPECT_EQ(bgItem, 1);
    // Done stays up through the picks (the Background tab brought it).
    EXPECT_TRUE(Manager().GDone()->ActiveSelf());
}

TEST_F(BackgroundPanelTest, InterstitialIsAskedForOnlyPastTheRatingPoint) {
    FakeAds ads;
    DoneAllTabSteps();
    LoadIngame();
    TapTab(kBackgroundTab);
    TapBackground(0, 0);
    // The count must be 0 here so that the 1 below can come only from the pick made after the
    // rating flag is set.
    EXPECT_EQ(ads.Count("ShowInterstitial(bg_click)"), 0);
    Game::GameStatic::SetShowRate(true);
    TapBackground(0, 1);
    EXPECT_EQ(ads.Count("ShowInterstitial(bg_click)"), 1);
}

TEST_F(BackgroundPanelTest, WithoutAnAdManagerThePickStillChangesTheBackground) {
    // With the flag set, a pick gets as far as asking for an interstitial. No FakeAds is created
    // in this test, so that request meets no ad manager.
    Game::GameStatic::SetShowRate(true);
    DoneAllTabSteps();
    LoadIngame();
    TapTab(kBackgroundTab);
    TapBackground(0, 2);
    EXPECT_EQ(Picture().Sprite(), Panel()._data[2].Icon());
}

}  // namespace
}  // namespace Testing
