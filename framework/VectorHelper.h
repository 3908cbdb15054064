// Plane geometry on vectors: rotations, angles, snapping, and crossings of segments and circles.
// Angles are degrees unless a name says radians.
#pragma once

#include "platform/Math.h"

namespace PFramework {

using Platform::Vector2;
using Platform::Vector3;

class VectorHelper {
public:
    // (x cos − y sin, x sin + y cos, 0).
    static Vector3 RotateVectorByDegree(Vector3 v, float degrees);
    static Vector3 RotateVectorByRadian(Vector3 v, float radians);
    // (cos, sin, 0).
    static Vector3 DegreeToVector(float degrees);
    static Vector3 RadianToVector(float radians);
    // The direction from p1 to p2, in (−180, 180].
    static float AngleBetween(Vector3 p1, Vector3 p2);
    // The angle between the vectors, 0 when either is (nearly) zero; negative when the triple
    // product with `normal` is negative.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 normal);
    // Each component minus its remainder by `unit`.
    static Vector3 Snap(Vector3 v, float unit);
    // The angle remainder 360; values above 180 lose 360 (so −270 stays −270).
    static float WrapAngle(float angle);
    // True when segments p0–p1 and p2–p3 cross; `point` is written only then.
    static bool IsTwoLinesIntersection(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3,
                                       Vector2& point);
    // How many points two circles share: 0 (apart, one inside the other, or the same circle;
    // both outputs not-a-number), 1 (touching from outside) or 2.
    static int FindCircleCircleIntersections(Vector2 c0, float r0, Vector2 c1, float r1,
                                             Vector2& intersection1, Vector2& intersection2);
};

namespace VectorExtensions {
// The 2D rotation of v.
Vector2 Rotate(Vector2 v, float degrees);
Vector2 RotateRadians(Vector2 v, float radians);
// atan2(y, x) in [0, 360).
float ToAngle(Vector2 v);
// A uniform float between x and y / a uniform integer from x to y inclusive.
float RandomWithin(Vector2 range);
struct Vector2Int {
    int x = 0, y = 0;
};
int RandomWithin(Vector2Int range);
inline Vector3 ToXZ(Vector2 v) {
    return {v.x, 0, v.y};
}
inline Vector3 ToVector3(Vector2Int v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), 0};
}
}  // namespace VectorExtensions

}  // namespace PFramework
