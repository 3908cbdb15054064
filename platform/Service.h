// How every platform service kind holds its backend. Each kind's facade (Analytics, Audio,
// Capture, ...) derives from ServiceSlot<IKind, NullKind>:
//   Install(backend)  replaces the backend (the facade owns it; nullptr uninstalls),
//   Backend()         the installed backend, else the kind's null backend,
//   Installed()       whether one is installed.
// Services::UninstallAll() takes every installed backend down, the last kind installed first, so
// a program's end (and the test harness) never lists the kinds again.
// A null backend does nothing, says so once in the log, and reports failure through the normal
// results and callbacks, so a program that installs nothing still runs. Backends are chosen in
// one place: cmd/ (window, headless) and the tests' TestGame harness.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace Platform {

// A null backend's one warning, given the first time the service is used without a backend.
class NullNotice {
public:
    explicit NullNotice(const char* message) : _message(message) {}
    void Say() {
        if (_said) return;
        _said = true;
        Log::Warning(_message);
    }

private:
    const char* _message;
    bool _said = false;
};

// Every service kind that has held a backend, in the order of its first install.
class Services {
public:
    static void UninstallAll() {
        const std::vector<void (*)()>& kinds = Kinds();
        for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) (*kind)();
    }
    static void Note(void (*uninstall)()) { Kinds().push_back(uninstall); }

private:
    static std::vector<void (*)()>& Kinds() {
        static std::vector<void (*)()> kinds;
        return kinds;
    }
};

template <class Interface, class Null>
class ServiceSlot {
public:
    static void Install(std::unique_ptr<Interface> backend) {
        static bool noted = false;
        if (backend && !noted) {
            noted = true;
            Services::Note([] { Install(nullptr); });
        }
        // The old backend goes first, so two never hold the same device at once.
        Owned().reset();
        Owned() = std::move(backend);
    }
    static Interface& Backend() {
        if (Interface* installed = Owned().get()) return *installed;
        static Null null;
        return null;
    }
    static bool Installed() { return Owned() != nullptr; }

private:
    static std::unique_ptr<Interface>& Owned() {
        static std::unique_ptr<Interface> backend;
        return backend;
    }
};

}  // namespace Platform
