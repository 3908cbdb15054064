// The replaceable wall clock.
#include "platform/engine/Clock.h"

#include <ctime>

namespace Platform {

namespace {
// Time is asked of one replaceable clock, or of the system clock while none is set, and local
// dates and Unix seconds both start from that answer.
std::shared_ptr<IClock>& Current() {
    static std::shared_ptr<IClock> clock;
    return clock;
}
}  // namespace

std::chrono::system_clock::time_point Clock::Now() {
    return Current() ? Current()->Now() : std::chrono::system_clock::now();
}

DateTime Clock::ToLocal(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // The C fields count years from 1900, and months and days of the year from 0: 1 March 2024
    // arrives as 124, 2 and 60 and leaves as 2024, 3 and 61.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,    tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_yday + 1};
}

DateTime Clock::LocalNow() {
    return ToLocal(Now());
}

long long Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void Clock::Set(std::shared_ptr<IClock> clock) {
    Current() = std::move(clock);
}

}  // namespace Platform
