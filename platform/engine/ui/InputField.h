// A one-line text field: a press focuses it and starts the platform's text input (the device
// keyboard on a phone); typed text is appended up to a character limit, Backspace removes the
// last character, and Enter, a press elsewhere or losing focus ends the edit. Text an input method
// is still composing is shown after the text but is not part of it until committed. While the
// field has the focus a thin caret in the text's colour blinks at the end of the laid-out line
// (after the composition); it is a picture of its own, never part of the text.
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace Platform {

class Image;
class Text;

class InputField : public Selectable,
                   public IPointerDownHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // Raised with the whole text after every change while editing.
    Signal<const std::string&> onValueChanged;
    // Raised with the text when an edit ends.
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    // Replaces the text (cut to the limit); notifies onValueChanged when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    // In characters (code points); 0 means no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return focused; }
    // The input method's uncommitted text shown after the text (empty when not composing).
    const std::string& Composition() const { return composition; }
    // The caret's picture (a child of the text component), or null without a text component.
    Image* Caret() const { return caret.Get(); }
    void ActivateInputField();
    void DeactivateInputField();

    // Where the text (and the placeholder when empty) is shown.
    void SetTextComponent(Text* textComponent);
    void SetPlaceholder(Text* placeholder);

    void OnPointerDown(PointerEventData& data) override {}
    void OnSelect() override;
    void OnDeselect() override;

    // Whether `utf8` is well-formed UTF-8 (no stray or missing continuation bytes, overlong
    // forms, surrogates or values past U+10FFFF).
    static bool IsValidUtf8(const std::string& utf8);
    // Counts UTF-8 code points, and cuts a string to at most `limit` of them.
    static int CharacterCount(const std::string& utf8);
    static std::string Truncate(const std::string& utf8, int limit);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Apply(std::string value, bool notify);
    void UpdateVisuals();
    void FollowComposition();
    void UpdateCaret();
    void RestartBlink();

    std::string text;
    std::string composition;
    std::string composingRaw;  // the platform's last composition, valid or not
    int characterLimit = 0;
    bool focused = false;
    Ref<Text> textComponent, placeholder;
    Ref<Image> caret;
    double blinkStart = 0;  // unscaled time the caret last came on
};

}  // namespace Platform
