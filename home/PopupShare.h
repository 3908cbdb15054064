// The share popup: one picture shown large (decoded at full size from its file), a counter text,
// and share, home and back buttons. From the collection it shows the way back to the collection
// (`lib`); opened on the finished cake, without a parent popup, it shows a plain close instead.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "home/CollectionSCData.h"
#include "home/PopupBase.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Image;
class Text;
class SceneObject;
}  // namespace Platform

namespace Game {

class PopupShare : public PopupBase {
public:
    static constexpr const char* kSubject = "Happy birthday";
    static constexpr const char* kText = "Happy birthday!";

    std::shared_ptr<const CollectionSCData> collectionSCData;
    Platform::Ref<Platform::Image> imgMain;
    Platform::Ref<Platform::Text> txtCounter;
    Platform::Ref<Platform::SceneObject> lib;
    Platform::Ref<Platform::SceneObject> close;
    std::function<void()> closeParentPopup;

    void Construct(std::shared_ptr<const CollectionSCData> data, const std::string& text,
                   std::function<void()> closeParent);
    void Share();
    void Close();
    void Home();
    // The large picture has been decoded (or found missing).
    bool PictureLoaded() const { return pictureLoaded; }

    // Opens the popup for a picture just taken (the finished-cake screen's share button).
    static void OpenForPicture(const std::string& path);

protected:
    void OnDestroy() override;

private:
    int request = 0;
    bool pictureLoaded = false;
};

}  // namespace Game
