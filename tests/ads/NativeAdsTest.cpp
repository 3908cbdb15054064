// Native ads: slots sharing one ad per placement, the listener's start and popup blocking, the
// switch that turns them off, failed loads, and the collapsible native's layouts and manager.
#include "ads/CollapNativeManager.h"
#include "ads/CollapNativePanel.h"
#include "ads/DynamicADFormatHandle.h"
#include "ads/GNativeAdStack.h"
#include "ads/NativeAdHolder.h"
#include "ads/PubscaleADSListener.h"
#include "framework/Messenger.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "tests/ads/AdsFixture.h"

namespace Testing {
namespace {

using Platform::EAdFormat;
using Platform::SceneObject;

// The pointers borrow from the scene: the components and nodes belong to the objects MakeSlot
// creates, so a Slot is usable only while its canvas exists.
struct Slot {
    Game::NativeAdHolder* holder;
    Game::PubscaleADSListener* listener;
    Game::DynamicADFormatHandle* views;
    SceneObject* hidden;  // switched off with native ads off
};

// A slot as a screen builds it: loading and ad nodes, the ad's views, the listener beside it.
Slot MakeSlot(const std::string& placement) {
    SceneObject& canvas = SceneObject::CreateUI("Canvas " + placement);
    canvas.AddComponent<Platform::Canvas>();
    SceneObject& root = SceneObject::CreateUI("Slot " + placement, &canvas.GetNode());
    root.GetRectNode()->SetSizeDelta({900, 400});
    Platform::World& world = Platform::Engine::Current().GetWorld();
    // Everything up to EndBatch is one batch. AddComponent comes before the fields are filled in,
    // so the batch must not be closed until the last reference is assigned.
    world.BeginBatch();
    SceneObject& loading = SceneObject::CreateUI("Loading", &root.GetNode());
    SceneObject& ad = SceneObject::CreateUI("AD", &root.GetNode());
    SceneObject& frame = SceneObject::CreateUI("Frame", &ad.GetNode());
    frame.GetRectNode()->SetSizeDelta({400, 300});
    auto& views = ad.AddComponent<Game::DynamicADFormatHandle>();
    views.imgBig =
        &SceneObject::CreateUI("ImgBig", &frame.GetNode()).AddComponent<Platform::RawImage>();
    views.txtHeadline =
        &SceneObject::CreateUI("Headline", &ad.GetNode()).AddComponent<Platform::Text>();
    views.txtCTA = &SceneObject::CreateUI("CTA", &ad.GetNode()).AddComponent<Platform::Text>();
    views.imgTag = &SceneObject::CreateUI("Tag", &ad.GetNode()).AddComponent<Platform::Image>();
    views.imgChoices =
        &SceneObject::CreateUI("Choices", &ad.GetNode()).AddComponent<Platform::Image>();
    // The holder and the listener share the root object, outside the two nodes that are switched.
    // Switching gLoading or gAD therefore leaves both components on an active object.
    auto& holder = root.AddComponent<Game::NativeAdHolder>();
    holder.placement = placement;
    holder.gLoading = &loading;
    holder.gAD = &ad;
    holder.dynamicAD = &views;
    SceneObject& extra = SceneObject::CreateUI("AdOnlyDecoration", &root.GetNode());
    auto& listener = root.AddComponent<Game::PubscaleADSListener>();
    listener.nativeAdHolder = &holder;
    // The extra node is a sibling of the loading and ad nodes, so its active state reflects this
    // list alone and not whether an ad is showing.
    listener.listDeactiveObj = {&extra};
    world.EndBatch();
    return {&holder, &listener, &views, &extra};
}

// Both conditions must hold. A false result does not tell a loading slot from one with both nodes
// off, so a test that needs the difference has to check gLoading itself.
bool ShowsAd(const Slot& slot) {
    return slot.holder->gAD->ActiveSelf() && !slot.holder->gLoading->ActiveSelf();
}

using NativeAds = AdsFixture;

TEST_F(NativeAds, SlotsOfOnePlacementShareOneAdAndOnlyTheFirstAsks) {
    LaunchAndInit();
    Slot first = MakeSlot("collection");
    EXPECT_FALSE(ShowsAd(first));
    game.Step();  // the listener starts: the SDK is up, so it asks at once
    // The count rises when a load is asked for, not when it is answered. The ad itself is looked
    // for only after the second that follows.
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Native), 1);
    game.RunFor(1);
    // An ASSERT, because the lines below dereference the ad and a null one would crash instead of
    // failing the test.
    ASSERT_TRUE(first.holder->NativeAd());
    EXPECT_TRUE(ShowsAd(first));
    EXPECT_EQ(first.views->txtHeadline->String(), first.holder->NativeAd()->Headline());
    EXPECT_EQ(first.views->txtCTA->String(), "Install");
    EXPECT_EQ(first.views->imgBig->Texture().Path(), Platform::LocalDirectAds::kImagePicture);
    Slot second = MakeSlot("collection");
    // Two frames and no waiting time are enough here, since the placement already has its ad and
    // no load has to be answered.
    game.Step(2);
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Native), 1);
    // Compares pointers: both holders refer to the same ad object, not to two ads with equal
    // texts.
    EXPECT_EQ(second.holder->NativeAd(), first.holder->NativeAd());
    EXPECT_TRUE(ShowsAd(second));
    // Another placement asks for its own.
    Slot other = MakeSlot("other");
    game.RunFor(1);
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Native), 2);
    EXPECT_NE(other.holder->NativeAd(), first.holder->NativeAd());
    // The shown ad's paid impression reaches the ad manager, once per ad.
    int natives = 0;
    for (auto& e : Events(Game::HandleFireBase::AD_IMPRESSION))
        natives += ParamOf(e, "ad_format") == "Native";
    // Three slots but two ads. The second "collection" slot reuses the first one's ad and adds no
    // impression, so the sum is 1 for "collection" and 1 for "other".
    EXPECT_EQ(natives, 2);
}

TEST_F(NativeAds, ASlotMadeBeforeTheSdkIsUpWaitsForItsBroadcast) {
    Launch();
    Slot slot = MakeSlot("collection");
    // The steps let the listener start first, so the zero below means that it held back and not
    // that it had not run yet.
    game.Step(2);
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Native), 0);
    Ads().Init();
    // The time has to cover both the initialisation and the load that its broadcast sets off.
    game.RunFor(2);
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Native), 1);
    EXPECT_TRUE(ShowsAd(slot));
}

TEST_F(NativeAds, OpenPopupsBlockTheSlotUntilTheLastOneCloses) {
    LaunchAndInit();
    Slot slot = MakeSlot("collection");
    game.RunFor(1);
    ASSERT_TRUE(ShowsAd(slot));
    struct Step {
        GameEvent event;
        const char* popup;
        bool showsAd;
    };
    // The rows build on each other, so their order matters. The open popups after each row are:
    // Share; Share and Delete; Delete; none; Delete; Delete; none; none. Showing PopupDelete twice
    // in a row needs just one hide to unblock the slot, so repeated shows are not counted up.
    const Step steps[] = {
        {GameEvent::ShowPopup, "PopupShare", false},
        {GameEvent::ShowPopup, "PopupDelete", false},
        {GameEvent::HidePopup, "PopupShare", false},
        {GameEvent::HidePopup, "PopupDelete", true},
        {GameEvent::ShowPopup, "PopupDelete", false},
        {GameEvent::ShowPopup, "PopupDelete", false},
        {GameEvent::HidePopup, "PopupDelete", true},
        // Never reported as open: the empty list stays empty and the slot unblocks again.
        {GameEvent::HidePopup, "PopupRate", true},
    };
    for (const Step& s : steps) {
        // No frame runs between the broadcast and the check, so the slot has to switch its nodes
        // within the call.
        Messenger::Broadcast(s.event, std::string(s.popup));
        EXPECT_EQ(ShowsAd(slot), s.showsAd) << s.popup;
    }
    EXPECT_TRUE(slot.listener->ListPopup().empty());
}

TEST_F(NativeAds, WithNativeAdsOffNothingIsAskedAndTheListedNodesGoOff) {
    // Set before the launch, so that the slot's listener finds the switch already off when it
    // starts.
    Game::FirebaseRemoteData::SetNATIVE_AD_ON_OFF(false);
    LaunchAndInit();
    Slot slot = MakeSlot("collection");
    game.RunFor(1);
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Native), 0);
    EXPECT_FALSE(slot.hidden->ActiveSelf());
    EXPECT_FALSE(ShowsAd(slot));
    // A non-organic player reads the "_paid" switch.
    Game::FirebaseRemoteData::SetNATIVE_AD_ON_OFF_PAID(true);
    Ads().SetIsNonOrganicUser(true);
    // The listener's start is over, so the request is made by hand. The plain switch is still off,
    // which means that the ad appearing below can come only from the paid one.
    slot.holder->RequestNativeAd();
    game.RunFor(1);
    EXPECT_TRUE(ShowsAd(slot));
}

TEST_F(NativeAds, AFailedLoadKeepsTheLoadingNodeAndIsNotRetried) {
    // A fill rate of 0 makes each native load fail. The rate is kept per format, so other formats
    // are not touched.
    Direct().MutableOptions().formatFillRate[EAdFormat::Native] = 0;
    LaunchAndInit();
    Slot slot = MakeSlot("collection");
    // Five seconds where a filled load is given one: a retry would have time to show up as a
    // second load in the count.
    game.RunFor(5);
    EXPECT_EQ(Direct().LoadCount(EAdFormat::Native), 1);
    EXPECT_FALSE(ShowsAd(slot));
    EXPECT_TRUE(slot.holder->gLoading->ActiveSelf());
    // A failure leaves no entry behind for the placement, so a lookup gives null and not an ad
    // that never loaded.
    EXPECT_EQ(Game::GNativeAdStack::GetNativeAdInfor("collection"), nullptr);
}

// The collapsible native ------------------------------------------------------------------------

struct Panel {
    Game::CollapNativePanel* panel;
    Game::CTA_UI* cta;
};

// Builds the panel by hand in a single batch, like MakeSlot. The root's name "CollapNative"
// matters, because the manager test searches the scene for it after the panel is removed.
Panel MakePanel(SceneObject& parent) {
    Platform::World& world = Platform::Engine::Current().GetWorld();
    world.BeginBatch();
    SceneObject& root = SceneObject::CreateUI("CollapNative", &parent.GetNode());
    auto& panel = root.AddComponent<Game::CollapNativePanel>();
    // Makes a named child of the root and returns its row content. The texts, the icon and the
    // button are then added to these same child objects through GetObject.
    auto holder = [&root](const char* name) {
        return &SceneObject::CreateUI(name, &root.GetNode()).AddComponent<Game::NativeRowContent>();
    };
    panel.rectIcon = holder("Icon");
    panel.rectBanner = holder("Banner");
    panel.rectBody = holder("Body");
    panel.rectHeadline = holder("Headline");
    panel.rectCTA = holder("CTA");
    panel.txtBody = &panel.rectBody->GetObject().AddComponent<Platform::Text>();
    panel.txtHeadline = &panel.rectHeadline->GetObject().AddComponent<Platform::Text>();
    panel.rawIcon = &panel.rectIcon->GetObject().AddComponent<Platform::RawImage>();
    // Unlike the icon's, the banner's image sits on a child of its row and not on the row object
    // itself.
    panel.rawBanner = &SceneObject::CreateUI("Raw", &panel.rectBanner->GetNode())
                           .AddComponent<Platform::RawImage>();
    auto& cta = panel.rectCTA->GetObject().AddComponent<Game::CTA_UI>();
    cta.gRect = &SceneObject::CreateUI("Rect", &panel.rectCTA->GetNode());
    cta.gCircle = &SceneObject::CreateUI("Circle", &panel.rectCTA->GetNode());
    // The text is a component of the rectangle's object, so the circle carries none of it.
    cta.txtContent = &cta.gRect->AddComponent<Platform::Text>();
    panel.cta = &cta;
    // The return type has to be spelled out: a lambda without it would return the component by
    // value, and the panel would not point at the one in the scene.
    auto layout = [&root](const char* name) -> Game::CollapNativeView& {
        SceneObject& view = SceneObject::CreateUI(name, &root.GetNode());
        auto& v = view.AddComponent<Game::CollapNativeView>();
        // Walks over the addresses of the view's five container fields and gives each a node of
        // its own. A container added to the view has to be listed here too, or it stays unset in
        // these tests.
        for (Platform::Node** c :
             {&v.rectIconContainer, &v.rectBannerContainer, &v.rectBodyContainer,
              &v.rectHeadlineContainer, &v.rectCTAContainer})
            *c = &SceneObject::CreateUI("Container", &view.GetNode()).GetNode();
        return v;
    };
    panel.fullView = &layout("FullView");
    panel.iconView = &layout("IconView");
    panel.textView = &layout("TextView");
    // The small views have two nodes instead of five containers, hence a builder of their own. It
    // names its return type for the same reason as the one above.
    auto small = [&root](const char* name) -> Game::CollapNativeViewSmall& {
        SceneObject& view = SceneObject::CreateUI(name, &root.GetNode());
        auto& v = view.AddComponent<Game::CollapNativeViewSmall>();
        v.rectHeadlineContainer = &SceneObject::CreateUI("Headline", &view.GetNode()).GetNode();
        v.rectFull = &SceneObject::CreateUI("Full", &view.GetNode()).GetNode();
        return v;
    };
    panel.smallViewCircle = &small("SmallCircle");
    panel.smallViewRect = &small("SmallRect");
    panel.collapView = &SceneObject::CreateUI("CollapView", &root.GetNode());
    panel.adView = &SceneObject::CreateUI("AdView", &root.GetNode());
    panel.loadingView = &SceneObject::CreateUI("LoadingView", &root.GetNode());
    world.EndBatch();
    return {&panel, &cta};
}

TEST_F(NativeAds, TheCollapsiblePanelChoosesItsLayoutAndButtonFromTheAd) {
    // No initialisation is needed: the ads below are taken straight from the backend and handed to
    // the panel, past the ad manager.
    Launch();
    SceneObject& canvas = SceneObject::CreateUI("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    struct Case {
        std::string callToAction;
        bool withoutIcon;
        Game::ENativeAdType type;
        bool circle;
    };
    // The circle begins at 12 characters, but length is not the whole rule, since an empty text
    // gives a circle too. The last row shows that a missing icon alone changes the layout to
    // TextView, while its 4 characters keep the rectangle.
    const Case cases[] = {
        {"Install now", false, Game::ENativeAdType::FullView, false},  // 11 characters
        {"Install now!", false, Game::ENativeAdType::FullView, true},  // 12
        {"", false, Game::ENativeAdType::FullView, true},
        {"Open", true, Game::ENativeAdType::TextView, false},  // images, but no icon
    };
    for (const Case& c : cases) {
        Direct().MutableOptions().nativeCallToAction = c.callToAction;
        // Both options are written in each round, before the load that reads them, so nothing
        // carries over from the case before.
        Direct().MutableOptions().nativeWithoutIcon = c.withoutIcon;
        std::shared_ptr<Platform::INativeAd> ad;
        // The callback writes to a local of this round, so the load must be answered before the
        // round ends. No failure callback is given; a failed load leaves the pointer null and
        // stops at the ASSERT below.
        Platform::DirectAds::Backend().LoadNativeAd(
            "unit", [&ad](std::shared_ptr<Platform::INativeAd> a) { ad = std::move(a); }, nullptr);
        game.RunFor(1);
        ASSERT_TRUE(ad);
        Panel p = MakePanel(canvas);
        // Gives the new panel a frame to start before it is handed an ad.
        game.Step();
        p.panel->ShowAd(ad);
        EXPECT_EQ(p.panel->CurrentType(), c.type) << c.callToAction;
        EXPECT_EQ(p.panel->CtaIsCircle(), c.circle) << c.callToAction;
        EXPECT_FALSE(p.panel->Collapsed());
        EXPECT_EQ(p.panel->txtHeadline->String(), ad->Headline());
        // Collapsed after time_auto_close_collap_banner (10 s).
        game.RunFor(10.1);
        EXPECT_TRUE(p.panel->Collapsed());
        // Collapsing keeps the button shape that was chosen when the ad was shown.
        EXPECT_EQ(p.cta->gCircle->ActiveSelf(), c.circle) << c.callToAction;
        // Going by the behaviour, collapView belongs to the open state: it is off once the panel
        // has collapsed.
        EXPECT_FALSE(p.panel->collapView->ActiveSelf());
        // Each case builds its own panel on the shared canvas, so the old one is destroyed and a
        // frame run before the next is made.
        SceneObject::Destroy(&p.panel->GetObject());
        game.Step();
    }
}

TEST_F(NativeAds, TheCollapsibleManagerRotatesItsUnitsCountsFailuresAndRemovesItsPanel) {
    Launch();
    auto* manager = Game::CollapNativeManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Game::AdsReferences::CollapNative(), manager);
    manager->nativeIDs = {"a", "b", "c", "d"};
    std::string seen;
    // Six calls over four units wrap round after the last: a, b, c, d, then a and b again.
    for (int i = 0; i < 6; ++i) seen += manager->GetNativeID();
    EXPECT_EQ(seen, "abcdab");
    manager->HandleAdFailedToLoad(3);
    // The argument is not added to the count: two calls make 2, not 6.
    manager->HandleAdFailedToLoad(3);
    EXPECT_EQ(manager->LoadFailCount(), 2);
    // ShowNative makes no panel.
    manager->ShowNative();
    game.Step();
    EXPECT_FALSE(manager->collapNativeOnScene);
    // A panel that is there shows a loaded ad and goes with a refresh.
    SceneObject& canvas = SceneObject::CreateUI("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    Panel p = MakePanel(canvas);
    // The manager reaches the panel through this field, so it has to be set before the loaded ad
    // is handed over.
    manager->collapNativeOnScene = p.panel;
    game.Step();
    std::shared_ptr<Platform::INativeAd> ad;
    Platform::DirectAds::Backend().LoadNativeAd(
        "unit", [&ad](std::shared_ptr<Platform::INativeAd> a) { ad = std::move(a); }, nullptr);
    game.RunFor(1);
    manager->HandleNativeAdLoaded(ad);
    // A loaded ad clears the failures, so the count falls from 2 to 0.
    EXPECT_EQ(manager->LoadFailCount(), 0);
    EXPECT_TRUE(p.panel->adView->ActiveSelf());
    game.Step(2);
    EXPECT_EQ(ParamOf(Events(Game::HandleFireBase::AD_IMPRESSION).back(), "ad_format"), "Native");
    manager->RefreshNaitve();
    // After these frames the panel's object is gone, so neither p.panel nor p.cta may be used from
    // here on.
    game.Step(2);
    EXPECT_FALSE(manager->collapNativeOnScene);
    EXPECT_EQ(game.Find("CollapNative"), nullptr);
}

}  // namespace
}  // namespace Testing
