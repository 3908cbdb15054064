// The Playground development scene.
#include "devtools/scenes/PlaygroundScene.h"

#include <string>

#include "devtools/scenes/DevSceneParts.h"
#include "platform/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PanRotateScaleGesture.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UiRects.h"

namespace CakeDay {

namespace {

using namespace Platform;

// Builds the whole scene in code: two gesture-driven items in the world, then a scaled canvas
// holding a title bar, buttons, a slider, a text field and a list. The title bar's label doubles
// as the status line; the handlers write to it through a captured reference or pointer, so it has
// to outlive the controls. The rows component is both a component on the canvas root and the
// list's data source, and must be ready before the list reloads.
const Color kInk = Color::FromHex(0x5B3A29);
const Color kPink = Color::FromHex(0xF7A1C4);
const Color kMint = Color::FromHex(0xA8E6CF);
const Color kCream = Color::FromHex(0xFFF6E9);

// The last argument is true only when a sprite is named; the list's plain background passes an
// empty name and gets false.
Image& AddImage(RectNode& r, const std::string& sprite, Color color = Color::White()) {
    return UiRects::AddImage(r.Object(), sprite, color, !sprite.empty());
}

// A label filling its parent.
Text& AddLabel(Node& parent, const std::string& s, float size, Color color = kInk) {
    SceneObject& o = UiRects::Fill("Label", &parent, {0, 0}, UiRects::kDefaultLayer);
    return UiRects::AddLabel(o, s, "", size, color);  // in the text's own font
}

Button& AddButton(const std::string& name, Node& parent, Vector2 anchor, Vector2 position,
                  Vector2 size, const std::string& label, Color color) {
    RectNode& r = AddRect(name, parent, anchor, position, size);
    AddImage(r, "art/ui/button.png", color);
    // The label is a child of the button's rect, so the picture and the Button stay together on
    // the parent object.
    AddLabel(r, label, 48);
    return r.Object().AddComponent<Button>();
}

// The list's rows: "Row n" on alternating colours, each row a button that reports itself.
class PlaygroundRows : public Component, public IScrollListDataSource {
public:
    // Not owned. While it is null, taps on rows report nothing.
    Text* status = nullptr;

    int NumberOfRows(ScrollList&) override { return 200; }
    float RowSize(ScrollList&, int) override { return 130; }
    // A dequeued view may have shown another row before, so everything that depends on the row is
    // written again each time, whether the view is new or reused.
    SceneObject* RowView(ScrollList& list, int row) override {
        // The key must equal the reuseId set in MakeRow, or finished rows would not be found again
        // here.
        SceneObject* view = list.DequeueRow("row");
        if (!view) view = &MakeRow();
        view->SetName("Row " + std::to_string(row));
        view->GetComponent<Image>()->SetColor(row % 2 ? kCream : Color::FromHex(0xFDE2EC));
        // Object names count from 0 and labels from 1: row 4 is named "Row 4", reads "Row 5" and,
        // being even, gets the pink colour rather than cream.
        view->GetComponentInChildren<Text>(true)->SetString("Row " + std::to_string(row + 1));
        view->GetComponent<RowIndex>()->row = row;
        return view;
    }

private:
    // Remembers which row a view shows at the moment, since the view outlasts any one row.
    struct RowIndex : public Component {
        int row = 0;
    };
    SceneObject& MakeRow() {
        SceneObject& view = SceneObject::CreateUI("Row");
        view.AddComponent<ScrollListRow>().reuseId = "row";
        view.AddComponent<Image>();
        auto& index = view.AddComponent<RowIndex>();
        AddLabel(view.GetNode(), "", 44);
        auto& button = view.AddComponent<Button>();
        button.SetPressedScale(0.97f);
        // Connected once per view, so it captures the index component and not a number: a view
        // reused for row 7 then reports "Tapped row 8". The index lives on the same object as the
        // button; the rows component is captured too and must outlive the views.
        button.onClick.Connect([this, &index] {
            if (status) status->SetString("Tapped row " + std::to_string(index.row + 1));
        });
        return view;
    }
};

// A world item with a picture, a hit box of the picture's size and the gesture.
void AddItem(const std::string& name, const std::string& sprite, Vector3 at, float scale,
             int order) {
    SceneObject& o = SceneObject::Create(name);
    o.GetNode().SetLocalPosition(at);
    o.GetNode().SetLocalScale({scale, scale, 1});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetSortingOrder(order);
    // The sprite has to be set before its size is read. With no sprite the box falls back to 1 by
    // 1, so the item still has something to hit.
    Vector2 size = r.Sprite() ? r.Sprite()->WorldSize() : Vector2{1, 1};
    auto& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    // Moves the box to the centre of the picture's bounds, which need not be the node's origin.
    if (r.Sprite()) box.SetOffset(r.Sprite()->LocalBounds().Center());
    o.AddComponent<PanRotateScaleGesture>().SetScaleLimits(0.3f, 3);
}

}  // namespace

void BuildPlaygroundScene() {
    AddMainCamera(10, Color::FromHex(0xFDEFF4));

    AddItem("Item A", "art/toppings/g0_01.png", {-2.2f, -1.2f, 0}, 0.85f, 10);
    AddItem("Item B", "art/toppings/g0_03.png", {2.2f, -1.0f, 0}, 0.85f, 11);

    RectNode& root = AddScaledCanvas();

    RectNode& bar = AddRect("Top Bar", root, {0.5f, 1}, {0, -110}, {1040, 180});
    AddImage(bar, "art/ui/panel.png");
    Text& status = AddLabel(bar, "Playground", 60);

    auto& rows = root.Object().AddComponent<PlaygroundRows>();
    rows.status = &status;

    Button& pink =
        AddButton("Button Pink", root, {0.5f, 1}, {-260, -330}, {440, 150}, "Press me", kPink);
    Button& mint =
        AddButton("Button Mint", root, {0.5f, 1}, {260, -330}, {440, 150}, "Off / On", kMint);
    Button& off = AddButton("Button Disabled", root, {0.5f, 1}, {0, -500}, {440, 130},
                            "Switched off", Color::FromHex(0xDDDDDD));
    // Starts off, so the first press on the mint button turns it on.
    off.SetInteractable(false);
    pink.onClick.Connect([&status] { status.SetString("Pink pressed"); });
    mint.onClick.Connect([&off, &status] {
        // Toggles first and then reads the new state, so the message tells what the grey button
        // has become.
        off.SetInteractable(!off.Interactable());
        status.SetString(off.Interactable() ? "Grey button on" : "Grey button off");
    });
    off.onClick.Connect([&status] { status.SetString("Grey pressed"); });

    // Slider: a bar with a fill and a round handle; its value shows in the title.
    RectNode& track = AddRect("Slider", root, {0.5f, 1}, {0, -660}, {800, 70});
    AddImage(track, "art/ui/loading_bar_bg.png");
    RectNode& fill = AddRect("Fill", track, {0, 0}, {0, 0}, {0, 0});
    fill.SetAnchors({0, 0}, {0.5f, 1});
    fill.SetPivot({0, 0.5f});
    // The fill and the handle ignore touches, which leaves them to the track that carries the
    // Slider.
    AddImage(fill, "art/ui/loading_bar_fill.png").SetRaycastTarget(false);
    RectNode& handle = AddRect("Handle", track, {0.5f, 0.5f}, {0, 0}, {120, 120});
    AddImage(handle, "art/ui/circle.png", kPink).SetRaycastTarget(false);
    auto& slider = track.Object().AddComponent<Slider>();
    // The range comes before the value, so 40 is set against 0 to 100.
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetValue(40);
    // Connected after SetValue, so the starting 40 does not replace the title. With whole numbers
    // on, the cast to int loses nothing.
    slider.onValueChanged.Connect(
        [&status](float v) { status.SetString("Slider " + std::to_string(static_cast<int>(v))); });

    // Text field with a placeholder.
    RectNode& fieldRect = AddRect("Name Field", root, {0.5f, 1}, {0, -820}, {800, 130});
    AddImage(fieldRect, "art/ui/panel.png", kCream);
    auto& field = fieldRect.Object().AddComponent<InputField>();
    field.SetCharacterLimit(16);
    // The typed text and the placeholder are two labels filling the same rect; the field is told
    // which is which.
    field.SetTextComponent(&AddLabel(fieldRect, "", 52));
    Text& placeholder = AddLabel(fieldRect, "Type a name", 52, Color::FromHex(0xB39C8F));
    field.SetPlaceholder(&placeholder);
    field.onEndEdit.Connect([&status](const std::string& s) { status.SetString("Hello " + s); });

    // The list: 200 rows in a masked window at the bottom.
    RectNode& listRect = AddRect("List", root, {0.5f, 0}, {0, 360}, {900, 620});
    AddImage(listRect, "", Color::FromHex(0xFFFFFF));
    listRect.Object().AddComponent<Mask>();
    auto& list = listRect.Object().AddComponent<ScrollList>();
    list.SetSpacing(10);
    list.SetPadding(10, 10);
    list.SetDataSource(&rows);
    // Comes last because the rows are requested from the data source, using the spacing and
    // padding set above.
    list.Reload();
}

}  // namespace CakeDay
