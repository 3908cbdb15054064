// Writing a native ad's assets into the slot's views.
#include "ads/DynamicADFormatHandle.h"

#include "ads/NativeAdHolder.h"
#include "framework/CanvasExtensions.h"
#include "platform/Ads.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"

namespace Game {

namespace {

// Fills a slot's views from the ad of a NativeAdHolder and registers them with that ad under their
// scene objects' names. A view that is not set is passed over, so a slot may carry only some of
// them, and a holder without an ad leaves the slot untouched.
template <class T>
void Register(Platform::INativeAd& ad, Platform::ENativeAsset asset, const Platform::Ref<T>& view) {
    if (view) ad.RegisterAssetView(asset, view->GetObject().Name());
}

}  // namespace

void DynamicADFormatHandle::RegisterAD(NativeAdHolder& nativeAdHolder) {
    Platform::INativeAd* ad = nativeAdHolder.NativeAd().get();
    if (!ad) return;
    Register(*ad, Platform::ENativeAsset::AdChoices, imgChoices);
    Register(*ad, Platform::ENativeAsset::Headline, txtHeadline);
    Register(*ad, Platform::ENativeAsset::CallToAction, txtCTA);
    Register(*ad, Platform::ENativeAsset::Advertiser, imgTag);
    if (txtHeadline) txtHeadline->SetString(ad->Headline());
    if (txtCTA) txtCTA->SetString(ad->CallToAction());
    // Texts and registrations are already done here, so a slot without a big picture still gets
    // them.
    if (!imgBig) return;
    std::vector<Platform::TextureRef> images = ad->ImageTextures();
    Platform::TextureRef picture = images.empty() ? ad->IconTexture() : images.front();
    // If the picture has neither file nor pixels, the earlier one stays.
    if (picture.file != 0)
        imgBig->SetTexturePath(picture.Path());
    else if (picture.pixels)
        imgBig->SetPixels(picture.pixels);
    PFramework::CanvasExtensions::SizeToParent(*imgBig, 0);
}

}  // namespace Game
