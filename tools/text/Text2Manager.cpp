// The greeting tools: two fixed text items, their previews and buttons, the typing field and the
// colour row.
#include "tools/text/Text2Manager.h"

#include <string>

#include "ads/AdsReferences.h"
#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "framework/UnicodeText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectNode.h"
#include "scene/CakeIG.h"
#include "scene/CakeTemplate.h"
#include "scene/GameManager.h"
#include "scene/IGTextItem.h"
#include "scene/PAudioManager.h"

namespace Game {

namespace {

void ShowObject(const Platform::Ref<Platform::SceneObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// A greeting of nothing but white space counts as not written, so its row offers the add button.
bool IsWritten(IGTextItem* item) {
    return item && !PFramework::TrimWhiteSpace(item->TextContent()).empty();
}

// Asks for nothing while ShowRate() is false or when there is no ads manager. Editing passes false
// for useCounter and deleting passes true.
void RequestInterstitial(const char* placement, bool useCounter) {
    if (!GameStatic::ShowRate()) return;
    if (IAdsManager* ads = AdsReferences::Ads())
        ads->ShowInterstitial(placement, useCounter, false);
}

}  // namespace

void Text2Manager::Start() {
    // Subscribed first, then the panel's colours and buttons.
    MessengerBehaviour::Start();
    // The full font sizes are read before any fitting, because fitting shrinks the font and a
    // later read would take the shrunk size as the full one. The straight texts' sizes serve for
    // the curved ones too.
    if (linerText && linerText->txtContent) _greetingFontSize = linerText->txtContent->FontSize();
    if (linerTextGUI) _previewFontSize = linerTextGUI->FontSize();
    FitPreview(linerTextGUI.Get());
    FitPreview(curveTextGUI.Get());
    Construct();
    // A cake placed before this panel listened still gets its greetings.
    if (GameManager* gm = GameManager::Instance())
        if (gm->CakeIG() && gm->CakeIG()->CakeTemplate()) OnSpawnCake(gm->CakeIG()->CakeTemplate());
}

void Text2Manager::AddListener() {
    Messenger::AddListener(GameEvent::SpawnCake,
                           Callback<CakeTemplate*>(this, &Text2Manager::OnSpawnCake));
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &Text2Manager::OnChangeGameState));
}

// Each callback is rebuilt from the same object and method as in AddListener, so the two lists
// must be kept in step.
void Text2Manager::RemoveListener() {
    Messenger::RemoveListener(GameEvent::SpawnCake,
                              Callback<CakeTemplate*>(this, &Text2Manager::OnSpawnCake));
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &Text2Manager::OnChangeGameState));
}

// Pairs colours with buttons by position, as far as the shorter list goes: with 8 colours and 6
// buttons the last two colours have no button. The first colour becomes the current one and is
// applied to both greetings and both previews.
void Text2Manager::Construct() {
    const auto* colours = colorSO ? &colorSO->ColorDataList() : nullptr;
    if (!colours || colours->empty()) {
        Platform::Log::Warning("Text2Manager: no colours; the greetings stay white");
    } else {
        if (listColor.size() < colours->size())
            Platform::Log::Warning(
                "Text2Manager: fewer colour buttons than colours; the last "
                "colours cannot be chosen");
        for (size_t i = 0; i < colours->size() && i < listColor.size(); ++i) {
            IGColorItemUI* button = listColor[i].Get();
            if (!button) continue;
            const ColorData& c = (*colours)[i];
            // Text colours are all offered without an advertisement.
            button->Construct(ColorSCData(c.ID(), c.BuyType(), c.Color(), true, false));
            button->SetSelected(false);
            button->SetCallback(Callback<int>(this, &Text2Manager::OnSelectColor));
        }
        if (!listColor.empty() && listColor[0]) listColor[0]->SetSelected(true);
        currentColorID = colours->front().ID();
        currentColor = colours->front().Color();
    }
    OnFinishInput();
    ApplyColor();
}

// Shows each row either its delete and edit buttons or its add button, judged from the text on the
// cake item and not from the preview. Call it after the item's text has changed.
void Text2Manager::OnFinishInput() {
    bool liner = IsWritten(linerText.Get());
    ShowObject(delLiner, liner);
    ShowObject(editLiner, liner);
    ShowObject(addLiner, !liner);
    bool curve = IsWritten(curveText.Get());
    ShowObject(delCurve, curve);
    ShowObject(editCurve, curve);
    ShowObject(addCurve, !curve);
}

void Text2Manager::ApplyColor() {
    if (linerText) linerText->SetColor(currentColor);
    if (curveText) curveText->SetColor(currentColor);
    if (linerTextGUI) linerTextGUI->SetColor(currentColor);
    if (curveTextGUI) curveTextGUI->SetColor(currentColor);
}

void Text2Manager::OnSelectColor(int id) {
    HandleFireBase::LogEventWithParameter(Consts::input_color,
                                          {FirebaseParam(HandleFireBase::PARAM_ID, id)});
    currentColorID = id;
    if (colorSO) {
        const auto& colours = colorSO->ColorDataList();
        // Goes through the whole list without stopping at the match, because the other buttons
        // have to be deselected.
        for (size_t i = 0; i < colours.size() && i < listColor.size(); ++i) {
            bool match = colours[i].ID() == id;
            if (listColor[i]) listColor[i]->SetSelected(match);
            if (match) currentColor = colours[i].Color();
        }
    }
    // If no id matched, currentColor is still the earlier one and is applied again.
    ApplyColor();
}

// Both rows share the one typing field, so the handlers of the last row must go before the field
// is used for another or its text is reset.
void Text2Manager::ClearFieldListeners() {
    if (!inputField) return;
    inputField->onValueChanged.Clear();
    inputField->onEndEdit.Clear();
}

// Connects the shared field to one row: `onChange` gets every change of the text, and the end of
// typing releases the row's label again. The advertisement request, the sound and the tutorial
// steps come first and run even when there is no typing field.
void Text2Manager::BeginEdit(const char* placement, IGTextItem* item, Platform::Text* label,
                             void (Text2Manager::*onChange)(const std::string&)) {
    RequestInterstitial(placement, false);
    PAudioManager::playSound(PAudioManager::objectclick);
    // Reported once: the flag is set here, so later edits skip the event.
    if (!DataMain::IsDoneTutorial(ETutorialPosition::TextItem)) {
        DataMain::SetDoneTutorial(ETutorialPosition::TextItem);
        HandleFireBase::LogEventWithParameter(
            Consts::complete_tutorial,
            {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, std::string("TextItem"))});
    }
    if (tutorialText) tutorialText->Hide();
    if (!inputField) {
        Platform::Log::Warning("Text2Manager: no typing field; the greeting cannot be edited");
        return;
    }
    ClearFieldListeners();
    inputField->onValueChanged.Connect(
        [this, onChange](const std::string& v) { (this->*onChange)(v); });
    // The row's label shows what is typed, so the field's caret (and an input method's
    // composition) shows there too. The field lets go of the last row's label before it takes
    // this row's text.
    inputField->SetTextComponent(nullptr);
    // Typing continues from what the row's preview shows, the default preview included. No change
    // is announced for this, so the greeting on the cake is set by hand below.
    inputField->SetTextWithoutNotify(label ? label->String() : std::string());
    inputField->SetTextComponent(label);
    inputField->ActivateInputField();
    // From here the cake carries the preview's text, even if the player types nothing more.
    if (item) {
        item->SetText(inputField->GetText());
        FitOnCake(item);
    }
    // The curved greeting bends again for its (new) text at once.
    if (item == curveText.Get()) OnCurveValueChanged(inputField->GetText());
    inputField->onEndEdit.Connect([this](const std::string&) {
        // The row's label is the field's only while typing.
        inputField->SetTextComponent(nullptr);
        if (bgTabTutorial) bgTabTutorial->Show();
        OnFinishInput();
    });
}

void Text2Manager::EditLinerText() {
    BeginEdit("edit_liner_text", linerText.Get(), linerTextGUI.Get(),
              &Text2Manager::OnLinerValueChanged);
}

void Text2Manager::EditCurveText() {
    BeginEdit("edit_curve_text", curveText.Get(), curveTextGUI.Get(),
              &Text2Manager::OnCurveValueChanged);
}

// Runs on each change in the field and copies the text to the cake and to the preview. Both are
// fitted again, as the width changed.
void Text2Manager::OnLinerValueChanged(const std::string& value) {
    if (GameManager* gm = GameManager::Instance()) gm->SetGDone(true, false);
    if (linerText) {
        linerText->SetText(value);
        FitOnCake(linerText.Get());
    }
    if (linerTextGUI) linerTextGUI->SetString(value);
    FitPreview(linerTextGUI.Get());
}

// Like the straight version, and it then bends every mesh again with a curve scaled to the new
// length.
void Text2Manager::OnCurveValueChanged(const std::string& value) {
    if (curveText) {
        curveText->SetText(value);
        FitOnCake(curveText.Get());
    }
    if (curveTextGUI) curveTextGUI->SetString(value);
    FitPreview(curveTextGUI.Get());
    // Counted on the item's own text when there is an item, so the bend matches what the cake
    // shows; otherwise on the typed value.
    int length = curveText ? IGTextItem::Utf16Length(curveText->TextContent())
                           : IGTextItem::Utf16Length(value);
    for (auto& mesh : curveTextMesh) {
        if (!mesh) continue;
        // The longer the text, the higher the arch: the scale is the length times
        // kCurvePerCharacter, and an empty text gives 0, a flat line. A mesh without changeCurve
        // keeps its own scale.
        mesh->SetCurveScale(static_cast<float>(length) * kCurvePerCharacter);
        // After the scale, since this restarts the bending loop, which then works with the new
        // value.
        mesh->ApplyText();
    }
}

// Empties the cake item but gives the preview its default text, so the row looks as it did before
// anything was written.
void Text2Manager::Delete(const char* placement, IGTextItem* item, Platform::Text* label,
                          bool curved) {
    RequestInterstitial(placement, true);
    PAudioManager::playSound(PAudioManager::objectclick);
    // Must come before the field is emptied: a change handler still connected would copy the empty
    // text over the default preview.
    ClearFieldListeners();
    if (label) label->SetString(kDefaultPreview);
    FitPreview(label);
    if (item) item->SetText("");
    if (inputField) {
        inputField->SetTextComponent(nullptr);  // keeps the row's default preview
        inputField->SetText("");
    }
    // The item is empty by now, so this brings the add button back.
    OnFinishInput();
    // Puts the item back on its point of the cake, wherever it was moved.
    PlaceOnCake(item, curved);
}

void Text2Manager::DeleteLinerText() {
    Delete("delete_liner_text", linerText.Get(), linerTextGUI.Get(), false);
}

void Text2Manager::DeleteCurveText() {
    Delete("delete_curve_text", curveText.Get(), curveTextGUI.Get(), true);
}

// Builds the greeting from what the preview shows, in the current colour. Construct comes before
// FitOnCake, which measures the text it sets.
void Text2Manager::SpawnLinerText() {
    GameManager* gm = GameManager::Instance();
    if (linerText)
        linerText->Construct(linerTextGUI ? linerTextGUI->String() : std::string(), currentColor,
                             gm ? gm->ItemSortOrder() : 0);
    FitOnCake(linerText.Get());
    PlaceOnCake(linerText.Get(), false);
}

void Text2Manager::SpawnCurveText() {
    GameManager* gm = GameManager::Instance();
    if (curveText)
        curveText->Construct(curveTextGUI ? curveTextGUI->String() : std::string(), currentColor,
                             gm ? gm->ItemSortOrder() : 0);
    FitOnCake(curveText.Get());
    PlaceOnCake(curveText.Get(), true);
}

// Does nothing until there is a cake; OnSpawnCake places both items when one arrives.
void Text2Manager::PlaceOnCake(IGTextItem* item, bool curved) {
    GameManager* gm = GameManager::Instance();
    CakeTemplate* cake = gm && gm->CakeIG() ? gm->CakeIG()->CakeTemplate() : nullptr;
    if (!item || !cake) return;
    item->GetNode().SetPosition(curved ? cake->CurveTextPoint() : cake->LinerTextPoint());
}

// Shrinks the font so the text fits the width, taking the width to grow in proportion to the font
// size: 900 wide at size 60 with 600 allowed gives 60 * 600 / 900 = 40. A text that fits keeps the
// full size.
void Text2Manager::FitWidth(Platform::Text& text, float fontSize, float maxWidth) {
    if (fontSize <= 0 || maxWidth <= 0) return;
    // Measured at the full size each time, so a text that gets shorter grows back instead of
    // staying at the last shrunk size.
    if (text.FontSize() != fontSize) text.SetFontSize(fontSize);
    float width = text.PreferredSize().x;
    if (width > maxWidth) text.SetFontSize(fontSize * maxWidth / width);
}

void Text2Manager::FitOnCake(IGTextItem* item) {
    if (item && item->txtContent) FitWidth(*item->txtContent, _greetingFontSize, kGreetingMaxWidth);
}

// The limit is the label's own rectangle; a label without a RectNode has none and is left alone.
void Text2Manager::FitPreview(Platform::Text* label) {
    if (!label || !label->GetObject().GetRectNode()) return;
    FitWidth(*label, _previewFontSize, label->GetObject().GetRectNode()->Size().x);
}

// The greetings can be touched in the Text state and in no other.
void Text2Manager::OnChangeGameState(EIngameState state) {
    bool on = state == EIngameState::Text;
    if (linerText) linerText->SetColliderActive(on);
    if (curveText) curveText->SetColliderActive(on);
}

// Moves both greetings to the new cake's points; their text and colour stay.
void Text2Manager::OnSpawnCake(CakeTemplate* cake) {
    if (!cake) return;
    if (linerText) linerText->GetNode().SetPosition(cake->LinerTextPoint());
    if (curveText) curveText->GetNode().SetPosition(cake->CurveTextPoint());
}

}  // namespace Game
