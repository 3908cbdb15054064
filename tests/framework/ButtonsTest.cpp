// The ready-made buttons: setting switches, earning and spending, the easing resource counter,
// the press-scale effect, links through the link opener, and scene and popup buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ButtonScale.h"
#include "framework/ButtonToggleSettings.h"
#include "framework/Buttons.h"
#include "framework/PButtonResource.h"
#include "framework/PConfig.h"
#include "framework/PDataResource.h"
#include "framework/PDataSettings.h"
#include "framework/PResourceBarUI.h"
#include "framework/PResourceExtensions.h"
#include "framework/TextBase.h"
#include "platform/UrlOpener.h"
#include "platform/local/LocalUrlOpener.h"
#include "tests/framework/PopupFixture.h"
#include "tests/support/LogRecorder.h"

namespace Testing {
namespace {

using PFramework::PDataSettings;
using PFramework::PResourceType;
using PFramework::PResourceValue;
using Toggle = PFramework::ButtonToggleSettings;

// Builds each ready-made button in code, clicks it and checks what is stored, shown, opened or
// loaded. The fixture gives every test fresh settings and resource data and a local link opener
// that keeps a list of opened links. Control puts the behaviour under test on a button below the
// popup canvas, and Click raises the button's event directly; only the press-scale test sends
// pointer input. Settings, amounts and the opener are reached through static calls, so they are
// shared beyond a single object and have to be renewed before each test.
class Buttons : public PopupFixture {
protected:
    // The data is reset before the base SetUp, so that whatever the base creates already starts
    // from fresh amounts and settings.
    void SetUp() override {
        PDataSettings::ResetInstance();
        PFramework::PDataResource::ResetInstance();
        PopupFixture::SetUp();
        auto opener = std::make_unique<Platform::LocalUrlOpener>();
        // Taken before the move: Install then owns the opener, and this plain pointer is good only
        // while that opener stays installed.
        links = opener.get();
        Platform::UrlOpener::Install(std::move(opener));
    }
    // A 300x150 control at `at` (layout units) with a platform button and the behaviour T.
    template <class T>
    T& Control(const std::string& name, Platform::Vector2 at = {0, 0}) {
        // The canvas must exist by now, as the result of Find is used without a check; the base
        // SetUp has to run before the first call.
        auto& object = Platform::SceneObject::CreateUI(name, &game.Find("CanvasPopup")->GetNode());
        object.GetRectNode()->SetSizeDelta({300, 150});
        object.GetRectNode()->SetAnchoredPosition(at);
        object.AddComponent<Platform::Image>();
        object.AddComponent<Platform::Button>();
        // The behaviour comes last, so that the image and the button are already on the object
        // when it wakes.
        return object.AddComponent<T>();
    }
    // Needs a Button on the same object. No pointer or hit test is involved, so the place and size
    // of the control do not matter.
    static void Click(Platform::Component& c) {
        c.GetObject().GetComponent<Platform::Button>()->onClick.Raise();
    }
    Platform::LocalUrlOpener* links = nullptr;
};

TEST_F(Buttons, SettingSwitchesReadFlipAndShowTheirMarkers) {
    struct Case {
        Toggle::Type type;
        bool music, sound;
        bool shownOn;
        bool musicAfter, soundAfter;
    };
    // In the first row music is on and sound off: the audio switch shows off, and a click turns
    // both on instead of flipping each. The music and sound rows leave the other setting as it
    // was.
    const Case cases[] = {
        {Toggle::Type::Audio, true, false, false, true, true},  // audio: on only when both are
        {Toggle::Type::Audio, true, true, true, false, false},
        {Toggle::Type::Music, true, false, true, false, false},
        {Toggle::Type::Sound, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PDataSettings::SetMusicEnabled(c.music);
        PDataSettings::SetSoundEnabled(c.sound);
        auto& on = Platform::SceneObject::Create("On");
        auto& off = Platform::SceneObject::Create("Off");
        Toggle& toggle = [&]() -> Toggle& {
            auto& object = Platform::SceneObject::CreateUI("Toggle");
            object.AddComponent<Platform::Button>();
            auto& t = object.AddComponent<Toggle>();
            t._type = c.type;
            t._toggleOn = &on;
            t._toggleOff = &off;
            // The type and markers are set only after AddComponent, so the markers must be brought
            // in line with the stored setting here.
            t.Refresh();
            return t;
        }();
        EXPECT_EQ(on.ActiveSelf(), c.shownOn);
        EXPECT_EQ(off.ActiveSelf(), !c.shownOn);
        std::vector<bool> heard;
        toggle.onChange.Connect([&](bool v) {
            // Stored before anyone hears of it.
            heard.push_back(v == toggle.IsOn());
        });
        Click(toggle);
        EXPECT_EQ(PDataSettings::MusicEnabled(), c.musicAfter);
        EXPECT_EQ(PDataSettings::SoundEnabled(), c.soundAfter);
        // A single entry shows that the click was announced once, even for audio, which changes
        // two settings; true means the value passed on matched the stored state at that moment.
        EXPECT_EQ(heard, std::vector<bool>{true});
        EXPECT_EQ(on.ActiveSelf(), !c.shownOn);
        // A change made elsewhere moves the markers too.
        PDataSettings::SetMusicEnabled(!PDataSettings::MusicEnabled());
        PDataSettings::SetSoundEnabled(!PDataSettings::SoundEnabled());
        EXPECT_EQ(on.ActiveSelf(), toggle.IsOn());
        // The toggle listens to the settings, which the next case changes; the step lets the
        // destruction take effect first.
        Platform::SceneObject::Destroy(&toggle.GetObject());
        game.Step();
    }
}

TEST_F(Buttons, SpendingMoreThanIsHeldIsRefusedAndChangesNothing) {
    auto& spend = Control<PFramework::PButtonSpendResource>("Spend");
    auto& label = spend.GetObject().AddComponent<Platform::Text>();
    // Has to be set before Construct, which writes the price into this label.
    spend._txtMain = &label;
    std::vector<bool> outcomes;
    spend.OnSpend += Callback<bool>::FromFunction([&](bool ok) { outcomes.push_back(ok); });
    int notified = 0;
    PFramework::PResourceExtensions::GetData(PResourceType::Coin)->OnDataChanged +=
        Callback<int>::FromFunction([&](int) { ++notified; });

    PFramework::PResourceExtensions::SetValue(PResourceType::Coin, 3);
    spend.Construct(PResourceValue(PResourceType::Coin, 5));
    EXPECT_EQ(label.String(), "5");
    // Setting the amount above may have raised the event, so counting starts again for the click
    // alone.
    notified = 0;
    Click(spend);
    EXPECT_EQ(PFramework::PResourceExtensions::GetValue(PResourceType::Coin), 3);
    // A price of 5 against 3 held is refused before the data is touched: no change is announced,
    // only OnSpend with false.
    EXPECT_EQ(notified, 0);
    PFramework::PResourceExtensions::SetValue(PResourceType::Coin, 5);
    Click(spend);
    // Holding exactly the price is enough, and leaves 0.
    EXPECT_EQ(PFramework::PResourceExtensions::GetValue(PResourceType::Coin), 0);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    spend.Construct(PResourceValue(PResourceType::Gem, 0));
    EXPECT_EQ(label.String(), "FREE");
    // Free has no stored amount: refused with a log line, nothing heard.
    LogRecorder log;
    log.Record();
    spend.Construct(PResourceValue(PResourceType::Free, 2));
    Click(spend);
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(log.Contains("not a stored resource"));
}

TEST_F(Buttons, EarningAddsAndADisabledEarnButtonIgnoresClicks) {
    auto& earn = Control<PFramework::PButtonEarnResource>("Earn");
    int earned = 0;
    earn.OnEarn += Callback<>::FromFunction([&] { ++earned; });
    earn.Construct(PResourceValue(PResourceType::Gem, 4));
    // Gems start at 0 because SetUp reset the data, so one click gives 4.
    Click(earn);
    EXPECT_EQ(PFramework::PResourceExtensions::GetValue(PResourceType::Gem), 4);
    // Click raises the event itself, so the refusal does not depend on pointer input being
    // blocked.
    earn.SetEnabled(false);
    Click(earn);
    EXPECT_EQ(PFramework::PResourceExtensions::GetValue(PResourceType::Gem), 4);
    EXPECT_EQ(earned, 1);
}

TEST_F(Buttons, TheResourceCounterEasesThroughEveryIntegerOnRealTime) {
    PFramework::PResourceExtensions::SetValue(PResourceType::Coin, 10);
    auto& object = Platform::SceneObject::CreateUI("Bar", &game.Find("CanvasPopup")->GetNode());
    auto& animator = object.AddComponent<Platform::Animator>();
    std::vector<int> triggers;
    animator.triggered.Connect([&](int id) { triggers.push_back(id); });
    auto& text = object.AddComponent<Platform::Text>();
    auto& bar = [&]() -> PFramework::PResourceBarUI& {
        auto& b = object.AddComponent<PFramework::PResourceBarUI>();
        return b;
    }();
    bar._txtValue = &text;
    bar.Construct(10);
    EXPECT_EQ(text.String(), "10");

    Platform::Time::SetTimeScale(0);  // a paused game still counts
    PFramework::PResourceExtensions::AddValue(PResourceType::Coin, 15);
    // Holds the shown number before any frame and then each number that differs from the last, so
    // it lists the stages of the count.
    std::vector<int> seen{bar.Shown()};
    // Sixty steps are one real second, enough for the whole count.
    for (int i = 0; i < 60; ++i) {
        game.Step();
        if (bar.Shown() != seen.back()) seen.push_back(bar.Shown());
    }
    EXPECT_EQ(seen.front(), 10);
    EXPECT_EQ(seen.back(), 25);
    // Strictly rising, so the count neither turns back nor goes past 25 and returns.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    // 15 units spread over about 45 frames; ten or more different numbers show that the bar counts
    // and does not jump.
    EXPECT_GE(seen.size(), 10u);
    EXPECT_EQ(text.String(), "25");
    using Bar = PFramework::PResourceBarUI;
    // One trigger as the count begins and one as it ends, none for the numbers between.
    EXPECT_EQ(triggers, (std::vector<int>{Bar::AnimID_Plus, Bar::AnimID_Idle}));

    // The count takes 0.75 s.
    PFramework::PResourceExtensions::AddValue(PResourceType::Coin, -5);
    game.RunFor(0.3);
    EXPECT_GT(bar.Shown(), 20);
    EXPECT_LT(bar.Shown(), 25);
    // 0.76 s in all, just beyond the end of the count from 25 to 20.
    game.RunFor(0.46);
    EXPECT_EQ(bar.Shown(), 20);
    EXPECT_EQ(triggers[2], Bar::AnimID_Minus);
    // Adding 0 to the resource notifies nobody; AddValue(0) on the bar itself eases in place.
    PFramework::PResourceExtensions::AddValue(PResourceType::Coin, 0);
    // Plus, Idle, Minus and Idle so far: adding 0 to the resource has triggered nothing new.
    EXPECT_EQ(triggers.size(), 4u);
    bar.AddValue(0);
    // Only a gain triggers Plus; a change of 0 counts with the losses.
    EXPECT_EQ(triggers.back(), Bar::AnimID_Minus);
}

TEST_F(Buttons, PressScaleGrowsOnPressAndReleasingOutsideLeavesTheNormalScale) {
    auto& scale = Control<PFramework::ButtonScale>("Scaled");
    game.Step();
    EXPECT_FLOAT_EQ(scale.GetNode().LocalScale().x, 1);
    game.Press(Px({0, 0}));
    EXPECT_TRUE(scale.IsDown());
    // Long enough for the scale to reach its end; the same wait is used for the way back.
    game.RunFor(0.15);
    EXPECT_NEAR(scale.GetNode().LocalScale().x, 1.1f, 1e-4f);
    // The control is 150 high around the middle, so 600 lies far outside it.
    game.MoveTo(Px({0, 600}));  // slides off
    game.RunFor(0.15);
    // The button shrinks back while the pointer is still held, and the later release outside must
    // not change that.
    EXPECT_NEAR(scale.GetNode().LocalScale().x, 1.0f, 1e-4f);
    game.Release(Px({0, 600}));
    game.RunFor(0.15);
    EXPECT_FALSE(scale.IsDown());
    EXPECT_NEAR(scale.GetNode().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Buttons, OnlyHttpsAndStorePageLinksAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme may be in capitals, but https needs a host right after its two slashes. A space
    // or line break refuses the link, and so does anything but a plain id in a store link.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTPS://example.org", true},
        {"market://details?id=local.cakeday.app", true},
        {"http://example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"market://details?id=app;rm -rf", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::UrlOpener::IsAllowed(c.url), c.allowed) << c.url;

    auto& link = Control<PFramework::ButtonOpenURL>("Link");
    std::vector<bool> results;
    for (const Case& c : cases) {
        link._strURL = c.url;
        Click(link);
    }
    std::vector<std::string> opened;
    for (const Case& c : cases)
        if (c.allowed) opened.push_back(c.url);
    // The opener keeps the order of the clicks, so its list must equal the allowed rows in table
    // order.
    EXPECT_EQ(links->Opened(), opened);
    bool refused = true;
    Platform::UrlOpener::OpenURL("file:///x", [&](bool ok) { refused = !ok; });
    game.Step(2);
    EXPECT_TRUE(refused);
}

TEST_F(Buttons, RateOpensTheStorePageOfTheAppId) {
    auto& rate = Control<PFramework::ButtonRate>("Rate");
    Click(rate);
    ASSERT_EQ(links->Opened().size(), 1u);
    EXPECT_EQ(links->Opened()[0],
              std::string("market://details?id=") + PFramework::PConfig::AppID());
    // An empty id would satisfy the comparison above on both sides, so it is ruled out separately.
    EXPECT_FALSE(PFramework::PConfig::AppID().empty());
}

TEST_F(Buttons, OpenPopupTellsItsListenersAndLoadSceneLoads) {
    auto& open = Control<PFramework::ButtonOpenPopup>("Open");
    open._popup = "TestPopup";
    std::vector<PFramework::PopupBehaviour*> spawned;
    open.OnSpawnPopup += Callback<PFramework::PopupBehaviour*>::FromFunction(
        [&](PFramework::PopupBehaviour* p) { spawned.push_back(p); });
    Click(open);
    // No step runs after the click, so the popup is created and its listeners are told within the
    // click itself.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0], PFramework::PopupBehaviour::Top());

    bool loaded = false;
    Platform::SceneManager::Register(1, "Next", [&] { loaded = true; });
    auto& load = Control<PFramework::ButtonLoadScene>("Load");
    load._sceneIndex = 1;
    Click(load);
    // Unlike the popup, a scene load waits for the end of the frame, so it needs this step.
    game.Step();
    EXPECT_TRUE(loaded);
}

TEST_F(Buttons, TheTextHolderFindsItsLabel) {
    auto& object = Platform::SceneObject::CreateUI("Holder");
    auto& text = object.AddComponent<Platform::Text>();
    auto& holder = object.AddComponent<PFramework::TextBase>();
    // No label was assigned: the holder has to find the Text on its own object.
    EXPECT_EQ(holder.Text(), &text);
}

}  // namespace
}  // namespace Testing
