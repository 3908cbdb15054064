// Stop-signal handlers. Only async-signal-safe calls are made inside them.
#include "platform/engine/StopSignal.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace Platform {

namespace {
// The first stop signal raises a flag for normal code to poll, notes its number and starts an
// alarm. The alarm, or a second signal, writes one line and leaves through _exit, which skips
// destructors and exit handlers.
std::atomic<bool> g_requested{false};
volatile std::sig_atomic_t g_signal = 0;
unsigned g_graceSeconds = 5;
static_assert(std::atomic<bool>::is_always_lock_free, "the handler needs a lock-free flag");

void Say(const char* text) {
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// SIGTERM is 15, giving exit code 143; SIGINT is 2, giving 130.
void OnGraceOver(int) {
    Say("cakeday: the game did not end in time after the stop signal; exiting now\n");
    ::_exit(128 + (g_signal ? static_cast<int>(g_signal) : SIGTERM));
}

void OnStop(int signal) {
    // The exchange tests and sets in one step, so only one arrival can count as the first.
    if (g_requested.exchange(true)) {
        Say("cakeday: second stop signal; exiting now\n");
        ::_exit(128 + signal);
    }
    g_signal = signal;
    ::alarm(g_graceSeconds);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking call returns EINTR and the loop sees the flag
    ::sigaction(signal, &action, nullptr);
}
}  // namespace

void StopSignal::Install(unsigned graceSeconds) {
    // alarm(0) would start no timer, so 0 becomes 1. Stored before the handlers are installed,
    // since OnStop reads it.
    g_graceSeconds = graceSeconds > 0 ? graceSeconds : 1;
    Handle(SIGALRM, OnGraceOver);
    Handle(SIGTERM, OnStop);
    Handle(SIGINT, OnStop);
}

bool StopSignal::Requested() {
    return g_requested.load(std::memory_order_relaxed);
}

void StopSignal::Request() {
    g_requested = true;
}

void StopSignal::Reset() {
    g_requested = false;
    g_signal = 0;
}

}  // namespace Platform
