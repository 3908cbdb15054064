// A placed line of text: trimmed of Unicode white space on construction, hit box sized by its
// length in UTF-16 units.
#include "scene/IGTextItem.h"

#include "framework/UnicodeText.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Text.h"

namespace Game {

// Looks only at each character's lead byte and skips the rest unchecked: "aé" plus an emoji is
// 1+2+4 bytes and gives 1+1+2 = 4 units. A stray continuation byte counts as one unit, and a
// cut-off last character simply ends the loop.
int IGTextItem::Utf16Length(const std::string& utf8) {
    int units = 0;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 1;
        // Characters beyond the basic plane take a surrogate pair.
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

// Alpha is ignored. Pure green (0.7152) gets the plum rim, pure red (0.2126) the cream one, and
// exactly 0.5 also gets cream.
Platform::Color IGTextItem::OutlineFor(Platform::Color text) {
    constexpr Platform::Color kInkRim{0.33f, 0.24f, 0.40f, 0.9f};
    constexpr Platform::Color kCreamRim{1.0f, 0.97f, 0.92f, 0.9f};
    // Perceived lightness (Rec. 709 weights on the stored components).
    float light = 0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b;
    return light > 0.5f ? kInkRim : kCreamRim;
}

// The width is worked out from the font size at the time of the call: size 10 gives 0.6.
void IGTextItem::ApplyOutline(Platform::Color color) {
    if (txtContent)
        txtContent->SetOutline(OutlineFor(color), txtContent->FontSize() * kOutlineShare);
}

// With the default oneCharSize, five units make a box 1.0 wide; empty text makes it zero wide.
void IGTextItem::FitCollider(const std::string& shown) {
    rootCollider = {oneCharSize * static_cast<float>(Utf16Length(shown)), 1.0f};
    SetColliderSize(rootCollider);
}

void IGTextItem::Construct(const std::string& text, Platform::Color color, int sortingOrder) {
    _text = PFramework::TrimWhiteSpace(text);
    if (txtContent) {
        txtContent->SetString(_text);
        txtContent->SetColor(color);
        ApplyOutline(color);
        if (sortingOrder > 0) txtContent->SetSortingOrder(sortingOrder);
    }
    FitCollider(_text);
}

// The component's string takes precedence; _text answers only when there is no component.
const std::string& IGTextItem::TextContent() const {
    return txtContent ? txtContent->String() : _text;
}

Platform::Color IGTextItem::CurrentColor() const {
    return txtContent ? txtContent->GetColor() : Platform::Color{1, 1, 1, 1};
}

void IGTextItem::SetText(const std::string& val) {
    _text = val;
    if (txtContent) txtContent->SetString(val);
    FitCollider(val);
}

// The rim is chosen again because the new colour may cross the lightness threshold.
void IGTextItem::SetColor(Platform::Color color) {
    if (txtContent) txtContent->SetColor(color);
    ApplyOutline(color);
}

void IGTextItem::SetColliderActive(bool value) {
    if (collider2DSelf) collider2DSelf->SetEnabled(value);
}

}  // namespace Game
