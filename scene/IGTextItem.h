// A placed line of text: a CakeItem that reacts in the Text state. Its hit box is as wide as
// oneCharSize per character (UTF-16 units, as the text field counts them) and one unit high.
#pragma once

#include <string>

#include "scene/CakeItem.h"

namespace Platform {
class Text;
}

namespace Game {

class IGTextItem : public CakeItem {
public:
    static constexpr const char* FullTypeName = "Game.IGTextItem";

    // Template data.
    Platform::Ref<Platform::Text> txtContent;
    float oneCharSize = 0.2f;

    void SpawnItem() override {}
    // Shows `text` trimmed of white space at both ends in `color`; a sortingOrder above 0 becomes
    // the text's drawing order (0 keeps the template's).
    void Construct(const std::string& text, Platform::Color color, int sortingOrder);
    using CakeItem::Construct;
    const std::string& TextContent() const;
    Platform::Color CurrentColor() const;
    // Shows `val` as given (untrimmed) and resizes the hit box.
    void SetText(const std::string& val);
    void SetColor(Platform::Color color);
    void SetColliderActive(bool value);

    // Number of UTF-16 code units of a UTF-8 string.
    static int Utf16Length(const std::string& utf8);
    // The rim that keeps a greeting readable on any cake and background: the game's plum ink
    // round light text, cream round dark text. Drawn only; the text keeps its own colour.
    static Platform::Color OutlineFor(Platform::Color text);
    // The rim's width as a share of the font size.
    static constexpr float kOutlineShare = 0.06f;

protected:
    EIngameState OwnState() const override { return EIngameState::Text; }

private:
    void FitCollider(const std::string& shown);
    void ApplyOutline(Platform::Color color);
    std::string _text;
};

}  // namespace Game
