// The Gallery development scene.
#include "devtools/scenes/GalleryScene.h"

#include <cmath>
#include <string>

#include "devtools/scenes/DevSceneParts.h"
#include "platform/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/UiRects.h"

namespace CakeDay {

namespace {

using namespace Platform;

// Bends a text's characters along an arc, as a curved greeting would.
class ArcText : public Component {
public:
    // Distance from the arc's centre to the text's y = 0 line, in the text's own units. It is a
    // divisor, so it must not be 0; a smaller value bends more.
    float radius = 6;

protected:
    // Compares layout versions first, so an unchanged text costs one check per frame and the quads
    // are rebuilt only after its layout changes.
    void LateUpdate() override {
        auto* text = GetComponent<Text>();
        if (!text || text->LayoutVersion() == bentVersion) return;
        std::vector<Text::Quad> quads;
        for (const CharacterQuad& c : text->Characters()) {
            // The character's horizontal middle sets one angle for all four corners, so each
            // letter turns rigidly and keeps its shape.
            float mid = (c.corners[0].x + c.corners[3].x) / 2;
            float angle = mid / radius;  // radians along the arc
            Text::Quad q;
            for (int i = 0; i < 4; ++i) {
                // The corner relative to the arc's centre. With radius 5 and mid 2.5 the angle is
                // 0.5, and a point at mid on y = 0 lands near (2.40, -0.61): pulled inwards and
                // lowered.
                float dx = c.corners[i].x - mid, y = c.corners[i].y + radius;
                // Rotate the corner about the arc's centre below the text.
                q[i] = {std::sin(angle) * y + std::cos(angle) * dx,
                        std::cos(angle) * y - std::sin(angle) * dx - radius, 0};
            }
            quads.push_back(q);
        }
        text->SetModifiedVertices(std::move(quads));
        // Read again after the vertices are set, so that if setting them changes the version, the
        // component does not react to its own work.
        bentVersion = text->LayoutVersion();
    }

private:
    // The layout version last bent, or -1 before the first bend.
    int bentVersion = -1;
};

// Position, scale and angle are local to the parent. The renderer is returned so that callers can
// chain settings few sprites need, such as a sorting layer or a flip.
SpriteRenderer& AddSprite(const std::string& name, const std::string& path, Vector3 position,
                          float scale, float angle, int order, Node* parent = nullptr) {
    SceneObject& o = SceneObject::Create(name, parent);
    o.GetNode().SetLocalPosition(position);
    o.GetNode().SetLocalScale({scale, scale, 1});
    o.GetNode().SetLocalEulerAngles({0, 0, angle});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(path);
    r.SetSortingOrder(order);
    return r;
}

// Starts with a white tint and no fill settings; callers adjust the returned image.
Image& AddImage(const std::string& name, Node& parent, Vector2 anchor, Vector2 position,
                Vector2 size, const std::string& sprite) {
    RectNode& r = AddRect(name, parent, anchor, position, size);
    return UiRects::AddImage(r.Object(), sprite, Color::White());
}

// The string, size and colour are set here; alignment is left to the caller, as Caption does
// below.
Text& AddCanvasText(const std::string& name, Node& parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const std::string& s, float fontSize, Color color) {
    RectNode& r = AddRect(name, parent, anchor, position, size);
    auto& t = r.Object().AddComponent<Text>();
    t.SetString(s);
    t.SetFontSize(fontSize);
    t.SetColor(color);
    return t;
}

}  // namespace

void BuildGalleryScene() {
    // World: a camera 20 units tall over a background, a cake and toppings.
    AddMainCamera(10, Color::FromHex(0xFDEFF4));

    // Its order of 0 equals the cake's, so the sorting layer is what separates the two.
    AddSprite("Background", "art/bg/bg_02.png", {0, 0, 0}, 1, 0, 0)
        .SetSortingLayerName("Background");
    AddSprite("Cake", "art/cakes/cake_01.png", {0, -1.5f, 0}, 1, 0, 0);
    const char* toppings[] = {"art/toppings/g0_01.png", "art/toppings/g0_02.png",
                              "art/toppings/g0_03.png", "art/toppings/g0_04.png"};
    // Eight toppings cycle through four pictures, from x -3 to 2.95, at heights alternating
    // between 0.2 and 0.7. Each has its own order, 10 to 17, so overlaps have a defined result.
    for (int i = 0; i < 8; ++i) {
        float x = -3.0f + i * 0.85f;
        AddSprite("Topping " + std::to_string(i), toppings[i % 4], {x, 0.2f + (i % 2) * 0.5f, 0},
                  0.5f, i * 25.0f, 10 + i);
    }
    // Index 0, 1, 2 gives candle_01 to candle_03 at x -1.5, 0 and 1.5, tilted by -8, 0 and 8. The
    // name has a fixed "0" before the digit, so it suits numbers up to 9. Orders 30 to 32 are
    // above the toppings.
    for (int i = 0; i < 3; ++i)
        AddSprite("Candle " + std::to_string(i),
                  "art/candles/candle_0" + std::to_string(i + 1) + ".png",
                  {-1.5f + i * 1.5f, 1.5f, 0}, 0.15f, (i - 1) * 8.0f, 30 + i);
    AddSprite("Number 2", "art/numbers/num_2.png", {-3.2f, 4.2f, 0}, 0.7f, -10, 40);
    // Mirrors the placement and tilt of the 2, and also flips the picture to exercise SetFlipX.
    AddSprite("Number 5", "art/numbers/num_5.png", {3.2f, 4.2f, 0}, 0.7f, 10, 40).SetFlipX(true);
    // Shares its x with the number 2 and sits 1.6 units higher, one order above it.
    AddSprite("Flame", "art/fx/flame.png", {-3.2f, 5.8f, 0}, 1, 0, 41);
    AddSprite("Lighter", "art/props/lighter.png", {5.0f, -6.5f, 0}, 1, 30, 60);

    SceneObject& worldText = SceneObject::Create("World Text");
    worldText.GetNode().SetLocalPosition({0, -7.3f, 0});
    auto& wt = worldText.AddComponent<Text>();
    wt.SetString("Happy Birthday!");
    wt.SetFontSize(1.1f);
    wt.SetColor(Color::FromHex(0xE0457B));
    // Order 50 is above the numbers and the flame but below the lighter at 60.
    wt.SetSortingOrder(50);

    SceneObject& bent = SceneObject::Create("Bent Text");
    bent.GetNode().SetLocalPosition({0, 6.6f, 0});
    auto& bt = bent.AddComponent<Text>();
    bt.SetString("Cake Day Gallery");
    bt.SetFontSize(1.0f);
    bt.SetColor(Color::FromHex(0x6A4C93));
    bt.SetSortingOrder(50);
    // Replaces the default radius of 6 before the first bend, giving a tighter curve.
    bent.AddComponent<ArcText>().radius = 5;

    // Interface: a canvas with a scaler, a top bar, fills, a mask and a fade group.
    RectNode& root = AddScaledCanvas();

    // Anchor (0.5, 1) is the middle of the top edge, so the negative y moves the bar down into the
    // screen. Items anchored to the bottom use positive offsets for the same reason.
    AddImage("Top Bar", root, {0.5f, 1}, {0, -110}, {1000, 180}, "art/ui/panel.png")
        .SetType(EImageType::Sliced);
    AddImage("Home", root, {0, 1}, {110, -110}, {140, 140}, "art/ui/icon_home.png");
    AddImage("Done", root, {1, 1}, {-110, -110}, {140, 140}, "art/ui/icon_done.png");
    AddCanvasText("Title", root, {0.5f, 1}, {0, -110}, {600, 120}, "Gallery", 72,
                  Color::FromHex(0x5B3A29));

    Image& ring = AddImage("Radial", root, {0, 0}, {150, 520}, {200, 200}, "art/ui/circle.png");
    ring.SetType(EImageType::Filled);
    ring.SetFillMethod(EFillMethod::Radial360);
    // The caption at the end states this as 70% in a fixed string, so the two must be changed
    // together.
    ring.SetFillAmount(0.7f);
    ring.SetColor(Color::FromHex(0x4CC9F0));

    AddImage("Bar Back", root, {0.5f, 0}, {0, 330}, {700, 60}, "art/ui/loading_bar_bg.png")
        .SetType(EImageType::Sliced);
    // Has the same anchor, position and size as Bar Back, so the fill lines up with it: 0.6 shows
    // 420 of 700 units. The caption repeats this number too.
    Image& fill =
        AddImage("Bar Fill", root, {0.5f, 0}, {0, 330}, {700, 60}, "art/ui/loading_bar_fill.png");
    fill.SetType(EImageType::Filled);
    fill.SetFillMethod(EFillMethod::Horizontal);
    fill.SetFillAmount(0.6f);

    // A mask showing only part of a larger picture.
    RectNode& window = AddRect("Mask", root, {1, 0}, {-170, 520}, {200, 200});
    window.Object().AddComponent<Mask>();
    // The window's own image provides the area that the mask works with.
    window.Object().AddComponent<Image>().SetColor(Color::FromHex(0xFFFFFF));
    // Larger than the 200 unit window and off centre: it reaches from -150 to 270 across and from
    // -250 to 170 up, so it covers the whole window and its outer parts show whether clipping
    // works.
    AddImage("Masked Logo", window, {0.5f, 0.5f}, {60, -40}, {420, 420}, "art/ui/logo.png");

    // A fade group at half alpha over a row of tool icons.
    RectNode& tools = AddRect("Tools", root, {0.5f, 0}, {0, 130}, {1000, 160});
    // One alpha on the parent stands in for tinting the back panel and five icons one by one.
    tools.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage("Tools Back", tools, {0.5f, 0.5f}, {0, 0}, {1000, 160}, "art/ui/button.png")
        .SetType(EImageType::Sliced);
    const char* icons[] = {"art/ui/icon_toppings.png", "art/ui/icon_candles.png",
                           "art/ui/icon_age.png", "art/ui/icon_text.png",
                           "art/ui/icon_background.png"};
    // Steps of 190 from -380 put the five icons at -380, -190, 0, 190 and 380, symmetric about the
    // middle. The count must match the icons array, and a different count needs a new starting
    // offset.
    for (int i = 0; i < 5; ++i)
        AddImage("Tool " + std::to_string(i), tools, {0.5f, 0.5f}, {-380.0f + i * 190, 0},
                 {120, 120}, icons[i]);
    AddCanvasText("Caption", root, {0.5f, 0}, {0, 420}, {900, 80}, "Fill 60%  Radial 70%  Mask", 44,
                  Color::FromHex(0x333333))
        .SetAlignment(ETextAnchor::MiddleCenter);
}

}  // namespace CakeDay
