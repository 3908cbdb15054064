// Sprite renderers: world corners from the sprite's bounds, mirrored about the pivot when
// flipped, and the list of enabled renderers the drawing pass walks.
#include "platform/engine/screen/SpriteRenderer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Registry.h"
#include "platform/engine/screen/SortingLayers.h"

namespace Platform {

SpriteRenderer::~SpriteRenderer() {
    Registry<SpriteRenderer>::Remove(this);
}

void SpriteRenderer::OnEnable() {
    enableSerial = Registry<SpriteRenderer>::NextSerial();
    Registry<SpriteRenderer>::Add(this);
}

void SpriteRenderer::OnDisable() {
    Registry<SpriteRenderer>::Remove(this);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::All() {
    return Registry<SpriteRenderer>::Items();
}

std::string SpriteRenderer::SortingLayerName() const {
    return SortingLayers::NameOf(sortingLayer);
}

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
    sortingLayer = SortingLayers::ValueOf(name);
}

void SpriteRenderer::GetWorldCorners(Vector3 out[4]) const {
    Rect r = sprite ? sprite->LocalBounds() : Rect{};
    float x0 = r.x, x1 = r.XMax(), y0 = r.y, y1 = r.YMax();
    // Mirroring about the pivot moves each corner (and the picture corner it carries) across.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    const Matrix4x4& m = GetNode().LocalToWorld();
    out[0] = m.MultiplyPoint({x0, y0, 0});
    out[1] = m.MultiplyPoint({x0, y1, 0});
    out[2] = m.MultiplyPoint({x1, y1, 0});
    out[3] = m.MultiplyPoint({x1, y0, 0});
}

Rect SpriteRenderer::WorldBounds() const {
    Vector3 c[4];
    GetWorldCorners(c);
    return Rect::Around(c);
}

}  // namespace Platform
