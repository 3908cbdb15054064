// A line (or lines, split at '\n') of text laid out with real font metrics. On a canvas the
// font size is in canvas units and the text aligns inside its rectangle; on a plain node it is
// in world units and aligns about the node's origin. The layout exposes one quad per character
// (corners bottom-left, top-left, top-right, bottom-right in local space), whether it has ink,
// the baseline and the bounds. A component may bend the quads and hand them back with
// SetModifiedVertices; they are drawn instead until the layout changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/screen/Graphic.h"

namespace Platform {

enum class ETextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

struct CharacterQuad {
    char32_t character = 0;
    int line = 0;
    bool visible = false;            // has ink (spaces and missing glyphs do not)
    std::array<Vector3, 4> corners;  // bottom-left, top-left, top-right, bottom-right
    std::array<Vector2, 4> uvs;
    float advance = 0;  // in local units
};

class Text : public Graphic {
public:
    using Quad = std::array<Vector3, 4>;

    Text();
    ~Text() override;

    const std::string& String() const { return text; }
    void SetString(const std::string& s);
    const std::string& Font() const { return font; }
    void SetFont(const std::string& assetPath);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    ETextAnchor Alignment() const { return alignment; }
    void SetAlignment(ETextAnchor a);
    // Multiplies the font's own line distance.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float s);
    // A rim drawn under the glyphs, `width` local units all round them (0, the default: none),
    // so the text reads on any ground. Its colour's alpha is multiplied by the text's own.
    void SetOutline(Color color, float width);
    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }
    // World text only: draws among the sprites by these.
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int value) { sortingLayer = value; }
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The layout, made when needed.
    const std::vector<CharacterQuad>& Characters();
    int CharacterCount() { return static_cast<int>(Characters().size()); }
    // Local y of the first line's baseline.
    float Baseline();
    // The bounds of the visible quads in local space (zero size at the pen when none).
    Platform::Rect Bounds();
    // Advance width and line height of the whole text in local units.
    Vector2 PreferredSize();
    // Where the pen stands after the last character, on its line's baseline (where typing
    // would continue), in local space.
    Vector2 EndOfText();
    // A line's extent above (positive) and below (negative) its baseline in local units.
    float Ascent();
    float Descent();
    // Changes whenever the layout is made again, so a bending component knows to redo it.
    int LayoutVersion() const { return layoutVersion; }
    // The text's pixel size on screen, which picks the glyph pictures' size.
    int RasterSize() const;

    // One quad per character in Characters() order; a wrong count is logged and ignored.
    void SetModifiedVertices(std::vector<Quad> quads);
    void ClearModifiedVertices() { modified.clear(); }
    bool HasModifiedVertices() const { return !modified.empty(); }

    // Whether it draws among the world sprites (no canvas above it).
    bool IsWorldText() const { return GetCanvas() == nullptr; }
    long long EnableSerial() const { return enableSerial; }
    // Enabled text components, in no particular order.
    static const std::vector<Text*>& All();

    void PopulateMesh(Mesh& mesh) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Layout();
    void MarkLayoutDirty() {
        dirty = true;
        modified.clear();
    }

    std::string text;
    std::string font;
    float fontSize = 40;
    ETextAnchor alignment = ETextAnchor::MiddleCenter;
    float lineSpacing = 1;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    int sortingLayer = 0, sortingOrder = 0;
    long long enableSerial = 0;

    bool dirty = true;
    int layoutVersion = 0;
    int laidRaster = 0;
    Platform::Rect laidRect;
    std::vector<CharacterQuad> characters;
    std::vector<Quad> modified;
    float baseline = 0, ascent = 0, descent = 0;
    Vector2 preferred, endOfText;
};

}  // namespace Platform
