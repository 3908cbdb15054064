// The celebration on the real decoration scene: press Done, light the age flames with the
// lighter, blow them out, and wait for the capture, all through the input feed; plus readers for
// the camera, the lighter and the flames.
#pragma once

#include <memory>
#include <string>

#include "data/GameStatic.h"
#include "platform/Preferences.h"
#include "platform/engine/Node.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/sdl/Display.h"
#include "scene/AgeManager.h"
#include "scene/CakeIG.h"
#include "scene/CakeTemplate.h"
#include "scene/GButton.h"
#include "scene/GLight.h"
#include "scene/LightUpManager.h"
#include "tests/support/Pictures.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/Candle2Manager.h"

namespace Testing {

class CelebrationFixture : public ToolsFixture {
protected:
    // Opens the scene with `cake`; every tab step done, so Done shows after the first age step.
    void LoadCake(int cake = 1) {
        Game::GameStatic::SetChoiseCakeID(cake);
        DoneAllTabSteps();
        LoadIngame();
    }
    // Opens the offscreen display the capture draws with; false when the machine has none.
    bool OpenDisplay() {
        display = OpenOffscreenDisplay();
        return display != nullptr;
    }
    void TearDown() override {
        display.reset();
        ToolsFixture::TearDown();
    }

    Game::AgeManager& Age() { return *Manager().AgeManager(); }
    Game::GLight& LeftFlame() { return *Age().leftFlame; }
    Game::GLight& RightFlame() { return *Age().rightFlame; }
    Game::LightUpManager& Lighter() { return *Manager().LightUpManager(); }
    Platform::Camera& SceneCamera() { return *Platform::Camera::Main(); }
    Platform::Vector3 CameraPosition() { return SceneCamera().GetNode().Position(); }
    Platform::Vector2 ToScreen(Platform::Vector3 world) {
        Platform::Vector3 s = SceneCamera().WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Platform::Vector2 FlameOnScreen(Game::GLight& flame) {
        return ToScreen(flame.GetNode().Position());
    }

    // Shows Done (as the first age step would) and taps it: the scene enters LightUp.
    void PressDone() {
        Manager().SetGDone(true, true);
        TapObject(*Manager().GDone());
        game.Step();
    }
    // A finger puts the lighter on the flame and lets go.
    void LightWithLighter(Game::GLight& flame) {
        Platform::Vector2 at = FlameOnScreen(flame);
        input.Press(at);
        game.Step();
        input.Release(at);
    }
    void TapFlame(Game::GLight& flame) {
        input.Tap(FlameOnScreen(flame));
        game.Step();
    }
    // Done, both flames lit, the wait for LightOff.
    void LightBoth() {
        PressDone();
        LightWithLighter(LeftFlame());
        LightWithLighter(RightFlame());
        game.RunFor(Game::AgeManager::kLightOffDelay + 0.05);
    }

    std::unique_ptr<Platform::Sdl::Display> display;
};

}  // namespace Testing
