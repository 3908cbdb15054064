// The loader the loading scene carries: a filling bar and the status line while it starts the
// ad SDK and loads the home screen (and, on a first launch, the birth-year screen over it) in
// the background, about 8 seconds in all, then hands over behind the cover. Unlike the full
// loader (Game::Loading) it does not wait for the ad SDK. It restores the rating flag from the
// saved data, as the full loader does, and hands the status line to the birth-year screen.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Image;
class CanvasGroup;
}  // namespace Platform

class Loading : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Loading";

    // Scene data: the bar's fill, and the loading screen's fade group.
    Platform::Ref<Platform::Image> fillbar;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;

    // Whether the birth-year screen has been passed ("VESK_AGE" set), read on the first frame.
    bool PassAge() const { return passAge; }

protected:
    void Start() override;

private:
    Platform::Routine Run();
    bool passAge = false;
};
