// The full-screen cover that hides every change of scene: a masked band, 2300 layout units wide,
// whose height is animated between 0 (hidden) and 2300 (covered). GoIn closes it and then calls
// back (the caller loads the next scene there); the next scene calls GoOut when it is ready to be
// seen. One cover lives for the whole process (made by SceneTransitionHelper before the first
// scene). A new GoIn or GoOut stops the running one, whose callback then never runs.
#pragma once

#include <functional>
#include <optional>

#include "framework/Singleton.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"

namespace PFramework {

class SceneTransition : public HardSingleton<SceneTransition> {
public:
    static constexpr const char* FullTypeName = "PFramework.SceneTransition";
    // The band's width, and its height when the screen is covered, in layout units.
    static constexpr float kCoverSize = 2300;

    // Scene data: the cover's drawing layer (enabled during GoIn, disabled when GoOut ends) and
    // the masked band whose size is animated.
    Platform::Ref<Platform::Canvas> canvas;
    Platform::RectNode* mask = nullptr;

    // True while the screen is fully covered.
    bool IsOverrideScreen() const { return isOverrideScreen; }
    void SetIsOverrideScreen(bool value) { isOverrideScreen = value; }
    // True from a GoIn until the next GoOut: a change of scene is under way, so a second press of
    // anything that starts one is ignored (one load, one analytics event).
    bool IsGoingIn() const { return goingIn; }
    // True while any of the cover is on the screen: from a GoIn until a GoOut has finished
    // opening it. A screen under it that shows something above the game (an ad view) waits
    // for this to turn false.
    bool IsShown() const { return shown; }

    // Covers the screen over the configured effect time, then calls `callback` (may be empty).
    void GoIn(std::function<void()> callback);
    // Uncovers the screen, then calls `callback` (may be empty) and disables the drawing layer.
    // Called in the frame the cover became covered, it starts at that frame's end (after the
    // end-of-frame waits), so the covered state is always seen for one frame.
    void GoOut(std::function<void()> callback);

    // Whether the process-wide cover exists and a change of scene is under way.
    static bool SceneChangeUnderWay();

protected:
    void OnDestroy() override;

private:
    Platform::Vector2 MaskSize() const;
    void StartGoOut(std::function<void()> callback);
    // A new sequence, tied to the cover's life, that takes the band to `bandHeight` over the
    // effect's time (without a band it only waits that long); the caller adds what follows.
    Platform::Sequence* BandSequence(float bandHeight);
    static inline int kFrameEndHook = 0;

    bool isOverrideScreen = false;
    bool goingIn = false;
    bool shown = false;
    // The cover became covered in the frame under way; a GoOut held to that frame's end.
    bool coveredThisFrame = false;
    std::optional<std::function<void()>> deferredOut;
    Platform::TweenRef<Platform::Sequence> sequence;
    // An extra animation slot; only its stop on destruction exists.
    Platform::TweenRef<Platform::Sequence> sequenceAnim;
};

}  // namespace PFramework
