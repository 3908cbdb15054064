// The white flash around the capture: the screen fades to white, the middle step runs while it is
// fully white (the picture is taken then), and it fades back. The flash's canvas is disabled
// except while a flash runs. A new flash stops one still running.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform {
class Canvas;
class Image;
}  // namespace Platform

namespace Game {

class CanvasSplash : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.CanvasSplash";
    static constexpr float kFadeDuration = 0.25f;

    // Scene data.
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::Image> image;

    // Each step may be empty: `before` at once, `working` when the screen is white, `after`
    // before the fade back.
    void ShowSplash(std::function<void()> before, std::function<void()> working,
                    std::function<void()> after);
    // A flash is under way.
    bool Running() const { return _routine != 0; }

protected:
    void Awake() override;

private:
    Platform::Routine Flash(std::function<void()> before, std::function<void()> working,
                            std::function<void()> after);
    void FadeTo(float alpha, bool disableWhenDone);

    int _routine = 0;
    Platform::TweenRef<> _fade;
};

}  // namespace Game
