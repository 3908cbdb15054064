// A frame (or capture) as a flat list of commands in target pixels (origin at the bottom-left):
// clears and triangle batches, each batch with one texture and an optional clip rectangle.
// Built by SceneDrawer without touching any graphics library; a backend only submits it.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/screen/Mesh.h"

namespace Platform {

struct DrawCommand {
    enum class EKind { Clear = 0, Triangles = 1 };
    EKind kind = EKind::Triangles;
    Color clearColor;
    TextureRef texture;  // empty: untextured (vertex colour only)
    bool clipped = false;
    Rect clip;  // target pixels, when clipped
    // The batch's vertices, and its indices (relative to firstVertex).
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
};

struct DrawList {
    Vector2 targetSize;
    std::vector<Vertex> vertices;  // positions in target pixels
    std::vector<int> indices;
    std::vector<DrawCommand> commands;

    void Clear(Vector2 size) {
        targetSize = size;
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    void AddClear(Color c, Rect area);
    // Appends a mesh already in target pixels, merging with the previous batch when it has the
    // same texture and clip.
    void AddTriangles(const TextureRef& texture, const Vertex* verts, int vertexCount,
                      const int* idx, int indexCount, bool clipped, Rect clip);
    // An unclipped quad from corners bottom-left, top-left, top-right, bottom-right, already
    // in target pixels: the same as AddTriangles with the two triangles (0,1,2) and (0,2,3),
    // written without the general path's copies (a world sprite's shape).
    void AddQuad(const TextureRef& texture, const Vertex (&corners)[4]);

private:
    // The batch the next triangles go into: the last one when its texture and clip match,
    // else a new one.
    DrawCommand& BatchFor(const TextureRef& texture, bool clipped, Rect clip);
};

}  // namespace Platform
