// A small stage for interface and world input tests: an empty scene, a 540×960 screen, a main
// camera showing 10 world units top to bottom (96 pixels per unit, centred on the origin) and a
// canvas scaled from the 1080×1920 reference (one canvas unit is half a pixel).
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "tests/support/TestGame.h"
#include "tests/ui/InputDriver.h"

namespace Testing {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(540, 960);
        Platform::SceneManager::Register(0, "Stage", [] {});
        game.LoadScene(0);
        auto& cam = Platform::SceneObject::Create("Main Camera");
        cam.SetTag(Platform::Camera::kMainCameraTag);
        cam.GetNode().SetPosition({0, 0, -10});
        cam.AddComponent<Platform::Camera>().SetOrthographicSize(5);
        canvas = MakeCanvas("Canvas", 0);
    }

    Platform::Canvas* MakeCanvas(const std::string& name, int order) {
        auto& object = Platform::SceneObject::CreateUI(name);
        object.AddComponent<Platform::CanvasScaler>();
        auto& c = object.AddComponent<Platform::Canvas>();
        c.SetSortingOrder(order);
        c.RefreshLayout();
        return &c;
    }

    // An image centred at `centre` (canvas units from the canvas centre).
    Platform::SceneObject& MakeImage(const std::string& name, Platform::Node& parent,
                                     Platform::Vector2 centre, Platform::Vector2 size) {
        auto& object = Platform::SceneObject::CreateUI(name, &parent);
        object.AddComponent<Platform::Image>();
        Platform::RectNode* r = object.GetRectNode();
        r->SetSize(size);
        r->SetAnchoredPosition(centre);
        return object;
    }
    Platform::Node& CanvasNode() { return canvas->GetNode(); }
    // Canvas units to the screen pixels a finger would touch.
    Platform::Vector2 Px(Platform::Vector2 canvasPoint) const {
        return canvas->CanvasToScreen(canvasPoint);
    }
    // World units to screen pixels through the main camera.
    static Platform::Vector2 WorldPx(Platform::Vector2 world) {
        return Platform::Vector2(Platform::Camera::Main()->WorldToScreenPoint(world));
    }

    TestGame game;
    InputDriver input{game};
    Platform::Canvas* canvas = nullptr;
};

}  // namespace Testing
