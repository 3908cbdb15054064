// A tween of one value (float, int, Vector2, Vector3, Color, Euler rotation or a position along a
// path) reached through a getter and a setter, or a virtual value handed to a callback. The
// accessors are stored once when the tween is made; updates only evaluate and call the setter.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/tween/Tween.h"

namespace Platform {

// Stable values.
enum class ERotateMode : std::uint8_t {
    Fast = 0,           // the shortest way round on each axis, never beyond 360 degrees
    FastBeyond360 = 1,  // exactly from the start to the end value, as many turns as that is
};
using RotateMode = ERotateMode;

enum class EPathType : std::uint8_t {
    Linear = 0,      // straight segments between waypoints
    CatmullRom = 1,  // a smooth curve through the waypoints
};
using PathType = EPathType;

enum class ETweenValue : std::uint8_t {
    Float = 0,
    Int = 1,
    Vector2 = 2,
    Vector3 = 3,
    Color = 4,
    Rotation = 5,
    Path = 6,
};

// Up to four float components: the value kinds share one storage and one interpolation.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

namespace TweenValues {
template <class T>
inline constexpr bool kSupported =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <class T>
constexpr ETweenValue KindOf() {
    if constexpr (std::is_same_v<T, float>) return ETweenValue::Float;
    if constexpr (std::is_same_v<T, int>) return ETweenValue::Int;
    if constexpr (std::is_same_v<T, Vector2>) return ETweenValue::Vector2;
    if constexpr (std::is_same_v<T, Vector3>) return ETweenValue::Vector3;
    if constexpr (std::is_same_v<T, Color>) return ETweenValue::Color;
}

template <class T>
TweenValue Pack(const T& value) {
    TweenValue out;
    if constexpr (std::is_same_v<T, float>) out.v[0] = value;
    if constexpr (std::is_same_v<T, int>) out.v[0] = static_cast<float>(value);
    if constexpr (std::is_same_v<T, Vector2>) out = {{value.x, value.y, 0, 0}};
    if constexpr (std::is_same_v<T, Vector3>) out = {{value.x, value.y, value.z, 0}};
    if constexpr (std::is_same_v<T, Color>) out = {{value.r, value.g, value.b, value.a}};
    return out;
}

// Unpacks a setter's value from the components (see ValueSetter).
template <class T>
struct Unpacker {
    T operator()(const float* v) const {
        if constexpr (std::is_same_v<T, float>) return v[0];
        if constexpr (std::is_same_v<T, int>) return static_cast<int>(std::lround(v[0]));
        if constexpr (std::is_same_v<T, Vector2>) return {v[0], v[1]};
        if constexpr (std::is_same_v<T, Vector3>) return {v[0], v[1], v[2]};
        if constexpr (std::is_same_v<T, Color>) return {v[0], v[1], v[2], v[3]};
    }
};

template <class T>
T Unpack(const TweenValue& in) {
    if constexpr (std::is_same_v<T, float>) return in.v[0];
    if constexpr (std::is_same_v<T, int>) return static_cast<int>(std::lround(in.v[0]));
    if constexpr (std::is_same_v<T, Vector2>) return {in.v[0], in.v[1]};
    if constexpr (std::is_same_v<T, Vector3>) return {in.v[0], in.v[1], in.v[2]};
    if constexpr (std::is_same_v<T, Color>) return {in.v[0], in.v[1], in.v[2], in.v[3]};
}
}  // namespace TweenValues

class Tweener : public TweenApi<Tweener> {
public:
    // Turns this into a tween from the given end value (relative: current value + end value) to
    // the current value. The target is sent to the from value at once, as the caller expects to
    // see no frame at the old value. Only before the tween starts; not for paths and virtual
    // values (they have no current value to return to).
    Tweener* From(bool isRelative = false);
    // Sets the start value explicitly (relative: current value + fromValue); the end value stays.
    // setImmediately sends the target there now instead of when the tween starts.
    template <class T>
    Tweener* From(const T& fromValue, bool setImmediately = true, bool isRelative = false) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Plain numbers suit float and int tweens alike, as literals are written loosely.
            const bool isInt = _kind == ETweenValue::Int;
            if (!CanTakeFrom(isInt ? ETweenValue::Int : ETweenValue::Float)) return this;
            DoFrom(isInt ? TweenValues::Pack(static_cast<int>(std::lround(fromValue)))
                         : TweenValues::Pack(static_cast<float>(fromValue)),
                   setImmediately, isRelative);
        } else {
            static_assert(TweenValues::kSupported<T>, "unsupported tween value type");
            if (!CanTakeFrom(TweenValues::KindOf<T>())) return this;
            DoFrom(TweenValues::Pack(fromValue), setImmediately, isRelative);
        }
        return this;
    }
    // The end value is an offset from the start value (taken when the tween starts).
    Tweener* SetRelative(bool isRelative = true);

    ETweenValue ValueKind() const { return _kind; }

protected:
    Tweener() : TweenApi<Tweener>(false) {}
    bool Startup() override;
    void Apply(double prevFull, EMove move) override;
    void Reset() override;

private:
    // The getter, by value type; the setter of every kind lives in Tween::_set (ValueSetter).
    template <class T>
    struct Access {
        std::function<T()> get;
    };
    using AccessVariant = std::variant<std::monostate, Access<float>, Access<int>, Access<Vector2>,
                                       Access<Vector3>, Access<Color>>;

    template <class T, class Set>
    void Setup(ETweenValue kind, std::function<T()> get, Set&& set, const TweenValue& end,
               float duration) {
        _kind = kind;
        SetValueSetter(std::forward<Set>(set), TweenValues::Unpacker<T>{});
        _access.template emplace<Access<T>>(Access<T>{std::move(get)});
        _end = end;
        _duration = duration > 0 ? duration : 0;
    }
    bool HasGetter() const;
    TweenValue ReadValue() const;
    void WriteValue(const TweenValue& value);
    bool CanTakeFrom(ETweenValue kind) const;
    void DoFrom(const TweenValue& from, bool setImmediately, bool isRelative);
    void BuildPath();
    Vector3 PathPoint(float progress) const;

    ETweenValue _kind = ETweenValue::Float;
    AccessVariant _access;
    TweenValue _start, _end, _change;
    bool _startSet = false;
    bool _isRelative = false;
    bool _isFrom = false;
    ERotateMode _rotateMode = ERotateMode::Fast;

    // Paths: the waypoints (the start position is put in front at startup) and the distance
    // along the path at each sample (per waypoint for linear paths).
    EPathType _pathType = EPathType::Linear;
    int _pathResolution = 10;
    std::vector<Vector3> _waypoints;
    std::vector<Vector3> _samples;
    std::vector<float> _sampleDistances;

    friend class TweenManager;
    friend class DOTween;
};

}  // namespace Platform
