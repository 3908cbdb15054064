// The celebration played through the real scene: the camera's finish view, the lighter, the age
// candles and their flames, and the state changes they drive with their delays.
#include <chrono>
#include <cmath>
#include <ostream>
#include <vector>

#include "data/CakeDataSO.h"
#include "data/GameConfigSO.h"
#include "platform/Audio.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/engine/tween/DOTween.h"
#include "scene/CameraManager.h"
#include "scene/CandleItem.h"
#include "scene/CanvasSplash.h"
#include "scene/CelebrationFireworks.h"
#include "tests/scene/celebration/CelebrationFixture.h"

namespace Testing {
namespace {

using Game::EIngameState;
using Platform::Vector3;

constexpr float kTolerance = 1e-4f;

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, kTolerance);
    EXPECT_NEAR(a.y, b.y, kTolerance);
    EXPECT_NEAR(a.z, b.z, kTolerance);
}

// The configured finish view, raised by the given lift on y only.
Vector3 FinishPosition(float lift) {
    Vector3 at = Game::GameConfigSO::Instance()->FinishCameraPosition();
    at.y += lift;
    return at;
}

// Adds a check for a running camera tween and a shortcut for entering a state without going
// through the interface.
class CelebrationTest : public CelebrationFixture {
protected:
    bool CameraMoving() { return Platform::DOTween::IsTweening(&SceneCamera().GetNode()); }
    // The state is both broadcast and stored in the manager, so that listeners and code reading
    // the current state agree on it. The step then lets per-frame code act on it before the test
    // looks.
    void Announce(EIngameState state) {
        Messenger::Broadcast(GameEvent::ChangeGameState, state);
        Manager().SetCurrentGameState(state);
        game.Step();
    }
};

// ---- Camera.

TEST_F(CelebrationTest, CameraMovesOnceForTheFinishStatesAndHomeOnAToolTab) {
    // The camera should move only when the game crosses between the tool states and the finish
    // states, not on each state change within a group.
    LoadCake(1);
    ExpectNear(CameraPosition(), Game::CameraManager::kHomePosition);
    PressDone();
    EXPECT_TRUE(CameraMoving());
    // Long enough for the move to end; the position checks here need the camera at rest.
    game.RunFor(0.3);
    ExpectNear(CameraPosition(), FinishPosition(Game::CameraManager::kNoMRECLift));
    // LightUp comes last although the scene is already past it, so that going back within the
    // group is covered too.
    for (EIngameState state :
         {EIngameState::LightOff, EIngameState::Finish, EIngameState::LightUp}) {
        Announce(state);
        EXPECT_FALSE(CameraMoving()) << Game::ToString(state);
        ExpectNear(CameraPosition(), FinishPosition(Game::CameraManager::kNoMRECLift));
    }
    // Back in a tool state (the tab bar is hidden in the celebration, so announced directly).
    Announce(EIngameState::Candle);
    EXPECT_TRUE(CameraMoving());
    game.RunFor(0.3);
    ExpectNear(CameraPosition(), Game::CameraManager::kHomePosition);
    // A second tool state does not move it again.
    Announce(EIngameState::Topping);
    EXPECT_FALSE(CameraMoving());
}

TEST_F(CelebrationTest, AStateChangeStopsACameraMoveUnderWay) {
    LoadCake(1);
    PressDone();
    // A few frames only, so the tween is still running when the next state arrives.
    game.Step(3);
    Vector3 halfway = CameraPosition();
    Announce(EIngameState::Candle);  // back home, from where the camera stood
    // Proves the first move was under way. Without it the case would also pass if the camera had
    // never left home.
    EXPECT_GT(halfway.y, 0.0f);
    game.RunFor(0.3);
    ExpectNear(CameraPosition(), Game::CameraManager::kHomePosition);
}

struct LiftCase {
    int cake;
    bool showMREC;
    float lift;
};
// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside its struct.
void PrintTo(const LiftCase& c, std::ostream* os) {
    *os << "cake " << c.cake << (c.showMREC ? " with" : " without") << " MREC";
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class CameraLiftTest : public CelebrationTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(CameraLiftTest, FinishViewIsLiftedWithoutTheMREC) {
    auto cakes = Platform::Resources::Load<Game::CakeDataSO>(Game::CakeDataSO::DefaultPath);
    ASSERT_TRUE(cakes);
    // The flag is set on the loaded catalogue before the scene opens, as the view depends on it.
    // For an id that is not in the catalogue there is nothing to set.
    if (const Game::CakeData* cake = cakes->Find(GetParam().cake))
        const_cast<Game::CakeData*>(cake)->SetShowMREC(GetParam().showMREC);
    // The case's value holds only for a cake that exists. For 999 it is replaced below: 0 if the
    // first cake shows the MREC, 0.4 if not.
    float lift = GetParam().lift;
    // A cake missing from the catalogue decorates the first cake, and takes that cake's view.
    if (!cakes->Find(GetParam().cake)) lift = cakes->CakeDataList().front().ShowMREC() ? 0 : 0.4f;
    LoadCake(GetParam().cake);
    PressDone();
    game.RunFor(0.3);
    ExpectNear(CameraPosition(), FinishPosition(lift));
}

INSTANTIATE_TEST_SUITE_P(Cakes, CameraLiftTest,
                         ::testing::Values(LiftCase{2, false, 0.4f}, LiftCase{2, true, 0.0f},
                                           // Missing from the catalogue: the first cake's.
                                           LiftCase{999, false, 0.0f}));

// The size before the change must be remembered by SetOrthographicSize itself, since
// ResetOrthographicSize is given no value.
TEST_F(CelebrationTest, OrthographicSizeComesBackExactly) {
    LoadCake(1);
    Game::CameraManager& cameras = *Manager().CameraManager();
    float before = SceneCamera().OrthographicSize();
    cameras.SetOrthographicSize(5);
    EXPECT_FLOAT_EQ(SceneCamera().OrthographicSize(), 5.0f);
    cameras.ResetOrthographicSize();
    EXPECT_FLOAT_EQ(SceneCamera().OrthographicSize(), before);
}

// ---- The lighter.

TEST_F(CelebrationTest, LighterIsShownAndFollowsTheFingerOnlyInLightUp) {
    // Walks the lighter through three states: hidden and deaf to drags in Topping, shown and
    // following in LightUp, hidden and left in place in LightOff.
    LoadCake(1);
    Platform::Node& lighter = Lighter().GetNode();
    Vector3 start = lighter.Position();
    Announce(EIngameState::Topping);
    input.Drag({100, 300}, {300, 500}, 4);
    ExpectNear(lighter.Position(), start);
    EXPECT_FALSE(Lighter().container->Object().ActiveInHierarchy());
    EXPECT_FALSE(Lighter().boxCollider2d->Enabled());

    // Moved away from its start on purpose, so that entering LightUp is seen to put it back.
    lighter.SetPosition({3, -2, 0});
    PressDone();
    ExpectNear(lighter.Position(), Game::LightUpManager::kStartPosition);
    EXPECT_TRUE(Lighter().container->Object().ActiveInHierarchy());
    EXPECT_TRUE(Lighter().boxCollider2d->Enabled());
    game.RunFor(0.3);  // the camera settles in the finish view
    // The drag need not start on the lighter: its first frame brings the lighter to the finger.
    Platform::Vector2 finger{120, 200};
    input.Press(finger);
    // Converted with the camera at rest; during the move the same screen point would map to a
    // changing world point. The lighter takes x and y from it and keeps z at 0.
    Platform::Vector3 world = SceneCamera().ScreenToWorldPoint({finger.x, finger.y, 0});
    ExpectNear(lighter.Position(), {world.x, world.y, 0});
    input.Release();

    Announce(EIngameState::LightOff);
    EXPECT_FALSE(Lighter().container->Object().ActiveInHierarchy());
    input.Drag({100, 300}, {300, 500}, 4);
    // Still where the finger left it in LightUp, so the drag made after LightOff had no effect.
    ExpectNear(lighter.Position(), {world.x, world.y, 0});
}

// The offset is from the flame's position to the lighter's, in world units.
struct CatchCase {
    Platform::Vector2 offset;
    bool lights;
};
void PrintTo(const CatchCase& c, std::ostream* os) {
    *os << "offset (" << c.offset.x << ", " << c.offset.y << ")";
}

class FlameCatchTest : public CelebrationTest, public ::testing::WithParamInterface<CatchCase> {};

// The lighter is placed directly, without a finger, to hit exact distances. It is put at z 5 while
// the distance is meant on x and y only; a depth difference counted in would keep every case from
// lighting.
TEST_P(FlameCatchTest, FlameCatchesWithinHalfAUnitOfTheTip) {
    LoadCake(1);
    PressDone();
    Vector3 flame = LeftFlame().GetNode().Position();
    // Far from the other flame, so only this one can catch.
    Lighter().GetNode().SetPosition(
        {flame.x + GetParam().offset.x, flame.y + GetParam().offset.y, 5.0f});
    game.Step();
    EXPECT_EQ(LeftFlame().Lighing(), GetParam().lights);
    EXPECT_EQ(LeftFlame().lightSelf->ActiveSelf(), GetParam().lights);
}

// The limit of 0.5 itself still lights: (-0.3, 0.4) is exactly 0.5 away. (0.37, -0.37) is about
// 0.523 away and must not, though each axis alone is under 0.5, which rules out a square catch
// area.
INSTANTIATE_TEST_SUITE_P(Distances, FlameCatchTest,
                         ::testing::Values(CatchCase{{0.5f, 0}, true}, CatchCase{{0, -0.5f}, true},
                                           CatchCase{{-0.3f, 0.4f}, true},
                                           CatchCase{{0.51f, 0}, false},
                                           CatchCase{{0, 0.51f}, false},
                                           CatchCase{{0.37f, -0.37f}, false}));

TEST_F(CelebrationTest, FlameDoesNotCatchOutsideLightUp) {
    LoadCake(1);
    for (EIngameState state :
         {EIngameState::Candle, EIngameState::LightOff, EIngameState::Finish}) {
        Announce(state);
        // Distance zero, so only the state can keep the flame from catching.
        Lighter().GetNode().SetPosition(LeftFlame().GetNode().Position());
        game.Step();
        EXPECT_FALSE(LeftFlame().Lighing()) << Game::ToString(state);
    }
}

// Empty callbacks must be skipped rather than called. The second Construct replaces all three, and
// OnUp is still empty there, so a mix of set and empty ones is covered as well.
TEST_F(CelebrationTest, GButtonWithoutCallbacksIgnoresPresses) {
    LoadCake(1);
    Game::GButton& button = *Age().leftFlameButton;
    button.Construct({}, {}, {});
    button.OnDown();
    button.OnDrag();
    button.OnUp();
    int downs = 0;
    button.Construct(Callback<>::FromFunction([&downs] { ++downs; }), {}, {});
    button.OnDown();
    button.OnUp();
    EXPECT_EQ(downs, 1);
}

// Follows the flash by time: enabled at once, fully white by 0.26 s, under half opacity by 0.76 s,
// and disabled by 1.06 s. With no callbacks given, the sequence must still run to its end.
TEST_F(CelebrationTest, AFlashWithoutCallbacksFadesInAndOutAndEndsDisabled) {
    LoadCake(1);
    auto* splash = FindComponent<Game::CanvasSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->canvas->Enabled());
    splash->ShowSplash({}, {}, {});
    EXPECT_TRUE(splash->canvas->Enabled());
    game.RunFor(0.26);
    EXPECT_NEAR(splash->image->GetColor().a, 1.0f, 0.01f);
    game.RunFor(0.5);
    EXPECT_LT(splash->image->GetColor().a, 0.5f);
    game.RunFor(0.3);
    EXPECT_FALSE(splash->canvas->Enabled());
    EXPECT_FALSE(splash->Running());
}

// The same button is pressed in Candle, where it stays, and dragged in Finish, where it hides. The
// hiding must be undone when the candle is deactivated, or a reused candle would come back without
// its button.
TEST_F(CelebrationTest, APlacedCandlesButtonHidesOnlyOnceTheCakeIsFinished) {
    LoadCake(1);
    Announce(EIngameState::Candle);
    Game::ItemPlacement how;
    how.templateName = Game::kCandleItemTemplate;
    how.scale = 0.15f;
    auto* candle = Manager().PlaceItem<Game::CandleItem>(
        how, Platform::Sprites::Load("art/candles/candle_01.png"));
    ASSERT_NE(candle, nullptr);
    // One frame for the newly placed candle before its button is looked at.
    game.Step();
    ASSERT_TRUE(candle->gButton);
    candle->gButton->OnDown();
    EXPECT_TRUE(candle->gButton->GetObject().ActiveSelf());
    Announce(EIngameState::Finish);
    candle->gButton->OnDrag();
    EXPECT_FALSE(candle->gButton->GetObject().ActiveSelf());
    // Back in the pool, the button shows again.
    candle->GetObject().SetActive(false);
    EXPECT_TRUE(candle->gButton->GetObject().ActiveSelf());
}

// ---- The age candles.

struct StartAgeCase {
    const char* what;
    int yearsBack;  // the stored birth year is this many years before now; no year when < -100
    // Expected on both the panel and the cake, after the limits and the fallback are applied.
    int age;
};
void PrintTo(const StartAgeCase& c, std::ostream* os) {
    *os << c.what;
}

class StartAgeTest : public CelebrationTest, public ::testing::WithParamInterface<StartAgeCase> {};

// The age is this year minus the stored year, capped at 99. With no stored year, or a difference
// of zero or less, it falls back to 18.
TEST_P(StartAgeTest, StartingAgeComesFromTheBirthYear) {
    // Read from the clock so that the cases hold in any year.
    int year = Platform::Clock::LocalNow().year;
    if (GetParam().yearsBack > -100)
        Platform::Preferences::SetInt("USER_AGE", year - GetParam().yearsBack);
    LoadCake(1);
    auto* panel = FindComponent<Game::Candle2Manager>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->age, GetParam().age);
    EXPECT_EQ(Age().CurrentAge(), GetParam().age);
    // The cake shows the tens on the left and the ones on the right.
    for (int digit = 0; digit <= 9; ++digit) {
        // Exactly one of the ten digits may be active on each side. For 42 that is left[4] and
        // right[2]; for 7 it is left[0] and right[7], so a leading zero is shown.
        EXPECT_EQ(Age().left[digit]->Object().ActiveSelf(), digit == GetParam().age / 10) << digit;
        EXPECT_EQ(Age().right[digit]->Object().ActiveSelf(), digit == GetParam().age % 10) << digit;
    }
    EXPECT_EQ(panel->left->Sprite(), panel->spriteList[GetParam().age / 10]);
    EXPECT_EQ(panel->right->Sprite(), panel->spriteList[GetParam().age % 10]);
}

INSTANTIATE_TEST_SUITE_P(Years, StartAgeTest,
                         ::testing::Values(StartAgeCase{"no year stored", -1000, 18},
                                           StartAgeCase{"seven years back", 7, 7},
                                           StartAgeCase{"forty-two years back", 42, 42},
                                           StartAgeCase{"over 99 years back", 120, 99},
                                           StartAgeCase{"this year", 0, 18},
                                           StartAgeCase{"a year in the future", -3, 18}));

// Both ends are checked: Plus at 99 and Minus at 0 must leave the age alone.
TEST_F(CelebrationTest, AgeStepsStayWithinZeroAndNinetyNine) {
    int year = Platform::Clock::LocalNow().year;
    // Starts the age at its upper limit, so the first tap on Plus already meets it.
    Platform::Preferences::SetInt("USER_AGE", year - 99);
    LoadCake(1);
    Platform::SceneObject* panel = game.Find(Game::kAgePanelName);
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject& plus = panel->GetNode().Find("Plus")->Object();
    Platform::SceneObject& minus = panel->GetNode().Find("Minus")->Object();
    // Taken as baselines because sounds may have been played before this point. The checks below
    // show that a step clicks even when the limit stops the age from changing.
    int objectClicks = Platform::Audio::PlayCount("objectclick");
    int buttonClicks = Platform::Audio::PlayCount("buttonclick");
    TapObject(plus);
    EXPECT_EQ(Age().CurrentAge(), 99);
    // A step clicks twice: the cake's candles and the panel.
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick") - objectClicks, 1);
    EXPECT_EQ(Platform::Audio::PlayCount("buttonclick") - buttonClicks, 1);
    auto* ages = FindComponent<Game::Candle2Manager>();
    // Set directly to get near the lower limit without tapping down from 99: the first Minus goes
    // from 1 to 0, the second stays at 0.
    ages->age = 1;
    TapObject(minus);
    EXPECT_EQ(Age().CurrentAge(), 0);
    TapObject(minus);
    EXPECT_EQ(Age().CurrentAge(), 0);
    EXPECT_TRUE(Age().left[0]->Object().ActiveSelf());
    EXPECT_TRUE(Age().right[0]->Object().ActiveSelf());
    EXPECT_TRUE(Game::DataMain::IsDoneTutorial(Game::ETutorialPosition::AdjustAge));
}

// Checks the chain from cake to flame: the holders stand on the cake's first two candle points,
// and each flame on the first child of the digit shown.
TEST_F(CelebrationTest, FlamesStandOnTheWicksOfTheShownCandles) {
    LoadCake(3);
    auto* ages = FindComponent<Game::Candle2Manager>();
    ages->age = 46;
    // A step of zero keeps 46 but makes the panel pass it on to the cake, which switches the
    // digits and moves the flames to left[4] and right[6].
    ages->AdjustAge(0);
    ExpectNear(LeftFlame().GetNode().Position(), Age().left[4]->Children().front()->Position());
    ExpectNear(RightFlame().GetNode().Position(), Age().right[6]->Children().front()->Position());
    // The candles stand on the cake's candle points.
    auto* cake = Manager().CakeIG()->CakeTemplate();
    ASSERT_NE(cake, nullptr);
    ExpectNear(Age().leftP->Position(), cake->CandlePointList()[0]->Position());
    ExpectNear(Age().rightP->Position(), cake->CandlePointList()[1]->Position());
}

// ---- Lighting and blowing out drive the scene.

TEST_F(CelebrationTest, BothFlamesLitEnterLightOffHalfASecondLater) {
    // Lighting one flame must start nothing; the delay runs from the moment the second one
    // catches.
    LoadCake(1);
    PressDone();
    game.RunFor(0.3);
    LightWithLighter(LeftFlame());
    EXPECT_TRUE(LeftFlame().Lighing());
    EXPECT_FALSE(RightFlame().Lighing());
    // Twice the delay, so a timer wrongly started by the first flame would have fired by now.
    game.RunFor(1.0);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightUp);
    LightWithLighter(RightFlame());
    EXPECT_EQ(Age().countOn, 2);
    EXPECT_TRUE(Age().abc);
    // One event for the pair, not one for each flame.
    EXPECT_EQ(Events("light_on").size(), 1u);
    // Checked on both sides of the half second: at 0.4 s the state is still LightUp, and at 0.55 s
    // it is LightOff.
    game.RunFor(0.4);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightUp);
    game.RunFor(0.15);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    EXPECT_FALSE(Lighter().container->Object().ActiveInHierarchy());
}

TEST_F(CelebrationTest, TheSecondFlameBlownOutFinishesAndCapturesASecondLater) {
    LoadCake(1);
    LightBoth();
    ASSERT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    // A baseline, so that only the capture's own sound is counted.
    int cameraSounds = Platform::Audio::PlayCount("camera");
    TapFlame(LeftFlame());
    EXPECT_FALSE(LeftFlame().Lighing());
    EXPECT_TRUE(LeftFlame().smoke->ActiveSelf());
    // One flame out is not enough to leave LightOff.
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    TapFlame(RightFlame());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
    EXPECT_EQ(Events("light_off").size(), 1u);
    EXPECT_EQ(Platform::Audio::PlayCount("fireworks"), 1);
    EXPECT_EQ(Platform::Audio::PlayCount("hbbd"), 1);
    game.RunFor(0.9);
    auto* fireworks = FindComponent<Game::CelebrationFireworks>();
    ASSERT_NE(fireworks, nullptr);
    EXPECT_EQ(fireworks->Bursts(), 3) << "every shell burst before the picture";
    EXPECT_EQ(Platform::Audio::PlayCount("camera"), cameraSounds);
    game.RunFor(0.15);
    EXPECT_EQ(Platform::Audio::PlayCount("camera"), cameraSounds + 1);
}

// A finger that starts the lighter's drag on an unlit age flame presses that flame's button:
// the flame puffs smoke as before, but it was never lit, so nothing is counted and lighting both
// still moves the scene on.
TEST_F(CelebrationTest, PressingAnUnlitFlameIsNotCountedAsBlownOut) {
    LoadCake(1);
    PressDone();
    game.RunFor(0.3);
    // The click sound stands in for the puff of smoke in these counts.
    int puffs = Platform::Audio::PlayCount("objectclick");
    TapFlame(RightFlame());  // the lighter lights it on the way: the press came first
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick") - puffs, 1);
    // If the press had been counted as blowing out, the count would have dropped below zero and
    // two lit flames could no longer bring it to 2.
    EXPECT_GE(Age().countOn, 0);
    LightWithLighter(LeftFlame());
    // The right flame may already be burning from the tap. Lighting it again must not count twice,
    // so the total is exactly 2.
    LightWithLighter(RightFlame());
    EXPECT_EQ(Age().countOn, 2);
    game.RunFor(0.6);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
}

// Tapping a flame that is already out, while the other still burns, must not finish the cake.
TEST_F(CelebrationTest, ASecondTapOnAFlameAlreadyOutDoesNotFinish) {
    // Guards the count of burning flames: two are lit, the first tap leaves 1, and the second tap
    // on the same flame must leave it at 1 rather than reach 0 and finish the cake.
    LoadCake(1);
    LightBoth();
    ASSERT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    TapFlame(LeftFlame());
    int puffs = Platform::Audio::PlayCount("objectclick");
    TapFlame(LeftFlame());
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick") - puffs, 1) << "the tap still puffs";
    EXPECT_EQ(Age().countOn, 1);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    EXPECT_TRUE(RightFlame().Lighing());
    // The flame still burning can be blown out as usual, so the extra tap did no lasting harm to
    // the count.
    TapFlame(RightFlame());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
}

// Three taps on unlit flames, one of them repeated: the count must stay at 0, and reaching it this
// way must not be taken as the cake being finished.
TEST_F(CelebrationTest, TappingBothFlamesOutBeforeLightingChangesNothing) {
    LoadCake(1);
    Announce(EIngameState::Candle);
    TapFlame(LeftFlame());
    TapFlame(RightFlame());
    TapFlame(LeftFlame());
    EXPECT_EQ(Age().countOn, 0);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Candle);
}

TEST_F(CelebrationTest, GoingHomeLogsTheAgeShown) {
    int year = Platform::Clock::LocalNow().year;
    // 33 differs from the fallback age of 18, so the event can only match if the age shown was
    // used.
    Platform::Preferences::SetInt("USER_AGE", year - 33);
    LoadCake(1);
    Manager().GoHome();
    auto events = Events("complete_level");
    ASSERT_EQ(events.size(), 1u);
    // The search includes the quotes, so it matches the age as a whole string value and not the
    // digits 33 inside a longer number.
    EXPECT_EQ(events[0].dump().find("\"33\"") != std::string::npos, true) << events[0].dump();
}

}  // namespace
}  // namespace Testing
