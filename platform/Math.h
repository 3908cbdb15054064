// Small value types shared by the whole game: vectors, colours, rectangles, rotations and the
// handful of scalar helpers the game needs. Positions are world units unless a name says pixels;
// angles are degrees unless a name says radians.
#pragma once

#include <algorithm>
#include <cmath>

namespace Platform {

// Plain value types for geometry and colour whose operations return results by value and share no
// mutable state. Vectors carry the arithmetic that the rectangle and rotation code builds on;
// rotations are made from an axis and angle in degrees, combined by multiplication, then applied
// to a vector or read back as angles. Trigonometry runs in radians, so degrees are converted on
// the way in and out. The scalar helpers at the end cover clamping, interpolation, angle
// differences and tolerant comparison.
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of each component; results of separate calculations may differ by rounding,
    // which Mathf::Approximately tolerates one scalar at a time.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vector2 o) const { return x * o.x + y * o.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not limited to 0-1: from x = 2 to x = 10, t = 1.5 gives 14. Clamp t first where
    // overshoot is unwanted.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is taken, at z = 0. The way back is
    // explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Red, green, blue and alpha, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Scales alpha along with the colour channels: White() * 0.5f is also half transparent. None
    // of these operators clamp, which lets Lerp use a negative difference between two colours on
    // the way.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB (alpha 1) or 0xRRGGBBAA when hasAlpha.
    static constexpr Color FromHex(unsigned v, bool hasAlpha = false) {
        // Moves RGB into the upper three bytes and adds an opaque alpha, so both forms unpack
        // alike: 0xFF8000 becomes 0xFF8000FF, giving r = 1, g = 128/255, b = 0, a = 1.
        if (!hasAlpha) v = (v << 8) | 0xFF;
        return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    }
};

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
    // The smallest rectangle holding four points' x and y (the corners of a turned quad).
    static constexpr Rect Around(const Vector3 (&corners)[4]) {
        // Starts from a real corner rather than zero, so the origin is not drawn into the result.
        // Corners (1,0), (0,1), (-1,0), (0,-1) give x = -1, y = -1, width 2, height 2.
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const Vector3& p : corners) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

// A unit quaternion for composing 3D rotations; Euler angles use the Z, then X, then Y order of
// game engines (roll about the view axis is the z angle, the one a 2D game turns).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    // Stores the values as given without normalising them; Inverse and Rotate rely on unit length.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {}; }
    // Order matters: (a * b).Rotate(v) turns v by b first and then by a.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Negating the vector part gives the inverse only at unit length; otherwise a division by the
    // squared length would be needed.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 Rotate(Vector3 v) const {
        // v' = q v q^-1, expanded.
        Vector3 u{x, y, z};
        float s = w;
        auto dot = [](Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
        auto cross = [](Vector3 a, Vector3 b) {
            return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        };
        // A quarter turn about z has u = (0, 0, 0.707) and s = 0.707; for v = (1, 0, 0) the first
        // two terms vanish and the cross term gives (0, 1, 0), so positive angles turn
        // counter-clockwise with y up.
        return u * (2.0f * dot(u, v)) + v * (s * s - dot(u, u)) + cross(u, v) * (2.0f * s);
    }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        // A quaternion holds half the angle, because Rotate applies it on both sides of the
        // vector.
        float half = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(half);
        float len = axis.Length();
        // A zero axis has no direction to normalise, so the result is no rotation instead of a
        // division by zero.
        if (len <= 0) return {};
        return {axis.x / len * s, axis.y / len * s, axis.z / len * s, std::cos(half)};
    }
    static Quaternion Euler(Vector3 deg) {
        // The rightmost factor acts first, which makes this z, then x, then y. Reordering the
        // factors would break the extraction formulas in EulerAngles.
        return AngleAxis(deg.y, {0, 1, 0}) * AngleAxis(deg.x, {1, 0, 0}) *
               AngleAxis(deg.z, {0, 0, 1});
    }
    // Euler angles in degrees, each in [0, 360), matching Euler() for the same rotation.
    Vector3 EulerAngles() const {
        auto wrap = [](float d) {
            // fmod keeps the sign, so -30 stays negative and becomes 330 below. Values within
            // 0.0005 of a full turn snap to 0, so rounding noise such as -0.0001 does not read as
            // almost 360.
            d = std::fmod(d, 360.0f);
            if (d < 0) d += 360.0f;
            if (d >= 359.9995f) d = 0;
            return d;
        };
        float sinX = 2.0f * (w * x - y * z);
        // Rounding can push the sine slightly past 1, where asin would return NaN.
        sinX = std::clamp(sinX, -1.0f, 1.0f);
        float ex, ey, ez;
        if (std::fabs(sinX) > 0.99999f) {
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
            ez = 0;
        } else {
            // asin keeps x between -90 and 90, so cos x is positive and cancels out of both atan2
            // calls below. Angles may therefore come back as a different triple for the same
            // rotation: Euler({120, 0, 0}) reads as about (60, 180, 180).
            ex = std::asin(sinX) * kRad2Deg;
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
        }
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
};

namespace Mathf {
inline constexpr float Clamp01(float v) {
    // NaN fails both comparisons and is returned unchanged.
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // An empty range gives 0 instead of dividing by zero. A reversed range works too: a = 10, b =
    // 0, v = 2.5 gives 0.75.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
// The signed shortest difference from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    // fmod leaves d strictly between -360 and 360, so one correction is enough. From 350 to 10, d
    // is -340 and becomes 20; a difference of exactly -180 becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude but never drops below 1e-6: around 1000 it is
    // about 0.001, while near zero the fixed floor applies.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

}  // namespace Platform
