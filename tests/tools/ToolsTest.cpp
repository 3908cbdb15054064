// The tool bar, the state buttons and the topping panel, tapped as a player would in the real
// decoration scene.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "analytics/FirebaseRemoteData.h"
#include "framework/Messenger.h"
#include "platform/Audio.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/PoolManager.h"
#include "scene/ToppingItem.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/Candle2Manager.h"
#include "tools/DrawSlider.h"
#include "tools/IngameToolsUI.h"
#include "tools/ToolsLayout.h"

namespace Testing {
namespace {

using Game::DataMain;
using Game::EIngameState;
using Game::ETutorialPosition;

// The helpers keep no state of their own: each call reads the loaded scene again, so they are
// meant to be used after LoadIngame, and a result goes stale once more tabs or cells are tapped.
class ToolsTest : public ToolsFixture {
protected:
    // Reads the active flag of each tab's own marker, so a hidden parent does not change the
    // answer. Returning a set lets a test compare with {3} and so also prove that no second tab is
    // still marked.
    std::set<int> MarkedTabs() {
        std::set<int> marked;
        auto& tabs = Tabs().tabItems;
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]->selected->ActiveSelf()) marked.insert(static_cast<int>(i));
        return marked;
    }
    // The placed toppings, in placement order.
    std::vector<Game::ToppingItem*> Placed() {
        std::vector<Game::ToppingItem*> out;
        // A listed node without a ToppingItem is left out, so the result can be shorter than the
        // manager's own list.
        for (Platform::Node* node : Manager().ListToppingOnScene())
            if (auto* t = node->Object().GetComponent<Game::ToppingItem>()) out.push_back(t);
        return out;
    }
    // Opens the first topping tab and places `count` toppings from its first row.
    void PlaceToppings(int count) {
        TapTab(1);
        // The column wraps round, so a count larger than the row starts again at its first cell:
        // with five cells in a row, a count of 7 taps columns 0 1 2 3 4 0 1.
        for (int i = 0; i < count; ++i) TapCell(0, i % Game::kToppingCellsPerRow);
    }
};

// One row of the reveal table: the tutorial steps stored before the scene loads, and the places on
// the bar that must then be visible.
struct RevealCase {
    std::vector<ETutorialPosition> done;
    std::set<int> visible;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as RevealCase. It makes a failing case print its steps by name rather than as raw
// bytes.
void PrintTo(const RevealCase& c, std::ostream* os) {
    *os << "done:";
    for (auto step : c.done) *os << " " << Game::ToString(step);
}

class TabRevealTest : public ToolsTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(TabRevealTest, TabsFollowTheTutorialSteps) {
    // The steps are stored before the load because the reveal happens in the first frames that
    // LoadIngame runs.
    for (auto step : GetParam().done) DataMain::SetDoneTutorial(step);
    LoadIngame();
    EXPECT_EQ(VisibleTabs(), GetParam().visible);
    // The marker is expected on the first tab in each case, however many tabs are visible.
    EXPECT_EQ(MarkedTabs(), std::set<int>{0});
}

// The steps open the bar as a chain. AdjustAge adds tabs 1 to 4, ToppingItem then adds 5, and
// TextTab adds 6 and 7. The last two cases break the chain at its first and second link.
INSTANTIATE_TEST_SUITE_P(
    Steps, TabRevealTest,
    ::testing::Values(RevealCase{{}, {0}},
                      RevealCase{{ETutorialPosition::AdjustAge}, {0, 1, 2, 3, 4}},
                      RevealCase{{ETutorialPosition::AdjustAge, ETutorialPosition::ToppingItem},
                                 {0, 1, 2, 3, 4, 5}},
                      RevealCase{{ETutorialPosition::AdjustAge, ETutorialPosition::ToppingItem,
                                  ETutorialPosition::TextTab},
                                 {0, 1, 2, 3, 4, 5, 6, 7}},
                      // Later steps reveal nothing while an earlier one is open.
                      RevealCase{{ETutorialPosition::ToppingItem, ETutorialPosition::TextTab}, {0}},
                      RevealCase{{ETutorialPosition::AdjustAge, ETutorialPosition::TextTab},
                                 {0, 1, 2, 3, 4}}));

TEST_P(TabRevealTest, VisibleTabsStandCentredWithoutGaps) {
    for (auto step : GetParam().done) DataMain::SetDoneTutorial(step);
    LoadIngame();
    std::vector<float> xs;
    // A std::set is walked in ascending order, so the positions are collected by place on the bar
    // and the neighbour differences below come out positive.
    for (int i : GetParam().visible) {
        Platform::SceneObject& tab = Tabs().tabItems[static_cast<size_t>(i)]->GetObject();
        xs.push_back(ScreenCentre(tab).x);
    }
    // The last check reads the front and back of the vector, which is undefined for an empty one,
    // so the test must stop here in that case.
    ASSERT_FALSE(xs.empty());
    // Screen pixels between neighbouring tabs: the bar's width shared by all its tabs.
    float pitch = 540.0f / static_cast<float>(Tabs().tabItems.size());
    // The pitch comes from the whole bar even when few tabs show. With eight tabs it is 540 / 8 =
    // 67.5, so five visible ones stand from 135 to 405, and their middle is 270. A single visible
    // tab skips this loop and is checked by the centring alone.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], pitch, 0.5f);
    EXPECT_NEAR((xs.front() + xs.back()) * 0.5f, 270.0f, 0.5f);
}

TEST_F(ToolsTest, TabsOtherThanToppingsMoveTheMarkerButKeepTheGroup) {
    DoneAllTabSteps();
    LoadIngame();
    // Starts from a tab whose group is not the first one, so a later fall back to group "0" would
    // be noticed.
    TapTab(3);
    EXPECT_EQ(Toppings().Group(), "2");
    EXPECT_EQ(MarkedTabs(), std::set<int>{3});
    for (int tab : {0, 5, 6, 7}) {
        TapTab(tab);
        EXPECT_EQ(MarkedTabs(), std::set<int>{tab});
        EXPECT_EQ(Toppings().Group(), "2") << "after tab " << tab;
    }
}

// The topping and candle lists show whole rows: no row is cut by the list's lower edge, where the
// tops of its cards and its badges would show as fragments.
TEST_F(ToolsTest, TheListsShowWholeRows) {
    DoneAllTabSteps();
    LoadIngame();
    // A failed ASSERT inside the lambda returns from the lambda only, so the second list is still
    // checked when the first is missing.
    auto wholeRows = [this](const char* name) {
        SCOPED_TRACE(name);
        Platform::SceneObject* list = game.Find(name);
        ASSERT_NE(list, nullptr);
        // A height of 2.5 rows lies half a row from the nearest whole number and fails. The lower
        // bound of one row is needed because a collapsed list of height 0 would also count as
        // whole.
        float rows = list->GetRectNode()->Size().y / Game::ToppingScrollManager::kRowHeight;
        EXPECT_GE(rows, 1.0f);
        EXPECT_NEAR(rows, std::round(rows), 0.01f);
    };
    wholeRows(Game::kCandleListName);  // the scene opens on the candles
    TapTab(1);
    wholeRows(Game::kToppingListName);
}

TEST_F(ToolsTest, EachToppingTabListsItsGroup) {
    DoneAllTabSteps();
    LoadIngame();
    for (int tab = 1; tab <= 4; ++tab) {
        TapTab(tab);
        // Groups are numbered from 0 while the topping tabs start at place 1, so tab 3 lists group
        // "2".
        std::string group = std::to_string(tab - 1);
        EXPECT_EQ(Toppings().Group(), group);
        // Without this the loop below would pass on an empty list without checking anything.
        ASSERT_FALSE(Toppings()._data.empty());
        for (auto& shown : Toppings()._data) {
            // The shown entry is traced back by its ID to the full data set, and the record found
            // there carries its group in ToppingName. That checks the filtering itself, not just
            // the group the panel reports.
            const Game::ToppingData* record = Toppings()._dataSO->Find(shown.ID());
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->ToppingName(), group);
        }
    }
}

TEST_F(ToolsTest, ToppingTabTwiceReloadsAndScrollsBackToTheStart) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(4);  // the largest group: enough rows to scroll
    auto& list = *Toppings().scroller;
    // The list must be able to move well past the 10 units allowed at the end, or staying still
    // would look the same as scrolling back.
    ASSERT_GT(list.MaxScroll(), 100.0f);
    // Tab 4 is already open in both passes, so each one covers a tap on the tab that is selected,
    // and the second shows that the reload can be repeated.
    for (int pass = 0; pass < 2; ++pass) {
        list.SetScrollPosition(list.MaxScroll());
        game.Step();
        ASSERT_GT(list.ScrollPosition(), 100.0f);
        TapTab(4);
        EXPECT_EQ(Toppings().Group(), "3");
        // Back at the start, give or take the small nudge that shows the list scrolls.
        EXPECT_LT(list.ScrollPosition(), 10.0f) << "pass " << pass;
        ASSERT_NE(list.ViewForRow(0), nullptr);
        // The row view is named after the data indexes it holds, so this proves that the first row
        // shows the first five entries again and is not a reused view with old contents.
        EXPECT_EQ(list.ViewForRow(0)->Name(), "Cell 0 to 4");
    }
}

TEST_F(ToolsTest, ListNudgesOnlyAfterTheFirstToppingTutorial) {
    // The order matters: a finished step stays finished for the next load, so the first run has to
    // come before the pass that marks ToppingItem as done.
    for (bool toppingDone : {false, true}) {
        SCOPED_TRACE(toppingDone ? "tutorial done" : "first run");
        if (toppingDone) DataMain::SetDoneTutorial(ETutorialPosition::ToppingItem);
        // Needed in both passes, since tab 1 is hidden until this step is done and could not be
        // tapped.
        DataMain::SetDoneTutorial(ETutorialPosition::AdjustAge);
        LoadIngame();
        TapTab(1);
        auto& list = *Toppings().scroller;
        if (toppingDone)
            EXPECT_GT(list.ScrollPosition(), 0.0f);
        else
            EXPECT_EQ(list.ScrollPosition(), 0.0f);
    }
}

TEST_F(ToolsTest, PlacingAToppingFollowsTheSceneCounters) {
    DoneAllTabSteps();
    LoadIngame();
    std::vector<Platform::SceneObject*> announced;
    // Registered after the scene has loaded, so whatever is spawned during loading is not counted
    // among the placements.
    auto listener = Callback<Platform::SceneObject*>::FromFunction(
        [&announced](Platform::SceneObject* o) { announced.push_back(o); });
    Messenger::AddListener(GameEvent::SpawnCakeItem, listener);
    std::vector<int> selected;
    auto onSelect = Callback<int>::FromFunction([&selected](int id) { selected.push_back(id); });
    Messenger::AddListener(GameEvent::SelectTopping, onSelect);
    // The age panel's first drawing clicks too; only the placements are counted here.
    int clicksBefore = Platform::Audio::PlayCount("objectclick");

    PlaceToppings(4);
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 4u);
    ASSERT_EQ(announced.size(), 4u);
    // The four taps go along the first row, so placement i must match data entry i in name order,
    // announced object, selected ID and picture.
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placed[i]->GetObject().Name(), std::to_string(i));
        EXPECT_EQ(announced[i], &placed[i]->GetObject());
        EXPECT_EQ(selected[i], Toppings()._data[i].ID());
        EXPECT_FLOAT_EQ(placed[i]->GetNode().LocalScale().x, 0.5f);
        // Each topping sits 0.001 lower than the one before it, so the fourth is at y = -0.003.
        // The tolerance of 1e-5 is small enough to tell neighbours apart.
        EXPECT_NEAR(placed[i]->GetNode().Position().y, -0.001f * static_cast<float>(i), 1e-5f);
        EXPECT_EQ(placed[i]->spriteRenderer->Sprite(), Toppings()._data[i].Icon());
    }
    EXPECT_EQ(Manager().ItemSortOrder(), 14);
    EXPECT_EQ(vibration->Count(), 4);
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick") - clicksBefore, 4);
}

TEST_F(ToolsTest, SelectToppingIsLoggedWithItsId) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(2);
    TapCell(0, 1);
    TapCell(0, 3);
    auto events = Events("select_topping");
    ASSERT_EQ(events.size(), 2u);
    // Columns 1 and 3 of the first row show data entries 1 and 3, so the expected IDs are read
    // from the list rather than written down here.
    const int expected[] = {Toppings()._data[1].ID(), Toppings()._data[3].ID()};
    for (size_t i = 0; i < events.size(); ++i) {
        auto& params = events[i]["params"];
        ASSERT_EQ(params.size(), 1u);
        EXPECT_EQ(params[0]["key"], "id");
        // The parameter value is logged as text, so the numeric ID is converted before comparing.
        EXPECT_EQ(params[0]["value"], std::to_string(expected[i]));
    }
}

TEST_F(ToolsTest, BadgedToppingShowsTheBadgeAndIsPlacedAtOnce) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(1);
    auto& data = Toppings()._data;
    int index = -1;
    // The index doubles as the stop condition: the loop ends at the first ADS entry, and -1
    // afterwards means that there was none.
    for (size_t i = 0; i < data.size() && index < 0; ++i)
        if (data[i].BuyType() == Game::EBuyType::ADS) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "the first group has no ADS topping";
    // Turns the flat data index into a place in the list: with five cells in a row, index 7 is row
    // 1, column 2. The row must be on screen without scrolling, or Cell returns null.
    int row = index / Game::kToppingCellsPerRow, column = index % Game::kToppingCellsPerRow;
    Game::ToppingRowCellView* cell = Cell(row, column);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->ads->ActiveSelf());
    EXPECT_FALSE(Cell(0, 0)->ads->ActiveSelf());  // a free one

    TapCell(row, column);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0]->spriteRenderer->Sprite(), data[static_cast<size_t>(index)].Icon());
    // Placing the badged topping leaves its stored flag in DataMain unset, so the placement alone
    // does not change the saved data for it.
    EXPECT_FALSE(DataMain::GetToppingData(data[static_cast<size_t>(index)].ID()));
}

// The parameter is the remote rating switch. Both values run the same expectations, so the flags
// must not depend on it.
class RatingPointTest : public ToolsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RatingPointTest, ThirdToppingPassesTheRatingPointOnce) {
    Game::FirebaseRemoteData::SetSHOW_RATE_OFF_COUNTRY(GetParam());
    DoneAllTabSteps();
    LoadIngame();
    PlaceToppings(2);
    EXPECT_FALSE(DataMain::ShowRate());
    EXPECT_FALSE(Game::GameStatic::showRate);
    TapCell(0, 2);
    EXPECT_TRUE(DataMain::ShowRate());
    EXPECT_TRUE(Game::GameStatic::showRate);
    // The counter is not capped at the rating point; it goes on to 4 below while the flags stay
    // set.
    EXPECT_EQ(Toppings().countTooping, 3);
    // Later toppings leave the flags as they are.
    TapCell(0, 3);
    EXPECT_TRUE(DataMain::ShowRate());
    EXPECT_EQ(Toppings().countTooping, 4);
}

INSTANTIATE_TEST_SUITE_P(RemoteSwitch, RatingPointTest, ::testing::Bool());

TEST_F(ToolsTest, RatingPointPassedInAnEarlierPlayIsLeftAlone) {
    DataMain::SetShowRate(true);  // GameStatic keeps its own copy, loaded at boot
    DoneAllTabSteps();
    LoadIngame();
    // Three toppings reach the count at which the flags are normally set, but the saved flag is
    // already true here, so the copy in GameStatic must stay false.
    PlaceToppings(3);
    EXPECT_TRUE(DataMain::ShowRate());
    EXPECT_FALSE(Game::GameStatic::showRate) << "only the first passing sets the copy";
    EXPECT_EQ(Placed().size(), 3u);
}

TEST_F(ToolsTest, ToppingsAreTouchableOnlyInTheToppingState) {
    DoneAllTabSteps();
    LoadIngame();
    PlaceToppings(3);
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 3u);
    auto touchable = [&](Game::ToppingItem* t) { return t->collider2DSelf->Enabled(); };
    for (auto* t : placed) EXPECT_TRUE(touchable(t));

    // One goes back to the pool; it is left alone by later switches.
    Game::PoolManager::Despawn(&placed[2]->GetObject());
    // The topping leaves the manager's list as well as the scene. The pointer in placed was taken
    // earlier and stays usable, because a pooled object is kept rather than destroyed.
    Manager().RemoveListToppingOnScene(&placed[2]->GetNode());
    game.Step();

    TapTab(0);  // the Candle state
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Candle);
    EXPECT_FALSE(touchable(placed[0]));
    EXPECT_FALSE(touchable(placed[1]));
    EXPECT_TRUE(touchable(placed[2])) << "a pooled topping is skipped";

    TapTab(2);
    EXPECT_TRUE(touchable(placed[0]));
    EXPECT_TRUE(touchable(placed[1]));
}

TEST_F(ToolsTest, StateButtonAnnouncesBeforeItStores) {
    DoneAllTabSteps();
    LoadIngame();
    std::vector<std::pair<EIngameState, EIngameState>> seen;  // (announced, stored then)
    auto listener = Callback<EIngameState>::FromFunction([&](EIngameState s) {
        // Reading the stored state inside the listener is what reveals the order. If the button
        // stored first, both halves of each pair would be equal.
        seen.emplace_back(s, Game::GameManager::Instance()->CurrentGameState());
    });
    Messenger::AddListener(GameEvent::ChangeGameState, listener);
    bool stepOpenWhenAnnounced = false;
    auto tutorial =
        Callback<bool, ETutorialPosition>::FromFunction([&](bool state, ETutorialPosition step) {
            // The flag is overwritten by each tutorial message, so the last one decides. It must
            // close TextTab while DataMain still has that step open.
            stepOpenWhenAnnounced = !state && step == ETutorialPosition::TextTab &&
                                    !DataMain::IsDoneTutorial(ETutorialPosition::TextTab);
        });
    // Reopens the step so that the tap on tab 5 has something to finish. That tab needs only
    // AdjustAge and ToppingItem to be visible, so it can still be tapped.
    DataMain::Instance().tutorialData.erase(ETutorialPosition::TextTab);
    Messenger::AddListener(GameEvent::Tutorial, tutorial);

    EIngameState before = Manager().CurrentGameState();
    int clicksBefore = Platform::Audio::PlayCount("buttonclick");
    TapTab(1);
    TapTab(5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(EIngameState::Topping, before));
    EXPECT_EQ(seen[1], std::make_pair(EIngameState::Text, EIngameState::Topping));
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Text);
    EXPECT_TRUE(stepOpenWhenAnnounced);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::TextTab));
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::ToppingTab));
    EXPECT_EQ(Platform::Audio::PlayCount("buttonclick") - clicksBefore, 2);
}

TEST_F(ToolsTest, BackgroundButtonShowsDoneEvenWhenItsStepIsDone) {
    DoneAllTabSteps();
    DataMain::SetDoneTutorial(ETutorialPosition::BGTab);
    LoadIngame();
    ASSERT_NE(Manager().GDone(), nullptr);
    // Hidden by hand first, so that finding it active afterwards can only come from the tap on the
    // background tab.
    Manager().GDone()->SetActive(false);
    TapTab(6);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::BGTab));
    EXPECT_TRUE(Manager().GDone()->ActiveSelf());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Background);
}

TEST_F(ToolsTest, DoneButtonEntersTheCelebrationAndLogsDone) {
    DoneAllTabSteps();
    DataMain::SetDoneTutorial(ETutorialPosition::BGTab);
    LoadIngame();
    TapTab(6);  // shows Done
    Platform::SceneObject* done = Manager().GDone();
    ASSERT_TRUE(done && done->ActiveInHierarchy());
    TapObject(*done);
    game.Step();
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightUp);
    auto events = Events("done");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0]["params"].empty());
}

TEST_F(ToolsTest, DrawSliderIsSilentForItsStartingValue) {
    LoadIngame();
    std::vector<float> values;
    auto listener = Callback<EIngameState, float>::FromFunction([&](EIngameState s, float v) {
        EXPECT_EQ(s, EIngameState::Draw);
        values.push_back(v);
    });
    // The listener has to be in place before the Draw state is entered, because the panel
    // broadcasts its starting value on the way in.
    Messenger::AddListener(GameEvent::Slider, listener);
    // The drawing panel has no tab yet; its state is entered the way any state button does.
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Draw);
    game.Step(2);
    auto* drawSlider = FindComponent<Game::DrawSlider>();
    ASSERT_NE(drawSlider, nullptr);
    EXPECT_FLOAT_EQ(drawSlider->CurrentValue(), 0.5f);
    EXPECT_EQ(Platform::Audio::PlayCount("slider"), 0);
    // The starting value is still announced once to listeners; only the sound is left out.
    ASSERT_EQ(values.size(), 1u);

    Platform::SceneObject* plus = drawSlider->GetNode().Find("Plus")
                                      ? &drawSlider->GetNode().Find("Plus")->Object()
                                      : nullptr;
    ASSERT_NE(plus, nullptr);
    TapObject(*plus);
    game.Step();
    // One press of the button adds a step of 0.1, from 0.5 to 0.6, and this time it both plays the
    // sound and broadcasts the new value.
    EXPECT_NEAR(drawSlider->CurrentValue(), 0.6f, 1e-5f);
    EXPECT_EQ(Platform::Audio::PlayCount("slider"), 1);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[1], 0.6f, 1e-5f);
}

// The celebration states take the decoration controls away; back in a tool state they return,
// Done as it was.
class CelebrationControlsTest : public ToolsTest,
                                public ::testing::WithParamInterface<EIngameState> {};

TEST_P(CelebrationControlsTest, ToolBarAndDoneAreHiddenAndComeBackInAToolState) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(6);  // shows Done
    Platform::SceneObject* done = Manager().GDone();
    ASSERT_TRUE(done && done->ActiveInHierarchy());
    // The reference is taken while the bar is visible and kept across the state changes, so the
    // same object is checked before, during and after.
    Platform::SceneObject& bar = Tabs().GetObject();
    // Both controls must be visible at the start, or the hidden checks after the broadcast would
    // prove nothing.
    ASSERT_TRUE(bar.ActiveInHierarchy());

    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, GetParam());
    game.Step();
    EXPECT_FALSE(bar.ActiveInHierarchy());
    EXPECT_FALSE(done->ActiveInHierarchy());

    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Topping);
    game.Step();
    EXPECT_TRUE(bar.ActiveInHierarchy());
    EXPECT_TRUE(done->ActiveInHierarchy());
    // Showing the bar again must also leave all of its tabs revealed, not just the bar object
    // itself.
    EXPECT_EQ(VisibleTabs(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(States, CelebrationControlsTest,
                         ::testing::Values(EIngameState::LightUp, EIngameState::LightOff,
                                           EIngameState::Finish));

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// On any screen the panels and the bar keep the reference layout's width at most, centred: a
// portrait phone's panels span its width, a landscape window's or a tablet's do not stretch.
TEST_F(ToolsTest, PanelsKeepThePhonesWidthCentredOnWiderScreens) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{540, 960}, {1080, 2400}, {1600, 2560}, {1280, 720}, {2560, 1080}};
    for (const Case& c : cases) {
        // The size is set before the scene loads, so each pass lays the interface out afresh for
        // its own screen.
        Platform::Screen::SetSize(c.width, c.height);
        DoneAllTabSteps();
        LoadIngame();
        Platform::SceneObject* panel = game.Find(Game::kCandlePanelName);
        Platform::SceneObject* bar = game.Find(Game::kTabBarName);
        ASSERT_TRUE(panel && bar);
        auto* canvas = panel->GetComponentInParent<Platform::Canvas>();
        ASSERT_NE(canvas, nullptr);
        Platform::Vector2 canvasSize = canvas->GetObject().GetRectNode()->Size();
        // Widths are compared in canvas units, not screen pixels. A canvas 1920 units wide gives a
        // column of 1080, while one narrower than 1080 gives its own full width.
        float column = std::min(canvasSize.x, 1080.0f);
        std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        // The panel must fill the column exactly, less a margin on each side, whereas the bar
        // below may be narrower than the column.
        EXPECT_NEAR(panel->GetRectNode()->Size().x, column - 2 * Game::kPanelMargin, 0.5f) << where;
        EXPECT_LE(bar->GetRectNode()->Size().x, column + 0.5f) << where;
        for (Platform::SceneObject* o : {panel, bar})
            EXPECT_NEAR(ScreenCentre(*o).x, c.width * 0.5f, 1.0f) << where << " " << o->Name();
    }
}

}  // namespace
}  // namespace Testing
