// The boot's one-line status text. It is made with the loading screen but kept across scene
// loads, because the birth-year screen goes on writing it after the loading screen is gone; it is
// removed by the loader at the end of the boot or by the birth-year screen when that closes.
// Writers first check that it exists (Instance() is none once removed).
#pragma once

#include <string>

#include "framework/SceneSingleton.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
class RectNode;
}  // namespace Platform

namespace Game {

class LoadingStateManager : public PFramework::SceneSingleton<LoadingStateManager> {
public:
    static constexpr const char* FullTypeName = "Game.LoadingStateManager";
    // Distance of the line below the top edge of the safe area, screen units.
    static constexpr float kTopMargin = 5;

    Platform::Ref<Platform::Text> txtInfor;
    Platform::RectNode* rect = nullptr;

    void SetText(const std::string& text);
    // Removes the status line's object (and this manager with it).
    void DestroySelf();
    // The status line, or null when it does not exist (never logs, unlike Instance()).
    static LoadingStateManager* Find();

protected:
    void Start() override;
};

}  // namespace Game
