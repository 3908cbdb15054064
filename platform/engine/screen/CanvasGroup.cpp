// Fade-group rules, walked from a node up to the root (or a group that ignores its parents).
#include "platform/engine/screen/CanvasGroup.h"

#include "platform/engine/SceneObject.h"

namespace Platform {

namespace {
template <class F>
void ForEachGroup(const Node& node, F&& f) {
    for (const Node* n = &node; n; n = n->Parent()) {
        auto* g = n->Object().GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        f(*g);
        if (g->IgnoreParentGroups()) break;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const Node& node) {
    float a = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) { a *= g.Alpha(); });
    return a;
}

bool CanvasGroup::GroupInteractable(const Node& node) {
    bool on = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { on = on && g.Interactable(); });
    return on;
}

bool CanvasGroup::GroupBlocksRaycasts(const Node& node) {
    bool on = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { on = on && g.BlocksRaycasts(); });
    return on;
}

}  // namespace Platform
