// Wall-clock time ("now", dates) behind an interface, so tests can set the date.
#pragma once

#include <chrono>
#include <memory>

namespace Platform {

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

// A calendar date and time in local time.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfYear = 1;  // 1..366
};

class Clock {
public:
    static std::chrono::system_clock::time_point Now();
    static DateTime LocalNow();
    static DateTime ToLocal(std::chrono::system_clock::time_point t);
    // Seconds since the Unix epoch.
    static long long UnixSeconds();
    // Replaces the clock (nullptr restores the system clock).
    static void Set(std::shared_ptr<IClock> clock);
};

// A clock that stands still until moved; for tests.
class ManualClock : public IClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point t) : _now(t) {}
    std::chrono::system_clock::time_point Now() const override { return _now; }
    void Advance(std::chrono::seconds s) { _now += s; }
    void SetNow(std::chrono::system_clock::time_point t) { _now = t; }

private:
    std::chrono::system_clock::time_point _now;
};

}  // namespace Platform
