// InputField: editing is driven by the frame's text events while the field holds the focus.
#include "platform/engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/EventSystem.h"

namespace Platform {

namespace {
// The caret is on for the first half of each period, about two blinks a second.
constexpr double kCaretBlinkPeriod = 0.5;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
// Typed text may carry line breaks or other control characters (a paste); a one-line field
// keeps only printable text.
std::string Printable(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
    return out;
}
}  // namespace

bool InputField::IsValidUtf8(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if (!IsContinuation(cc)) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

int InputField::CharacterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string InputField::Truncate(const std::string& utf8, int limit) {
    if (limit <= 0) return utf8;
    int n = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(utf8[i])) && n++ == limit)
            return utf8.substr(0, i);
    }
    return utf8;
}

void InputField::SetText(const std::string& value) {
    Apply(value, true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    Apply(value, false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit < 0 ? 0 : limit;
    Apply(text, true);
}

void InputField::Apply(std::string value, bool notify) {
    value = Truncate(value, characterLimit);
    bool changed = value != text;
    text = std::move(value);
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(text);
}

void InputField::SetTextComponent(Text* t) {
    if (Image* old = caret.Get()) SceneObject::Destroy(&old->GetObject());
    caret = nullptr;
    textComponent = t;
    // The caret lives inside the text's rectangle so it follows the text's layout and moves
    // with it; world text (no rectangle) gets none.
    if (t && t->Rect()) {
        auto& object = SceneObject::CreateUI("Caret", &t->GetNode());
        Image& bar = object.AddComponent<Image>();
        bar.SetRaycastTarget(false);
        caret = &bar;
    }
    UpdateVisuals();
}

void InputField::SetPlaceholder(Text* t) {
    placeholder = t;
    UpdateVisuals();
}

void InputField::UpdateVisuals() {
    if (Text* t = textComponent.Get()) t->SetString(text + composition);
    if (Text* p = placeholder.Get()) p->GetObject().SetActive(text.empty() && !focused);
    RestartBlink();
    UpdateCaret();
}

void InputField::RestartBlink() {
    blinkStart = Time::UnscaledTime();
}

void InputField::UpdateCaret() {
    Image* bar = caret.Get();
    if (!bar) return;
    Text* t = textComponent.Get();
    bool on =
        focused && t && t->GetObject().ActiveInHierarchy() &&
        std::fmod(Time::UnscaledTime() - blinkStart, kCaretBlinkPeriod) < kCaretBlinkPeriod / 2;
    if (bar->GetObject().ActiveSelf() != on) bar->GetObject().SetActive(on);
    if (!on) return;
    // The caret's anchor sits on the text's pivot, so its position is in the text's own
    // local space, where the layout is.
    RectNode* r = bar->Rect();
    RectNode* host = t->Rect();
    if (!r || !host) return;
    float height = t->Ascent() - t->Descent();
    if (height <= 0) height = t->FontSize();
    float width = std::max(2.0f, t->FontSize() / 16);
    Vector2 end = t->EndOfText();
    r->SetAnchors(host->Pivot(), host->Pivot());
    r->SetPivot({0, 0});
    r->SetSize({width, height});
    r->SetAnchoredPosition({end.x + width / 2, end.y + t->Descent()});
    bar->SetColor(t->GetColor());
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) return;
    focused = true;
    Input::SetTextInputActive(true);
    if (EventSystem::Selected() != &GetObject()) EventSystem::SetSelected(&GetObject());
    UpdateVisuals();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    focused = false;
    composition.clear();
    composingRaw.clear();
    Input::SetTextInputActive(false);
    if (EventSystem::Selected() == &GetObject()) EventSystem::SetSelected(nullptr);
    UpdateVisuals();
    onEndEdit.Raise(text);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused) return;
    for (const TextEvent& e : Input::TextEvents()) {
        if (!focused) break;
        switch (e.kind) {
            case ETextEventKind::Text: {
                // Typed text comes from outside (a keyboard, an input method, a paste): a piece
                // that is not valid UTF-8 is refused whole.
                if (!IsValidUtf8(e.text)) {
                    Log::Warning("text field: typed text is not valid UTF-8; ignored");
                    break;
                }
                std::string typed = Printable(e.text);
                if (typed.empty()) break;
                if (characterLimit > 0) {
                    int room = characterLimit - CharacterCount(text);
                    if (room <= 0) break;
                    typed = Truncate(typed, room);
                }
                Apply(text + typed, true);
                break;
            }
            case ETextEventKind::Backspace: {
                if (text.empty()) break;
                size_t cut = text.size() - 1;
                while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
                Apply(text.substr(0, cut), true);
                break;
            }
            case ETextEventKind::Submit:
                DeactivateInputField();
                break;
        }
    }
    if (focused) FollowComposition();
    UpdateCaret();
}

void InputField::FollowComposition() {
    const std::string& raw = Input::Composition().text;
    if (raw == composingRaw) return;
    composingRaw = raw;
    // Like typed text, a composition that is not valid UTF-8 is ignored whole: the field keeps
    // showing the last good one until the input method sends another.
    if (!IsValidUtf8(raw)) {
        Log::Warning("text field: composed text is not valid UTF-8; ignored");
        return;
    }
    std::string shown = Printable(raw);
    if (shown == composition) return;
    composition = std::move(shown);
    UpdateVisuals();
}

}  // namespace Platform
