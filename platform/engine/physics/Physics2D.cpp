// The collider registry and ray casts. A linear walk: scenes hold tens of hit areas, not
// thousands, and a walk has no index to keep in step with moving items.
#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace Platform {

namespace {
// Finds the hit areas under a point and sorts them topmost first. BoxCollider2D's constructor and
// destructor keep the list of plain pointers up to date through Register and Unregister. The list
// is created on first use, so it exists before the first collider is added. The camera overload
// and Raycast both go through the world-point RaycastAll, which alone decides filtering and order.
std::vector<BoxCollider2D*>& Colliders() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}
}  // namespace

SceneObject* RaycastHit2D::Object() const {
    return collider ? &collider->GetObject() : nullptr;
}

void Physics2D::Register(BoxCollider2D* collider) {
    Colliders().push_back(collider);
}

void Physics2D::Unregister(BoxCollider2D* collider) {
    // The rest keep their creation order, which RaycastAll uses to break ties.
    std::erase(Colliders(), collider);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 worldPoint, int layerMask) {
    struct Keyed {
        RaycastHit2D hit;
        // Starts with 1 for an enabled SpriteRenderer, otherwise 0. The list index comes last and
        // makes each key unique, so the unstable std::sort still gives one fixed order.
        std::tuple<int, int, int, long long, size_t> key;  // larger is drawn later (on top)
    };
    std::vector<Keyed> found;
    auto& all = Colliders();
    for (size_t i = 0; i < all.size(); ++i) {
        BoxCollider2D* c = all[i];
        if (!c->Answers()) continue;
        int layer = c->GetObject().Layer();
        // The range check comes first because shifting by a negative or too large count is
        // undefined. Layer 3 tests bit 8.
        if (layer < 0 || layer > 31 || !(layerMask & (1 << layer))) continue;
        if (!c->OverlapPoint(worldPoint)) continue;
        auto* r = c->GetObject().GetComponent<SpriteRenderer>();
        if (r && r->IsActiveAndEnabled())
            found.push_back(
                {{c, worldPoint}, {1, r->SortingLayer(), r->SortingOrder(), r->EnableSerial(), i}});
        else
            found.push_back({{c, worldPoint}, {0, 0, 0, 0, i}});
    }
    std::sort(found.begin(), found.end(),
              [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (auto& k : found) hits.push_back(k.hit);
    return hits;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Camera* camera, Vector2 screenPoint,
                                                int layerMask) {
    if (!camera) return {};
    Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    return RaycastAll(Vector2(world), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 worldPoint, int layerMask) {
    auto hits = RaycastAll(worldPoint, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace Platform
