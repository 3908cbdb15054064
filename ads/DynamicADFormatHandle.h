// Binds a native ad to a slot's views: the headline and call-to-action texts, the big picture
// (the ad's first image, else its icon, fitted inside its frame), the advertiser tag and the
// AdChoices mark, each registered with the ad as the view that shows that asset.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Image;
class RawImage;
class Text;
}  // namespace Platform

namespace Game {

class NativeAdHolder;

class DynamicADFormatHandle : public Platform::Component {
public:
    Platform::Ref<Platform::Text> txtHeadline;
    Platform::Ref<Platform::RawImage> imgBig;
    Platform::Ref<Platform::Image> imgTag;
    Platform::Ref<Platform::Image> imgChoices;
    Platform::Ref<Platform::Text> txtCTA;

    void RegisterAD(NativeAdHolder& nativeAdHolder);
};

}  // namespace Game
