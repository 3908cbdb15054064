// Putting a photo on the cake in the real decoration scene: the photo tab and its button, the
// picker's answer (a picture, a cancel, a refused permission, a file that is not a picture),
// the scaling to the photo width, and the folder picker's own screen as a player uses it.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/ImagePicker.h"
#include "platform/Share.h"
#include "platform/engine/Files.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/ui/PanRotateScaleGesture.h"
#include "platform/local/FolderImagePicker.h"
#include "platform/local/ImagePickerOverlay.h"
#include "platform/local/LocalImagePicker.h"
#include "platform/local/LocalShare.h"
#include "platform/sdl/PngCodec.h"
#include "scene/CakeIG.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Pictures.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/photo/ImageUtils.h"
#include "tools/photo/UploadPanelBuilder.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Game::EIngameState;
using Game::ImageUtils;
using Platform::PixelImage;

// TapTab takes this index. Pressing the tab is expected to bring the scene to
// EIngameState::Upload, so a change in the tab order has to be followed here.
constexpr int kPhotoTab = 7;

// A w×h PNG, top half red and bottom half blue (so the photo's way up can be checked).
std::string WritePng(const std::string& path, int w, int h) {
    // The namespace has to be spelled out: in here a plain WritePng finds the three-argument
    // helper being defined, which hides the one in Testing that takes a painted picture.
    return Testing::WritePng(path, Testing::PaintedPicture(w, h, [h](int, int y) {
                                 // Row 0 is the top. With h = 3 the half is 1, so row 0 is red and
                                 // rows 1 and 2 are blue. With h = 1 the half is 0 and no row
                                 // would be red, hence the extra test that makes a one-row picture
                                 // red.
                                 bool top = y < h / 2 || h == 1;
                                 return Testing::Rgba{top ? 255 : 0, 0, top ? 0 : 255, 255};
                             }));
}

const std::uint8_t* PixelOf(const PixelImage& img, int x, int y) {
    // Four bytes a pixel, rows one after another from the top. In a picture 512 wide, pixel (256,
    // 383) starts at (383 * 512 + 256) * 4 = 785408. The cast makes the product size_t rather than
    // int. Nothing checks x and y against the size, and the pointer is good only while the image's
    // bytes live.
    return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
}

class PhotoImportTest : public ToolsFixture {
protected:
    // The scene is not loaded here: each test calls LoadIngame itself, so it can first change what
    // the scene will meet, as the test without a picker does.
    void SetUp() override {
        ToolsFixture::SetUp();
        DoneAllTabSteps();
    }
    Platform::LocalImagePicker& Picker() { return TestGame::ImagePicker(); }
    // Looked up again at each call, so it follows the scene through a reload. The result is
    // dereferenced unchecked, so a scene holding a CakeIG must be loaded first.
    Game::CakeIG& Cake() { return *FindComponent<Game::CakeIG>(); }
    // A null sprite is how the tests read "no photo on the cake".
    Platform::SpritePtr Photo() { return Cake().spriteRenderer->Sprite(); }
    // Null stands for either a panel that is not in the scene or a panel without the button, so a
    // test can use it to ask whether the panel is up.
    Platform::SceneObject* UploadButton() {
        Platform::SceneObject* panel = game.Find(Game::kUploadPanelName);
        if (!panel) return nullptr;
        Platform::Node* button = panel->GetNode().Find(Game::kUploadButtonName);
        return button ? &button->Object() : nullptr;
    }
    // Opens the photo tab and presses its button; the picker's answer and the decode arrive at
    // the end of the frames stepped.
    void PressUpload() {
        // The tab is tapped at every call, so a test may call this again for a second pick. A
        // failed ASSERT in here returns only from this helper; the calling test runs on.
        TapTab(kPhotoTab);
        Platform::SceneObject* button = UploadButton();
        ASSERT_NE(button, nullptr);
        TapObject(*button);
        game.Step(3);
    }
    std::string Dir() const { return game.DataDir(); }
};

TEST_F(PhotoImportTest, PhotoTabShowsTheUploadButtonAndTurnsThePhotoGestureOn) {
    LoadIngame();
    EXPECT_EQ(UploadButton(), nullptr) << "the panel is down outside its state";
    TapTab(kPhotoTab);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Upload);
    ASSERT_NE(UploadButton(), nullptr);
    EXPECT_TRUE(Cake().photoGesture->Enabled());
    // Moving to another tab has to undo both effects, or the photo would go on taking drags while
    // the player uses a different tool.
    TapTab(0);
    EXPECT_EQ(UploadButton(), nullptr);
    EXPECT_FALSE(Cake().photoGesture->Enabled());
}

// The size of the picked file, then the size the photo must have on the cake.
struct SizeCase {
    int width, height;
    int photoWidth, photoHeight;
};
// GoogleTest finds this overload through the argument's type and uses it to print the parameter,
// so a failing case reads "1000x3000 -> 512x1536" and not as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " -> " << c.photoWidth << "x" << c.photoHeight;
}

// The fixture already derives from a GoogleTest test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class PhotoSizeTest : public PhotoImportTest, public ::testing::WithParamInterface<SizeCase> {};

// The picked picture lands on the cake at the photo width, its proportions kept, the right way
// up, pivot at its centre and 100 pixels to a unit; the photo's place is reset.
TEST_P(PhotoSizeTest, PickedPictureIsScaledToThePhotoWidth) {
    const SizeCase& c = GetParam();
    LoadIngame();
    Picker().SetAnswer(WritePng(Dir() + "/photos/picked.png", c.width, c.height));
    // The photo's node is pushed off its place first. Otherwise the check for a zero position
    // below would pass even if the import never reset it.
    Cake().spriteRenderer->GetNode().SetLocalPosition({1, 2, 0});
    LogRecorder log;
    // Recording has to start before the press, because the permission result is logged during the
    // frames stepped there.
    log.Record();
    PressUpload();

    // An ASSERT, since the next lines index the first pick.
    ASSERT_EQ(Picker().Picks().size(), 1u);
    EXPECT_EQ(Picker().Picks()[0].mimeType, "image/*");
    EXPECT_EQ(Picker().Picks()[0].title, "");
    EXPECT_TRUE(log.Contains("Permission result: Granted"));
    Platform::SpritePtr photo = Photo();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->pixelWidth, c.photoWidth);
    EXPECT_EQ(photo->pixelHeight, c.photoHeight);
    EXPECT_FLOAT_EQ(photo->pixelsPerUnit, 100);
    EXPECT_EQ(photo->pivot, (Platform::Vector2{0.5f, 0.5f}));
    ASSERT_TRUE(photo->texture.pixels);
    const PixelImage& px = *photo->texture.pixels;
    // The middle pixel of row 0, red channel. A photo turned upside down would give 0 here and 255
    // in the check of the last row's red, were there one.
    EXPECT_EQ(PixelOf(px, c.photoWidth / 2, 0)[0], 255) << "the top stays red";
    // A one-row picture is painted wholly red, so it has no blue bottom to look for.
    if (c.height > 1) {
        EXPECT_EQ(PixelOf(px, c.photoWidth / 2, c.photoHeight - 1)[2], 255) << "the bottom blue";
    }
    EXPECT_EQ(Cake().spriteRenderer->GetNode().LocalPosition(), (Platform::Vector3{0, 0, 0}));
    Platform::BoxCollider2D* box = Cake().photoGesture->HitBox();
    ASSERT_NE(box, nullptr);
    // The touch box must follow the new sprite's size; a box left at an earlier size would make
    // parts of the photo deaf to the finger.
    EXPECT_EQ(box->Size(), photo->WorldSize()) << "the whole picture takes the finger";
    EXPECT_EQ(box->Offset(), (Platform::Vector2{0, 0}));
}

// The width always becomes 512 and the height follows: 3000 * 512 / 4000 = 384, 3000 * 512 / 1000
// = 1536, 50 * 512 / 100 = 256. The last two cases show that pictures smaller than the photo width
// are enlarged, not left as they are.
INSTANTIATE_TEST_SUITE_P(Sizes, PhotoSizeTest,
                         ::testing::Values(SizeCase{4000, 3000, 512, 384},
                                           SizeCase{1000, 3000, 512, 1536},
                                           SizeCase{100, 50, 512, 256}, SizeCase{1, 1, 512, 512}));

// A tall photo is moved by a finger near its lower edge, well away from its middle.
TEST_F(PhotoImportTest, AFingerNearTheEdgeOfATallPhotoMovesIt) {
    LoadIngame();
    Picker().SetAnswer(WritePng(Dir() + "/photos/tall.png", 540, 960));
    PressUpload();
    ASSERT_NE(Photo(), nullptr);
    Platform::Node& photo = Cake().spriteRenderer->GetNode();
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The pivot is the centre, so local y = -0.45 of the height lies just inside the lower edge.
    // Here 960 * 512 / 540 gives about 910 pixels, or 9.1 units, and the finger lands some 4.1
    // units below the middle.
    Platform::Vector3 edge = photo.TransformPoint({0, -0.45f * Photo()->WorldSize().y, 0});
    Platform::Vector3 from = camera->WorldToScreenPoint(edge);
    Platform::Vector3 before = photo.Position();
    game.Drag({from.x, from.y}, {from.x + 60, from.y}, 6);
    game.Step();
    // The margin of 0.1 asks for a real move, not a rounding difference.
    EXPECT_GT(photo.Position().x, before.x + 0.1f);
}

// A cancelled pick, a refused permission and files that cannot be loaded leave the cake as it
// was; only the unloadable file is reported.
TEST_F(PhotoImportTest, NothingReachesTheCakeWithoutALoadablePicture) {
    LoadIngame();
    // Both bad entries carry a .png name, so the name alone cannot be what turns them away.
    std::ofstream(Dir() + "/fake.png") << "not a picture";
    fs::create_directories(Dir() + "/folder.png");
    // The refused case is given this loadable file, so only the permission can keep it off the
    // cake.
    std::string good = WritePng(Dir() + "/good.png", 64, 64);
    // An empty answer stands for a cancelled pick; reported says whether the failed load must be
    // logged.
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        Platform::EPermission permission;
        bool reported;
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, Platform::EPermission::Granted, false},
        {"permission denied", good, Platform::EPermission::Denied, false},
        {"not a picture", Dir() + "/fake.png", Platform::EPermission::Granted, true},
        {"a folder", Dir() + "/folder.png", Platform::EPermission::Granted, true},
        {"missing", Dir() + "/gone.png", Platform::EPermission::Granted, true},
    };
    int spawned = 0;
    // The callback is kept in a variable so that the same object can be passed to RemoveListener.
    // It captures spawned by reference, so it has to be removed before the test returns; the
    // checks in the loop are EXPECTs, which let the run reach that line.
    Callback<Platform::SpritePtr> onSpawn =
        Callback<Platform::SpritePtr>::FromFunction([&](Platform::SpritePtr) { ++spawned; });
    Messenger::AddListener(GameEvent::SpawnImage, onSpawn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picker().SetAnswer(c.answer);
        Picker().SetPermission(c.permission);
        // A new recorder for each case, so a message from an earlier case cannot satisfy this one.
        LogRecorder log;
        log.Record();
        PressUpload();
        EXPECT_EQ(spawned, 0);
        EXPECT_EQ(Photo(), nullptr);
        // The path is part of the message looked for, so the refused case also proves that the
        // good file was never tried and failed. A cancelled pick has no path, and "?" merely fills
        // its place in a text that must not appear.
        EXPECT_EQ(log.Contains("Couldn't load texture from " + c.answer.value_or("?")), c.reported);
        if (c.permission == Platform::EPermission::Denied) {
            EXPECT_TRUE(log.Contains("Permission result: Denied"));
        }
    }
    Messenger::RemoveListener(GameEvent::SpawnImage, onSpawn);
}

TEST_F(PhotoImportTest, WithoutAPickerInstalledThePickEndsWithNothing) {
    // A missing picker is answered like a refused permission: Denied is logged, HavePermission is
    // false and the cake keeps no sprite.
    Platform::ImagePicker::Install(nullptr);
    LoadIngame();
    LogRecorder log;
    log.Record();
    PressUpload();
    EXPECT_TRUE(log.Contains("no image picker is installed"));
    EXPECT_TRUE(log.Contains("Permission result: Denied"));
    EXPECT_EQ(Photo(), nullptr);
    EXPECT_FALSE(ImageUtils::Instance()->HavePermission());
}

TEST_F(PhotoImportTest, ANewPhotoReplacesTheOldOne) {
    LoadIngame();
    Picker().SetAnswer(WritePng(Dir() + "/a.png", 200, 100));
    PressUpload();
    Platform::SpritePtr first = Photo();
    ASSERT_NE(first, nullptr);
    Picker().SetAnswer(WritePng(Dir() + "/b.png", 100, 200));
    PressUpload();
    ASSERT_NE(Photo(), nullptr);
    EXPECT_NE(Photo(), first);
    // The height tells the two pictures apart: 200x100 becomes 512x256, while 100x200 becomes
    // 512x1024.
    EXPECT_EQ(Photo()->pixelHeight, 1024);
}

TEST_F(PhotoImportTest, APhotoStillLoadingWhenTheSceneIsLeftIsDropped) {
    LoadIngame();
    ImageUtils* utils = ImageUtils::Instance();
    ASSERT_NE(utils, nullptr);
    // Called directly and not through the button, because PressUpload steps three frames and the
    // photo would arrive before the scene is left.
    utils->CreateSpriteRender(WritePng(Dir() + "/late.png", 64, 64));
    LoadIngame();  // the decode's answer comes at the end of the next frame, in another visit
    game.Step(2);
    EXPECT_EQ(Photo(), nullptr);
}

// The scaling samples each target pixel at its lower-left corner: along a row of a red|blue
// pair, the first two pixels are red, the third half way, the last blue.
TEST(ScaleTexture, SamplesAtTheLowerLeftCornerWithClampedEdges) {
    // For four target pixels over two texels, pixel x samples at x / 4 * 2 - 0.5, which is -0.5,
    // 0, 0.5 and 1. The first is clamped to texel 0, giving red, red, half and half, blue. The
    // tolerance of 1 covers the rounding of 127.5.
    PixelImage pair;
    pair.width = 2;
    pair.height = 1;
    pair.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    auto row = ImageUtils::ScaleTexture(pair, 4, 1);
    ASSERT_TRUE(row);
    const int reds[] = {255, 255, 128, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_NEAR(PixelOf(*row, x, 0)[0], reds[x], 1) << "pixel " << x;
        EXPECT_NEAR(PixelOf(*row, x, 0)[2], 255 - reds[x], 1) << "pixel " << x;
    }
    // Up the picture likewise: rows counted from the bottom, the top row taking the top texel.
    PixelImage column;
    column.width = 1;
    column.height = 2;
    column.rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red above blue
    auto tall = ImageUtils::ScaleTexture(column, 1, 4);
    ASSERT_TRUE(tall);
    // The same samples, counted from the bottom, give red values of 0, 0, 128 and 255; the array
    // lists them from the top, so they stand reversed.
    const int fromTop[] = {255, 128, 0, 0};
    for (int y = 0; y < 4; ++y) EXPECT_NEAR(PixelOf(*tall, 0, y)[0], fromTop[y], 1) << y;

    // With a single texel all neighbours clamp to it, so each target pixel must equal it exactly,
    // alpha included.
    PixelImage dot;
    dot.width = dot.height = 1;
    dot.rgba = {10, 200, 30, 128};
    auto uniform = ImageUtils::ScaleTexture(dot, 7, 5);
    ASSERT_TRUE(uniform);
    for (size_t i = 0; i < uniform->rgba.size(); i += 4)
        EXPECT_EQ(
            std::vector<std::uint8_t>(uniform->rgba.begin() + i, uniform->rgba.begin() + i + 4),
            (std::vector<std::uint8_t>{10, 200, 30, 128}));

    // An empty source or a target side of zero gives null, not an empty picture, so a caller has
    // to test the result.
    EXPECT_EQ(ImageUtils::ScaleTexture(PixelImage{}, 4, 4), nullptr);
    EXPECT_EQ(ImageUtils::ScaleTexture(dot, 0, 4), nullptr);
}

TEST(ScaleTexture, ExtremeProportionsStayWithinTheLargestSide) {
    // Plain proportion would give 8192 * 512 = 4194304 rows for the second case, which is cut to
    // the largest side. The third gives 512 / 8192, less than one row, and is held at 1 because
    // ScaleTexture returns null for a side of zero.
    EXPECT_EQ(ImageUtils::TargetHeight(512, 4000, 3000), 384);
    EXPECT_EQ(ImageUtils::TargetHeight(512, 1, 8192), ImageUtils::kMaxScaledSide);
    EXPECT_EQ(ImageUtils::TargetHeight(512, 8192, 1), 1);
}

TEST_F(PhotoImportTest, PermissionAndShareCallsReachTheirServices) {
    LoadIngame();
    ImageUtils* utils = ImageUtils::Instance();
    ASSERT_NE(utils, nullptr);
    Picker().SetPermission(Platform::EPermission::Denied);
    EXPECT_FALSE(utils->HavePermission());
    // SetPermission sets what is held now, SetRequestAnswer what a request will bring. They differ
    // here so that the change to Granted can only come from the request.
    Picker().SetRequestAnswer(Platform::EPermission::Granted);
    LogRecorder log;
    log.Record();
    utils->RequestPermissionAsynchronously(Platform::EPermissionType::Read,
                                           Platform::EMediaType::Image);
    EXPECT_FALSE(log.Contains("Permission result: ")) << "answered later, never in the call";
    // The answer is delivered in this frame, and only then does HavePermission change.
    game.Step();
    EXPECT_TRUE(log.Contains("Permission result: Granted"));
    EXPECT_TRUE(utils->HavePermission());

    std::string picture = WritePng(Dir() + "/share.png", 8, 8);
    utils->Share(picture);
    game.Step();
    // The cast gives null if another backend is installed, so it is checked before the recorded
    // requests are read.
    auto* share = dynamic_cast<Platform::LocalShare*>(&Platform::Share::Backend());
    ASSERT_NE(share, nullptr);
    ASSERT_EQ(share->Requests().size(), 1u);
    EXPECT_EQ(share->Requests()[0].subject, "Subject goes here");
    EXPECT_EQ(share->Requests()[0].text, "Hello world!");
    EXPECT_TRUE(log.Contains("Share result: Shared, selected app: "));
}

TEST_F(PhotoImportTest, OneImporterServesEveryVisit) {
    LoadIngame();
    ImageUtils* first = ImageUtils::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->maxSize.x, Game::kPhotoWidth);
    LoadIngame();
    // The importer outlives the scene: a second visit must find the same object and must not add
    // another to the world.
    EXPECT_EQ(ImageUtils::Instance(), first);
    EXPECT_EQ(game.Engine().GetWorld().FindObjectsOfType<ImageUtils>().size(), 1u);
}

// The desktop's picker: the gallery folder's pictures on the picker's screen, chosen by a tap.
class FolderPickerTest : public PhotoImportTest {
protected:
    void SetUp() override {
        PhotoImportTest::SetUp();
        folder = Dir() + "/Pictures/Cake Day";
        fs::create_directories(folder);
        // Installed after the base set-up, so that picks now open the folder picker's screen and
        // no longer take an answer from SetAnswer.
        Platform::ImagePicker::Install(std::make_unique<Platform::FolderImagePicker>(folder));
    }
    // Null while no picker is up; the tests use that to see that a pick has ended.
    Platform::ImagePickerOverlay* Overlay() { return Platform::ImagePickerOverlay::Current(); }
    std::string folder;
};

TEST_F(FolderPickerTest, ListsOnlyPlainPicturesNewestFirst) {
    std::string older = WritePng(folder + "/older.png", 8, 8);
    std::string newer = WritePng(folder + "/newer.png", 8, 8);
    // The two files are written moments apart and could share a timestamp, so the older one is set
    // back two hours to make the order certain.
    fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(2));
    // From here each entry is one kind the list must leave out: text under a picture's name, a dot
    // file, a real picture that is hidden, a link to a good picture, a folder and a pipe.
    std::ofstream(folder + "/notes.png") << "text";
    std::ofstream(folder + "/.saving-1") << "half a copy";
    WritePng(folder + "/.hidden.png", 8, 8);
    fs::create_symlink(newer, folder + "/link.png");
    fs::create_directories(folder + "/sub.png");
    ::mkfifo((folder + "/pipe.png").c_str(), 0600);
    // Opening a pipe for reading waits until someone writes to it, so a lister that opened entries
    // before asking their type would hang here.
    Platform::FolderImagePicker picker(folder);
    EXPECT_EQ(picker.ListPictures(), (std::vector<std::string>{newer, older}));
    EXPECT_TRUE(Platform::FolderImagePicker(Dir() + "/nowhere").ListPictures().empty());
    EXPECT_TRUE(Platform::FolderImagePicker("").ListPictures().empty());
}

TEST_F(FolderPickerTest, TappingAThumbnailPutsThatPictureOnTheCake) {
    WritePng(folder + "/first.png", 300, 150);
    LoadIngame();
    PressUpload();
    Platform::ImagePickerOverlay* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->Pictures().size(), 1u);
    ASSERT_NE(overlay->Thumbnail(0), nullptr);
    // Thumbnails are held to a size of their own, and showing one must not yet put a photo on the
    // cake.
    EXPECT_LE(overlay->Thumbnail(0)->pixelWidth, Platform::ImagePickerOverlay::kThumbnailPixels);
    EXPECT_EQ(Photo(), nullptr);

    Platform::SceneObject* row = overlay->List()->ViewForRow(0);
    ASSERT_NE(row, nullptr);
    // Rows are made of cells; with one picture in the folder, the first cell of the first row is
    // that picture.
    TapObject(row->GetNode().Find("Cell0")->Object());
    game.Step(3);
    EXPECT_EQ(Overlay(), nullptr);
    ASSERT_NE(Photo(), nullptr);
    // 300x150 is scaled like any other pick: 150 * 512 / 300 = 256.
    EXPECT_EQ(Photo()->pixelWidth, 512);
    EXPECT_EQ(Photo()->pixelHeight, 256);
}

// Cancel, the back key and leaving the scene all end the pick without a photo; a folder without
// pictures still opens (with nothing but cancel), and a second pick while one is up is refused.
TEST_F(FolderPickerTest, EveryWayOutOfThePickerLeavesTheCakeAlone) {
    LoadIngame();
    PressUpload();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->Pictures().empty());
    EXPECT_NE(Overlay()->GetNode().Find("Card/List/Empty"), nullptr);
    // Counts only the two picks made directly below; those made with the button answer to the
    // game.
    int answers = 0;
    Platform::ImagePicker::PickImage("", "image/*", [&](const std::optional<std::string>& path) {
        EXPECT_FALSE(path);
        ++answers;
    });
    game.Step();
    EXPECT_EQ(answers, 1) << "the second pick is answered with none at once";
    // The first pick's screen must have survived the refused second one, so its cancel button is
    // still there to tap.
    TapObject(*Overlay()->CancelButton());
    game.Step(2);
    EXPECT_EQ(Overlay(), nullptr);

    // With a picture in the folder, the back key is tried on a picker that does have something to
    // choose.
    WritePng(folder + "/one.png", 20, 20);
    PressUpload();
    ASSERT_NE(Overlay(), nullptr);
    Platform::InputSystem::BackKey();
    game.Step(2);
    EXPECT_EQ(Overlay(), nullptr);

    // Asked for directly, so that the test's own callback can show that a pick cut short by a
    // scene change is still answered.
    Platform::ImagePicker::PickImage("", "image/*", [&](const std::optional<std::string>& path) {
        EXPECT_FALSE(path);
        ++answers;
    });
    game.Step();
    ASSERT_NE(Overlay(), nullptr);
    LoadIngame();  // the scene goes, and the picker with it
    EXPECT_EQ(Overlay(), nullptr);
    // One answer for the refused pick and one for the pick ended by leaving the scene, so neither
    // was answered twice.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Photo(), nullptr);
}

}  // namespace
}  // namespace Testing
