// A tween of one value (float, int, Vector2, Vector3, Color, Euler rotation or a position along a
// path) reached through a getter and a setter, or a virtual value handed to a callback. The
// accessors are stored once when the tween is made; updates only evaluate and call the setter.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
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

// Declared in Tween.h for the extras.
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

// A tweener's getter, kept as ValueSetter keeps the setter: a small, copyable, const-callable
// functor inline with a trampoline that packs its value into four floats; anything else in a
// std::function in the tween's extras, whose address the inline bytes hold.
struct ValueGetter {
    using Call = TweenValue (*)(const void* data);
    Call call = nullptr;  // null: no getter
    alignas(void*) unsigned char data[sizeof(void*)] = {};

    TweenValue operator()() const { return call(data); }
    explicit operator bool() const { return call != nullptr; }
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
    // Init for a tweener handed out by the pool.
    void Init(EEase defaultEase, float overshoot, float period, bool autoKill) {
        Tween::Init(defaultEase, overshoot, period, autoKill);
        _get = {};
        _start = _end = _change = {};
        _kind = ETweenValue::Float;
        _startSet = false;
        _isRelative = false;
        _isFrom = false;
        _rotateMode = ERotateMode::Fast;
    }
    bool Startup() override;
    void Apply(double prevFull, EMove move) override;

private:
    // Get: a callable returning T (or convertible to it), or nullptr for a virtual value.
    template <class T, class Get, class Set>
    void Setup(ETweenValue kind, Get&& get, Set&& set, const TweenValue& end, float duration) {
        _kind = kind;
        SetValueSetter(std::forward<Set>(set), TweenValues::Unpacker<T>{});
        SetValueGetter<T>(std::forward<Get>(get));
        _end = end;
        _duration = duration > 0 ? duration : 0;
    }
    template <class T, class F>
    void SetValueGetter(F&& getter) {
        using S = std::decay_t<F>;
        _get = {};
        if constexpr (std::is_null_pointer_v<S>) {
            return;
        } else if constexpr (std::is_trivially_copyable_v<S> && sizeof(S) <= sizeof(_get.data) &&
                             alignof(S) <= alignof(void*) && std::is_invocable_v<const S&>) {
            if constexpr (std::is_pointer_v<S>) {
                if (!getter) return;
            }
            ::new (static_cast<void*>(_get.data)) S(std::forward<F>(getter));
            _get.call = [](const void* data) {
                return TweenValues::Pack(static_cast<T>((*static_cast<const S*>(data))()));
            };
        } else {
            if constexpr (std::is_constructible_v<bool, const S&>) {
                if (!static_cast<bool>(getter)) return;
            }
            std::function<void(float*)>& owned = Extras().getOwned;
            owned = [fn = S(std::forward<F>(getter))](float* out) mutable {
                const TweenValue v = TweenValues::Pack(static_cast<T>(fn()));
                std::memcpy(out, v.v, sizeof v.v);
            };
            const std::function<void(float*)>* ownedAddress = &owned;
            std::memcpy(_get.data, &ownedAddress, sizeof ownedAddress);
            _get.call = [](const void* data) {
                const std::function<void(float*)>* fn;
                std::memcpy(&fn, data, sizeof fn);
                TweenValue v;
                (*fn)(v.v);
                return v;
            };
        }
    }
    bool HasGetter() const { return static_cast<bool>(_get); }
    TweenValue ReadValue() const;
    void WriteValue(const TweenValue& value);
    bool CanTakeFrom(ETweenValue kind) const;
    void DoFrom(const TweenValue& from, bool setImmediately, bool isRelative);
    void BuildPath();
    Vector3 PathPoint(float progress) const;

    // Right after the tween's own hot fields; paths keep their points in the extras.
    ValueGetter _get;
    TweenValue _start, _end, _change;
    ETweenValue _kind = ETweenValue::Float;
    bool _startSet = false;
    bool _isRelative = false;
    bool _isFrom = false;
    ERotateMode _rotateMode = ERotateMode::Fast;

    friend class TweenManager;
    friend class DOTween;
};

}  // namespace Platform
