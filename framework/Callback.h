// The framework's callback types: a bound callable with zero to four arguments whose identity is
// its target object and method, so two callbacks made separately from the same object and
// method compare equal (and one can remove the other from a listener list).
//
//   Callback<int> cb(this, &ToppingManager::OnSelectTopping);
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T>
    Callback(T* target, void (T::*method)(Args...)) : _target(target), _kind(&typeid(method)) {
        static_assert(sizeof(method) <= sizeof(_method), "member pointer too large");
        std::memcpy(_method, &method, sizeof(method));
        _invoke = &InvokeMember<T>;
    }
    Callback(void (*fn)(Args...)) : _kind(&typeid(fn)) {
        std::memcpy(_method, &fn, sizeof(fn));
        _invoke = &InvokeFree;
    }
    // Any other callable; each one made this way is its own identity (copies stay equal).
    template <class F>
    static Callback FromFunction(F&& f) {
        Callback c;
        c._fn = std::make_shared<std::function<void(Args...)>>(std::forward<F>(f));
        c._kind = &typeid(std::function<void(Args...)>);
        c._invoke = &InvokeFunction;
        return c;
    }

    void operator()(Args... args) const { _invoke(*this, args...); }
    explicit operator bool() const { return _invoke != nullptr; }
    const void* Target() const { return _target; }

    bool operator==(const Callback& o) const {
        return _target == o._target && _fn == o._fn && _invoke == o._invoke &&
               (_kind == o._kind || (_kind && o._kind && *_kind == *o._kind)) &&
               std::memcmp(_method, o._method, sizeof(_method)) == 0;
    }

private:
    using Invoker = void (*)(const Callback&, Args...);
    template <class T>
    static void InvokeMember(const Callback& c, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, c._method, sizeof(method));
        (static_cast<T*>(const_cast<void*>(c._target))->*method)(args...);
    }
    static void InvokeFree(const Callback& c, Args... args) {
        void (*fn)(Args...);
        std::memcpy(&fn, c._method, sizeof(fn));
        fn(args...);
    }
    static void InvokeFunction(const Callback& c, Args... args) { (*c._fn)(args...); }

    const void* _target = nullptr;
    alignas(void*) unsigned char _method[2 * sizeof(void*)] = {};
    const std::type_info* _kind = nullptr;
    Invoker _invoke = nullptr;
    std::shared_ptr<std::function<void(Args...)>> _fn;
};
