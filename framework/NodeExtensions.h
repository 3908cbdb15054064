// One-line changes of a node's position, scale and rotation by component, and walks over its
// children. Set* replaces components, Translate* adds to them, ScaleBy* multiplies; the Local
// forms work on local values. Angles are degrees.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace PFramework::NodeExtensions {

using Platform::Node;

// World position.
void SetX(Node& n, float x);
void SetY(Node& n, float y);
void SetZ(Node& n, float z);
void SetXY(Node& n, float x, float y);
void SetXZ(Node& n, float x, float z);
void SetYZ(Node& n, float y, float z);
void SetXYZ(Node& n, float x, float y, float z);
void TranslateX(Node& n, float x);
void TranslateY(Node& n, float y);
void TranslateZ(Node& n, float z);
void TranslateXY(Node& n, float x, float y);
void TranslateXZ(Node& n, float x, float z);
void TranslateYZ(Node& n, float y, float z);
void TranslateXYZ(Node& n, float x, float y, float z);
// Local position.
void SetLocalX(Node& n, float x);
void SetLocalY(Node& n, float y);
void SetLocalZ(Node& n, float z);
void SetLocalXY(Node& n, float x, float y);
void SetLocalXZ(Node& n, float x, float z);
void SetLocalYZ(Node& n, float y, float z);
void SetLocalXYZ(Node& n, float x, float y, float z);
void ResetPosition(Node& n);
void ResetLocalPosition(Node& n);

// Local scale.
void SetScaleX(Node& n, float x);
void SetScaleY(Node& n, float y);
void SetScaleZ(Node& n, float z);
void SetScaleXY(Node& n, float x, float y);
// x and y to one value, z kept.
void SetScaleXY(Node& n, float xy);
void SetScaleXZ(Node& n, float x, float z);
void SetScaleYZ(Node& n, float y, float z);
void SetScale(Node& n, float x, float y, float z);
void SetScale(Node& n, float scale);
void ScaleByX(Node& n, float x);
void ScaleByY(Node& n, float y);
void ScaleByZ(Node& n, float z);
void ScaleByXY(Node& n, float x, float y);
void ScaleByXY(Node& n, float r);
void ScaleByXZ(Node& n, float x, float z);
void ScaleByXZ(Node& n, float r);
void ScaleByYZ(Node& n, float y, float z);
void ScaleByYZ(Node& n, float r);
void ScaleByXYZ(Node& n, float x, float y, float z);
void ScaleByXYZ(Node& n, float r);
void ResetScale(Node& n);
void FlipX(Node& n);
void FlipY(Node& n);
void FlipZ(Node& n);
void FlipXY(Node& n);
void FlipXZ(Node& n);
void FlipYZ(Node& n);
void FlipXYZ(Node& n);
// Every scale component made positive.
void FlipPostive(Node& n);

// Rotation: turns about the node's own axes, or one Euler angle replaced.
void RotateAroundX(Node& n, float angle);
void RotateAroundY(Node& n, float angle);
void RotateAroundZ(Node& n, float angle);
void SetRotationX(Node& n, float angle);
void SetRotationY(Node& n, float angle);
void SetRotationZ(Node& n, float angle);
void SetLocalRotationX(Node& n, float angle);
void SetLocalRotationY(Node& n, float angle);
void SetLocalRotationZ(Node& n, float angle);
void ResetRotation(Node& n);
void ResetLocalRotation(Node& n);
// Local rotation, local position and scale back to rest / world rotation, position and scale.
void ResetLocal(Node& n);
void Reset(Node& n);

// Children.
std::vector<Node*> GetChildren(const Node& n);
// Reorders the children by key, ascending (a stable sort), through their sibling indexes.
void Sort(Node& n, const std::function<float(Node&)>& key);
void SortAlphabetically(Node& n);
// Destroys every child, last first (at the end of the frame / at once: both defer to the
// engine's safe point, which is the only way an object is freed here).
void DestroyChildren(Node& n);
void DestroyChildrenImmediate(Node& n);
void SetActiveChildren(Node& n, bool active);
// The node, then every descendant depth first in child order.
void RecursiveAction(Node& n, const std::function<void(Node&)>& action);

}  // namespace PFramework::NodeExtensions
