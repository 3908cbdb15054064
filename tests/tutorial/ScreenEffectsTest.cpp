// The state-driven screen effects: slides and scales in and out by state (first out without an
// animation, a repeated play, forced jumps, the scene notifications), the scale's pause before
// it grows, the group switch and the floating message; then the decoration screen's panels as
// the game builds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Messenger.h"
#include "framework/PopupHelper.h"
#include "home/CollectionTemplates.h"
#include "home/UiBuild.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/TestGame.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tests/ui/InputDriver.h"
#include "tutorial/OnOffObject.h"
#include "tutorial/UIAnim.h"
#include "tutorial/UIEffectByGameState.h"
#include "tutorial/UINotificationText.h"

namespace Testing {
namespace {

using Game::EIngameState;
using Platform::SceneObject;
using Platform::Vector2;

constexpr int kSceneIndex = 95;
constexpr Vector2 kOut{0, -600};
constexpr Vector2 kIn{0, 300};

// The tests' wrappers add which value kind each animation moves.
struct Move : Game::UIMove {
    static constexpr bool kIsScale = false;
};
struct Grow : Game::UIScale {
    static constexpr bool kIsScale = true;
};

// One canvas with an element (a panel holding a button), the popup root, and the effects'
// holder objects.
class ScreenEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(1080, 1920);
        Game::RegisterCollectionTemplates();
        Platform::SceneManager::Register(kSceneIndex, "Effects", [] {
            SceneObject& canvas = Game::Ui::Canvas("Canvas", 10);
            SceneObject& element =
                Game::Ui::Rect("Panel", &canvas.GetNode(), {0.5f, 0}, kOut, {600, 300});
            Game::Ui::Button("Button", &element.GetNode(), {0.5f, 0.5f}, {0, 0}, {200, 200},
                             {1, 1, 1, 1}, "", "", [] {});
            Game::Ui::Rect("Holder", &canvas.GetNode(), {0, 0}, {0, 0}, {0, 0});
            Game::Ui::SetLayer(canvas.GetNode());
            Game::Ui::Canvas("Popups", 100).AddComponent<PFramework::PopupRootSetter>();
        });
    }
    void Open() {
        game.LoadScene(kSceneIndex);
        panel = game.Find("Panel");
        holder = game.Find("Holder");
    }
    template <class Anim>
    Anim& AddAnim() {
        auto& anim = holder->AddComponent<Anim>();
        anim.container = panel;
        anim.from = Anim::kIsScale ? Vector2{0, 0} : kOut;
        anim.to = Anim::kIsScale ? Vector2{1, 1} : kIn;
        anim.beforeIn.Connect([this] { notes.push_back("beforeIn"); });
        anim.afterIn.Connect([this] { notes.push_back("afterIn"); });
        anim.beforeOut.Connect([this] { notes.push_back("beforeOut"); });
        anim.afterOut.Connect([this] { notes.push_back("afterOut"); });
        return anim;
    }
    static void Announce(EIngameState state) {
        Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, state);
    }
    float Y() { return panel->GetRectNode()->AnchoredPosition().y; }
    float Scale() { return panel->GetNode().LocalScale().x; }

    TestGame game;
    SceneObject* panel = nullptr;
    SceneObject* holder = nullptr;
    std::vector<std::string> notes;
};

TEST_F(ScreenEffectsTest, AnElementSlidesInOnItsStateAndOutOnAnyOther) {
    Open();
    auto& move = AddAnim<Move>();
    panel->GetRectNode()->SetAnchoredPosition(kIn);
    auto& effect = holder->AddComponent<Game::UIEffectByGameState>();
    effect.UIAnim = &move;
    effect.ingameState = EIngameState::Topping;
    effect.firstOut = true;
    game.Step();
    // Out of view before any state, at once and without an animation.
    EXPECT_FLOAT_EQ(Y(), kOut.y);
    EXPECT_EQ(move.Running(), nullptr);
    EXPECT_EQ(notes, (std::vector<std::string>{"beforeOut", "afterOut"}));
    notes.clear();

    Announce(EIngameState::Topping);
    EXPECT_EQ(notes, std::vector<std::string>{"beforeIn"});
    game.RunFor(move.effectTime / 2);
    EXPECT_GT(Y(), kOut.y);
    EXPECT_LT(Y(), kIn.y);
    game.RunFor(move.effectTime / 2 + 0.02);
    EXPECT_FLOAT_EQ(Y(), kIn.y);
    EXPECT_EQ(notes, (std::vector<std::string>{"beforeIn", "afterIn"}));
    EXPECT_EQ(move.CurrentPositon(), (Platform::Vector3{kIn.x, kIn.y, 0}));

    notes.clear();
    Announce(EIngameState::Candle);
    game.RunFor(move.effectTime + 0.02);
    EXPECT_FLOAT_EQ(Y(), kOut.y);
    // Already out, a further state plays the out animation again and ends where it is.
    Announce(EIngameState::Text);
    EXPECT_NE(move.Running(), nullptr);
    game.RunFor(move.effectTime + 0.02);
    EXPECT_FLOAT_EQ(Y(), kOut.y);
    EXPECT_EQ(notes, (std::vector<std::string>{"beforeOut", "afterOut", "beforeOut", "afterOut"}));
}

TEST_F(ScreenEffectsTest, AForcedPlayJumpsAndAListOfStatesPlaysInForAnyOfThem) {
    Open();
    auto& move = AddAnim<Move>();
    EXPECT_EQ(move.GoIn(true), nullptr);
    EXPECT_FLOAT_EQ(Y(), kIn.y);
    EXPECT_EQ(notes, (std::vector<std::string>{"beforeIn", "afterIn"}));
    auto& effect = holder->AddComponent<Game::UIEffectByGameStates>();
    effect.UIAnim = &move;
    effect.ingameState = {EIngameState::Text, EIngameState::Draw};
    game.Step();
    EXPECT_FLOAT_EQ(Y(), kIn.y);  // no first out
    for (auto [state, y] :
         {std::pair{EIngameState::LightUp, kOut.y}, std::pair{EIngameState::Draw, kIn.y},
          std::pair{EIngameState::Finish, kOut.y}, std::pair{EIngameState::Text, kIn.y}}) {
        Announce(state);
        game.RunFor(move.effectTime + 0.02);
        EXPECT_FLOAT_EQ(Y(), y) << static_cast<int>(state);
    }
}

// A delayed scale waits its pause (on real time, so a paused game does not hold it) before it
// grows; an out played during the pause leaves the pending grow alone.
TEST_F(ScreenEffectsTest, ADelayedScaleWaitsThenGrowsEvenAfterAnOutDuringThePause) {
    Open();
    auto& scale = AddAnim<Grow>();
    scale.delay = true;
    scale.delayTime = 0.5f;
    scale.GoOut(true);
    ASSERT_FLOAT_EQ(Scale(), 0);
    scale.GoIn(false);
    game.RunFor(0.2);
    scale.GoOut(false);
    game.RunFor(0.25);
    EXPECT_FLOAT_EQ(Scale(), 0);
    game.RunFor(0.1 + scale.effectTime);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(panel->GetNode().LocalScale().z, 1);

    scale.GoOut(true);
    Platform::Time::SetTimeScale(0);
    scale.GoIn(false);
    game.RunFor(0.55);
    EXPECT_NE(scale.Running(), nullptr);  // the grow has started on real time
    Platform::Time::SetTimeScale(1);
}

// A scaled element's controls still take taps.
TEST_F(ScreenEffectsTest, AButtonInsideAScaledElementTakesTaps) {
    Open();
    panel->GetRectNode()->SetAnchoredPosition({0, 400});
    auto& scale = AddAnim<Grow>();
    scale.GoOut(true);
    scale.GoIn(false);
    game.RunFor(scale.effectTime + 0.05);
    int clicks = 0;
    game.Find("Button")->GetComponent<Platform::Button>()->onClick.Connect([&] { ++clicks; });
    Platform::Vector3 c[4];
    game.Find("Button")->GetRectNode()->GetWorldCorners(c);
    auto* canvas = panel->GetComponentInParent<Platform::Canvas>();
    game.Tap(canvas->CanvasToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2}));
    game.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenEffectsTest, TheGroupSwitchTurnsEverythingOnFirstThenOff) {
    Open();
    auto& onOff = holder->AddComponent<Game::OnOffObject>();
    auto* popups = game.Find("Popups")->GetComponent<Platform::Canvas>();
    popups->SetEnabled(false);
    panel->SetActive(false);
    onOff.canvasList = {popups};
    onOff.objLits = {panel};
    onOff.Toggle();
    EXPECT_TRUE(popups->Enabled());
    EXPECT_TRUE(panel->ActiveSelf());
    onOff.Toggle();
    EXPECT_FALSE(popups->Enabled());
    EXPECT_FALSE(panel->ActiveSelf());
}

// One message on screen at a time: a second message 0.3 s after the first replaces it and starts
// the animation again; a message lasts 1.8 s on real time, even with the game paused.
TEST_F(ScreenEffectsTest, ASecondMessageReplacesTheFirstAndRestartsItsAnimation) {
    Open();
    Platform::Time::SetTimeScale(0);
    Game::UINotificationText::Push("Deleted");
    auto* toast = Game::UINotificationText::Current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetNode().Parent(), &game.Find("Popups")->GetNode());
    game.RunFor(0.3);
    auto* group = toast->GetComponent<Platform::CanvasGroup>();
    float shownAfterFirst = group->Alpha();
    Game::UINotificationText::Push("Downloaded");
    EXPECT_EQ(Game::UINotificationText::Current(), toast);
    EXPECT_EQ(toast->_txtMain->String(), "Downloaded");
    game.Step();
    EXPECT_LT(group->Alpha(), shownAfterFirst);  // faded in again from the start
    game.RunFor(1.7);
    EXPECT_TRUE(toast->GetObject().ActiveSelf());
    game.RunFor(0.15);
    EXPECT_FALSE(toast->GetObject().ActiveSelf());
    Platform::Time::SetTimeScale(1);
}

// The decoration screen as the game builds it: each panel comes up from below the screen in its
// state, and is below it again afterwards.
class IngameEffectsTest : public TutorialFixture {};

TEST_F(IngameEffectsTest, PanelsSlideUpFromBelowTheScreenInTheirState) {
    DoneAllTabSteps();
    LoadIngame();
    Platform::RectNode& rect = *Toppings().GetObject().GetRectNode();
    float below = -(rect.Size().y + 40);
    EXPECT_LT(rect.AnchoredPosition().y, below + 1);
    ToolsFixture::TapTab(1);
    float mid = rect.AnchoredPosition().y;
    game.RunFor(kSlideTime);
    float in = rect.AnchoredPosition().y;
    EXPECT_GT(mid, below);
    EXPECT_LT(mid, in);
    EXPECT_GT(in, 200);  // on the tab bar
    TapTab(0);
    EXPECT_LT(rect.AnchoredPosition().y, below + 1);
}

}  // namespace
}  // namespace Testing
