// The home screen's controller: half a second after its first frame it waits for the cover to
// report the screen covered, checks the internet connection (when the remote switch asks for
// it), starts the "bg" music and reveals the screen (the cover opens, the title pulses). Its
// buttons open the settings and the collection.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Node;
class Canvas;
}  // namespace Platform

namespace Game {

class HomeManager : public Platform::Component {
public:
    static constexpr float kCheckDelay = 0.5f;
    static constexpr float kTitleScale = 1.2f;
    static constexpr float kTitlePulse = 1.0f;

    Platform::Node* textChooseCake = nullptr;
    // The title's own drawing layer, if it has one: switched off at the reveal.
    Platform::Ref<Platform::Canvas> textChooseCakeCanvas;

    void CheckInternet();
    void HideLoading();
    void OpenSetting();
    void OpenGallary();
    void PlayGame() {}
    bool Revealed() const { return revealed; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine WaitForCover();
    bool revealed = false;
};

}  // namespace Game
