// The text panel, in 1080x1920 reference units: two preview rows (the straight greeting, then
// the curved one), each with its buttons at the right, and the colours in two rows below.
#include "tools/text/TextPanelBuilder.h"

#include <string>
#include <vector>

#include "data/ColorDataSO.h"
#include "framework/Buttons.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/UiRects.h"
#include "scene/IGTextItem.h"
#include "scene/IngameScene.h"
#include "tools/ToolsLayout.h"
#include "tools/color/ColorRowBuilder.h"
#include "tools/color/IGColorItemUI.h"
#include "tools/text/CurveTextMesh.h"
#include "tools/text/HappyBirthdayText.h"
#include "tools/text/Text2Manager.h"

namespace Game {

namespace {

using Platform::Color;
using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;

constexpr const char* kFont = "fonts/Quicksand-Bold.ttf";
constexpr float kPadding = 24;
constexpr float kRowHeight = 132;
constexpr float kButtonSize = 120;
constexpr float kButtonPitch = 134;
constexpr float kPreviewFontSize = 56;
// The curved preview's fixed bend, canvas units (the greeting's own bend follows its length).
constexpr float kPreviewCurveScale = -9;
// A middle tone, so both the white and the darkest colours read on it.
const Color kRowColor{0.80f, 0.72f, 0.88f, 1};
const Color kAddColor{0.80f, 0.94f, 0.78f, 1};
const Color kEditColor{1.00f, 0.96f, 0.72f, 1};
const Color kDeleteColor{1.00f, 0.80f, 0.86f, 1};
const Color kOpenerColor{0.86f, 0.82f, 0.98f, 1};

float PanelHeight(int colours) {
    return 2 * kPadding + 2 * kRowHeight + 12 + SwatchBlockHeight(colours);
}

// A round button at `x` from the row's right edge.
SceneObject& RowButton(Node* row, const std::string& name, const std::string& icon, Color fill,
                       float fromRight) {
    SceneObject& object = MakeRect(name, row, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-fromRight, 0},
                                   {kButtonSize, kButtonSize});
    AddImage(object, "art/ui/circle.png", fill);
    AddIcon(&object.GetNode(), icon, {70, 70});
    auto& button = object.AddComponent<Platform::Button>();
    button.SetPressedScale(0.9f);
    return object;
}

struct GreetingRow {
    Platform::Text* label = nullptr;
    SceneObject *add = nullptr, *edit = nullptr, *del = nullptr;
};

GreetingRow BuildRow(Node* panel, const std::string& name, float top) {
    SceneObject& row = MakeRect(name, panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top},
                                {-2 * kPadding, kRowHeight - 12});
    AddImage(row, "art/ui/button.png", kRowColor, true, false).SetPixelsPerUnitMultiplier(2.5f);
    GreetingRow out;
    float labelRight = kButtonPitch * 2 + 24;
    SceneObject& label = MakeRect("Preview", &row.GetNode(), {0, 0}, {1, 1}, {0, 0.5f}, {24, 0},
                                  {-labelRight - 24, 0});
    out.label = &Platform::UiRects::AddLabel(label, Text2Manager::kDefaultPreview, kFont,
                                             kPreviewFontSize, {1, 1, 1, 1});
    float right = kButtonSize / 2 + 6;
    out.del = &RowButton(&row.GetNode(), "Delete", "art/ui/icon_delete.png", kDeleteColor, right);
    out.add = &RowButton(&row.GetNode(), "Add", "art/ui/icon_plus.png", kAddColor, right);
    out.edit = &RowButton(&row.GetNode(), "Edit", "art/ui/icon_draw.png", kEditColor,
                          right + kButtonPitch);
    return out;
}

// One greeting on the cake: a text item of the scene (not pooled, never listed, so the bin does
// not take it), empty until the player writes it.
IGTextItem* BuildGreeting(const std::string& name) {
    SceneObject* object = Platform::Templates::Instantiate(kTextItemTemplate, nullptr);
    if (!object) {
        Platform::Log::Error("Tools: no text item template; the " + name + " cannot be written");
        return nullptr;
    }
    object->SetName(name);
    auto* item = object->GetComponent<IGTextItem>();
    if (item) item->SetText("");
    return item;
}

void Bind(SceneObject* object, Text2Manager& manager, void (Text2Manager::*action)()) {
    if (!object) return;
    Text2Manager* target = &manager;
    object->GetComponent<Platform::Button>()->onClick.Connect(
        [target, action] { (target->*action)(); });
}

}  // namespace

Text2Manager& BuildTextPanel(Node* parent, float bottom) {
    auto colours = Platform::Resources::Load<ColorDataSO>(ColorDataSO::DefaultPath);
    if (!colours) Platform::Log::Warning("Tools: the colour catalogue could not be loaded");
    int count = colours ? static_cast<int>(colours->ColorDataList().size()) : 0;
    SceneObject& panel = MakeRect(kTextPanelName, parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, bottom},
                                  {-2 * kPanelMargin, PanelHeight(count)});
    AddPanelCard(panel);
    auto& manager = panel.AddComponent<Text2Manager>();
    manager.colorSO = colours;

    GreetingRow liner = BuildRow(&panel.GetNode(), "Liner", kPadding);
    GreetingRow curve = BuildRow(&panel.GetNode(), "Curve", kPadding + kRowHeight);
    manager.linerTextGUI = liner.label;
    manager.curveTextGUI = curve.label;
    manager.addLiner = liner.add;
    manager.editLiner = liner.edit;
    manager.delLiner = liner.del;
    manager.addCurve = curve.add;
    manager.editCurve = curve.edit;
    manager.delCurve = curve.del;
    // Add puts the greeting on the cake and opens typing at once.
    Bind(liner.add, manager, &Text2Manager::SpawnLinerText);
    Bind(liner.add, manager, &Text2Manager::EditLinerText);
    Bind(liner.edit, manager, &Text2Manager::EditLinerText);
    Bind(liner.del, manager, &Text2Manager::DeleteLinerText);
    Bind(curve.add, manager, &Text2Manager::SpawnCurveText);
    Bind(curve.add, manager, &Text2Manager::EditCurveText);
    Bind(curve.edit, manager, &Text2Manager::EditCurveText);
    Bind(curve.del, manager, &Text2Manager::DeleteCurveText);

    // The curved preview bends by a fixed amount; the greeting's own bend follows its length.
    auto& previewBend = curve.label->GetObject().AddComponent<CurveTextMesh>();
    previewBend.CurveScale = kPreviewCurveScale;
    manager.curveTextMesh.emplace_back(&previewBend);

    SceneObject& swatches = MakeRect("Colors", &panel.GetNode(), {0, 1}, {1, 1}, {0.5f, 1},
                                     {0, -(kPadding + 2 * kRowHeight + 6)}, {0, 0});
    for (IGColorItemUI* swatch : BuildColorSwatches(&swatches.GetNode(), count))
        manager.listColor.emplace_back(swatch);

    // The free-text popup's opener, just above the panel's top left corner, clear of the rows'
    // buttons.
    SceneObject& opener = MakeRect("OpenPopupInput", &panel.GetNode(), {0, 1}, {0, 1}, {0.5f, 0},
                                   {80, 12}, {kButtonSize, kButtonSize});
    AddImage(opener, "art/ui/circle.png", kOpenerColor);
    AddIcon(&opener.GetNode(), "art/ui/icon_text.png", {76, 76});
    opener.AddComponent<Platform::Button>().SetPressedScale(0.9f);
    opener.AddComponent<PFramework::ButtonOpenPopup>()._popup = kPopupInputTemplate;

    // The typing field: it has no picture of its own (the previews show the text) and is
    // focused by the edit buttons.
    SceneObject& field =
        MakeRect("InputField", &panel.GetNode(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    auto& input = field.AddComponent<Platform::InputField>();
    input.SetCharacterLimit(kGreetingCharacterLimit);
    manager.inputField = &input;

    manager.linerText = BuildGreeting("LinerText");
    manager.curveText = BuildGreeting("CurveText");
    if (IGTextItem* item = manager.curveText.Get(); item && item->txtContent) {
        auto& bend = item->txtContent->GetObject().AddComponent<CurveTextMesh>();
        bend.changeCurve = true;
        bend.CurveScale = 0;
        manager.curveTextMesh.emplace_back(&bend);
    }
    return manager;
}

SceneObject& BuildHappyBirthdayText(Node* canvasRoot) {
    SceneObject& holder = MakeRect(kHappyBirthdayName, canvasRoot, {0.5f, 1}, {0.5f, 1},
                                   {0.5f, 0.5f}, {0, -330}, {1000, 200});
    auto& greeting = holder.AddComponent<HappyBirthdayText>();
    SceneObject& container = MakeFill("Container", &holder.GetNode());
    const std::string letters = "Happy Birthday!";
    const Color palette[] = {{0.94f, 0.27f, 0.48f, 1},
                             {1.0f, 0.6f, 0.2f, 1},
                             {0.36f, 0.7f, 0.95f, 1},
                             {0.45f, 0.78f, 0.4f, 1},
                             {0.62f, 0.45f, 0.9f, 1}};
    // Letters stand at their own widths, as the font sets them, a little apart: a fixed pitch
    // left wide gaps beside the narrow ones ("B irthday").
    constexpr float kFallbackWidth = 62;  // without a font to measure
    constexpr float kSpaceWidth = 40;
    constexpr float kSpacing = 4;
    std::vector<Platform::RectNode*> placed(letters.size(), nullptr);
    std::vector<float> widths(letters.size(), kSpaceWidth);
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] == ' ') continue;
        SceneObject& letter = MakeRect(std::string("Letter") + letters[i], &container.GetNode(),
                                       {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.2f}, {0, 0}, {90, 130});
        auto& text = letter.AddComponent<Platform::Text>();
        text.SetFont(kFont);
        text.SetFontSize(110);
        text.SetString(std::string(1, letters[i]));
        text.SetColor(palette[i % std::size(palette)]);
        text.SetRaycastTarget(false);
        float width = text.PreferredSize().x;
        widths[i] = width > 0 ? width : kFallbackWidth;
        placed[i] = letter.GetRectNode();
        TextModifi part;
        // Neighbouring letters swing the other way.
        part.SetFrom(i % 2 ? -10.0f : 10.0f);
        part.SetTo(i % 2 ? 10.0f : -10.0f);
        part.SetContainer(&letter.GetNode());
        greeting.childs.push_back(part);
    }
    float total = kSpacing * static_cast<float>(letters.size() - 1);
    for (float width : widths) total += width;
    float x = -total / 2;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (placed[i]) placed[i]->SetAnchoredPosition({x + widths[i] / 2, 0});
        x += widths[i] + kSpacing;
    }
    greeting.container = &container;
    container.SetActive(false);
    return holder;
}

}  // namespace Game
