// Vector helpers.
#include "framework/VectorHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Random.h"

namespace PFramework {

using Platform::kDeg2Rad;
using Platform::kRad2Deg;

// Converts to radians and leaves the work to RotateVectorByRadian; a positive angle turns
// counter-clockwise, so (1, 0) by 90 becomes about (0, 1).
Vector3 VectorHelper::RotateVectorByDegree(Vector3 v, float degrees) {
    return RotateVectorByRadian(v, degrees * kDeg2Rad);
}

Vector3 VectorHelper::RotateVectorByRadian(Vector3 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, 0};
}

Vector3 VectorHelper::DegreeToVector(float degrees) {
    return RadianToVector(degrees * kDeg2Rad);
}

Vector3 VectorHelper::RadianToVector(float radians) {
    return {std::cos(radians), std::sin(radians), 0};
}

float VectorHelper::AngleBetween(Vector3 p1, Vector3 p2) {
    // atan2 can give −180 when d.y is negative zero and d.x is negative; the next step turns that
    // into 180, so one direction never has two values.
    Vector3 d = p2 - p1;
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    return a <= -180.0f ? a + 360.0f : a;
}

float VectorHelper::SignedAngle(Vector3 from, Vector3 to, Vector3 normal) {
    // The length product is the divisor below, so near-zero vectors must leave here.
    double lengths = static_cast<double>(from.Length()) * to.Length();
    if (lengths < 1e-15) return 0;
    double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y +
                 static_cast<double>(from.z) * to.z;
    // Rounding can push the quotient of parallel vectors just past 1 or −1, where acos gives
    // not-a-number; the clamp prevents that.
    double angle = std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * kRad2Deg;
    Vector3 cross{from.y * to.z - from.z * to.y, from.z * to.x - from.x * to.z,
                  from.x * to.y - from.y * to.x};
    // acos gives only the size of the angle; the side comes from this product. With normal (0, 0,
    // 1), (1, 0, 0) to (0, 1, 0) gives 90 and the reverse gives −90. A zero product keeps the
    // angle positive.
    float triple = cross.x * normal.x + cross.y * normal.y + cross.z * normal.z;
    return static_cast<float>(triple < 0 ? -angle : angle);
}

Vector3 VectorHelper::Snap(Vector3 v, float unit) {
    // fmod keeps the sign of its first argument, so values snap towards zero: with unit 2, 7.5
    // becomes 6 and −7.5 becomes −6.
    return {v.x - std::fmod(v.x, unit), v.y - std::fmod(v.y, unit), v.z - std::fmod(v.z, unit)};
}

float VectorHelper::WrapAngle(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle > 180.0f ? angle - 360.0f : angle;
}

bool VectorHelper::IsTwoLinesIntersection(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3,
                                          Vector2& point) {
    Vector2 a = p1 - p0, b = p3 - p2;
    float denominator = a.x * b.y - a.y * b.x;
    if (denominator == 0) return false;  // parallel (or a segment of no length)
    Vector2 d = p2 - p0;
    // Solves p0 + a·s = p2 + b·t, with s and t as fractions along each segment; touching at an end
    // counts. For (0,0)–(2,2) and (0,2)–(2,0) the denominator is −8 and s is 0.5, so the point is
    // (1, 1).
    float s = (d.x * b.y - d.y * b.x) / denominator;
    float t = (d.x * a.y - d.y * a.x) / denominator;
    if (s < 0 || s > 1 || t < 0 || t > 1) return false;
    point = p0 + a * s;
    return true;
}

int VectorHelper::FindCircleCircleIntersections(Vector2 c0, float r0, Vector2 c1, float r1,
                                                Vector2& intersection1, Vector2& intersection2) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float dx = c0.x - c1.x, dy = c0.y - c1.y;
    float dist = std::sqrt(dx * dx + dy * dy);
    // These cases also keep dist from being zero in the divisions below: equal centres with
    // different radii fall under the second test, identical circles under the third.
    if (dist > r0 + r1 || dist < std::fabs(r0 - r1) || (dist == 0 && r0 == r1)) {
        intersection1 = intersection2 = {nan, nan};
        return 0;
    }
    // a is the distance from c0 along the centre line to the shared chord, h half the chord. Two
    // circles of radius 5 at (0,0) and (6,0) give a = 3 and h = 4, hence (3, −4) and (3, 4).
    float a = (r0 * r0 - r1 * r1 + dist * dist) / (2 * dist);
    float h = std::sqrt(std::max(0.0f, r0 * r0 - a * a));
    float cx = c0.x + a * (c1.x - c0.x) / dist;
    float cy = c0.y + a * (c1.y - c0.y) / dist;
    intersection1 = {cx + h * (c1.y - c0.y) / dist, cy - h * (c1.x - c0.x) / dist};
    intersection2 = {cx - h * (c1.y - c0.y) / dist, cy + h * (c1.x - c0.x) / dist};
    return dist == r0 + r1 ? 1 : 2;
}

namespace VectorExtensions {

Vector2 Rotate(Vector2 v, float degrees) {
    return RotateRadians(v, degrees * kDeg2Rad);
}

Vector2 RotateRadians(Vector2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float ToAngle(Vector2 v) {
    float a = std::atan2(v.y, v.x) * kRad2Deg;
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to stay
    // below the upper bound.
    return a >= 360.0f ? 0.0f : a;
}

float RandomWithin(Vector2 range) {
    return Platform::Random::Range(range.x, range.y);
}

int RandomWithin(Vector2Int range) {
    // The ends may come in either order: {5, 2} asks for Range(2, 6), the extra one making 5
    // reachable.
    int lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
    return Platform::Random::Range(lo, hi + 1);
}

}  // namespace VectorExtensions

}  // namespace PFramework
