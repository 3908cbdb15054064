// The moves the hint hands are animated with, each a tween of the hand's object (it dies with
// the hand). Turns are about z in world degrees; points are read while the hand travels, so a
// hand still reaches a control that moves (a list scrolling or a panel sliding in).
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/Tweener.h"

namespace Game::HandMoves {

inline constexpr float kSwingAngle = 15;
inline constexpr float kSwingTime = 0.25f;
inline constexpr float kGrowTime = 0.1f;
inline constexpr float kTravelTime = 0.5f;
inline constexpr float kTapTurnTime = 0.1f;
inline constexpr float kTapPause = 0.1f;

// Where a hand points at an object: the middle of its rectangle (its position when it has none).
Platform::Vector3 PointOf(const Platform::SceneObject& object);
// A point found when the hand gets there (none: the hand stays).
using PointFinder = std::function<Platform::SceneObject*()>;

Platform::Tweener* Turn(Platform::SceneObject& hand, float degrees, float duration);
Platform::Tweener* Grow(Platform::SceneObject& hand, float scale, float duration);
// Moves the hand's point (its pivot, the finger tip) onto the point.
Platform::Tweener* Travel(Platform::SceneObject& hand, PointFinder point, float duration);
// Puts the hand's point on `point` at once, shrunk to nothing.
void PlaceHidden(Platform::SceneObject& hand, Platform::SceneObject* point);

// The tour of the home and list hints: grow in 0.1; at each point (travel 0.5, turn to 15 in
// 0.1, back to 0 in 0.1, pause 0.1); shrink in 0.1.
void AppendTour(Platform::Sequence& s, Platform::SceneObject& hand,
                const std::vector<PointFinder>& points);
// Finders for fixed objects (none once an object is gone).
std::vector<PointFinder> FixedPoints(const std::vector<Platform::Ref<Platform::SceneObject>>& list);
// The swing at a control: turn to 15 in 0.25 and back to 0 in 0.25.
void AppendSwing(Platform::Sequence& s, Platform::SceneObject& hand);

}  // namespace Game::HandMoves
