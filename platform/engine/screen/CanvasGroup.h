// A fade group: its alpha multiplies the alpha of everything below it, and it can make its
// subtree non-interactable or transparent to hits. Groups nest unless one ignores its parents.
#pragma once

#include "platform/engine/Component.h"

namespace Platform {

class Node;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool i) { interactable = i; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool b) { blocksRaycasts = b; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool i) { ignoreParentGroups = i; }

    // The combined effect of the enabled groups at and above `node`.
    static float GroupAlpha(const Node& node);
    static bool GroupInteractable(const Node& node);
    static bool GroupBlocksRaycasts(const Node& node);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Platform
