// Builds the draw list for a frame or a capture. World drawables come in their kept drawing order
// (WorldDrawOrder, not a walk of the scene), culled against the view and transformed to target
// pixels; canvases are walked in hierarchy order so later siblings draw on top.
#include "platform/engine/screen/SceneDrawer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/DebugLines.h"
#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/Mask.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/screen/WorldDrawOrder.h"
#include "platform/engine/screen/WorldDrawable.h"

namespace Platform {

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// World to target pixels for one camera (rotation about the view axis included).
struct ViewTransform {
    Vector3 position;
    Quaternion inverseRotation;
    float pixelsPerUnit;
    Vector2 half;
    bool rotated;
    Vector2 operator()(Vector3 world) const {
        Vector3 d = world - position;
        if (rotated) d = inverseRotation.Rotate(d);
        return {d.x * pixelsPerUnit + half.x, d.y * pixelsPerUnit + half.y};
    }
};

// Equal bit for bit (a view that is the same to the last bit places every corner the same).
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A number for the view being drawn: unchanged while one view is drawn frame after frame, new
// whenever it differs from the last view drawn (another camera, a move, a zoom, a new size).
std::uint64_t ViewVersion(const ViewTransform& view, const Rect& visible) {
    static ViewTransform lastView{};
    static Rect lastVisible{};
    static std::uint64_t version = 0;
    bool same = version > 0 && SameBits(view.position, lastView.position) &&
                SameBits(view.inverseRotation, lastView.inverseRotation) &&
                SameBits(view.pixelsPerUnit, lastView.pixelsPerUnit) &&
                SameBits(view.half, lastView.half) && view.rotated == lastView.rotated &&
                SameBits(visible, lastVisible);
    if (!same) {
        lastView = view;
        lastVisible = visible;
        ++version;
    }
    return version;
}

// The sprite's corners in target pixels and whether it is in view, placed again only when its
// node moved, its shape changed or the view is another one than last time.
const PlacedQuad& Place(const WorldDrawItem& item, const SpriteRenderer& r,
                        const ViewTransform& view, const Rect& visible, std::uint64_t viewVersion) {
    PlacedQuad& q = item.placed;
    const std::uint64_t world = r.GetNode().WorldVersion(), shape = r.ShapeVersion();
    if (q.world == world && q.shape == shape && q.view == viewVersion) return q;
    Vector3 corners[4];
    r.GetWorldCorners(corners);
    q.visible = Overlaps(visible, Rect::Around(corners));
    for (int i = 0; i < 4; ++i) q.pixels[i] = view(corners[i]);
    q.world = world;
    q.shape = shape;
    q.view = viewVersion;
    return q;
}

Mesh& Scratch() {
    static Mesh mesh;
    return mesh;
}

std::vector<Vertex>& ScratchVertices() {
    static std::vector<Vertex> v;
    return v;
}

void DrawDebugLines(DrawList& out, const ViewTransform& view);

void DrawWorld(DrawList& out, const Camera& camera, Vector2 pixels) {
    if (camera.ClearFlags() == ECameraClearFlags::SolidColor)
        out.AddClear(camera.BackgroundColor(), {0, 0, pixels.x, pixels.y});
    Quaternion rot = camera.GetNode().Rotation();
    ViewTransform view{camera.GetNode().Position(), rot.Inverse(),
                       pixels.y / (2.0f * camera.OrthographicSize()), pixels * 0.5f,
                       rot.x != 0 || rot.y != 0 || rot.z != 0};
    float halfHeight = camera.OrthographicSize();
    float halfWidth = halfHeight * pixels.x / pixels.y;
    Vector3 c = view.position;
    // Generous when the camera is turned, so nothing at the corners is culled.
    float reach = view.rotated ? std::max(halfWidth, halfHeight) * 1.415f : 0;
    Rect visible = view.rotated
                       ? Rect{c.x - reach, c.y - reach, 2 * reach, 2 * reach}
                       : Rect{c.x - halfWidth, c.y - halfHeight, 2 * halfWidth, 2 * halfHeight};

    const std::uint64_t viewVersion = ViewVersion(view, visible);
    static const Vector2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const WorldDrawItem& item : WorldDrawOrder::Sorted()) {
        if (item.sprite) {
            SpriteRenderer& r = *item.sprite;
            const Color col = r.GetColor();
            if (!r.Sprite() || col.a <= 0 || !r.IsActiveAndEnabled() ||
                !camera.RendersLayer(r.GetObject().Layer()))
                continue;
            const PlacedQuad& quad = Place(item, r, view, visible, viewVersion);
            if (!quad.visible) continue;
            Vertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {quad.pixels[i], col, kUv[i]};
            out.AddQuad(r.Sprite()->texture, v);
        } else if (item.drawable) {
            WorldDrawable& d = *item.drawable;
            if (!d.IsActiveAndEnabled() || !camera.RendersLayer(d.GetObject().Layer())) continue;
            Mesh& mesh = Scratch();
            mesh.Clear();
            Rect bounds;
            item.drawable->PopulateWorldMesh(mesh, bounds);
            if (mesh.vertices.empty() || !Overlaps(visible, bounds)) continue;
            float z = item.drawable->GetNode().Position().z;
            auto& verts = ScratchVertices();
            verts.clear();
            for (const Vertex& src : mesh.vertices)
                verts.push_back(
                    {view(Vector3(src.position.x, src.position.y, z)), src.color, src.uv});
            out.AddTriangles(mesh.texture, verts.data(), static_cast<int>(verts.size()),
                             mesh.indices.data(), static_cast<int>(mesh.indices.size()), false, {});
        } else {
            Text& t = *item.text;
            if (!t.IsActiveAndEnabled() || !camera.RendersLayer(t.GetObject().Layer()) ||
                !t.IsWorldText())
                continue;
            Mesh& mesh = Scratch();
            t.PopulateMesh(mesh);
            if (mesh.vertices.empty()) continue;
            const Matrix4x4& m = t.GetNode().LocalToWorld();
            auto& verts = ScratchVertices();
            verts.clear();
            for (const Vertex& src : mesh.vertices)
                verts.push_back({view(m.MultiplyPoint(Vector3(src.position))), src.color, src.uv});
            out.AddTriangles(mesh.texture, verts.data(), static_cast<int>(verts.size()),
                             mesh.indices.data(), static_cast<int>(mesh.indices.size()), false, {});
        }
    }
    DrawDebugLines(out, view);
}

// Debug lines over the world, as quads of a fixed pixel width.
void DrawDebugLines(DrawList& out, const ViewTransform& view) {
    for (const DebugLines::Line& line : DebugLines::Live()) {
        Vector2 a = view(line.from), b = view(line.to);
        Vector2 d = b - a;
        float length = d.Length();
        if (length <= 0) continue;
        Vector2 side = Vector2{-d.y, d.x} * (DebugLines::kWidthPixels * 0.5f / length);
        Vertex v[4] = {{a - side, line.color, {}},
                       {b - side, line.color, {}},
                       {b + side, line.color, {}},
                       {a + side, line.color, {}}};
        out.AddQuad({}, v);
    }
}

struct CanvasPass {
    DrawList& out;
    float scale;
    Vector2 half;
};

void DrawCanvasNode(CanvasPass& pass, Node& node, float alpha, bool clipped, Rect clip) {
    SceneObject& object = node.Object();
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();

    Mask* mask = object.GetComponent<Mask>();
    bool masking = mask && mask->Enabled();
    for (auto& component : object.Components()) {
        auto* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || !graphic->Enabled() || alpha <= 0) continue;
        if (masking && !mask->ShowMaskGraphic()) continue;
        Mesh& mesh = Scratch();
        graphic->PopulateMesh(mesh);
        if (mesh.vertices.empty()) continue;
        const Matrix4x4& m = node.LocalToWorld();
        auto& verts = ScratchVertices();
        verts.clear();
        for (const Vertex& src : mesh.vertices) {
            Vector3 p = m.MultiplyPoint(Vector3(src.position));
            Color col = src.color;
            col.a *= alpha;
            verts.push_back(
                {{p.x * pass.scale + pass.half.x, p.y * pass.scale + pass.half.y}, col, src.uv});
        }
        pass.out.AddTriangles(mesh.texture, verts.data(), static_cast<int>(verts.size()),
                              mesh.indices.data(), static_cast<int>(mesh.indices.size()), clipped,
                              clip);
    }
    if (masking) {
        Rect r = mask->CanvasRect();
        Rect px{r.x * pass.scale + pass.half.x, r.y * pass.scale + pass.half.y,
                r.width * pass.scale, r.height * pass.scale};
        clip = clipped ? Intersect(clip, px) : px;
        clipped = true;
        if (clip.width <= 0 || clip.height <= 0) return;
    }
    // By index, without a copy: a graphic's mesh code must not change the children, but if it
    // does this still reads only live entries.
    const std::vector<Node*>& children = node.Children();
    for (size_t i = 0; i < children.size(); ++i)
        DrawCanvasNode(pass, *children[i], alpha, clipped, clip);
}

}  // namespace

void SceneDrawer::BuildCamera(DrawList& out, const Camera& camera, Vector2 pixels) {
    out.Clear(pixels);
    if (pixels.x <= 0 || pixels.y <= 0) return;
    DrawWorld(out, camera, pixels);
}

void SceneDrawer::BuildScreen(DrawList& out, Vector2 pixels) {
    out.Clear(pixels);
    if (pixels.x <= 0 || pixels.y <= 0) return;
    auto cameras = Camera::All();
    if (cameras.empty()) out.AddClear(Color::Black(), {0, 0, pixels.x, pixels.y});
    for (Camera* camera : cameras) DrawWorld(out, *camera, pixels);
    for (Canvas* canvas : Canvas::All()) {
        canvas->RefreshLayout();
        RectNode* root = canvas->Root();
        if (!root) continue;
        // Canvas units are laid out for the screen; a target of another size scales them.
        float scale = canvas->ScaleFactor() * pixels.y / static_cast<float>(Screen::Height());
        CanvasPass pass{out, scale, pixels * 0.5f};
        DrawCanvasNode(pass, *root, 1.0f, false, {});
    }
}

}  // namespace Platform
