// Input state: queued raw events become one consistent state per frame.
#include "platform/engine/input/InputSystem.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>

#include "platform/engine/Engine.h"

namespace Platform {

namespace {

enum class EKind {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    Wheel,
    Back,
    Text,
    Compose
};

struct RawEvent {
    EKind kind = EKind::Back;
    int64_t finger = 0;
    Vector2 position;
    bool flag = false;           // canceled for TouchEnd, shift for Wheel
    int cursor = 0, length = 0;  // Compose
    ETextEventKind textKind = ETextEventKind::Text;
    std::string text;
};

struct State {
    Vector2 pointerPosition;
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    std::optional<int64_t> primaryFinger;  // the finger driving the pointer, if a finger does
    std::vector<Touch> touches;
    Vector2 wheel;
    bool wheelShift = false;
    bool back = false;
    std::vector<TextEvent> text;
    TextComposition composition;
    bool textActive = false;
};

State g_state;
std::vector<RawEvent> g_queue;
std::function<void(bool)> g_textBackend;

Touch* FindTouch(int64_t id) {
    for (auto& t : g_state.touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void Enqueue(EKind kind, int64_t finger = 0, Vector2 position = {}, bool flag = false,
             ETextEventKind textKind = ETextEventKind::Text, std::string text = {}) {
    RawEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    e.flag = flag;
    e.textKind = textKind;
    e.text = std::move(text);
    g_queue.push_back(std::move(e));
}

void MoveTouch(Touch& t, Vector2 position) {
    t.deltaPosition += position - t.position;
    t.position = position;
    if (t.phase == ETouchPhase::Stationary) t.phase = ETouchPhase::Moved;
}

}  // namespace

void InputSystem::PointerDown(Vector2 p) {
    Enqueue(EKind::PointerDown, Input::kMouseFingerId, p);
}
void InputSystem::PointerMove(Vector2 p) {
    Enqueue(EKind::PointerMove, Input::kMouseFingerId, p);
}
void InputSystem::PointerUp(Vector2 p) {
    Enqueue(EKind::PointerUp, Input::kMouseFingerId, p);
}
void InputSystem::TouchBegin(int64_t id, Vector2 p) {
    Enqueue(EKind::TouchBegin, id, p);
}
void InputSystem::TouchMove(int64_t id, Vector2 p) {
    Enqueue(EKind::TouchMove, id, p);
}
void InputSystem::TouchEnd(int64_t id, Vector2 p, bool canceled) {
    Enqueue(EKind::TouchEnd, id, p, canceled);
}
void InputSystem::Wheel(float dx, float dy, bool shift) {
    Enqueue(EKind::Wheel, 0, Vector2{dx, dy}, shift);
}
void InputSystem::BackKey() {
    Enqueue(EKind::Back);
}
void InputSystem::TextInput(const std::string& utf8) {
    if (utf8.empty()) return;
    Enqueue(EKind::Text, 0, {}, false, ETextEventKind::Text, utf8);
}
void InputSystem::TextKey(ETextEventKind kind) {
    Enqueue(EKind::Text, 0, {}, false, kind, {});
}

void InputSystem::Compose(const std::string& utf8, int cursor, int length) {
    Enqueue(EKind::Compose, 0, {}, false, ETextEventKind::Text, utf8);
    g_queue.back().cursor = cursor;
    g_queue.back().length = length;
}

void InputSystem::SetTextInputBackend(std::function<void(bool)> backend) {
    g_textBackend = std::move(backend);
    if (g_textBackend && g_state.textActive) g_textBackend(true);
}

void InputSystem::Attach(Engine& engine) {
    static const int key = 0;
    if (!engine.AddPhaseHookOnce(&key, EFramePhase::Input,
                                 [](float, float) { InputSystem::Update(); }))
        return;
    // A new engine starts with clean input.
    Reset();
}

void InputSystem::Reset() {
    bool textActive = g_state.textActive;
    g_state = State{};
    g_state.textActive = textActive;
    g_queue.clear();
}

void InputSystem::Update() {
    State& s = g_state;
    // Last frame's one-frame facts end; fingers that ended last frame leave the list.
    s.pointerDown = s.pointerUp = false;
    s.wheel = {};
    s.wheelShift = false;
    s.back = false;
    s.text.clear();
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == ETouchPhase::Ended || t.phase == ETouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = ETouchPhase::Stationary;
        t.deltaPosition = {};
    }

    // A pointer or finger changes state at most once per frame (down or up); the first event
    // that would change it a second time waits for the next frame with everything after it, so
    // the order of events is kept and a quick tap still shows its down frame and its up frame.
    bool pointerChanged = false;
    std::unordered_set<int64_t> fingersChanged;
    size_t used = 0;
    for (; used < g_queue.size(); ++used) {
        const RawEvent& e = g_queue[used];
        bool stop = false;
        switch (e.kind) {
            case EKind::PointerDown:
            case EKind::TouchBegin: {
                bool mouse = e.kind == EKind::PointerDown;
                int64_t id = mouse ? Input::kMouseFingerId : e.finger;
                if (fingersChanged.count(id) || (mouse && pointerChanged)) {
                    stop = true;
                    break;
                }
                if (FindTouch(id)) break;  // already down: a repeated report
                fingersChanged.insert(id);
                s.touches.push_back({id, e.position, {}, ETouchPhase::Began});
                if (!s.pointerHeld && !pointerChanged) {
                    pointerChanged = true;
                    s.pointerHeld = s.pointerDown = true;
                    s.pointerPosition = e.position;
                    s.primaryFinger = mouse ? std::nullopt : std::optional<int64_t>(id);
                }
                break;
            }
            case EKind::PointerMove:
            case EKind::TouchMove: {
                bool mouse = e.kind == EKind::PointerMove;
                int64_t id = mouse ? Input::kMouseFingerId : e.finger;
                // The mouse moves the pointer even with no button held (hover); a finger moves
                // it only while it is the primary one.
                bool drivesPointer = mouse ? !s.primaryFinger.has_value()
                                           : (s.primaryFinger && *s.primaryFinger == id);
                // A move after this frame's release belongs to the next frame (the release
                // frame reports where the pointer went up); so does everything after it, such
                // as a wheel turn over the spot the pointer moved to.
                if (drivesPointer && s.pointerUp && pointerChanged) {
                    stop = true;
                    break;
                }
                if (Touch* t = FindTouch(id);
                    t && t->phase != ETouchPhase::Ended && t->phase != ETouchPhase::Canceled)
                    MoveTouch(*t, e.position);
                if (drivesPointer) s.pointerPosition = e.position;
                break;
            }
            case EKind::PointerUp:
            case EKind::TouchEnd: {
                bool mouse = e.kind == EKind::PointerUp;
                int64_t id = mouse ? Input::kMouseFingerId : e.finger;
                Touch* t = FindTouch(id);
                bool primary = mouse ? (s.pointerHeld && !s.primaryFinger)
                                     : (s.primaryFinger && *s.primaryFinger == id);
                if (fingersChanged.count(id) || (primary && pointerChanged)) {
                    stop = true;
                    break;
                }
                if (!t) break;  // not down: nothing to release
                fingersChanged.insert(id);
                bool canceled = !mouse && e.flag;
                // A cancelled finger has no trustworthy last position: it ends where it was.
                if (!canceled) MoveTouch(*t, e.position);
                t->phase = canceled ? ETouchPhase::Canceled : ETouchPhase::Ended;
                if (primary) {
                    pointerChanged = true;
                    s.pointerHeld = false;
                    s.pointerUp = true;
                    if (!canceled) s.pointerPosition = e.position;
                    s.primaryFinger.reset();
                }
                break;
            }
            case EKind::Wheel:
                s.wheel += e.position;
                s.wheelShift = s.wheelShift || e.flag;
                break;
            case EKind::Back:
                s.back = true;
                break;
            case EKind::Text:
                if (!s.textActive) break;
                s.text.push_back({e.textKind, e.text});
                // Committed text ends the composition it came from.
                if (e.textKind == ETextEventKind::Text) s.composition = {};
                break;
            case EKind::Compose:
                if (s.textActive) s.composition = {e.text, e.cursor, e.length};
                break;
        }
        if (stop) break;
    }
    g_queue.erase(g_queue.begin(), g_queue.begin() + static_cast<std::ptrdiff_t>(used));
}

// ---- Platform::Input, the reading side.

Vector2 Input::PointerPosition() {
    return g_state.pointerPosition;
}
bool Input::PointerDown() {
    return g_state.pointerDown;
}
bool Input::PointerHeld() {
    return g_state.pointerHeld;
}
bool Input::PointerUp() {
    return g_state.pointerUp;
}
const std::vector<Touch>& Input::Touches() {
    return g_state.touches;
}
Vector2 Input::WheelDelta() {
    return g_state.wheel;
}
bool Input::WheelShift() {
    return g_state.wheelShift;
}
bool Input::BackKeyPressed() {
    return g_state.back;
}
const std::vector<TextEvent>& Input::TextEvents() {
    return g_state.text;
}
const TextComposition& Input::Composition() {
    return g_state.composition;
}
void Input::SetTextInputActive(bool active) {
    if (g_state.textActive == active) return;
    g_state.textActive = active;
    if (!active) g_state.composition = {};
    if (g_textBackend) g_textBackend(active);
}
bool Input::TextInputActive() {
    return g_state.textActive;
}

}  // namespace Platform
