// Shared set-up for the screen tests: a headless game with an empty scene, optionally an
// offscreen display, and helpers to make solid-colour sprites and read rendered pixels with the
// origin at the bottom-left (the screen convention).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Screen.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdl/Display.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestGame.h"

namespace ScreenTests {

using namespace Platform;

using Testing::PixelAt;
using Testing::Rgba;

// True when the pixel is within `tolerance` of the colour on every channel.
inline bool Near(Rgba p, Color c, int tolerance = 6) {
    auto close = [&](int v, float f) {
        return std::abs(v - static_cast<int>(f * 255 + 0.5f)) <= tolerance;
    };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// A square picture of one colour, `pixels` wide, at 100 pixels per unit.
inline SpritePtr SolidSprite(Color c, int pixels = 100) {
    auto img = std::make_shared<PixelImage>();
    img->width = img->height = pixels;
    img->rgba.resize(static_cast<size_t>(pixels) * pixels * 4);
    for (size_t i = 0; i < img->rgba.size(); i += 4) {
        img->rgba[i] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
        img->rgba[i + 1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
        img->rgba[i + 2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
        img->rgba[i + 3] = 255;
    }
    return Sprites::FromPixels(img);
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        SceneManager::Register(70, "ScreenTest", [] {});
        game.LoadScene(70);
    }
    // Opens the offscreen display at width×height pixels.
    void OpenDisplay(int width, int height) {
        display = Testing::OpenOffscreenDisplay(width, height);
        ASSERT_TRUE(display) << "the offscreen display did not open";
        ASSERT_EQ(Screen::Width(), width);
        ASSERT_EQ(Screen::Height(), height);
    }
    PixelImage Render() {
        PixelImage img;
        EXPECT_TRUE(display->RenderScreenToPixels(img));
        return img;
    }
    Camera& AddCamera(float orthographicSize, Color background) {
        SceneObject& o = SceneObject::Create("Main Camera");
        o.SetTag(Camera::kMainCameraTag);
        o.GetNode().SetLocalPosition({0, 0, -10});
        auto& cam = o.AddComponent<Camera>();
        cam.SetOrthographicSize(orthographicSize);
        cam.SetBackgroundColor(background);
        return cam;
    }
    // A canvas with the 1080×1920 scaler, matching the width.
    RectNode& AddCanvas(int sortingOrder = 0) {
        SceneObject& o = SceneObject::CreateUI("Canvas");
        o.AddComponent<CanvasScaler>();
        o.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return *o.GetRectNode();
    }
    RectNode& AddRect(const char* name, Node& parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
        RectNode& r = *SceneObject::CreateUI(name, &parent).GetRectNode();
        r.SetAnchors(anchorMin, anchorMax);
        r.SetPivot(pivot);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(sizeDelta);
        return r;
    }

    Testing::TestGame game;
    std::unique_ptr<Sdl::Display> display;
};

}  // namespace ScreenTests
