// A stage for popup tests: an empty scene with a 540x960 screen and a canvas (1080x1920 layout
// units) that is the popup root, and test popup templates: "TestPopup" (dim background and
// scale-in, a panel with an "Ok" button), "PlainPopup" (no transition parts) and "TestConfirm".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/PopupConfirm.h"
#include "framework/PopupHelper.h"
#include "framework/PopupTransition.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/TestGame.h"

namespace Testing {

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(540, 960);
        Platform::Time::SetTimeScale(1);
        PFramework::PopupBehaviour::ResetStack();
        Platform::SceneManager::Register(0, "Stage", [] { BuildStage(); });
        Platform::Templates::Register(
            "TestPopup", [](Platform::Node * parent) -> auto& {
                return BuildPopup<PFramework::PopupBehaviour>("TestPopup", parent, true);
            });
        Platform::Templates::Register(
            "PlainPopup", [](Platform::Node * parent) -> auto& {
                return BuildPopup<PFramework::PopupBehaviour>("PlainPopup", parent, false);
            });
        Platform::Templates::Register(
            "TestConfirm", [](Platform::Node * parent) -> auto& {
                return BuildPopup<PFramework::PopupConfirm>("TestConfirm", parent, true);
            });
        game.LoadScene(0);
        game.Step();
    }
    void TearDown() override { Platform::Time::SetTimeScale(1); }

    static void BuildStage() {
        auto& canvas = Platform::SceneObject::CreateUI("CanvasPopup");
        canvas.AddComponent<Platform::CanvasScaler>();
        canvas.AddComponent<Platform::Canvas>().RefreshLayout();
        canvas.AddComponent<PFramework::PopupRootSetter>();
    }

    // A 700x500 panel at the centre with an "Ok" button 200 units below its middle (and, for a
    // confirm popup, "No" beside it).
    template <class P>
    static Platform::SceneObject& BuildPopup(const std::string& name, Platform::Node* parent,
                                             bool transitions) {
        auto& root = Platform::SceneObject::CreateUI(name, parent);
        root.GetRectNode()->SetSizeDelta({700, 500});
        root.AddComponent<Platform::Image>();
        auto& popup = root.AddComponent<P>();
        if (transitions) {
            root.AddComponent<PFramework::PopupTransitionBackground>();
            root.AddComponent<PFramework::PopupTransitionScale>();
        }
        auto button = [&](const char* label, Platform::Vector2 at) -> Platform::Button& {
            auto& b = Platform::SceneObject::CreateUI(label, &root.GetNode());
            b.GetRectNode()->SetSizeDelta({200, 120});
            b.GetRectNode()->SetAnchoredPosition(at);
            b.AddComponent<Platform::Image>();
            return b.AddComponent<Platform::Button>();
        };
        Platform::Button& ok = button("Ok", {-150, -150});
        if constexpr (std::is_same_v<P, PFramework::PopupConfirm>) {
            popup._btnYes = &ok;
            popup._btnNo = &button("No", {150, -150});
        }
        return root;
    }

    // Screen pixels of a canvas point (the canvas is twice the screen's size, centred).
    static Platform::Vector2 Px(Platform::Vector2 canvasPoint) {
        return {270 + canvasPoint.x * 0.5f, 480 + canvasPoint.y * 0.5f};
    }
    void BackKey() {
        Platform::InputSystem::BackKey();
        game.Step();
    }
    // Steps until the popup's object is gone or `seconds` have passed; the seconds it took.
    double SecondsUntilGone(const std::string& name, double seconds = 2) {
        double start = Platform::Time::UnscaledTime();
        while (game.Find(name) && Platform::Time::UnscaledTime() - start < seconds) game.Step();
        return Platform::Time::UnscaledTime() - start;
    }

    TestGame game;
};

}  // namespace Testing
