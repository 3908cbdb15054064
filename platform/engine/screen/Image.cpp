// Image meshes: simple, nine-sliced and filled (horizontal, vertical, radial) quads over the
// node's rectangle, and the raw image's single quad.
#include "platform/engine/screen/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace Platform {

namespace {

// Texture coordinates of a point inside `r`, for pictures stretched over the whole rectangle.
Vector2 UvOf(Rect r, Vector2 p) {
    // A side of zero length gives 0 instead of a division by zero.
    float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
    // Positions grow upwards but v grows downwards, so the top edge gets v = 0.
    return {u, 1 - v};
}

}  // namespace

Rect Image::DrawRect() const {
    Platform::Rect r = LocalRect();
    // Sliced images skip the fit because their borders are meant to stretch to the rectangle. The
    // height test protects the division below.
    if (!preserveAspect || !sprite || type == EImageType::Sliced || sprite->pixelHeight <= 0)
        return r;
    float aspect = static_cast<float>(sprite->pixelWidth) / sprite->pixelHeight;
    if (r.height <= 0 || r.width <= 0) return r;
    RectNode* node = Rect();
    Vector2 pivot = node ? node->Pivot() : Vector2{0.5f, 0.5f};
    // The rectangle is too wide, so the width shrinks and the pivot shares out the spare room: a
    // square sprite in 200x100 becomes 100 wide, moved right by 50 at pivot 0.5.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::SetNativeSize() {
    RectNode* node = Rect();
    if (!node || !sprite) return;
    // At 100 pixels per unit a sprite pixel is one canvas unit; at 200 it is half a unit.
    float unitsPerPixel = 100.0f / sprite->pixelsPerUnit;
    node->SetSize({sprite->pixelWidth * unitsPerPixel, sprite->pixelHeight * unitsPerPixel});
}

void Image::PopulateMesh(Mesh& mesh) {
    mesh.Clear();
    // Without a sprite the texture stays empty and the quad shows the plain colour.
    if (sprite) mesh.texture = sprite->texture;
    Platform::Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    switch (type) {
        case EImageType::Sliced:
            if (sprite && sprite->HasBorder()) {
                AddSliced(mesh, r);
                return;
            }
            AddSimple(mesh, r);
            return;
        case EImageType::Filled:
            AddFilled(mesh, r);
            return;
        case EImageType::Simple:
            break;
    }
    AddSimple(mesh, r);
}

void Image::AddSimple(Mesh& mesh, Platform::Rect r) const {
    mesh.AddRect(r, {0, 0}, {1, 1}, color);
}

void Image::AddSliced(Mesh& mesh, Platform::Rect r) const {
    // Border widths in canvas units, shrunk together when the rectangle is too small for them.
    float unitsPerPixel = 100.0f / sprite->pixelsPerUnit / pixelsPerUnitMultiplier;
    float l = sprite->borderLeft * unitsPerPixel, rt = sprite->borderRight * unitsPerPixel;
    float b = sprite->borderBottom * unitsPerPixel, t = sprite->borderTop * unitsPerPixel;
    // Both borders shrink by one factor, keeping their ratio: 30 and 10 in a width of 20 become 15
    // and 5. Each axis is handled separately.
    if (l + rt > r.width) {
        float k = r.width / (l + rt);
        l *= k, rt *= k;
    }
    if (b + t > r.height) {
        float k = r.height / (b + t);
        b *= k, t *= k;
    }
    float xs[4] = {r.x, r.x + l, r.XMax() - rt, r.XMax()};
    float ys[4] = {r.y, r.y + b, r.YMax() - t, r.YMax()};
    float w = static_cast<float>(sprite->pixelWidth), h = static_cast<float>(sprite->pixelHeight);
    // Taken from the sprite's full borders, so a shrunken border squeezes its part of the picture
    // instead of cropping it.
    float us[4] = {0, sprite->borderLeft / w, 1 - sprite->borderRight / w, 1};
    // v runs from the top of the picture.
    float vs[4] = {1, 1 - sprite->borderBottom / h, sprite->borderTop / h, 0};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            Platform::Rect cell{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            // Drops cells with no area, such as those of a zero border or a middle used up by the
            // borders.
            if (cell.width <= 0 || cell.height <= 0) continue;
            // ys climbs while vs falls, so the cell's top edge takes vs[iy + 1].
            mesh.AddRect(cell, {us[ix], vs[iy + 1]}, {us[ix + 1], vs[iy]}, color);
        }
}

void Image::AddFilled(Mesh& mesh, Platform::Rect r) const {
    if (fillAmount <= 0) return;
    if (fillMethod == EFillMethod::Horizontal || fillMethod == EFillMethod::Vertical) {
        Platform::Rect part = r;
        if (fillMethod == EFillMethod::Horizontal) {
            part.width = r.width * fillAmount;
            if (fillOrigin == 1) part.x = r.XMax() - part.width;
        } else {
            part.height = r.height * fillAmount;
            if (fillOrigin == 1) part.y = r.YMax() - part.height;
        }
        // Measured against the whole rectangle, so the fill reveals the picture without squeezing
        // it: a quarter filled from the left shows u from 0 to 0.25.
        Vector2 uvTopLeft = UvOf(r, {part.x, part.YMax()});
        Vector2 uvBottomRight = UvOf(r, {part.XMax(), part.y});
        mesh.AddRect(part, uvTopLeft, uvBottomRight, color);
        return;
    }
    // Radial: a fan from the centre to the rectangle's edge, swept from the origin side. Angles
    // are measured in the rectangle normalised to a square, so the corners sit at 45° steps.
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    // An origin outside 0..3 is clamped so it can't index past the table.
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = fillAmount * 360.0f;
    std::vector<float> steps{0};
    for (int k = -8; k <= 8; ++k) {
        // Distances along the sweep at which a corner (45° + 90°·n) is met.
        float corner = 45.0f + 90.0f * k;
        float along = (corner - start) * dir;
        // The ends are excluded because 0 and the sweep are added separately. Half a clockwise
        // fill from the bottom has a sweep of 180 and meets corners at 45 and 135, giving steps 0,
        // 45, 135, 180.
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    // Clockwise sweeps find their corners in descending order, and the fan needs neighbouring
    // steps side by side.
    std::sort(steps.begin(), steps.end());
    Vector2 c = r.Center();
    float hx = r.width / 2, hy = r.height / 2;
    auto edgePoint = [&](float along) {
        float a = (start + dir * along) * kDeg2Rad;
        float dx = std::cos(a), dy = std::sin(a);
        // Dividing by the larger component pushes the point out from the circle to the square's
        // edge; at 45° both become 1, which is exactly the corner.
        float m = std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{c.x + hx * dx / m, c.y + hy * dy / m};
    };
    int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({c, color, UvOf(r, c)});
    for (float along : steps) {
        Vector2 p = edgePoint(along);
        mesh.vertices.push_back({p, color, UvOf(r, p)});
    }
    // Step i sits at vertex centre + i + 1, so each triangle joins the centre to steps i - 1 and
    // i.
    for (size_t i = 1; i < steps.size(); ++i) {
        mesh.indices.push_back(centre);
        mesh.indices.push_back(centre + static_cast<int>(i));
        mesh.indices.push_back(centre + static_cast<int>(i) + 1);
    }
}

void RawImage::PopulateMesh(Mesh& mesh) {
    mesh.Clear();
    mesh.texture = texture;
    Platform::Rect r = LocalRect();
    if (r.width <= 0 || r.height <= 0) return;
    // uvRect counts y from the top, so its x, y is already the top-left coordinate and needs no
    // flip.
    mesh.AddRect(r, {uvRect.x, uvRect.y}, {uvRect.XMax(), uvRect.YMax()}, color);
}

}  // namespace Platform
