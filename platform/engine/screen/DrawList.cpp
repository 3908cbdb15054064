// Draw-list assembly: consecutive triangles with the same texture and clip share one batch,
// which keeps the backend's submissions few for scenes of many small sprites.
#include "platform/engine/screen/DrawList.h"

namespace Platform {

// Appends clears and triangles to three parallel stores: commands, vertices and indices. Both
// triangle paths ask BatchFor for a command, append their data at the end of the shared arrays,
// then raise that command's counts. Only the last command can grow, so drawing order is kept and
// each batch's ranges stay contiguous.
void DrawList::AddClear(Color c, Rect area) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::EKind::Clear;
    cmd.clearColor = c;
    cmd.clip = area;
    commands.push_back(cmd);
}

DrawCommand& DrawList::BatchFor(const TextureRef& texture, bool clipped, Rect clip) {
    // The clip matters only when clipping is on. A clear in between ends the batch.
    bool merge = !commands.empty() && commands.back().kind == DrawCommand::EKind::Triangles &&
                 commands.back().texture == texture && commands.back().clipped == clipped &&
                 (!clipped || commands.back().clip == clip);
    if (!merge) {
        DrawCommand cmd;
        cmd.texture = texture;
        cmd.clipped = clipped;
        cmd.clip = clip;
        cmd.firstVertex = static_cast<int>(vertices.size());
        cmd.firstIndex = static_cast<int>(indices.size());
        commands.push_back(std::move(cmd));
    }
    return commands.back();
}

void DrawList::AddTriangles(const TextureRef& texture, const Vertex* verts, int vertexCount,
                            const int* idx, int indexCount, bool clipped, Rect clip) {
    // Returns before BatchFor, which would otherwise leave a batch with nothing in it.
    if (vertexCount <= 0 || indexCount <= 0) return;
    DrawCommand& batch = BatchFor(texture, clipped, clip);
    // Indices count from the batch's first vertex: with 4 vertices already there, a quad's
    // 0,1,2,0,2,3 becomes 4,5,6,4,6,7.
    int base = batch.vertexCount;
    vertices.insert(vertices.end(), verts, verts + vertexCount);
    size_t first = indices.size();
    indices.resize(first + static_cast<size_t>(indexCount));
    int* out = indices.data() + first;
    for (int i = 0; i < indexCount; ++i) out[i] = base + idx[i];
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
}

void DrawList::AddQuad(const TextureRef& texture, const Vertex (&corners)[4]) {
    DrawCommand& batch = BatchFor(texture, false, {});
    const int base = batch.vertexCount;
    for (const Vertex& v : corners) vertices.push_back(v);
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

}  // namespace Platform
