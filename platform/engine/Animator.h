// A small animation-state trigger on an object: code fires named triggers (by hash), and the
// object's own behaviours listen and play whatever the trigger stands for. The states behind the
// triggers belong to the scene data; this only carries the request. The animator may also hold a
// controller: the named clips it can play, each with its length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace Platform {

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
};

// The clips an animator can play, in the order the scene data lists them; names may repeat.
struct AnimatorController {
    std::vector<AnimationClip> animationClips;
};

class Animator : public Component {
public:
    // A stable id for a trigger name (FNV-1a).
    static std::int32_t StringToHash(const std::string& name) {
        std::uint32_t hash = 2166136261u;
        for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
        return static_cast<std::int32_t>(hash);
    }
    void SetTrigger(std::int32_t id) {
        _lastTrigger = id;
        ++_triggerCount;
        triggered.Raise(id);
    }
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    std::int32_t LastTrigger() const { return _lastTrigger; }
    int TriggerCount() const { return _triggerCount; }

    void SetController(AnimatorController controller) { _controller = std::move(controller); }
    void ClearController() { _controller.reset(); }
    // No controller gives nullptr.
    const AnimatorController* Controller() const { return _controller ? &*_controller : nullptr; }

    Signal<std::int32_t> triggered;

private:
    std::int32_t _lastTrigger = 0;
    int _triggerCount = 0;
    std::optional<AnimatorController> _controller;
};

}  // namespace Platform
