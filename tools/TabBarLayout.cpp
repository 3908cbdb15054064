// Centred row layout of the visible tabs.
#include "tools/TabBarLayout.h"

#include <vector>

#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"

namespace Game {

// Compares the set of active children each frame with the one last laid out, and places the row
// again only when they differ.
void TabBarLayout::LateUpdate() {
    unsigned long long mask = 0;
    int index = 0;
    for (Platform::Node* child : GetNode().Children()) {
        // A shift by 64 or more is undefined, so later children stay out of the mask.
        if (child->Object().ActiveSelf() && index < 64) mask |= 1ull << index;
        ++index;
    }
    if (mask != _lastMask) Relayout();
}

void TabBarLayout::Relayout() {
    std::vector<Platform::RectNode*> shown;
    unsigned long long mask = 0;
    int index = 0;
    for (Platform::Node* child : GetNode().Children()) {
        auto* rect = dynamic_cast<Platform::RectNode*>(child);
        if (child->Object().ActiveSelf() && rect) {
            shown.push_back(rect);
            if (index < 64) mask |= 1ull << index;
        }
        ++index;
    }
    _lastMask = mask;
    // Three tabs at pitch 100 get centres -100, 0 and 100; the empty case keeps the unsigned size
    // - 1 from wrapping.
    float first = -0.5f * pitch * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetAnchors({0.5f, 0}, {0.5f, 0});
        Platform::Vector2 p = shown[i]->AnchoredPosition();
        shown[i]->SetAnchoredPosition({first + pitch * static_cast<float>(i), p.y});
    }
}

}  // namespace Game
