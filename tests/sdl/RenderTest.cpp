// Rendered pictures on the offscreen display, checked by sampling pixels: world sprites ordered
// by sorting layer and order and culled by layer, image fills, masks and fade groups.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/screen/DrawList.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/ScreenFixture.h"

namespace ScreenTests {
namespace {

const Color kBackground = Color::FromHex(0x202020);
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class RenderTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        OpenDisplay(200, 200);
        // 2 world units across the 200-pixel view: 100 pixels per unit.
        AddCamera(1, kBackground);
    }
    SpriteRenderer& AddSquare(const char* name, Color c, Vector3 position, int layer, int order) {
        SceneObject& o = SceneObject::Create(name);
        o.GetNode().SetLocalPosition(position);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(SolidSprite(c));
        r.SetSortingLayer(layer);
        r.SetSortingOrder(order);
        return r;
    }
};

TEST_F(RenderTest, SpritesDrawBySortingLayerThenOrder) {
    struct Case {
        const char* what;
        int layers[3], orders[3];  // red, green, blue
        Color top;
    } cases[] = {
        {"higher order on top", {0, 0, 0}, {1, 3, 2}, kGreen},
        {"layer beats order", {1, 0, 0}, {0, 9, 8}, kRed},
        {"equal: the later one on top", {0, 0, 0}, {5, 5, 5}, kBlue},
        {"named layers",
         {SortingLayers::ValueOf("Background"), 0, SortingLayers::ValueOf("Effects")},
         {100, 100, -100},
         kBlue},
    };
    for (const Case& c : cases) {
        SpriteRenderer& r = AddSquare("R", kRed, {0, 0, 0}, c.layers[0], c.orders[0]);
        SpriteRenderer& g = AddSquare("G", kGreen, {0, 0, 0}, c.layers[1], c.orders[1]);
        SpriteRenderer& b = AddSquare("B", kBlue, {0, 0, 0}, c.layers[2], c.orders[2]);
        PixelImage img = Render();
        EXPECT_TRUE(Near(PixelAt(img, 100, 100), c.top))
            << c.what << ": " << PixelAt(img, 100, 100);
        // Outside the 1-unit squares the camera's background shows.
        EXPECT_TRUE(Near(PixelAt(img, 10, 10), kBackground)) << c.what;
        for (SpriteRenderer* s : {&r, &g, &b}) SceneObject::Destroy(&s->GetObject());
        game.Step();
    }
}

TEST_F(RenderTest, ClearsWriteExactlyTheirColourOverTheWholeViewOrTheirPart) {
    // A clear of the whole view and one of a part of it take different paths on the GPU; both
    // write the colour's bytes as they are (no blending, alpha included).
    const Color whole{0.2f, 0.4f, 0.6f, 1.0f}, part{0.8f, 0.1f, 0.3f, 0.5f};
    auto bytes = [](Color c) {
        auto b = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
        return Rgba{b(c.r), b(c.g), b(c.b), b(c.a)};
    };
    DrawList list;
    list.Clear({200, 200});
    list.AddClear(whole, {0, 0, 200, 200});
    list.AddClear(part, {50, 100, 100, 50});  // x 50-150, y 100-150 from the bottom
    PixelImage img;
    ASSERT_TRUE(display->Renderer().RenderToPixels(list, img));
    for (auto [x, y, inside] : {std::tuple{0, 0, false},
                                {199, 199, false},
                                {49, 120, false},
                                {150, 120, false},
                                {100, 99, false},
                                {100, 150, false},
                                {50, 100, true},
                                {149, 149, true},
                                {100, 125, true}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        Rgba p = PixelAt(img, x, y), want = bytes(inside ? part : whole);
        EXPECT_EQ(p.r, want.r);
        EXPECT_EQ(p.g, want.g);
        EXPECT_EQ(p.b, want.b);
        EXPECT_EQ(p.a, want.a);
    }
}

TEST_F(RenderTest, SpritesFollowTheirTransformAndTheCullingMask) {
    // Left half red, right half green; the green one turned 45° and the blue one on layer 5.
    AddSquare("R", kRed, {-0.5f, 0, 0}, 0, 0);
    SpriteRenderer& g = AddSquare("G", kGreen, {0.5f, 0, 0}, 0, 0);
    g.GetNode().SetLocalEulerAngles({0, 0, 45});
    SpriteRenderer& b = AddSquare("B", kBlue, {0, 0.6f, 0}, 0, 10);
    b.GetObject().SetLayer(5);
    Camera::Main()->SetCullingMask(~(1u << 5));
    PixelImage img = Render();
    EXPECT_TRUE(Near(PixelAt(img, 50, 100), kRed)) << PixelAt(img, 50, 100);
    EXPECT_TRUE(Near(PixelAt(img, 150, 100), kGreen)) << PixelAt(img, 150, 100);
    // A corner of the green square's box that the 45° turn leaves empty.
    EXPECT_TRUE(Near(PixelAt(img, 195, 55), kBackground)) << PixelAt(img, 195, 55);
    // The blue square is culled by layer.
    EXPECT_TRUE(Near(PixelAt(img, 100, 165), kBackground)) << PixelAt(img, 100, 165);
    Camera::Main()->SetCullingMask(0xFFFFFFFFu);
    img = Render();
    EXPECT_TRUE(Near(PixelAt(img, 100, 165), kBlue)) << PixelAt(img, 100, 165);
}

// Picture files share atlas pages; the first page starts small and grows in place when it
// fills, moving the pictures already on it. Six 400-pixel pictures: four fill the small page,
// the fifth grows it while the frame's textures are being gathered.
TEST_F(RenderTest, PicturesStayRightWhenTheFirstAtlasPageGrows) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cakeday-atlas-" + std::to_string(::getpid()));
    Files::SetAssetDir(dir.string());
    const Color colours[] = {kRed, kGreen, kBlue, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    std::vector<SpriteRenderer*> squares;
    for (int i = 0; i < 6; ++i) {
        const Color c = colours[i];
        const std::string name = "atlas-growth-" + std::to_string(i) + ".png";
        Testing::WritePng((dir / name).string(), Testing::PaintedPicture(400, 400, [&](int, int) {
                              return Rgba{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                                          static_cast<int>(c.b * 255), 255};
                          }));
        SceneObject& o = SceneObject::Create(name);
        // 400 pixels at 100 a unit, shown 0.3 units wide, in a row of three over two rows.
        o.GetNode().SetLocalScale({0.075f, 0.075f, 1});
        o.GetNode().SetLocalPosition({-0.6f + 0.6f * (i % 3), i < 3 ? 0.5f : -0.5f, 0});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(name);
        squares.push_back(&r);
    }
    for (int frame = 0; frame < 2; ++frame) {
        PixelImage img = Render();
        for (int i = 0; i < 6; ++i) {
            const int x = 40 + 60 * (i % 3), y = i < 3 ? 150 : 50;
            EXPECT_TRUE(Near(PixelAt(img, x, y), colours[i]))
                << "picture " << i << " in frame " << frame << ": " << PixelAt(img, x, y);
        }
    }
    Files::SetAssetDir("");
    std::filesystem::remove_all(dir);
}

// The canvas is 1080 units wide on a 200-pixel screen: canvas units times 200/1080 are pixels.
class CanvasRenderTest : public RenderTest {
protected:
    Image& AddImage(Node& parent, Vector2 position, Vector2 size, Color c) {
        RectNode& r =
            AddRect("Image", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        auto& img = r.Object().AddComponent<Image>();
        img.SetColor(c);
        return img;
    }
    static int Px(float canvasUnits) { return static_cast<int>(100 + canvasUnits * 200 / 1080.0f); }
};

TEST_F(CanvasRenderTest, FillAmountShowsPartOfTheImage) {
    RectNode& root = AddCanvas();
    // Horizontal from the left, half filled, in the upper half of the screen.
    Image& bar = AddImage(root, {0, 270}, {800, 200}, kRed);
    bar.SetType(EImageType::Filled);
    bar.SetFillMethod(EFillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    // Radial from the top, a quarter clockwise: only the top-right quadrant.
    Image& dial = AddImage(root, {0, -270}, {400, 400}, kGreen);
    dial.SetType(EImageType::Filled);
    dial.SetFillMethod(EFillMethod::Radial360);
    dial.SetFillOrigin(2);
    dial.SetFillAmount(0.25f);
    PixelImage img = Render();
    struct Sample {
        const char* what;
        float x, y;  // canvas units
        Color expected;
    } samples[] = {
        {"bar left part", -200, 270, kRed},
        {"bar right part", 200, 270, kBackground},
        {"dial top-right", 100, -170, kGreen},
        {"dial top-left", -100, -170, kBackground},
        {"dial bottom-right", 100, -370, kBackground},
        {"dial bottom-left", -100, -370, kBackground},
    };
    for (const Sample& s : samples)
        EXPECT_TRUE(Near(PixelAt(img, Px(s.x), Px(s.y)), s.expected))
            << s.what << ": " << PixelAt(img, Px(s.x), Px(s.y));

    bar.SetFillAmount(1);
    dial.SetFillAmount(0.75f);
    img = Render();
    EXPECT_TRUE(Near(PixelAt(img, Px(200), Px(270)), kRed));
    EXPECT_TRUE(Near(PixelAt(img, Px(-100), Px(-370)), kGreen));       // reached clockwise
    EXPECT_TRUE(Near(PixelAt(img, Px(-100), Px(-170)), kBackground));  // the last quarter
}

TEST_F(CanvasRenderTest, MaskClipsItsChildrenAndGroupsFade) {
    RectNode& root = AddCanvas();
    // A 300×300 window showing the middle of a 900×900 blue picture.
    RectNode& window =
        AddRect("Window", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 300});
    window.Object().AddComponent<Mask>();
    AddImage(window, {0, 0}, {900, 900}, kBlue);
    // A white square at half alpha under a fade group, lower down.
    RectNode& group =
        AddRect("Group", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {300, 300});
    group.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(group, {0, 0}, {300, 300}, Color::White());
    PixelImage img = Render();
    EXPECT_TRUE(Near(PixelAt(img, Px(0), Px(200)), kBlue)) << PixelAt(img, Px(0), Px(200));
    EXPECT_TRUE(Near(PixelAt(img, Px(250), Px(200)), kBackground))
        << PixelAt(img, Px(250), Px(200));
    EXPECT_TRUE(Near(PixelAt(img, Px(0), Px(400)), kBackground)) << PixelAt(img, Px(0), Px(400));
    Color half = Color::Lerp(kBackground, Color::White(), 0.5f);
    EXPECT_TRUE(Near(PixelAt(img, Px(0), Px(-300)), half, 8)) << PixelAt(img, Px(0), Px(-300));

    // Canvases draw over the world, and a higher sorting order over a lower one.
    RectNode& top = AddCanvas(5);
    AddImage(top, {0, 200}, {100, 100}, kRed);
    img = Render();
    EXPECT_TRUE(Near(PixelAt(img, Px(0), Px(200)), kRed)) << PixelAt(img, Px(0), Px(200));
}

}  // namespace
}  // namespace ScreenTests
