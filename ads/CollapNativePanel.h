// The collapsible native ad's panel and its parts: asset holders (NativeRowContent) moved into
// the containers of the layout in use, the call-to-action button (CTA_UI, round or rectangular),
// the large layouts (CollapNativeView) and the collapsed strips (CollapNativeViewSmall). The
// panel shows an ad large, then collapses it to a strip after `time_auto_close_collap_banner`
// seconds or when its button is pressed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Image;
class INativeAd;
class Node;
class RawImage;
class RectNode;
class SceneObject;
class Text;
}  // namespace Platform

namespace Game {

enum class ENativeAdType : std::int32_t { FullView = 0, IconView = 1, TextView = 2 };

class NativeRowContent : public Platform::Component {
public:
    Platform::RectNode* rectSelf = nullptr;
    Platform::Ref<Platform::RectNode> bg;
    bool fullView = true;

    // Moves under `parent` at local zero; a full-view holder is stretched over it.
    void SetParent(Platform::Node* parent);
    // The background takes the holder's size.
    void SetColliderSize();
};

class CTA_UI : public Platform::Component {
public:
    static constexpr std::size_t kMaxRectText = 11;

    Platform::Ref<Platform::SceneObject> gRect;
    Platform::Ref<Platform::SceneObject> gCircle;
    Platform::Ref<Platform::Text> txtContent;
    Platform::Ref<Platform::Image> bgRect;
    Platform::Ref<Platform::Image> bgCircle;

    // The rectangular button with `txt` when it has 1 to 11 characters, else the round one.
    void Config(const std::string& txt);
    void ForceShowRect(const std::string& txt);
    void SetBGColor(Platform::Color cl);
};

class CollapNativeView : public Platform::Component {
public:
    Platform::Node* rectIconContainer = nullptr;
    Platform::Node* rectBannerContainer = nullptr;
    Platform::Node* rectBodyContainer = nullptr;
    Platform::Node* rectHeadlineContainer = nullptr;
    Platform::Node* rectCTAContainer = nullptr;
    int headlineFontSize = 36;
    int bodyFontSize = 28;
    Platform::Color CTAColor{0.26f, 0.52f, 0.96f, 1};

    // Moves each given holder into its container; any may be none.
    virtual void ShowAd(NativeRowContent* rectIcon, NativeRowContent* rectBanner,
                        NativeRowContent* rectBody, NativeRowContent* rectHeadline,
                        NativeRowContent* rectCTA);
};

class CollapNativeViewSmall : public CollapNativeView {
public:
    Platform::Node* rectFull = nullptr;

    // As the large layout; without an icon, the headline takes the full row when there is one.
    void ShowAd(NativeRowContent* rectIcon, NativeRowContent* rectBanner,
                NativeRowContent* rectBody, NativeRowContent* rectHeadline,
                NativeRowContent* rectCTA) override;
};

class CollapNativePanel : public Platform::Component {
public:
    Platform::Ref<NativeRowContent> rectIcon, rectBanner, rectBody, rectHeadline, rectCTA;
    Platform::Ref<Platform::Text> txtBody, txtHeadline;
    Platform::Ref<CTA_UI> cta;
    Platform::Ref<Platform::RawImage> rawIcon, rawBanner;
    Platform::Ref<CollapNativeView> fullView, iconView, textView;
    Platform::Ref<CollapNativeViewSmall> smallViewCircle, smallViewRect;
    Platform::Ref<Platform::SceneObject> collapView, adView, loadingView;
    Platform::Ref<Platform::Button> btnCollap;

    ENativeAdType CurrentType() const { return currentType; }
    bool CtaIsCircle() const { return ctaIsCircle; }
    bool Collapsed() const { return collapsed; }

    void ShowLoading();
    void ConfigAd(Platform::INativeAd& nativeAd);
    void ShowAd(const std::shared_ptr<Platform::INativeAd>& nativeAd);
    void CollapAd();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetActive(const Platform::Ref<Platform::SceneObject>& node, bool on);
    template <class V>
    void SetLayoutActive(const Platform::Ref<V>& view, bool on);

    bool ctaIsCircle = false;
    std::string ctaText;
    ENativeAdType currentType = ENativeAdType::FullView;
    bool collapsed = false;
    int collapTimer = 0;
    std::shared_ptr<Platform::INativeAd> shownAd;
};

}  // namespace Game
