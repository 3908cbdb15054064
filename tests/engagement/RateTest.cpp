// The rating request: the third topping of a visit opens the rating popup once per install
// (unless the remote switch skips it), one to four stars turn the panel into the feedback view,
// five stars launch the store review and close the popup, and a review the store cannot give
// opens the store page once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/FirebaseRemoteData.h"
#include "engagement/PopupRate.h"
#include "engagement/RateTemplates.h"
#include "framework/PopupBehaviour.h"
#include "platform/UrlOpener.h"
#include "platform/engine/ui/Button.h"
#include "platform/local/LocalStoreReview.h"
#include "platform/local/LocalUrlOpener.h"
#include "tests/support/FakeAds.h"
#include "tests/support/LogRecorder.h"
#include "tests/tools/ToolsFixture.h"

namespace Testing {
namespace {

using Game::RateManager;

class RateTest : public ToolsFixture {
protected:
    // The popup stack and the remote switch are static and could carry over from another test, so
    // they are reset first. The scene loads last, so that it starts with the switch, the templates
    // and the finished tab steps in place.
    void SetUp() override {
        ToolsFixture::SetUp();
        PFramework::PopupBehaviour::ResetStack();
        Game::FirebaseRemoteData::SetSHOW_RATE_OFF_COUNTRY(false);
        Game::RegisterRateTemplates();
        DoneAllTabSteps();
        LoadIngame();
    }
    // The switch is static and one test turns it on, so it is put back for whatever runs next.
    void TearDown() override { Game::FirebaseRemoteData::SetSHOW_RATE_OFF_COUNTRY(false); }

    // The column wraps at the row's length, so a larger count taps the same cells again. Counts
    // add up over calls within one visit: 2 and then 1 make the third topping.
    void PlaceToppings(int count) {
        TapTab(1);
        for (int i = 0; i < count; ++i) TapCell(0, i % Game::kToppingCellsPerRow);
    }
    // Null when no popup is open, which is how the tests check that it has closed. Panel()
    // dereferences the result, so call it only while the popup is there.
    Game::PopupRate* Popup() { return FindComponent<Game::PopupRate>(); }
    RateManager& Panel() { return *Popup()->rateManager; }
    // Opens the popup as the topping panel does and lets the panel slide in.
    RateManager& Shown() {
        // EXPECT is used below because ASSERT returns without a value and would not compile in a
        // function that returns a reference.
        Game::PopupRate::Open();
        game.RunFor(0.3);
        EXPECT_NE(Popup(), nullptr);
        return Panel();
    }
    std::vector<bool> LitStars() {
        std::vector<bool> lit;
        for (auto& star : Panel().starsOn) lit.push_back(star->ActiveSelf());
        return lit;
    }
    static std::vector<std::string> StorePages() {
        // A cast to a reference throws std::bad_cast if another kind of opener is installed, so a
        // wrong setup fails here instead of reading as an empty list.
        auto& opener = dynamic_cast<Platform::LocalUrlOpener&>(Platform::UrlOpener::Backend());
        return opener.Opened();
    }

    // Built before SetUp runs, so it exists by the time the scene loads.
    FakeAds ads;
};

TEST_F(RateTest, TheThirdToppingOpensThePopupOncePerInstall) {
    PlaceToppings(2);
    EXPECT_EQ(Popup(), nullptr);
    PlaceToppings(1);
    ASSERT_NE(Popup(), nullptr);
    // Two flags are set: DataMain's is saved with the progress and lasts across launches, while
    // GameStatic's lasts only for this one.
    EXPECT_TRUE(Game::DataMain::ShowRate());
    EXPECT_TRUE(Game::GameStatic::ShowRate());
    game.RunFor(0.3);
    EXPECT_EQ(Panel().container->AnchoredPosition().y, 0.0f);  // slid in

    // A later visit with the flag spent never asks again.
    Panel().HidePopup();
    game.RunFor(0.5);
    EXPECT_EQ(Popup(), nullptr);
    // Loading the scene again starts a new visit, and four toppings go past the third, where an
    // unspent flag would open the popup.
    LoadIngame();
    PlaceToppings(4);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RateTest, TheRemoteSwitchSkipsThePopupAndStillSpendsTheFlag) {
    Game::FirebaseRemoteData::SetSHOW_RATE_OFF_COUNTRY(true);
    // The third topping takes the same path as without the switch. Only the popup is left out, and
    // both flags are set as if it had opened.
    PlaceToppings(3);
    game.RunFor(0.3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Game::DataMain::ShowRate());
    EXPECT_TRUE(Game::GameStatic::ShowRate());
}

TEST_F(RateTest, TheFourthStarShowsTheFeedbackViewOnceAndRelightsTheStars) {
    RateManager& panel = Shown();
    EXPECT_EQ(LitStars(), std::vector<bool>(5, false));
    EXPECT_TRUE(panel.objSubmitGray->ActiveSelf());
    // Stars are numbered from 0, so 3 is the fourth star and lights stars 0 to 3.
    panel.OnStarClick(3);
    EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(panel.objSubmitGray->ActiveSelf());
    EXPECT_TRUE(panel.objSubmitGreen->ActiveSelf());
    EXPECT_FALSE(panel.titleObject->ActiveSelf());
    // Time for the feedback view to grow to full scale and for the star row to move up to
    // topPoint.
    game.RunFor(0.3);
    EXPECT_FLOAT_EQ(panel.feedbackObj->GetNode().LocalScale().x, 1.0f);
    Platform::Vector3 rowAt = panel.starRow->Position();
    EXPECT_NEAR(rowAt.y, panel.topPoint->Position().y, 0.01f);

    // A second low pick relights the stars and leaves the feedback view where it is.
    panel.OnStarClick(1);
    // Index 1 leaves two stars lit, so the third and fourth go dark again. No time is run after
    // the click, so an animation started a second time would still be playing at the check below.
    EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_FLOAT_EQ(panel.feedbackObj->GetNode().LocalScale().x, 1.0f);
    EXPECT_FALSE(panel.sequence2.IsPlaying());
    EXPECT_EQ(TestGame::StoreReview().Launches(), 0);
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(RateTest, TheFifthStarLaunchesTheReviewClosesThePopupAndAsksForTheInterstitial) {
    RateManager& panel = Shown();
    // The request belongs to opening the panel: it is counted before any star is touched.
    EXPECT_EQ(TestGame::StoreReview().Requests(), 1);  // asked for in advance
    EXPECT_TRUE(panel.HasReviewToken());
    panel.OnStarClick(4);
    EXPECT_EQ(LitStars(), std::vector<bool>(5, true));
    // Covers both the launch of the review and the panel's way out, after which the popup is gone.
    game.RunFor(0.5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(TestGame::StoreReview().Reviews(), 1);
    EXPECT_EQ(TestGame::StoreReview().Requests(), 1);  // the advance token was used
    EXPECT_TRUE(StorePages().empty());
    EXPECT_EQ(ads.Count("ShowInterstitial(rate)"), 1);
}

TEST_F(RateTest, AReviewTheStoreCannotGiveOpensTheStorePageOnce) {
    struct Case {
        const char* name;
        bool failRequest, failLaunch;
        int requests, launches;
    };
    // When requests are refused, the one made on opening fails and the fifth star asks once more,
    // giving 2 requests and 0 launches. When only the launch fails, the first request yields a
    // token that is tried once, giving 1 and 1.
    for (const Case& c :
         {Case{"request refused", true, false, 2, 0}, Case{"launch fails", false, true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        auto& review = TestGame::StoreReview();
        // Assigning over the object keeps the reference valid and starts its counts from zero for
        // each case. The options must be set before Shown(), because opening the panel already
        // sends the first request.
        review = Platform::LocalStoreReview();
        review.SetOptions({c.failRequest, c.failLaunch, false, 0});
        auto& opener = dynamic_cast<Platform::LocalUrlOpener&>(Platform::UrlOpener::Backend());
        opener = Platform::LocalUrlOpener();
        RateManager& panel = Shown();
        EXPECT_FALSE(panel.AdvanceRequestRunning());  // answered, silently when refused
        panel.OnStarClick(4);
        game.RunFor(0.5);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(review.Requests(), c.requests);
        EXPECT_EQ(review.Launches(), c.launches);
        EXPECT_EQ(review.Reviews(), 0);
        // Comparing the whole list also proves that the page was opened once and not a second
        // time.
        EXPECT_EQ(StorePages(), std::vector<std::string>{"market://details?id=local.cakeday.app"});
    }
}

TEST_F(RateTest, TheBackdropClosesThePanelOnlyOnceItIsFullyShown) {
    Game::PopupRate::Open();
    // A single step is enough for the popup to exist but not for its slide to finish.
    game.Step();
    RateManager& panel = Panel();
    panel.btnBackdrop->onClick.Raise();  // still sliding in: nothing listens yet
    game.RunFor(0.3);
    ASSERT_NE(Popup(), nullptr);
    panel.btnBackdrop->onClick.Raise();
    game.RunFor(0.5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(TestGame::StoreReview().Launches(), 0);
}

TEST_F(RateTest, VeskRatePlacesAShownPanelFromItsTemplateAndRefusesAnotherTemplate) {
    auto& object = Platform::SceneObject::Create("VeskRate");
    auto& vesk = object.AddComponent<Game::VeskRate>();
    // The panel is placed under this canvas node, which the loaded scene has to contain.
    vesk.canvasTrans = &game.Find("CanvasPopup")->GetNode();
    vesk.rateTemplate = Game::kRatePanelTemplate;
    RateManager* panel = vesk.CallRatePopup();
    ASSERT_NE(panel, nullptr);
    game.RunFor(0.3);
    EXPECT_EQ(panel->container->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(panel->canvas->ActiveSelf());
    // The panel outlives hiding here, so the pointer may still be read afterwards. In the popup
    // flow, hiding makes the whole popup go away.
    panel->HidePopup();
    game.RunFor(0.3);
    EXPECT_FALSE(panel->canvas->ActiveSelf());  // hidden, not destroyed

    // An unknown template name gives null and a log entry, so callers have to check the result.
    // Recording starts only now, so the message must come from this call.
    vesk.rateTemplate = "NoSuchPanel";
    LogRecorder log;
    log.Record();
    EXPECT_EQ(vesk.CallRatePopup(), nullptr);
    EXPECT_TRUE(log.Contains("has no rating panel"));
}

}  // namespace
}  // namespace Testing
