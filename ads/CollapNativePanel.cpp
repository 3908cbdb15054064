// The collapsible native panel's layouts.
#include "ads/CollapNativePanel.h"

#include "analytics/FirebaseRemoteData.h"
#include "framework/CanvasExtensions.h"
#include "framework/PDebug.h"
#include "platform/Ads.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"

namespace Game {

// Holders and the call to action ------------------------------------------------------------

void NativeRowContent::SetParent(Platform::Node* parent) {
    if (!parent) return;
    GetNode().SetParent(parent, false);
    GetNode().SetLocalPosition({0, 0, 0});
    Platform::RectNode* rect = rectSelf ? rectSelf : GetObject().GetRectNode();
    // A holder that is not full view keeps its own anchors and size; only its parent and position
    // change.
    if (!fullView || !rect) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    // Comes after the stretch, so that the background copies the new size and not the old one.
    SetColliderSize();
}

void NativeRowContent::SetColliderSize() {
    Platform::RectNode* rect = rectSelf ? rectSelf : GetObject().GetRectNode();
    if (rect && bg) bg->SetSize(rect->Size());
}

void CTA_UI::Config(const std::string& txt) {
    // "Install" has 7 characters and gets the rectangle; "Download Now" has 12 and gets the round
    // button. size() counts bytes, so a letter stored in several bytes uses up several of the
    // eleven.
    if (txt.empty() || txt.size() > kMaxRectText) {
        if (gRect) gRect->SetActive(false);
        if (gCircle) gCircle->SetActive(true);
        return;
    }
    ForceShowRect(txt);
}

// Skips the length check of Config, so a text of any length, even an empty one, goes on the
// rectangle.
void CTA_UI::ForceShowRect(const std::string& txt) {
    if (gCircle) gCircle->SetActive(false);
    if (gRect) gRect->SetActive(true);
    if (txtContent) txtContent->SetString(txt);
}

void CTA_UI::SetBGColor(Platform::Color cl) {
    if (bgRect) bgRect->SetColor(cl);
    if (bgCircle) bgCircle->SetColor(cl);
}

// Layouts ------------------------------------------------------------------------------------

void CollapNativeView::ShowAd(NativeRowContent* rectIcon, NativeRowContent* rectBanner,
                              NativeRowContent* rectBody, NativeRowContent* rectHeadline,
                              NativeRowContent* rectCTA) {
    // Returns true only when both holder and container are there, so font sizes and the button
    // colour change only for a part that this layout really took in. A part without a container
    // stays under its earlier parent.
    auto place = [](NativeRowContent* holder, Platform::Node* container) {
        if (holder && container) holder->SetParent(container);
        return holder && container;
    };
    place(rectIcon, rectIconContainer);
    place(rectBanner, rectBannerContainer);
    if (place(rectBody, rectBodyContainer))
        if (auto* text = rectBody->GetObject().GetComponentInChildren<Platform::Text>())
            text->SetFontSize(static_cast<float>(bodyFontSize));
    if (place(rectHeadline, rectHeadlineContainer))
        if (auto* text = rectHeadline->GetObject().GetComponentInChildren<Platform::Text>())
            text->SetFontSize(static_cast<float>(headlineFontSize));
    if (place(rectCTA, rectCTAContainer))
        if (auto* button = rectCTA->GetObject().GetComponentInChildren<CTA_UI>())
            button->SetBGColor(CTAColor);
}

void CollapNativeViewSmall::ShowAd(NativeRowContent* rectIcon, NativeRowContent* rectBanner,
                                   NativeRowContent* rectBody, NativeRowContent* rectHeadline,
                                   NativeRowContent* rectCTA) {
    CollapNativeView::ShowAd(rectIcon, rectBanner, rectBody, rectHeadline, rectCTA);
    PFramework::PDebug::Log(std::string("Collapsed native: ") + (rectIcon ? "icon" : "no icon"));
    // Must follow the base call, which puts the headline into its ordinary container; the later
    // move wins.
    if (!rectIcon && rectFull && rectHeadline) rectHeadline->SetParent(rectFull);
}

// The panel ------------------------------------------------------------------------------------

void CollapNativePanel::Start() {
    // The click handler holds a Ref and tests it, so a click that arrives after the panel is gone
    // does nothing.
    Platform::Ref<CollapNativePanel> self(this);
    if (btnCollap)
        btnCollap->onClick.Connect([self] {
            if (self) self->CollapAd();
        });
}

void CollapNativePanel::OnDestroy() {
    // The timer's callback captures a bare `this`, so it must not outlive the panel.
    if (collapTimer) CancelInvokeId(collapTimer);
    collapTimer = 0;
}

void CollapNativePanel::SetActive(const Platform::Ref<Platform::SceneObject>& node, bool on) {
    if (node) node->SetActive(on);
}

template <class V>
void CollapNativePanel::SetLayoutActive(const Platform::Ref<V>& view, bool on) {
    if (view) view->GetObject().SetActive(on);
}

void CollapNativePanel::ShowLoading() {
    SetActive(loadingView, true);
    SetActive(adView, false);
    SetActive(collapView, false);
    SetLayoutActive(fullView, false);
    SetLayoutActive(iconView, false);
    SetLayoutActive(textView, false);
    SetLayoutActive(smallViewCircle, false);
    SetLayoutActive(smallViewRect, false);
}

void CollapNativePanel::ConfigAd(Platform::INativeAd& nativeAd) {
    // An empty text selects the round button. The full layout keeps it, the text layout switches
    // to the rectangle in ShowAd, and CollapAd later applies the real text.
    if (cta) cta->Config("");
    currentType = ENativeAdType::FullView;
    ctaText = nativeAd.CallToAction();
    // The icon layout is never chosen: an ad without pictures is shown as text.
    if (nativeAd.ImageTextures().empty() || nativeAd.IconTexture().Empty())
        currentType = ENativeAdType::TextView;
    // The same test as in CTA_UI::Config. The two must stay alike, because this flag picks the
    // strip while Config picks the button's shape inside it.
    ctaIsCircle = ctaText.empty() || ctaText.size() > CTA_UI::kMaxRectText;
    auto name = [](const Platform::Ref<NativeRowContent>& holder) {
        return holder ? holder->GetObject().Name() : std::string();
    };
    nativeAd.RegisterAssetView(Platform::ENativeAsset::Headline, name(rectHeadline));
    nativeAd.RegisterAssetView(Platform::ENativeAsset::Body, name(rectBody));
    nativeAd.RegisterAssetView(Platform::ENativeAsset::CallToAction, name(rectCTA));
    nativeAd.RegisterAssetView(Platform::ENativeAsset::Icon, name(rectIcon));
    nativeAd.RegisterAssetView(Platform::ENativeAsset::Image, name(rectBanner));
}

namespace {

void SetTexture(Platform::RawImage& image, const Platform::TextureRef& texture) {
    // A file takes precedence over pixels; a texture with neither leaves the image as it was.
    if (texture.file != 0)
        image.SetTexturePath(texture.Path());
    else if (texture.pixels)
        image.SetPixels(texture.pixels);
}

}  // namespace

void CollapNativePanel::ShowAd(const std::shared_ptr<Platform::INativeAd>& nativeAd) {
    if (!nativeAd) return;
    // Shares ownership of the ad, so it stays alive until another ad takes its place or the panel
    // is gone.
    shownAd = nativeAd;
    // A timer left from an earlier ad would collapse the new one too soon.
    if (collapTimer) CancelInvokeId(collapTimer);
    collapTimer = 0;
    collapsed = false;
    SetActive(loadingView, false);
    SetActive(adView, true);
    SetActive(collapView, true);
    // Must run before the switch below, which depends on the `currentType` and `ctaText` set here.
    ConfigAd(*nativeAd);
    if (rawIcon) SetTexture(*rawIcon, nativeAd->IconTexture());
    std::vector<Platform::TextureRef> images = nativeAd->ImageTextures();
    if (!images.empty() && rawBanner) {
        SetTexture(*rawBanner, images.front());
        PFramework::CanvasExtensions::SizeToParent(*rawBanner, 0);
    }
    if (txtBody) txtBody->SetString(nativeAd->Body());
    if (txtHeadline) txtHeadline->SetString(nativeAd->Headline());
    switch (currentType) {
        case ENativeAdType::TextView:
            // The text layout shows the call to action on the rectangle whatever its length. Icon
            // and banner are passed as null, so their holders are not moved.
            if (cta) cta->ForceShowRect(ctaText);
            if (textView)
                textView->ShowAd(nullptr, nullptr, rectBody.Get(), rectHeadline.Get(),
                                 rectCTA.Get());
            SetLayoutActive(textView, true);
            break;
        case ENativeAdType::IconView:
            if (iconView)
                iconView->ShowAd(rectIcon.Get(), nullptr, rectBody.Get(), rectHeadline.Get(),
                                 rectCTA.Get());
            SetLayoutActive(iconView, true);
            if (cta) cta->ForceShowRect(ctaText);
            break;
        case ENativeAdType::FullView:
            if (fullView)
                fullView->ShowAd(rectIcon.Get(), rectBanner.Get(), rectBody.Get(),
                                 rectHeadline.Get(), rectCTA.Get());
            SetLayoutActive(fullView, true);
            break;
    }
    // Fitted a second time because the layout chosen above may have moved the banner's holder into
    // a container of another size.
    if (rawBanner) {
        PFramework::CanvasExtensions::SizeToParent(*rawBanner, 0);
        if (Platform::RectNode* rect = rawBanner->GetObject().GetRectNode())
            rect->SetAnchoredPosition({0, 0});
    }
    // The delay is read from the remote settings at each showing, so a changed value applies from
    // the next ad on.
    collapTimer = Invoke(
        [this] {
            // Cleared first, so that CollapAd does not try to cancel the very call that is
            // running.
            collapTimer = 0;
            CollapAd();
        },
        static_cast<float>(FirebaseRemoteData::TIME_AUTO_CLOSE_COLLAP_BANNER()));
}

void CollapNativePanel::CollapAd() {
    // When the button is pressed before the time is up, this stops the timer from collapsing the
    // panel a second time.
    if (collapTimer) CancelInvokeId(collapTimer);
    collapTimer = 0;
    collapsed = true;
    // Now the real text decides the shape, in step with `ctaIsCircle`: 7 characters give the
    // rectangle and `smallViewRect`, 12 give the round button and `smallViewCircle`.
    if (cta) cta->Config(ctaText);
    SetActive(collapView, false);
    Platform::Ref<CollapNativeViewSmall> small = ctaIsCircle ? smallViewCircle : smallViewRect;
    if (small) {
        // A text ad passes no icon, which makes the strip move the headline into its full row if
        // it has one.
        small->ShowAd(currentType == ENativeAdType::TextView ? nullptr : rectIcon.Get(),
                      rectBanner.Get(), rectBody.Get(), rectHeadline.Get(), rectCTA.Get());
        small->GetObject().SetActive(true);
    }
}

}  // namespace Game
