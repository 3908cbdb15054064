// Triangles with one texture, as graphics hand them to the drawing pass: positions in the
// drawable's local space (canvas units or world units), straight-alpha colours and texture
// coordinates (0,0 = top-left of the picture).
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/screen/Texture.h"

namespace Platform {

struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct Mesh {
    TextureRef texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        texture = {};
        vertices.clear();
        indices.clear();
    }
    // A quad from corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color) {
        int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    // An axis-aligned rectangle with a uv rectangle (u0,v0 top-left to u1,v1 bottom-right).
    void AddRect(Rect r, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color) {
        Vector2 c[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
        Vector2 uv[4] = {{uvTopLeft.x, uvBottomRight.y},
                         uvTopLeft,
                         {uvBottomRight.x, uvTopLeft.y},
                         uvBottomRight};
        AddQuad(c, uv, color);
    }
};

}  // namespace Platform
