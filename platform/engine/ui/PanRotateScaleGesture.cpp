// The gesture: fingers are handed out once per frame to the topmost item under each new touch,
// then every item moves by its own fingers' motion in world units.
#include "platform/engine/ui/PanRotateScaleGesture.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/ui/EventSystem.h"

namespace Platform {

namespace {
// Keeps one shared list of the live gesture items and lets them divide the touches between them.
// The first item to update in a frame hands out the new touches for the whole list; each item then
// reads only the finger ids it holds. Touches become world points: one finger moves the item, two
// also turn and scale it about a pivot, and the wheel uses the same turn-and-scale step while no
// finger is held. The begin signal is raised during the hand-out, the end signal once the finger
// list runs empty.
std::vector<PanRotateScaleGesture*>& Gestures() {
    static std::vector<PanRotateScaleGesture*> all;
    return all;
}
long long g_assignedFrame = -1;

Vector2 ToWorld(const Camera& camera, Vector2 screen) {
    return Vector2(camera.ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)));
}

const Touch* FindTouch(int64_t id) {
    for (const Touch& t : Input::Touches())
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool Finished(const Touch& t) {
    return t.phase == ETouchPhase::Ended || t.phase == ETouchPhase::Canceled;
}
}  // namespace

PanRotateScaleGesture::PanRotateScaleGesture() {
    Gestures().push_back(this);
}

PanRotateScaleGesture::~PanRotateScaleGesture() {
    // The list holds raw pointers, so an item must leave it here or TopmostAt would call into a
    // destroyed object.
    std::erase(Gestures(), this);
}

void PanRotateScaleGesture::SetScaleLimits(float min, float max) {
    if (min > max) std::swap(min, max);
    // The floor keeps the size above zero, since TurnAndScaleAbout cannot scale up from 0, and the
    // next line keeps max >= min as std::clamp requires. Limits of -3 and -1 both end as 0.0001.
    minScale = std::max(min, 1e-4f);
    maxScale = std::max(max, minScale);
}

void PanRotateScaleGesture::SetWheelSteps(float scalePerNotch, float degreesPerNotch) {
    if (scalePerNotch > 0) wheelScaleStep = scalePerNotch;
    wheelDegreesStep = degreesPerNotch;
}

BoxCollider2D* PanRotateScaleGesture::HitBox() const {
    // Once a set collider is destroyed its token expires, and the item falls back to the collider
    // on its own object.
    if (hitBox && !hitBoxLife.expired()) return hitBox;
    return GetComponent<BoxCollider2D>();
}

void PanRotateScaleGesture::SetHitBox(BoxCollider2D* box) {
    hitBox = box;
    hitBoxLife = box ? box->LifeToken() : std::weak_ptr<const void>();
}

PanRotateScaleGesture* PanRotateScaleGesture::TopmostAt(Vector2 screen, const Camera& camera) {
    // The first hit that is some enabled item's hit box wins; colliders that belong to no item are
    // passed over and do not block those behind them.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(&camera, screen)) {
        for (PanRotateScaleGesture* g : Gestures())
            if (g->IsActiveAndEnabled() && g->HitBox() == hit.collider) return g;
    }
    return nullptr;
}

void PanRotateScaleGesture::AssignFingers() {
    // Each item's Update calls this, but only the first call in a frame goes on; otherwise one new
    // touch would be pushed once per item.
    if (g_assignedFrame == Time::FrameCount()) return;
    g_assignedFrame = Time::FrameCount();
    const Camera* camera = Camera::Main();
    for (const Touch& t : Input::Touches()) {
        if (t.phase != ETouchPhase::Began || !camera) continue;
        if (EventSystem::IsPointerOverUI(t.position)) continue;
        PanRotateScaleGesture* target = TopmostAt(t.position, *camera);
        if (!target) continue;
        target->fingers.push_back(t.fingerId);
        if (target->fingers.size() == 1) target->onGestureBegin.Raise();
    }
}

void PanRotateScaleGesture::Release() {
    if (fingers.empty()) return;
    fingers.clear();
    onGestureEnd.Raise();
}

void PanRotateScaleGesture::OnDisable() {
    Release();
}

void PanRotateScaleGesture::Update() {
    // Has to run before the idle check, as it may add a finger to this item or to another one.
    AssignFingers();
    // The usual frame for all but the item in hand: no finger and no wheel, nothing to do
    // (letting go of no fingers is nothing either), so the camera is not looked up.
    if (fingers.empty() && Input::WheelDelta() == Vector2{0, 0}) return;
    const Camera* camera = Camera::Main();
    if (!camera) {
        Release();
        return;
    }

    if (fingers.empty()) {
        // Desktop: the wheel pinches, Shift+wheel turns, the item under the pointer.
        Vector2 wheel = Input::WheelDelta();
        // Some platforms report Shift+wheel as sideways scrolling, so x counts when y is 0.
        float notches = wheel.y != 0 ? wheel.y : wheel.x;
        if (notches == 0) return;
        Vector2 pointer = Input::PointerPosition();
        if (EventSystem::IsPointerOverUI(pointer) || TopmostAt(pointer, *camera) != this) return;
        // A turn pivots on the item itself, so it stays in place; scaling pivots on the pointer,
        // so the point under it stays there. With a step of 1.1, two notches give 1.21.
        if (Input::WheelShift())
            TurnAndScaleAbout(Vector2(GetNode().Position()), notches * wheelDegreesStep, 1);
        else
            TurnAndScaleAbout(ToWorld(*camera, pointer), 0, std::pow(wheelScaleStep, notches));
        return;
    }

    struct Finger {
        Vector2 prev, now;
    };
    std::vector<Finger> active;
    std::vector<int64_t> kept;
    for (int64_t id : fingers) {
        const Touch* t = FindTouch(id);
        if (!t) continue;  // lost (input reset): let it go
        // Both points go through the current camera, so its own motion since the last frame does
        // not count as finger motion.
        active.push_back(
            {ToWorld(*camera, t->position - t->deltaPosition), ToWorld(*camera, t->position)});
        // A finger that lifts still adds its last motion in this frame and is only left out of the
        // next.
        if (!Finished(*t)) kept.push_back(id);
    }
    if (active.size() == 1) {
        if (canPan) {
            Vector3 p = GetNode().Position();
            Vector2 d = active[0].now - active[0].prev;
            GetNode().SetPosition({p.x + d.x, p.y + d.y, p.z});
        }
    } else if (active.size() >= 2) {
        // The two fingers held longest steer; a third waits in the list and moves up when one of
        // them lifts.
        ApplyTwoFingers(active[0].prev, active[1].prev, active[0].now, active[1].now);
    }
    fingers = std::move(kept);
    if (fingers.empty()) onGestureEnd.Raise();
}

void PanRotateScaleGesture::ApplyTwoFingers(Vector2 prevA, Vector2 prevB, Vector2 nowA,
                                            Vector2 nowB) {
    Vector2 prevCentre = (prevA + prevB) * 0.5f, nowCentre = (nowA + nowB) * 0.5f;
    // Panning comes first, so the item has already followed the centre when it is turned and
    // scaled about nowCentre.
    if (canPan) {
        Vector3 p = GetNode().Position();
        Vector2 d = nowCentre - prevCentre;
        GetNode().SetPosition({p.x + d.x, p.y + d.y, p.z});
    }
    Vector2 prevSpan = prevB - prevA, nowSpan = nowB - nowA;
    float prevLength = prevSpan.Length(), nowLength = nowSpan.Length();
    // Fingers on top of each other give no direction or distance to compare.
    if (prevLength < 1e-5f || nowLength < 1e-5f) return;
    // atan2 jumps at 180 degrees: going from 170 to -170 is a turn of 20, while plain subtraction
    // would give -340.
    float degrees = Mathf::DeltaAngle(std::atan2(prevSpan.y, prevSpan.x) * kRad2Deg,
                                      std::atan2(nowSpan.y, nowSpan.x) * kRad2Deg);
    TurnAndScaleAbout(canPan ? nowCentre : Vector2(GetNode().Position()), degrees,
                      nowLength / prevLength);
}

void PanRotateScaleGesture::TurnAndScaleAbout(Vector2 pivot, float degrees, float ratio) {
    if (!canRotate) degrees = 0;
    // Written as a negated test so that NaN is caught along with zero and negative ratios.
    if (!canScale || !(ratio > 0)) ratio = 1;
    Node& node = GetNode();
    Vector3 scale = node.LocalScale();
    float size = std::fabs(scale.x);
    if (size > 0) {
        float wanted = std::clamp(size * ratio, minScale, maxScale);
        // The ratio is taken again from the clamped size, because it also moves the item: size 8
        // times 1.5 with a maximum of 10 gives 1.25, and at the limit the item stops drifting from
        // the pivot.
        ratio = wanted / size;
    } else {
        ratio = 1;
    }
    if (degrees == 0 && ratio == 1) return;

    Vector3 p = node.Position();
    Vector2 d{p.x - pivot.x, p.y - pivot.y};
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    // An offset of (2, 0) turned by 90 degrees with ratio 2 becomes (0, 4).
    Vector2 turned{(d.x * c - d.y * s) * ratio, (d.x * s + d.y * c) * ratio};
    node.SetPosition({pivot.x + turned.x, pivot.y + turned.y, p.z});
    if (degrees != 0) node.SetRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}) * node.Rotation());
    if (ratio != 1) node.SetLocalScale({scale.x * ratio, scale.y * ratio, scale.z});
}

}  // namespace Platform
