// The collection's popups laid out in 1080x1920 units around their panels' centres: the list
// fills the tall panel under its title, each row holds two cards (picture above three round
// buttons), the share popup shows the picture large above its buttons.
#include "home/CollectionTemplates.h"

#include "ads/DynamicADFormatHandle.h"
#include "ads/NativeAdHolder.h"
#include "ads/PubscaleADSListener.h"
#include "home/CollectionCellView.h"
#include "home/PopupCollection.h"
#include "home/PopupDelete.h"
#include "home/PopupLook.h"
#include "home/PopupShare.h"
#include "home/UiBuild.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Mask.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "platform/engine/ui/ScrollList.h"
#include "scene/SharePopupReference.h"
#include "tutorial/UINotificationText.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;
namespace Look = PopupLook;

constexpr Vector2 kCollectionPanel{1000, 1760};
// The collection's native ad placement: every ad row shows the one ad of this placement.
constexpr const char* kCollectionAdPlacement = "collection";
constexpr Vector2 kListSize{940, 1480};
constexpr Vector2 kListAt{0, -90};
constexpr Vector2 kCardSize{450, 395};
constexpr Vector2 kPictureSize{400, 236};
constexpr Vector2 kPictureAt{0, 62};
constexpr float kCellButton = 120;  // the smallest touch target; the picture stands above them
constexpr Platform::Color kSky{0.65f, 0.85f, 1.0f, 1};
constexpr Platform::Color kMint{0.66f, 0.9f, 0.81f, 1};
constexpr Platform::Color kPinkSoft{1.0f, 0.72f, 0.81f, 1};
// The floating message: a dark pill with white text, readable on the white panels, rising from
// 2 % to 4 % of the screen's height (the centre of the pill).
constexpr Platform::Color kNotificationFill{0.24f, 0.17f, 0.30f, 0.94f};
constexpr Vector2 kNotificationBubble{560, 110};
constexpr Vector2 kNotificationRise{0.02f, 0.042f};

SceneObject& UiRect(const std::string& name, Node* parent, Vector2 at, Vector2 size) {
    return Ui::Rect(name, parent, {0.5f, 0.5f}, at, size);
}

// One picture card: the picture, then share, save and delete.
CollectionRowCellView& BuildCell(Node* row, const std::string& name, float x) {
    SceneObject& anchor = Ui::Rect(name, row, {0.5f, 0.5f}, {x, 0}, kCardSize);
    auto& cell = anchor.AddComponent<CollectionRowCellView>();
    SceneObject& container = Ui::Fill("Container", &anchor.GetNode());
    Ui::Picture(container, "art/ui/card.png").SetType(Platform::EImageType::Sliced);
    cell.container = &container.GetNode();
    SceneObject& picture = UiRect("ImgIcon", &container.GetNode(), kPictureAt, kPictureSize);
    auto& image = Ui::Picture(picture, "");
    image.SetPreserveAspect(true);
    cell.imgIcon = &image;
    CollectionRowCellView* c = &cell;
    Look::IconButton(container.GetNode(), "Share", "art/ui/icon_share.png", kSky, {-130, -130},
                     kCellButton)
        .onClick.Connect([c] { c->Share(); });
    Look::IconButton(container.GetNode(), "Save", "art/ui/icon_save.png", kMint, {0, -130},
                     kCellButton)
        .onClick.Connect([c] { c->Save(); });
    Look::IconButton(container.GetNode(), "Delete", "art/ui/icon_delete.png", kPinkSoft,
                     {130, -130}, kCellButton)
        .onClick.Connect([c] { c->Delete(); });
    return cell;
}

// The native ad in the ad card: "Loading ad..." until the ad is there, then its picture, headline
// and call to action, drawn by these views; blocked (back to the loading line) while a popup is
// open over the collection.
void BuildNativeSlot(SceneObject& card, Platform::Image& badge) {
    Node& node = card.GetNode();
    SceneObject& loading = Ui::Fill("AdLoading", &node);
    Look::Label(loading.GetNode(), "Text", "Loading ad...", 48, Look::kSoftInk, {0, 0}, {600, 80});
    SceneObject& ad = Ui::Fill("AdView", &node);
    auto& views = ad.AddComponent<DynamicADFormatHandle>();
    SceneObject& frame = UiRect("PictureFrame", &ad.GetNode(), {-215, -20}, {400, 290});
    views.imgBig =
        &UiRect("ImgBig", &frame.GetNode(), {0, 0}, {400, 290}).AddComponent<Platform::RawImage>();
    views.txtHeadline =
        &Look::Label(ad.GetNode(), "Headline", "", 40, Look::kInk, {225, 70}, {420, 90});
    Platform::Button& cta = Look::PillButton(ad.GetNode(), "CallToAction", "", Look::kPink,
                                             {1, 1, 1, 1}, {225, -70}, 340);
    views.txtCTA = cta.GetObject().GetComponentInChildren<Platform::Text>();
    views.imgTag = &badge;
    views.imgChoices =
        Look::Picture(ad.GetNode(), "AdChoices", "art/ui/circle.png", {420, 160}, {44, 44}, kSky)
            .GetComponent<Platform::Image>();
    auto& holder = card.AddComponent<NativeAdHolder>();
    holder.placement = kCollectionAdPlacement;
    holder.gLoading = &loading;
    holder.gAD = &ad;
    holder.dynamicAD = &views;
    card.AddComponent<PubscaleADSListener>().nativeAdHolder = &holder;
}

SceneObject& BuildRow(Node* parent) {
    SceneObject& row =
        UiRect(kCollectionRowTemplate, parent, {0, 0}, {kListSize.x, PopupCollection::kRowHeight});
    auto& view = row.AddComponent<CollectionCellView>();
    SceneObject& others = Ui::Fill("OtherContainer", &row.GetNode());
    view.otherContainer = &others.GetNode();
    view.rowCellViews = {&BuildCell(&others.GetNode(), "Cell0", -235),
                         &BuildCell(&others.GetNode(), "Cell1", 235)};
    // The native ad's place: a wide card with the ad badge and the slot.
    SceneObject& ads = UiRect("AdsContainer", &row.GetNode(), {0, 0}, {920, kCardSize.y});
    Ui::Picture(ads, "art/ui/card.png").SetType(Platform::EImageType::Sliced);
    SceneObject& badge =
        Look::Picture(ads.GetNode(), "Badge", "art/ui/ad_badge.png", {-380, 150}, {96, 48});
    BuildNativeSlot(ads, *badge.GetComponent<Platform::Image>());
    ads.SetActive(false);
    view.adsContainer = &ads.GetNode();
    return row;
}

SceneObject& BuildPopupCollection(Node* parent) {
    SceneObject& root = Look::Panel(kPopupCollectionTemplate, parent, kCollectionPanel);
    auto& popup = root.AddComponent<PopupCollection>();
    Node& node = root.GetNode();
    Look::Label(node, "Title", "My cakes", 84, Look::kInk, {0, 790}, {600, 120});
    PopupCollection* p = &popup;
    Look::IconButton(node, "Close", "art/ui/icon_close.png", Look::kLavender, {400, 790}, 130)
        .onClick.Connect([p] { p->Colse(); });
    SceneObject& list = UiRect("Scroller", &node, kListAt, kListSize);
    auto& hit = list.AddComponent<Platform::Image>();
    hit.SetColor({1, 1, 1, 0});
    list.AddComponent<Platform::Mask>().SetShowMaskGraphic(false);
    auto& scroller = list.AddComponent<Platform::ScrollList>();
    scroller.SetSpacing(10);
    popup.scroller = &scroller;
    popup.canvasContent = &list.AddComponent<Platform::CanvasGroup>();
    popup.rowViewTemplate = kCollectionRowTemplate;
    popup.cellPictureSize = kPictureSize;
    SceneObject& loading = UiRect("Loading", &node, {0, 0}, {600, 400});
    popup.canvasLoaing = &loading.AddComponent<Platform::CanvasGroup>();
    SceneObject& spinner =
        Look::Picture(loading.GetNode(), "Spinner", "art/fx/sparkle.png", {0, 60}, {170, 170});
    Platform::DOLocalRotate(spinner.GetNode(), {0, 0, -360}, 1.2f,
                            Platform::ERotateMode::FastBeyond360)
        ->SetEase(Platform::EEase::Linear)
        ->SetLoops(-1, Platform::ELoopType::Restart);
    Look::Label(loading.GetNode(), "Text", "Loading...", 60, Look::kSoftInk, {0, -90}, {500, 90});
    return root;
}

SceneObject& BuildPopupShare(Node* parent) {
    SceneObject& root = Look::Panel(kPopupShareTemplate, parent, {1000, 1700});
    auto& popup = root.AddComponent<PopupShare>();
    Node& node = root.GetNode();
    popup.txtCounter = &Look::Label(node, "TxtCounter", "", 72, Look::kInk, {0, 760}, {600, 110});
    // The picture arrives once decoded; until then the image is empty (no placeholder).
    SceneObject& picture = UiRect("ImgMain", &node, {0, 60}, {860, 1200});
    auto& main = Ui::Picture(picture, "");
    main.SetPreserveAspect(true);
    popup.imgMain = &main;
    PopupShare* p = &popup;
    Look::PillButton(node, "Share", "Share", Look::kPink, {1, 1, 1, 1}, {0, -690}, 420)
        .onClick.Connect([p] { p->Share(); });
    Look::IconButton(node, "Home", "art/ui/icon_home.png", Look::kLavender, {-370, -690}, 150)
        .onClick.Connect([p] { p->Home(); });
    // Opened from the collection: the way back to it, and the close button in the corner.
    SceneObject& fromCollection = Ui::Fill("Lib", &node);
    Look::IconButton(fromCollection.GetNode(), "LibButton", "art/ui/icon_collection.png", kSky,
                     {370, -690}, 150)
        .onClick.Connect([p] { p->Close(); });
    Look::IconButton(fromCollection.GetNode(), "Close", "art/ui/icon_close.png", Look::kLavender,
                     {410, 760}, 130)
        .onClick.Connect([p] { p->Close(); });
    popup.lib = &fromCollection;
    Platform::Button& close = Look::IconButton(node, "CloseButton", "art/ui/icon_close.png",
                                               Look::kLavender, {410, 760}, 130);
    close.onClick.Connect([p] { p->Close(); });
    popup.close = &close.GetObject();
    return root;
}

SceneObject& BuildPopupDelete(Node* parent) {
    SceneObject& root = Look::Panel(kPopupDeleteTemplate, parent, {900, 640});
    auto& popup = root.AddComponent<PopupDelete>();
    Node& node = root.GetNode();
    Look::IconButton(node, "Badge", "art/ui/icon_delete.png", kPinkSoft, {0, 320}, 190)
        .SetInteractable(false);
    Look::Label(node, "Title", "Delete this cake?", 76, Look::kInk, {0, 120}, {800, 110});
    Look::Label(node, "Body", "It leaves your collection.", 48, Look::kSoftInk, {0, 20}, {800, 80});
    PopupDelete* p = &popup;
    Look::PillButton(node, "Keep", "Keep", Look::kLavender, Look::kInk, {-200, -190}, 360)
        .onClick.Connect([p] { p->Keep(); });
    Look::PillButton(node, "Delete", "Delete", Look::kPink, {1, 1, 1, 1}, {200, -190}, 360)
        .onClick.Connect([p] { p->Delete(); });
    Look::IconButton(node, "Close", "art/ui/icon_close.png", Look::kLavender, {370, 240}, 120)
        .onClick.Connect([p] { p->Close(); });
    return root;
}

// The floating message: a full-screen, click-through group whose first child is the bubble.
SceneObject& BuildNotification(Node* parent) {
    SceneObject& root = Ui::Fill(kNotificationTemplate, parent);
    auto& group = root.AddComponent<Platform::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& toast = root.AddComponent<UINotificationText>();
    // It rises to the bottom edge of the screen's popups, clear of their titles and pictures.
    toast._anchorY = kNotificationRise;
    SceneObject& bubble =
        Ui::Rect("Bubble", &root.GetNode(), {0.5f, 0}, {0, 0}, kNotificationBubble);
    auto& pill = Ui::Picture(bubble, "art/ui/button.png");
    pill.SetType(Platform::EImageType::Sliced);
    pill.SetColor(kNotificationFill);
    toast._txtMain = &Ui::Label(Ui::Fill("Text", &bubble.GetNode()), "", 50, {1, 1, 1, 1});
    return root;
}

}  // namespace

void RegisterCollectionTemplates() {
    Platform::Templates::Register(kPopupCollectionTemplate, BuildPopupCollection);
    Platform::Templates::Register(kPopupShareTemplate, BuildPopupShare);
    Platform::Templates::Register(kPopupDeleteTemplate, BuildPopupDelete);
    Platform::Templates::Register(kCollectionRowTemplate, BuildRow);
    Platform::Templates::Register(kNotificationTemplate, BuildNotification);
    SharePopupReference::Set(&PopupShare::OpenForPicture);
}

}  // namespace Game
