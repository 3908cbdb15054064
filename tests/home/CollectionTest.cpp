// The collection: rows with native ads on and off, the counter of the share popup, deleting,
// missing files, saving to the gallery with its messages, thumbnails at the cell's size and the
// share popup's own full-size picture, opened from the collection or from the finished cake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsManagers.h"
#include "ads/NativeAdHolder.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/PopupBehaviour.h"
#include "framework/SceneTransitionHelper.h"
#include "home/CollectionCellView.h"
#include "home/HomeManager.h"
#include "home/HomeScene.h"
#include "home/PopupCollection.h"
#include "home/PopupDelete.h"
#include "home/PopupShare.h"
#include "platform/Gallery.h"
#include "platform/Share.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/local/FolderGallery.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalShare.h"
#include "platform/sdl/PngCodec.h"
#include "scene/SharePopupReference.h"
#include "tests/support/FakeAds.h"
#include "tests/support/TestGame.h"
#include "tutorial/UINotificationText.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Game::PopupCollection;

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Game::RegisterHomeScene();
        PFramework::SceneTransitionHelper::InstallStartupHook();
    }
    // A 1080×1920 picture under pictures/, listed in the saved screenshot list.
    std::string AddPicture(const std::string& name, bool write = true) {
        std::string relative = "pictures/" + name + ".png";
        if (write) {
            Platform::PixelImage img;
            img.width = 1080;
            img.height = 1920;
            img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 200);
            std::vector<std::uint8_t> bytes;
            EXPECT_TRUE(Platform::Sdl::PngCodec::Encode(img, bytes));
            EXPECT_TRUE(Platform::Files::WriteAtomic(Platform::Files::DataPath(relative),
                                                     bytes.data(), bytes.size()));
        }
        Game::DataMain::AddToScreenshotList(relative);
        return relative;
    }
    // Opens the home screen and the collection from its button, and waits for the list.
    PopupCollection& OpenCollection() {
        game.LoadScene(Game::kHomeSceneIndex);
        game.Step();
        game.Find("HomeManager")->GetComponent<Game::HomeManager>()->OpenGallary();
        game.Step();
        auto* popup = game.Engine().GetWorld().FindObjectOfType<PopupCollection>();
        EXPECT_NE(popup, nullptr);
        game.RunFor(0.9);
        EXPECT_FALSE(popup->Loaded());  // loading starts after 1 s
        EXPECT_FLOAT_EQ(popup->canvasLoaing->Alpha(), 1);
        EXPECT_FLOAT_EQ(popup->canvasContent->Alpha(), 0);
        game.RunFor(0.4);
        EXPECT_TRUE(popup->Loaded());
        game.RunFor(0.2);
        EXPECT_FLOAT_EQ(popup->canvasContent->Alpha(), 1);
        EXPECT_FLOAT_EQ(popup->canvasLoaing->Alpha(), 0);
        return *popup;
    }
    // What each live row shows: "ad", or the cells' entry ids ("-" for an empty cell).
    std::vector<std::string> Rows(PopupCollection& popup) {
        std::vector<std::string> rows;
        for (int r = 0; r < popup.scroller->RowCount(); ++r) {
            Platform::SceneObject* view = popup.scroller->ViewForRow(r);
            if (!view) {
                rows.push_back("?");
                continue;
            }
            auto* cells = view->GetComponent<Game::CollectionCellView>();
            if (cells->adsContainer->Object().ActiveSelf()) {
                rows.push_back("ad");
                continue;
            }
            std::string text;
            for (auto& cell : cells->rowCellViews)
                text += cell->collectionSCData ? std::to_string(cell->collectionSCData->ID()) : "-";
            rows.push_back(text);
        }
        return rows;
    }
    int Events(const std::string& name) {
        int n = 0;
        for (auto& e : Platform::LocalAnalytics::ReadEvents()) n += e.at("event") == name;
        return n;
    }
    std::string Toast() {
        auto* toast = Game::UINotificationText::Current();
        return toast && toast->GetObject().ActiveSelf() ? toast->_txtMain->String() : "";
    }
    Game::PopupShare* TopShare() {
        return game.Engine().GetWorld().FindObjectOfType<Game::PopupShare>();
    }

    TestGame game;
};

TEST_F(CollectionTest, EmptyListShowsNothingOrTheAdRowAlone) {
    {
        PopupCollection& popup = OpenCollection();
        EXPECT_EQ(popup.scroller->RowCount(), 0);
        EXPECT_EQ(Events("view_collection"), 1);
        popup.Colse();
        game.RunFor(0.5);
    }
    FakeAds ads;
    ads.nativeOn = true;
    PopupCollection& popup = OpenCollection();
    EXPECT_EQ(Rows(popup), (std::vector<std::string>{"ad"}));
}

TEST_F(CollectionTest, ThreePicturesWithNativeAdsGiveThreeRowsAndTheCounterCountsSlots) {
    FakeAds ads;
    ads.nativeOn = true;
    for (const char* n : {"a", "b", "c"}) AddPicture(n);
    PopupCollection& popup = OpenCollection();
    EXPECT_EQ(Rows(popup), (std::vector<std::string>{"ad", "01", "2-"}));
    popup.OnShare(2);  // the first picture
    game.Step();
    Game::PopupShare* share = TopShare();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->txtCounter->String(), "3/5");
    EXPECT_TRUE(share->lib->ActiveSelf());
    EXPECT_FALSE(share->close->ActiveSelf());
    EXPECT_EQ(ads.Count("ShowInterstitial(on_share)"), 0);  // not before the rating point
}

// Opened from the collection, the share popup has a close button in its corner, like the other
// popups, that takes the player back to the collection.
TEST_F(CollectionTest, TheSharePopupFromTheCollectionClosesWithItsCornerButton) {
    AddPicture("a");
    PopupCollection& popup = OpenCollection();
    popup.OnShare(0);
    game.Step(3);
    Game::PopupShare* share = TopShare();
    ASSERT_NE(share, nullptr);
    Platform::Node* x = share->lib->GetNode().Find("Close");
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->Object().ActiveInHierarchy());
    EXPECT_GE(x->Object().GetRectNode()->Size().x, 120);
    game.RunFor(0.5);
    x->Object().GetComponent<Platform::Button>()->onClick.Raise();
    game.RunFor(0.5);
    EXPECT_EQ(TopShare(), nullptr);
    EXPECT_NE(game.Engine().GetWorld().FindObjectOfType<PopupCollection>(), nullptr);
}

TEST_F(CollectionTest, ThumbnailsAreDecodedAtTheCellSizeAndTheSharePopupAtFullSize) {
    AddPicture("a");
    PopupCollection& popup = OpenCollection();
    const auto& sprite = popup._data[0]->Sprite();
    ASSERT_NE(sprite, nullptr);
    // 400×236 layout units at the 540×960 screen's scale: a 9:16 picture 118 pixels tall.
    EXPECT_LE(sprite->pixelHeight, 123);
    EXPECT_GE(sprite->pixelHeight, 113);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 16);
    popup.OnShare(0);
    game.Step(3);
    Game::PopupShare* share = TopShare();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->PictureLoaded());
    ASSERT_NE(share->imgMain->Sprite(), nullptr);
    EXPECT_EQ(share->imgMain->Sprite()->pixelWidth, 1080);
    EXPECT_EQ(share->txtCounter->String(), "1/1");
    game.RunFor(0.5);
    share->Share();
    game.Step();
    auto& local = dynamic_cast<Platform::LocalShare&>(Platform::Share::Backend());
    ASSERT_EQ(local.Requests().size(), 1u);
    EXPECT_EQ(local.Requests()[0].path, Platform::Files::DataPath("pictures/a.png"));
    EXPECT_EQ(local.Requests()[0].subject, "Happy birthday");
    EXPECT_EQ(local.Requests()[0].text, "Happy birthday!");
    EXPECT_EQ(Toast(), "Shared");  // the share sheet's answer, as a message
    auto events = Platform::LocalAnalytics::ReadEvents();
    EXPECT_EQ(events.back().at("event"), "share");
    EXPECT_EQ(events.back().at("params")[0].at("value"), "home");
    // Home from the home screen closes the share popup and the collection behind it.
    share->Home();
    game.RunFor(0.5);
    EXPECT_EQ(game.Engine().GetWorld().FindObjectOfType<PopupCollection>(), nullptr);
    EXPECT_EQ(TopShare(), nullptr);
}

TEST_F(CollectionTest, AMissingFileGivesAnEmptyCellInItsPlace) {
    AddPicture("a");
    AddPicture("gone", false);
    AddPicture("c");
    PopupCollection& popup = OpenCollection();
    EXPECT_EQ(Rows(popup), (std::vector<std::string>{"01", "2-"}));
    EXPECT_EQ(popup._data[1]->Sprite(), nullptr);
    auto* view = popup.scroller->ViewForRow(0)->GetComponent<Game::CollectionCellView>();
    auto* cell = view->rowCellViews[1].Get();
    EXPECT_TRUE(cell->container->Object().ActiveSelf());
    EXPECT_FALSE(cell->imgIcon->Enabled());
    EXPECT_TRUE(view->rowCellViews[0]->imgIcon->Enabled());
}

// A cell's three buttons are each a touch target of at least 120 units, and the picture stands
// above them without covering any.
TEST_F(CollectionTest, TheCellButtonsAreLargeEnoughAndClearOfThePicture) {
    AddPicture("a");
    PopupCollection& popup = OpenCollection();
    auto* view = popup.scroller->ViewForRow(0)->GetComponent<Game::CollectionCellView>();
    auto* cell = view->rowCellViews[0].Get();
    Platform::Vector3 picture[4];
    cell->imgIcon->GetObject().GetRectNode()->GetWorldCorners(picture);
    for (const char* name : {"Share", "Save", "Delete"}) {
        SCOPED_TRACE(name);
        Platform::Node* button = cell->container->Find(name);
        ASSERT_NE(button, nullptr);
        Platform::Vector2 size = button->Object().GetRectNode()->Size();
        EXPECT_GE(size.x, 120.0f);
        EXPECT_GE(size.y, 120.0f);
        Platform::Vector3 corners[4];
        button->Object().GetRectNode()->GetWorldCorners(corners);
        EXPECT_LE(corners[1].y, picture[0].y) << "the button's top is under the picture";
    }
}

TEST_F(CollectionTest, DeletingTheLastPictureOfARowRelaysTheListAndKeepsTheFile) {
    std::vector<std::string> paths;
    for (const char* n : {"a", "b", "c", "d"}) paths.push_back(AddPicture(n));
    PopupCollection& popup = OpenCollection();
    EXPECT_EQ(Rows(popup), (std::vector<std::string>{"01", "23"}));
    popup.OnDelete(1);
    game.RunFor(0.5);
    auto* ask = game.Engine().GetWorld().FindObjectOfType<Game::PopupDelete>();
    ASSERT_NE(ask, nullptr);
    ask->Delete();
    game.Step();
    EXPECT_EQ(Rows(popup), (std::vector<std::string>{"02", "3-"}));
    EXPECT_EQ(Game::DataMain::ScreenshotList(),
              (std::vector<std::string>{paths[0], paths[2], paths[3]}));
    EXPECT_TRUE(fs::exists(Platform::Files::DataPath(paths[1])));
    EXPECT_EQ(Toast(), "Deleted");
    EXPECT_EQ(Events("delete"), 1);
    // Keeping changes nothing.
    game.RunFor(0.5);
    popup.OnDelete(0);
    game.RunFor(0.5);
    game.Engine().GetWorld().FindObjectOfType<Game::PopupDelete>()->Keep();
    game.RunFor(0.5);
    EXPECT_EQ(Game::DataMain::ScreenshotList().size(), 3u);
    EXPECT_EQ(Events("delete"), 1);
}

// The message is a dark pill with light text (readable on the white panel) that stays clear of
// the pictures of the list.
TEST_F(CollectionTest, TheMessageIsReadableAndLeavesThePicturesUncovered) {
    AddPicture("a");
    AddPicture("b");
    AddPicture("c");
    PopupCollection& popup = OpenCollection();
    popup.OnSave(0);
    game.RunFor(0.5);  // risen and faded in
    auto* toast = Game::UINotificationText::Current();
    ASSERT_TRUE(toast && toast->GetObject().ActiveSelf());
    auto bounds = [](Platform::SceneObject& object) {
        Platform::Vector3 c[4];
        object.GetRectNode()->GetWorldCorners(c);
        return std::pair<Platform::Vector2, Platform::Vector2>{{c[0].x, c[0].y}, {c[2].x, c[2].y}};
    };
    auto* bubble = toast->GetNode().Find("Bubble");
    ASSERT_NE(bubble, nullptr);
    auto luminance = [](Platform::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    Platform::Color fill = bubble->Object().GetComponent<Platform::Image>()->GetColor();
    EXPECT_LT(luminance(fill), 0.35f);
    EXPECT_GT(fill.a, 0.8f);
    EXPECT_GT(luminance(toast->_txtMain->GetColor()) - luminance(fill), 0.5f);
    auto [low, high] = bounds(bubble->Object());
    for (int r = 0; r < popup.scroller->RowCount(); ++r) {
        Platform::SceneObject* view = popup.scroller->ViewForRow(r);
        if (!view) continue;
        for (auto& cell : view->GetComponent<Game::CollectionCellView>()->rowCellViews) {
            if (!cell->collectionSCData) continue;
            auto [a, b] = bounds(cell->imgIcon->GetObject());
            SCOPED_TRACE(cell->dtIndex);
            EXPECT_FALSE(a.x < high.x && low.x < b.x && a.y < high.y && low.y < b.y);
        }
    }
}

TEST_F(CollectionTest, SavingToTheGalleryShowsDownloadedOrTheError) {
    std::string a = AddPicture("a");
    PopupCollection& popup = OpenCollection();
    popup.OnSave(0);
    game.Step();
    EXPECT_EQ(Toast(), "Downloaded");
    EXPECT_TRUE(fs::exists(game.DataDir() + "/gallery/a.png"));
    EXPECT_EQ(Events("download"), 1);
    // A gallery that cannot be written: the error message, nothing else changes.
    std::ofstream(game.DataDir() + "/blocked") << "x";
    Platform::Gallery::Install(
        std::make_unique<Platform::FolderGallery>(game.DataDir() + "/blocked/Cake Day"));
    game.RunFor(2.0);
    EXPECT_EQ(Toast(), "");  // the first message has gone
    popup.OnSave(0);
    game.Step();
    EXPECT_EQ(Toast(), "Error when download");
    EXPECT_EQ(Game::DataMain::ScreenshotList(), (std::vector<std::string>{a}));
    game.RunFor(2.0);
    EXPECT_EQ(Toast(), "");
}

// Past the rating point a save asks for an interstitial too: the "Downloaded" message that comes
// back meanwhile waits for the ad to close instead of playing out unseen under it.
TEST_F(CollectionTest, TheDownloadedMessageWaitsForTheInterstitialOfTheSameTap) {
    Game::AdsManagers::InstallStartupHook();
    Game::GameStatic::SetShowRate(true);
    AddPicture("a");
    PopupCollection& popup = OpenCollection();
    Game::AdsManager::Instance()->Init();
    game.RunFor(3);
    ASSERT_EQ(Rows(popup).front(), "ad");
    popup.OnSave(2);  // the picture after the ad row's two cells
    game.Step(2);
    ASSERT_TRUE(Platform::LocalAdScreen::FullScreenShowing());
    auto* toast = Game::UINotificationText::Current();
    ASSERT_NE(toast, nullptr);
    game.RunFor(1);
    EXPECT_TRUE(toast->Waiting());
    EXPECT_FLOAT_EQ(toast->GetComponent<Platform::CanvasGroup>()->Alpha(), 0);
    ASSERT_TRUE(Platform::LocalAdScreen::CloseFullScreen());
    game.RunFor(0.6);  // the manager counts the ad as showing until a moment after its close
    EXPECT_FALSE(toast->Waiting());
    game.RunFor(0.5);
    EXPECT_EQ(Toast(), "Downloaded");
    EXPECT_GT(toast->GetComponent<Platform::CanvasGroup>()->Alpha(), 0.9f);
}

TEST_F(CollectionTest, TheFinishedCakeOpensTheSharePopupWithCloseAndNotLib) {
    std::string a = AddPicture("a");
    game.LoadScene(Game::kHomeSceneIndex);
    game.Step();
    ASSERT_TRUE(Game::SharePopupReference::Get());
    Game::SharePopupReference::Get()(a);
    game.Step(3);
    Game::PopupShare* share = TopShare();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->txtCounter->String(), "Share");
    EXPECT_TRUE(share->close->ActiveSelf());
    EXPECT_FALSE(share->lib->ActiveSelf());
    EXPECT_EQ(share->imgMain->Sprite()->pixelWidth, 1080);
    game.RunFor(0.5);
    share->Share();
    auto events = Platform::LocalAnalytics::ReadEvents();
    EXPECT_EQ(events.back().at("params")[0].at("value"), "ingame");
}

}  // namespace
}  // namespace Testing

#include "tests/support/Pictures.h"

namespace Testing {
namespace {

// The collection as a player sees it: pictures in their cards, the buttons under them, the
// share popup over it; kept as pictures to be looked at (CAKEDAY_TEST_PICTURES).
TEST_F(CollectionTest, PicturesOfTheCollectionAndTheSharePopup) {
    auto display = OpenOffscreenDisplay();
    if (!display) GTEST_SKIP() << "no offscreen display";
    for (const char* n : {"a", "b", "c"}) AddPicture(n);
    PopupCollection& popup = OpenCollection();
    Platform::PixelImage frame;
    ASSERT_TRUE(display->RenderScreenToPixels(frame));
    KeepPicture(*display, "collection.png");
    // The first card's picture (a light grey 200) sits in the upper left of the list.
    Rgba p = PixelAt(frame, 155, 700);
    EXPECT_NEAR(p.r, 200, 12);
    popup.OnShare(0);
    game.RunFor(0.6);
    ASSERT_TRUE(display->RenderScreenToPixels(frame));
    KeepPicture(*display, "collection_share.png");
    popup.OnSave(0);
    game.Step(12);
    KeepPicture(*display, "collection_saved.png");
}

// The real ad managers on the local networks: the ad row shows the native test ad (picture,
// headline, call to action) and goes back to its loading line under the share popup.
TEST_F(CollectionTest, TheAdRowShowsTheNativeAdAndHidesItUnderAPopup) {
    auto display = OpenOffscreenDisplay();
    Game::AdsManagers::InstallStartupHook();
    for (const char* n : {"a", "b", "c"}) AddPicture(n);
    PopupCollection& popup = OpenCollection();
    ASSERT_EQ(Rows(popup).front(), "ad");
    auto* holder = popup.scroller->ViewForRow(0)->GetComponentInChildren<Game::NativeAdHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->gAD->ActiveSelf());  // the SDK is not up yet
    Game::AdsManager::Instance()->Init();
    game.RunFor(2);
    ASSERT_TRUE(holder->NativeAd());
    EXPECT_TRUE(holder->gAD->ActiveSelf());
    EXPECT_FALSE(holder->gLoading->ActiveSelf());
    if (display) {
        KeepPicture(*display, "collection_native_ad.png");
        Platform::PixelImage frame;
        ASSERT_TRUE(display->RenderScreenToPixels(frame));
        // The ad's picture (sky blue at its top) sits in the card's left half.
        Rgba p = PixelAt(frame, 163, 740);
        EXPECT_GT(p.b - p.r, 40);
    }
    popup.OnShare(1);
    game.RunFor(0.6);
    EXPECT_TRUE(holder->Blocked());
    EXPECT_FALSE(holder->gAD->ActiveSelf());
    if (auto* share = TopShare()) share->Close();
    game.RunFor(1);
    EXPECT_FALSE(holder->Blocked());
    EXPECT_TRUE(holder->gAD->ActiveSelf());
}

}  // namespace
}  // namespace Testing

#include "framework/Messenger.h"
#include "platform/engine/ui/Button.h"
#include "scene/EIngameState.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "tools/IngameToolsUI.h"

namespace Testing {
namespace {

// On the real decoration scene: the share button belongs to the finished cake, opens the share
// popup for the picture just taken (close shown, no way back to a collection), and its home
// button goes home behind the cover, where the collection lists the picture.
TEST_F(CollectionTest, TheFinishedCakesShareButtonOpensThePictureAndHomeLeadsToTheCollection) {
    Game::RegisterIngameScene(Game::BuildIngameToolsUI);
    std::string picture = AddPicture("finished");
    game.LoadScene(Game::kIngameSceneIndex);
    game.RunFor(1.2);
    Game::GameManager* gm = Game::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    Platform::SceneObject* share = game.Engine().GetWorld().Find("Share");
    EXPECT_EQ(share, nullptr);  // hidden before the finish
    Messenger::Broadcast(GameEvent::ChangeGameState, Game::EIngameState::Finish);
    gm->SetCurrentGameState(Game::EIngameState::Finish);
    game.Step();
    share = game.Find("Share");
    ASSERT_NE(share, nullptr);
    share->GetComponent<Platform::Button>()->onClick.Raise();  // no picture yet: nothing opens
    game.Step();
    EXPECT_EQ(TopShare(), nullptr);
    gm->SetLastCakePath(picture);
    share->GetComponent<Platform::Button>()->onClick.Raise();
    game.RunFor(0.6);
    Game::PopupShare* popup = TopShare();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtCounter->String(), "Share");
    EXPECT_TRUE(popup->close->ActiveSelf());
    EXPECT_FALSE(popup->lib->ActiveSelf());
    popup->Home();
    game.RunFor(1.0);
    ASSERT_NE(game.Find("HomeManager"), nullptr);
    game.Find("HomeManager")->GetComponent<Game::HomeManager>()->OpenGallary();
    game.RunFor(1.5);
    auto* collection = game.Engine().GetWorld().FindObjectOfType<PopupCollection>();
    ASSERT_NE(collection, nullptr);
    ASSERT_TRUE(collection->Loaded());
    ASSERT_EQ(collection->_data.size(), 1u);
    EXPECT_EQ(collection->_data[0]->Path(), picture);
}

}  // namespace
}  // namespace Testing
