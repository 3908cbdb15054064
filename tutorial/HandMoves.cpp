// The hint hands' tweens.
#include "tutorial/HandMoves.h"

#include <memory>

#include "platform/engine/Node.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game::HandMoves {

using Platform::SceneObject;
using Platform::Vector3;

// Works from the world corners rather than the node's position, because that position is the pivot
// and a pivot need not be central. Corners 0 and 2 are diagonal opposites, so their average is the
// middle: (100, 40) and (300, 80) give (200, 60).
Vector3 PointOf(const SceneObject& object) {
    const Platform::RectNode* rect = object.GetRectNode();
    if (!rect) return object.GetNode().Position();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

Platform::Tweener* Turn(SceneObject& hand, float degrees, float duration) {
    return Platform::DORotate(hand.GetNode(), {0, 0, degrees}, duration);
}

Platform::Tweener* Grow(SceneObject& hand, float scale, float duration) {
    return Platform::DOScale(hand.GetNode(), scale, duration);
}

Platform::Tweener* Travel(SceneObject& hand, PointFinder point, float duration) {
    Platform::Node* node = &hand.GetNode();
    // Shared because the getter writes the start and the setter reads it; separate copies would
    // leave the setter with the position from when the tween was built.
    auto from = std::make_shared<Vector3>(node->Position());
    // The start is read when the sequence reaches this move; the end at every step.
    Platform::Tweener* t = Platform::DOTween::To(
        [node, from] {
            *from = node->Position();
            return 0.0f;
        },
        [node, from, point = std::move(point)](float k) {
            // Without a target the step is skipped while the tween's time runs on, so a target
            // that turns up halfway puts the hand straight at k = 0.5 of the path.
            SceneObject* target = point ? point() : nullptr;
            if (!target) return;
            Vector3 to = PointOf(*target);
            to.z = from->z;
            node->SetPosition(Vector3::Lerp(*from, to, k));
        },
        1.0f, duration);
    t->SetTarget(node);
    // Both lambdas hold the node as a raw pointer, so the tween must not outlive the hand.
    t->SetLink(hand.LifeToken());
    return t;
}

void PlaceHidden(SceneObject& hand, SceneObject* point) {
    Platform::Node& node = hand.GetNode();
    if (point) {
        Vector3 at = PointOf(*point);
        at.z = node.Position().z;
        node.SetPosition(at);
    }
    node.SetLocalScale({0, 0, 0});
}

// Three points take 0.1 + 3 * 0.8 + 0.1 = 2.6 s; with none the hand only grows and shrinks.
void AppendTour(Platform::Sequence& s, SceneObject& hand, const std::vector<PointFinder>& points) {
    s.Append(Grow(hand, 1, kGrowTime));
    for (const auto& point : points) {
        s.Append(Travel(hand, point, kTravelTime));
        s.Append(Turn(hand, kSwingAngle, kTapTurnTime));
        s.Append(Turn(hand, 0, kTapTurnTime));
        s.AppendInterval(kTapPause);
    }
    s.Append(Grow(hand, 0, kGrowTime));
}

std::vector<PointFinder> FixedPoints(const std::vector<Platform::Ref<SceneObject>>& list) {
    std::vector<PointFinder> out;
    // Each finder copies its Ref, so it doesn't depend on `list` staying alive.
    for (const auto& object : list)
        out.push_back([object]() -> SceneObject* { return object.Get(); });
    return out;
}

void AppendSwing(Platform::Sequence& s, SceneObject& hand) {
    s.Append(Turn(hand, kSwingAngle, kSwingTime));
    s.Append(Turn(hand, 0, kSwingTime));
}

}  // namespace Game::HandMoves
