// The tool bar and the topping panel as they are drawn: the decoration scene rendered offscreen
// with the first topping tab open. With CAKEDAY_TEST_PICTURES set to a folder, the picture is
// also written there to be looked at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ImagePicker.h"
#include "platform/engine/Files.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/local/FolderImagePicker.h"
#include "platform/local/ImagePickerOverlay.h"
#include "platform/sdl/Display.h"
#include "scene/CakeIG.h"
#include "scene/IGTextItem.h"
#include "tests/support/Pictures.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/background/BackgroundCellView.h"
#include "tools/background/BackgroundManager.h"
#include "tools/photo/UploadPanelBuilder.h"
#include "tools/text/Text2Manager.h"

namespace Testing {
namespace {

class ToolsPictureTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        display = OpenOffscreenDisplay();
        if (!display) GTEST_SKIP() << "no offscreen display on this machine";
    }
    void TearDown() override {
        display.reset();
        ToolsFixture::TearDown();
    }
    static float Distance(Platform::Color a, Platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    std::unique_ptr<Platform::Sdl::Display> display;
};

TEST_F(ToolsPictureTest, ToolBarAndToppingPanelAreDrawn) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(1);
    game.Step(30);  // the list's nudge settles

    Platform::PixelImage picture;
    ASSERT_TRUE(display->RenderScreenToPixels(picture));
    ASSERT_EQ(picture.width, 540);
    KeepPicture(*display, "tools.png");

    // Every tab shows an icon over its own colour: somewhere in the icon's box the picture
    // differs clearly from the tab's colour beside the icon.
    for (auto& tab : Tabs().tabItems) {
        Platform::Vector2 centre = ScreenCentre(tab->GetObject());
        Platform::Color tabColour = ColorAt(picture, centre + Platform::Vector2{0, -38});
        float most = 0;
        for (int dx = -20; dx <= 20; dx += 4)
            for (int dy = -20; dy <= 20; dy += 4)
                most = std::max(
                    most,
                    Distance(ColorAt(picture, centre + Platform::Vector2{float(dx), float(dy)}),
                             tabColour));
        EXPECT_GT(most, 0.3f) << tab->GetObject().Name();
    }
    // A listed topping is drawn inside its cell, over the white card.
    Game::ToppingRowCellView* cell = Cell(0, 0);
    ASSERT_NE(cell, nullptr);
    Platform::Vector2 cellCentre = ScreenCentre(cell->GetObject());
    Platform::Color card = ColorAt(picture, cellCentre + Platform::Vector2{0, 34});
    EXPECT_LT(Distance(card, {1, 1, 1, 1}), 0.15f) << "the card is white";
    EXPECT_GT(Distance(ColorAt(picture, cellCentre), {1, 1, 1, 1}), 0.2f) << "a picture is on it";
}

TEST_F(ToolsPictureTest, DrawingPanelShowsItsSliderAtTheMiddle) {
    DoneAllTabSteps();
    LoadIngame();
    Messenger::Broadcast<Game::EIngameState>(GameEvent::ChangeGameState, Game::EIngameState::Draw);
    game.Step(3);

    Platform::PixelImage picture;
    ASSERT_TRUE(display->RenderScreenToPixels(picture));
    KeepPicture(*display, "draw.png");
    Platform::SceneObject* panel = game.Find(Game::kDrawPanelName);
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject& handle = panel->GetNode().Find("Slider/Handle")->Object();
    Platform::SceneObject& track = panel->GetNode().Find("Slider")->Object();
    // The handle sits at the starting value's share of the track.
    Platform::Vector3 corners[4];
    track.GetRectNode()->GetWorldCorners(corners);
    auto* canvas = track.GetComponentInParent<Platform::Canvas>();
    float left = canvas->CanvasToScreen({corners[0].x, 0}).x;
    float right = canvas->CanvasToScreen({corners[2].x, 0}).x;
    auto* slider = track.GetComponent<Platform::Slider>();
    ASSERT_NE(slider, nullptr);
    float share = (0.5f - slider->MinValue()) / (slider->MaxValue() - slider->MinValue());
    EXPECT_NEAR(ScreenCentre(handle).x, left + share * (right - left), 2.0f);
    // The handle is drawn in its own colour, apart from the panel around it.
    Platform::Color handleColour = ColorAt(picture, ScreenCentre(handle));
    Platform::Color panelColour = ColorAt(picture, ScreenCentre(handle) + Platform::Vector2{0, 50});
    EXPECT_GT(Distance(handleColour, panelColour), 0.3f);
}

// The background panel shows the pictures on their cards, and a pick changes what is drawn
// behind the cake.
TEST_F(ToolsPictureTest, BackgroundPanelShowsThePicturesAndAPickRepaintsTheScene) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(6);
    game.Step(30);  // the list's nudge settles
    auto* panel = FindComponent<Game::BackgroundManager>();
    ASSERT_NE(panel, nullptr);
    Platform::PixelImage before;
    ASSERT_TRUE(display->RenderScreenToPixels(before));
    KeepPicture(*display, "backgrounds.png");

    Platform::SceneObject* row = panel->scroller->ViewForRow(0);
    ASSERT_NE(row, nullptr);
    auto& cells = row->GetComponent<Game::BackgroundCellView>()->rowCellViews;
    for (auto& cell : cells) {
        Platform::Vector2 centre = ScreenCentre(cell->GetObject());
        // The card's white rim beside the picture, and a coloured picture inside it.
        Platform::Color rim = ColorAt(before, centre + Platform::Vector2{40, 0});
        EXPECT_LT(Distance(rim, {1, 1, 1, 1}), 0.15f) << cell->GetObject().Name();
        EXPECT_GT(Distance(ColorAt(before, centre), {1, 1, 1, 1}), 0.05f)
            << cell->GetObject().Name() << " shows no picture";
    }

    // The sky above the cake, clear of the bar, the panels and the buttons.
    Platform::Vector2 sky{270, 700};
    TapObject(cells[4]->GetObject());
    game.Step(2);
    Platform::PixelImage after;
    ASSERT_TRUE(display->RenderScreenToPixels(after));
    KeepPicture(*display, "background-picked.png");
    EXPECT_GT(Distance(ColorAt(before, sky), ColorAt(after, sky)), 0.05f)
        << "the picture behind the cake did not change";
}

// The photo tab's button opens the picker over the game with the gallery folder's pictures;
// the chosen one is drawn on the cake.
TEST_F(ToolsPictureTest, PhotoPickerShowsTheFolderAndThePickLandsOnTheCake) {
    namespace fs = std::filesystem;
    std::string folder = game.DataDir() + "/Pictures/Cake Day";
    fs::create_directories(folder);
    for (const char* name : {"bg_03", "bg_05", "bg_08", "bg_10"})
        fs::copy_file(Platform::Files::AssetPath(std::string("art/bg/") + name + ".png"),
                      folder + "/" + name + ".png");
    Platform::ImagePickerLook look;  // the game's card and buttons, as the game installs it
    look.card = "art/ui/panel.png";
    look.button = "art/ui/button.png";
    Platform::ImagePicker::Install(std::make_unique<Platform::FolderImagePicker>(folder, look));
    DoneAllTabSteps();
    LoadIngame();
    TapTab(7);
    Platform::PixelImage panel;
    ASSERT_TRUE(display->RenderScreenToPixels(panel));
    KeepPicture(*display, "upload-panel.png");
    Platform::SceneObject* button = game.Find(Game::kUploadPanelName);
    ASSERT_NE(button, nullptr);
    TapObject(button->GetNode().Find(Game::kUploadButtonName)->Object());
    game.Step(5);

    auto* overlay = Platform::ImagePickerOverlay::Current();
    ASSERT_NE(overlay, nullptr);
    Platform::PixelImage picker;
    ASSERT_TRUE(display->RenderScreenToPixels(picker));
    KeepPicture(*display, "photo-picker.png");
    Platform::SceneObject* row = overlay->List()->ViewForRow(0);
    ASSERT_NE(row, nullptr);
    // Each thumbnail is drawn: its middle differs from the cell's plain backing at its edge.
    for (const char* cell : {"Cell0", "Cell1", "Cell2"}) {
        Platform::SceneObject& object = row->GetNode().Find(cell)->Object();
        Platform::Vector2 centre = ScreenCentre(object);
        EXPECT_GT(
            Distance(ColorAt(picker, centre), ColorAt(picker, centre + Platform::Vector2{0, 68})),
            0.05f)
            << cell;
    }

    TapObject(row->GetNode().Find("Cell1")->Object());
    game.Step(3);
    EXPECT_EQ(Platform::ImagePickerOverlay::Current(), nullptr);
    auto* cake = FindComponent<Game::CakeIG>();
    ASSERT_NE(cake->spriteRenderer->Sprite(), nullptr);
    KeepPicture(*display, "photo-on-cake.png");
}

// A player's cake: ten toppings tapped from the panel, each dragged with one finger to its own
// spot on the cake's top. The picture must show all ten where they were put.
TEST_F(ToolsPictureTest, TenToppingsDraggedOntoTheCakeAreDrawnWhereTheyWerePut) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(1);
    game.Step(30);

    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Two rows of five on the top of the cake (world units).
    std::vector<Platform::Vector3> spots;
    for (int i = 0; i < 10; ++i)
        spots.push_back(
            {-2.4f + 1.2f * static_cast<float>(i % 5), 1.8f + 1.1f * static_cast<float>(i / 5), 0});
    for (int i = 0; i < 10; ++i) {
        TapCell(i / 5, i % 5);
        Platform::Node* item = Manager().ListToppingOnScene().back();
        Platform::Vector3 from = camera->WorldToScreenPoint(item->Position());
        Platform::Vector3 to = camera->WorldToScreenPoint(spots[static_cast<size_t>(i)]);
        input.Drag({from.x, from.y}, {to.x, to.y}, 8);
    }
    TapTab(0);  // close the topping panel so the whole cake shows
    game.Step(10);

    ASSERT_EQ(Manager().ListToppingOnScene().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        Platform::Vector3 at = Manager().ListToppingOnScene()[i]->Position();
        EXPECT_NEAR(at.x, spots[i].x, 0.05f) << "topping " << i;
        EXPECT_NEAR(at.y, spots[i].y, 0.05f) << "topping " << i;
    }
    Platform::PixelImage picture;
    ASSERT_TRUE(display->RenderScreenToPixels(picture));
    KeepPicture(*display, "ten-toppings.png");
    // Each spot shows a topping, not the plain icing at the right of the cake's top.
    Platform::Vector3 icingAt = camera->WorldToScreenPoint({3.2f, 2.4f, 0});
    Platform::Color icing = ColorAt(picture, {icingAt.x, icingAt.y});
    for (size_t i = 0; i < 10; ++i) {
        Platform::Vector3 p = camera->WorldToScreenPoint(spots[i]);
        float most = 0;
        for (int dx = -6; dx <= 6; dx += 3)
            for (int dy = -6; dy <= 6; dy += 3)
                most = std::max(
                    most, Distance(ColorAt(picture, {p.x + float(dx), p.y + float(dy)}), icing));
        EXPECT_GT(most, 0.3f) << "topping " << i << " is not drawn at its spot";
    }
}

// Placing a topping throws out a burst of little stars around it, drawn over the cake, which are
// all gone with the sparkle itself once it has gone back to the pool.
TEST_F(ToolsPictureTest, PlacingAToppingThrowsOutStarsThatAreGoneWithTheSparkle) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(1);
    game.Step(30);
    TapCell(0, 0);
    game.Step(9);  // mid-sparkle

    auto live = [] {
        int n = 0;
        for (auto* p :
             Platform::Engine::Current().GetWorld().FindObjectsOfType<Platform::ParticleSystem>())
            n += p->ParticleCount();
        return n;
    };
    EXPECT_GE(live(), 12);
    Platform::PixelImage picture;
    ASSERT_TRUE(display->RenderScreenToPixels(picture));
    KeepPicture(*display, "placement-sparkle.png");

    game.RunFor(0.5);
    EXPECT_EQ(live(), 0);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// A greeting reads on the light cake whatever its colour: white letters get a rim of the
// game's plum ink, dark letters a cream one, while the item keeps the colour it was given.
TEST_F(ToolsPictureTest, TheGreetingHasARimThatReadsOnTheCake) {
    DoneAllTabSteps();
    LoadIngame();
    TapTab(5);
    auto* texts = FindComponent<Game::Text2Manager>();
    ASSERT_NE(texts, nullptr);
    TapObject(*texts->addLiner);
    game.Step();
    for (int i = Platform::InputField::CharacterCount(texts->inputField->GetText()); i > 0; --i)
        Platform::InputSystem::TextKey(Platform::ETextEventKind::Backspace);
    Platform::InputSystem::TextInput("Happy Birthday Mia");
    Platform::InputSystem::TextKey(Platform::ETextEventKind::Submit);
    game.Step(2);
    struct Case {
        int colourId;
        Platform::Color letters, rim;
        const char* picture;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1}, {0.33f, 0.24f, 0.40f, 1}, "greeting-white.png"},
        {1, {0.13f, 0.13f, 0.15f, 1}, {1.0f, 0.97f, 0.92f, 1}, "greeting-dark.png"},
    };
    for (const Case& c : cases) {
        texts->OnSelectColor(c.colourId);
        game.Step(2);
        Game::IGTextItem& item = *texts->linerText;
        EXPECT_LT(Distance(item.CurrentColor(), c.letters), 0.01f) << c.picture;
        Platform::PixelImage picture;
        ASSERT_TRUE(display->RenderScreenToPixels(picture));
        KeepPicture(*display, c.picture);
        // Over the words' box: letter pixels, and rim pixels beside them.
        Platform::Text& text = *item.txtContent;
        Platform::Rect box = text.Bounds();
        Platform::Node& node = text.GetNode();
        Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        Platform::Vector3 low =
            camera->WorldToScreenPoint(node.TransformPoint(Platform::Vector3{box.x, box.y, 0}));
        Platform::Vector3 high = camera->WorldToScreenPoint(
            node.TransformPoint(Platform::Vector3{box.XMax(), box.YMax(), 0}));
        int letters = 0, rim = 0;
        for (float x = std::max(low.x, 0.0f); x < std::min(high.x, 539.0f); x += 1)
            for (float y = std::max(low.y, 0.0f); y < std::min(high.y, 959.0f); y += 1) {
                Platform::Color at = ColorAt(picture, {x, y});
                letters += Distance(at, c.letters) < 0.12f;
                rim += Distance(at, c.rim) < 0.2f;
            }
        EXPECT_GT(letters, 100) << c.picture;
        EXPECT_GT(rim, letters / 3) << c.picture;
    }
}

}  // namespace
}  // namespace Testing
