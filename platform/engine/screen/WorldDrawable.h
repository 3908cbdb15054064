// The base of world drawables other than sprites and text (particle systems, trails): each
// fills a mesh in world units, drawn among the sprites by sorting layer, then sorting order,
// then the order they were enabled in, so it shares their batches.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/screen/Mesh.h"

namespace Platform {

class WorldDrawable : public Component {
public:
    ~WorldDrawable() override;

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int value) { _sortingLayer = value; }
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    long long EnableSerial() const { return _enableSerial; }

    // Fills `mesh` (cleared by the caller) with world-space positions, straight-alpha colours and
    // texture coordinates. Called once per camera that draws it; `bounds` is a world rectangle
    // around everything it added, for culling (left empty when nothing was added).
    virtual void PopulateWorldMesh(Mesh& mesh, Rect& bounds) = 0;

    // Enabled world drawables, in no particular order.
    static const std::vector<WorldDrawable*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    long long _enableSerial = 0;
};

}  // namespace Platform
