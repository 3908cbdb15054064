// The hands' anchors.
#include "tutorial/HintAnchor.h"

#include "platform/engine/Node.h"
#include "tutorial/HandMoves.h"

namespace Game {

// Runs every frame, so the active state is set only when it differs. Without a visible target the
// anchor keeps its last position.
void HintAnchor::Follow() {
    Platform::SceneObject* to = target.Get();
    bool onScreen = to && to->ActiveInHierarchy();
    if (shown && shown->ActiveSelf() != onScreen) shown->SetActive(onScreen);
    if (!onScreen || !followPosition) return;
    Platform::Vector3 at = HandMoves::PointOf(*to);
    at.z = GetNode().Position().z;
    GetNode().SetPosition(at);
}

}  // namespace Game
