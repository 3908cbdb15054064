// A component that writes every hook it receives into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Testing {

// Collects a trace of engine hooks as tagged strings: each Recorder appends to the one
// process-wide vector that Journal() returns, so entries of different objects stand in the order
// the hooks ran. The vector outlives a test, so a test that compares its contents must clear it
// first.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Platform::Component {
public:
    explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
    std::string tag;
    int updates = 0;

protected:
    void Awake() override { Journal().push_back(tag + ".Awake"); }
    void OnEnable() override { Journal().push_back(tag + ".OnEnable"); }
    void Start() override { Journal().push_back(tag + ".Start"); }
    void Update() override {
        ++updates;
        // Writes only the first Update, so stepping more frames does not grow the journal.
        if (updates == 1) Journal().push_back(tag + ".Update");
    }
    void LateUpdate() override {
        // Counts on Update having run earlier in the frame: updates is 1 only until the second
        // Update.
        if (updates == 1) Journal().push_back(tag + ".LateUpdate");
    }
    void OnDisable() override { Journal().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(tag + ".OnDestroy"); }
};

}  // namespace Testing
