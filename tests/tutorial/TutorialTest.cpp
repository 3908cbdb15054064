// The decoration scene's first-run hints, through the real scene as a new player meets them:
// the order of the steps and what brings up each tool, the reports (one start and one completion
// per step), the idle reveal and re-show, the drawing gesture, a later visit after a restart,
// a returning player, and where the hands point on screens of several shapes.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataMain.h"
#include "framework/PGameMaster.h"
#include "home/GamePopupTemplates.h"
#include "platform/Fonts.h"
#include "platform/Input.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/sdl/SdlFonts.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tools/Candle2Manager.h"
#include "tools/text/Text2Manager.h"

namespace Testing {
namespace {

using Game::DataMain;
using Game::EIngameState;
using Game::ETutorialPosition;

constexpr int kTextTab = 5;
constexpr int kBackgroundTab = 6;
constexpr int kPhotoTab = 7;

class TutorialTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        Platform::Fonts::Install(std::make_unique<Platform::Sdl::SdlFonts>());
        Game::RegisterGamePopupTemplates();
    }
    void TearDown() override { Platform::Fonts::Install(nullptr); }

    Platform::SceneObject& AgeButton(const char* name) {
        auto* ages = FindComponent<Game::Candle2Manager>();
        EXPECT_NE(ages, nullptr);
        return ages->GetNode().Find(name)->Object();
    }
    // A finger down and up over the cake's upper edge, where nothing reacts.
    Platform::Vector2 Nowhere() { return {270, 640}; }
    void StepAge() {
        TapObject(AgeButton("Plus"));
        game.Step();
    }
    void WaitForTheToppingTabs() { game.RunFor(Game::AgeTabTutorial::kIdleReveal + 0.1); }
    void WriteGreeting() {
        auto* texts = FindComponent<Game::Text2Manager>();
        ASSERT_NE(texts, nullptr);
        TapObject(*texts->addLiner);
        game.Step();
        Platform::InputSystem::TextInput("Mia");
        game.Step();
        Platform::InputSystem::TextKey(Platform::ETextEventKind::Submit);
        game.Step();
    }
};

// A brand-new player, step by step through to the finished cake; every tool comes up when the
// step before it is done, each hand shows at its moment and goes with its action.
TEST_F(TutorialTest, ANewPlayerIsLedThroughEveryStepInOrder) {
    LoadIngame();
    auto& ageItem = Hint<Game::TutorialAgeItem>();
    auto& ageTab = Hint<Game::AgeTabTutorial>();
    auto& toppingTab = Hint<Game::ToppingTabTutorial>();
    auto& firstTopping = Hint<Game::TutorialTopping>();
    auto& draw = Hint<Game::TutorialToppingDraw>();
    auto& textTab = Hint<Game::TextTabTutorial>();
    auto& text = Hint<Game::TutorialText>();
    auto& bgTab = Hint<Game::BGTabTutorial>();
    auto& done = Hint<Game::TutorialDone>();
    auto& back = Hint<Game::TutorialBack>();

    // The scene opens on the age tools: only the age tab, and the hand on the age buttons.
    EXPECT_EQ(VisibleTabs(), std::set<int>{0});
    EXPECT_TRUE(HandUp(ageItem));
    EXPECT_TRUE(Animating(ageItem));
    EXPECT_FALSE(HandUp(ageTab));

    // The age step: its hand goes; the topping tab's hand starts, but its tab is still hidden.
    StepAge();
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::AdjustAge));
    EXPECT_FALSE(HandUp(ageItem));
    EXPECT_TRUE(Animating(toppingTab));
    EXPECT_FALSE(HandUp(toppingTab));
    EXPECT_EQ(VisibleTabs(), std::set<int>{0});

    // Holding a finger down delays the reveal; a second without touching brings the tabs.
    game.Press(Nowhere());
    game.RunFor(2);
    EXPECT_EQ(VisibleTabs(), std::set<int>{0});
    game.Release();
    game.RunFor(Game::AgeTabTutorial::kIdleReveal - 0.2);
    EXPECT_EQ(VisibleTabs(), std::set<int>{0});
    game.RunFor(0.3);
    EXPECT_EQ(VisibleTabs(), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(HandUp(toppingTab));

    // The topping tab: its hand goes; the panel's tour of the first toppings starts.
    TapTab(1);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::ToppingTab));
    EXPECT_FALSE(HandUp(toppingTab));
    EXPECT_TRUE(HandUp(firstTopping));
    EXPECT_TRUE(Animating(firstTopping));

    // The first topping: the Text tab, the drawing gesture and the age tab's hand come up.
    TapCell(0, 0);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::ToppingItem));
    EXPECT_FALSE(HandUp(firstTopping));
    EXPECT_EQ(VisibleTabs(), (std::set<int>{0, 1, 2, 3, 4, kTextTab}));
    EXPECT_TRUE(HandUp(draw));
    EXPECT_TRUE(HandUp(ageTab));
    EXPECT_FALSE(HandUp(textTab));

    // The third topping brings the Text tab's hand.
    TapCell(0, 1);
    EXPECT_FALSE(HandUp(textTab));
    TapCell(0, 2);
    EXPECT_TRUE(HandUp(textTab));

    // The Text tab: its hand and the drawing gesture stop; the Background tab comes up and the
    // greeting's hand shows in the text panel.
    TapTab(kTextTab);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::TextTab));
    EXPECT_FALSE(HandUp(textTab));
    EXPECT_FALSE(HandUp(draw));
    EXPECT_EQ(VisibleTabs(), (std::set<int>{0, 1, 2, 3, 4, kTextTab, kBackgroundTab, kPhotoTab}));
    EXPECT_TRUE(HandUp(text));

    // Writing a greeting completes its step; confirming it brings the Background tab's hand.
    WriteGreeting();
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::TextItem));
    EXPECT_FALSE(HandUp(text));
    EXPECT_TRUE(HandUp(bgTab));

    // The Background tab brings Done and the tour of the first backgrounds.
    TapTab(kBackgroundTab);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::BGTab));
    EXPECT_FALSE(HandUp(bgTab));
    Platform::SceneObject* doneButton = Manager().GDone();
    ASSERT_TRUE(doneButton && doneButton->ActiveInHierarchy());
    auto& backgroundTour = Hint<Game::TutorialBackground>();
    EXPECT_TRUE(HandUp(backgroundTour));
    EXPECT_FALSE(HandUp(done));

    // A background: the tour goes and the hand moves to Done, which goes with the press.
    Platform::SceneObject* card = backgroundTour.TourPoint(0);
    ASSERT_NE(card, nullptr);
    TapObject(*card);
    game.Step();
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::BGItem));
    EXPECT_FALSE(HandUp(backgroundTour));
    EXPECT_TRUE(HandUp(done));
    TapObject(*doneButton);
    game.Step();
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightUp);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::ButtonDone));
    EXPECT_FALSE(HandUp(done));

    // The finished cake: the hand on home until it is pressed.
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Finish);
    game.Step();
    EXPECT_TRUE(HandUp(back));
    TapObject(*game.Find("Home"));
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::BackToHome));
    EXPECT_FALSE(HandUp(back));

    // Each step reported its start at most once and its completion exactly once.
    auto starts = Reports("start_tutorial");
    auto completions = Reports("complete_tutorial");
    for (const char* step : {"AdjustAge", "ToppingTab", "ToppingItem", "TextTab", "TextItem",
                             "BGTab", "BGItem", "ButtonDone", "BackToHome"}) {
        EXPECT_EQ(starts[step], 1) << step;
        EXPECT_EQ(completions[step], 1) << step;
    }
    // The age tab's hint and the drawing gesture report nothing of their own.
    EXPECT_EQ(starts.count("AgeTab"), 0u);
}

// The drawing gesture plays twice and then is gone by itself; tapping the Text tab stops it.
TEST_F(TutorialTest, TheDrawingGesturePlaysTwiceAndTheTextTabStopsIt) {
    DoneSteps({ETutorialPosition::AdjustAge});
    LoadIngame();
    auto& draw = Hint<Game::TutorialToppingDraw>();
    TapTab(1);
    TapCell(0, 0);
    ASSERT_TRUE(HandUp(draw));
    ASSERT_NE(draw.Running(), nullptr);
    float once = draw.Running()->Duration(false);
    game.RunFor(once * 1.5);
    EXPECT_TRUE(HandUp(draw));
    game.RunFor(once * 0.5 + 0.1);
    EXPECT_FALSE(HandUp(draw));
    EXPECT_FALSE(Animating(draw));

    TapTab(1);
    TapCell(0, 1);  // the next visit's first topping would play it again; here: show it again
    draw.ShowHand();
    game.Step();
    ASSERT_TRUE(HandUp(draw));
    TapTab(kTextTab);
    EXPECT_FALSE(HandUp(draw));
    EXPECT_FALSE(Animating(draw));
}

// The Text tab's hand comes back 2 s after each release while the player places toppings, a
// press cancels a pending return, and the tab's tap ends it for good.
TEST_F(TutorialTest, TheTextTabHandComesBackTwoSecondsAfterEachRelease) {
    DoneSteps({ETutorialPosition::AdjustAge});
    LoadIngame();
    auto& textTab = Hint<Game::TextTabTutorial>();
    TapTab(1);
    for (int i = 0; i < 3; ++i) TapCell(0, i);
    ASSERT_TRUE(HandUp(textTab));
    textTab.StopHand();

    game.Tap(Nowhere());
    game.RunFor(1.5);
    game.Press(Nowhere());  // cancels the return due at 2 s
    game.RunFor(1);
    EXPECT_FALSE(HandUp(textTab));
    game.Release();
    game.RunFor(1.9);
    EXPECT_FALSE(HandUp(textTab));
    game.RunFor(0.2);
    EXPECT_TRUE(HandUp(textTab));

    TapTab(kTextTab);
    TapTab(1);
    game.Tap(Nowhere());
    game.RunFor(2.5);
    EXPECT_FALSE(HandUp(textTab));
    EXPECT_EQ(Reports("start_tutorial")["TextTab"], 1);
}

// The age tools announced at the scene's start count as the age state for the reveal, before any
// tab has been tapped; in another tool the pause reveals nothing.
TEST_F(TutorialTest, TheRevealWaitsForThePauseInTheAgeToolsOnly) {
    LoadIngame();
    ASSERT_EQ(Manager().CurrentGameState(), EIngameState::None);
    StepAge();
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Text);
    WaitForTheToppingTabs();
    EXPECT_EQ(VisibleTabs(), std::set<int>{0});
    TapTab(0);
    WaitForTheToppingTabs();
    EXPECT_EQ(VisibleTabs(), (std::set<int>{0, 1, 2, 3, 4}));
}

// A hint whose step is done shows and reports nothing; completing a done step again reports
// nothing more.
TEST_F(TutorialTest, DoneStepsShowNothingAndReportOnce) {
    LoadIngame();
    auto& text = Hint<Game::TutorialText>();
    text.Show();
    text.Hide();
    text.Hide();
    text.Show();
    game.Step();
    EXPECT_FALSE(HandUp(text));
    EXPECT_EQ(Reports("start_tutorial")["TextItem"], 1);
    EXPECT_EQ(Reports("complete_tutorial")["TextItem"], 1);
}

// The steps persist: after a restart the next visit starts where the player left off, with the
// tools already reached and no hand for what is done.
TEST_F(TutorialTest, ALaterVisitAfterARestartResumesWhereThePlayerLeftOff) {
    // The lifecycle hub that writes the blocks, as the game installs it.
    PFramework::PGameMaster::ResetNotifications();
    PFramework::PGameMaster::InstallStartupHook();
    LoadIngame();
    StepAge();
    WaitForTheToppingTabs();
    TapTab(1);
    TapCell(0, 0);
    ASSERT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::ToppingItem));

    game.Engine().SetApplicationPaused(true);  // the save
    DataMain::ResetInstance();                 // read back as a new launch does
    game.Engine().SetApplicationPaused(false);
    LoadIngame();
    EXPECT_EQ(VisibleTabs(), (std::set<int>{0, 1, 2, 3, 4, kTextTab}));
    EXPECT_FALSE(HandUp(Hint<Game::TutorialAgeItem>()));
    TapTab(1);
    EXPECT_FALSE(HandUp(Hint<Game::TutorialTopping>()));
    // Not yet tapped: the age tab's hand is up from the start of this visit.
    EXPECT_TRUE(HandUp(Hint<Game::AgeTabTutorial>()));
    EXPECT_EQ(Reports("start_tutorial")["ToppingItem"], 1);
}

// A returning player sees every tool and no hand, and nothing is reported.
TEST_F(TutorialTest, AReturningPlayerSeesNoHand) {
    for (int step = 0; step <= static_cast<int>(ETutorialPosition::DrawTopping); ++step)
        DataMain::SetDoneTutorial(static_cast<ETutorialPosition>(step));
    LoadIngame();
    StepAge();
    TapTab(1);
    for (int i = 0; i < 3; ++i) TapCell(0, i);
    TapTab(kTextTab);
    WriteGreeting();
    TapTab(kBackgroundTab);
    Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, EIngameState::Finish);
    game.Step();
    auto& world = game.Engine().GetWorld();
    for (const auto& object : world.Objects()) {
        if (object->Name() == Game::kHandName) {
            EXPECT_FALSE(object->ActiveInHierarchy())
                << object->GetNode().Parent()->Parent()->Object().Name();
        }
    }
    EXPECT_TRUE(Events("start_tutorial").empty());
    EXPECT_TRUE(Events("complete_tutorial").empty());
}

// Where each hand's finger tip is, on screens of several shapes: inside the control it points
// at.
struct ScreenShape {
    int width, height;
};
class HandPlacementTest : public TutorialTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(HandPlacementTest, EachHandPointsInsideItsControl) {
    Platform::Screen::SetSize(GetParam().width, GetParam().height);
    DoneSteps(
        {ETutorialPosition::AdjustAge, ETutorialPosition::ToppingItem, ETutorialPosition::TextTab});
    LoadIngame();
    auto inside = [](Platform::SceneObject& hand, Platform::SceneObject& control) {
        Platform::Vector3 c[4];
        control.GetRectNode()->GetWorldCorners(c);
        Platform::Vector3 tip = hand.GetNode().Position();
        return tip.x >= c[0].x && tip.x <= c[2].x && tip.y >= c[0].y && tip.y <= c[2].y;
    };
    struct Case {
        Game::HandHint* hint;
        Platform::SceneObject* control;
    };
    Case cases[] = {
        {&Hint<Game::TutorialAgeItem>(), &AgeButton("Plus")},
        {&Hint<Game::AgeTabTutorial>(), &Tabs().tabItems[0]->GetObject()},
        {&Hint<Game::ToppingTabTutorial>(), &Tabs().tabItems[1]->GetObject()},
        {&Hint<Game::TextTabTutorial>(), &Tabs().tabItems[kTextTab]->GetObject()},
        {&Hint<Game::BGTabTutorial>(), &Tabs().tabItems[kBackgroundTab]->GetObject()},
        {&Hint<Game::TutorialDone>(), Manager().GDone()},
        {&Hint<Game::TutorialBack>(), game.Find("Home")},
    };
    Manager().GDone()->SetActive(true);
    Hint<Game::TextTabTutorial>().GetObject().SetActive(true);
    DataMain::Instance().tutorialData.clear();
    for (auto& c : cases) {
        ASSERT_NE(c.control, nullptr);
        c.hint->Show();
    }
    game.Step(2);
    for (auto& c : cases) {
        SCOPED_TRACE(c.hint->GetObject().Name());
        ASSERT_TRUE(HandUp(*c.hint));
        EXPECT_TRUE(inside(*c.hint->hand, *c.control));
    }
    // The tours' first stops: the first topping, the second background.
    TapTab(1);
    auto& tour = Hint<Game::TutorialTopping>();
    tour.Show();
    game.RunFor(0.05);
    ASSERT_NE(tour.TourPoint(0), nullptr);
    EXPECT_TRUE(inside(*tour.hand, *tour.TourPoint(0)));
    TapTab(kBackgroundTab);
    auto& backgroundTour = Hint<Game::TutorialBackground>();
    backgroundTour.Show();
    game.RunFor(0.05);
    ASSERT_NE(backgroundTour.TourPoint(0), nullptr);
    EXPECT_TRUE(inside(*backgroundTour.hand, *backgroundTour.TourPoint(0)));
}

INSTANTIATE_TEST_SUITE_P(Screens, HandPlacementTest,
                         ::testing::Values(ScreenShape{1080, 1920}, ScreenShape{1080, 2400},
                                           ScreenShape{1600, 2560}, ScreenShape{540, 960}));

}  // namespace
}  // namespace Testing
