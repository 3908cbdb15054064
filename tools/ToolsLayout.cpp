// The panels' small builders.
#include "tools/ToolsLayout.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/UiRects.h"

namespace Game {

using Platform::Color;
using Platform::Image;
using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;

namespace {
// A panel's part takes its parent's layer: the parts a list makes once the decoration scene's
// interface is on the interface layer (its cells, as a tab first opens) are interface too, so
// the scene's touch router leaves what lies under them alone.
int LayerUnder(const Node* parent) {
    return parent ? parent->Object().Layer() : Platform::UiRects::kDefaultLayer;
}
}  // namespace

SceneObject& MakeRect(const std::string& name, Node* parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    return Platform::UiRects::Make(name, parent, anchorMin, anchorMax, pivot, anchoredPosition,
                                   sizeDelta, LayerUnder(parent));
}

SceneObject& MakeFill(const std::string& name, Node* parent, Vector2 inset) {
    return Platform::UiRects::Fill(name, parent, inset, LayerUnder(parent));
}

Image& AddPanelCard(SceneObject& panel, Color color) {
    Image& image = AddImage(panel, "art/ui/panel.png", color, true);
    image.SetPixelsPerUnitMultiplier(1.5f);
    return image;
}

Image& AddIcon(Node* parent, const std::string& sprite, Vector2 size) {
    SceneObject& icon =
        MakeRect("Icon", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Image& image = AddImage(icon, sprite, {1, 1, 1, 1}, false, false);
    image.SetPreserveAspect(true);
    return image;
}

}  // namespace Game
