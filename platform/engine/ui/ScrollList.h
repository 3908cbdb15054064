// A recycled scrolling list: a data source gives the row count, each row's length and a view per
// row; only rows in view plus a margin keep views, scrolled-out ones are reused. It scrolls by
// drag with slowing inertia or by a set velocity, from the top (or left). Its object needs a
// raycast-target graphic, and usually a Mask, so that its empty parts can be dragged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Platform {

class RectNode;
class ScrollList;

// Marks a row view: the reuse group it belongs to and the row it shows now (-1 when idle).
class ScrollListRow : public Component {
public:
    std::string reuseId;
    int RowIndex() const { return rowIndex; }

private:
    friend class ScrollList;
    int rowIndex = -1;
};

class IScrollListDataSource {
public:
    virtual ~IScrollListDataSource() = default;
    virtual int NumberOfRows(ScrollList& list) = 0;
    // The row's length along the scroll direction, canvas units.
    virtual float RowSize(ScrollList& list, int row) = 0;
    // A view for the row, filled with its data: take one with list.DequeueRow(reuseId) and make
    // a new one only when that gives none. The list parents, places and activates it.
    virtual SceneObject* RowView(ScrollList& list, int row) = 0;
    // The view is going back to the pool (scrolled out or reloaded).
    virtual void RowHidden(ScrollList& list, SceneObject& view, int row) {}
};

class ScrollList : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // The source is not owned; when it is an engine object (a component) the list stops using
    // it once it is destroyed.
    void SetDataSource(IScrollListDataSource* source);
    IScrollListDataSource* DataSource() const;

    bool Vertical() const { return vertical; }
    // Vertical (the default) or horizontal; applies from the next Reload.
    void SetVertical(bool v) { vertical = v; }
    float Spacing() const { return spacing; }
    void SetSpacing(float s) { spacing = s < 0 ? 0 : s; }
    // Space before the first row and after the last, canvas units.
    void SetPadding(float start, float end);
    // Extra length kept alive beyond each edge of the view, canvas units (one row by default:
    // 0 means the largest row size).
    void SetLookAhead(float units) { lookAhead = units < 0 ? 0 : units; }
    // Fraction of velocity kept after one second of free scrolling (0.135 by default).
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float r) { decelerationRate = Mathf::Clamp01(r); }

    // Rebuilds every visible row from the data source. keepPosition keeps the scroll position
    // as a fraction of the whole scrollable length; otherwise the list goes back to its start.
    void Reload(bool keepPosition = false);

    // The scroll offset from the start, canvas units, 0 .. MaxScroll().
    float ScrollPosition() const { return scroll; }
    void SetScrollPosition(float offset);
    float MaxScroll() const;
    // The scroll position as a fraction: 0 at the start, 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float t);
    // Canvas units per second, as content moves: a vertical list scrolls on with y > 0 (the
    // content moves up), a horizontal one with x < 0.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    bool IsDragging() const { return dragging; }

    float ContentSize() const { return contentSize; }
    float ViewportSize() const;
    // Start offset of a row along the list, canvas units.
    float RowStart(int row) const;
    int RowCount() const { return static_cast<int>(sizes.size()); }
    // The live view of a row, or null when it is not alive.
    SceneObject* ViewForRow(int row) const;
    // Live row views (visible plus margin), and views idle in the pool.
    int ActiveRowCount() const;
    int PooledRowCount() const;

    // A pooled view of that reuse group, or null. Data sources call it from RowView.
    SceneObject* DequeueRow(const std::string& reuseId = {});
    // The node that holds the rows (created on first use).
    RectNode* Content();

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ApplyScroll();
    void Refresh();
    void Recycle(size_t index);
    void LayoutRow(SceneObject& view, int row);
    float UnitsPerPixel() const;
    int FindRowAt(float offset) const;

    IScrollListDataSource* dataSource = nullptr;
    std::weak_ptr<const void> sourceLife;
    bool sourceIsObject = false;
    float lastScroll = 0;
    bool vertical = true;
    float spacing = 0, padStart = 0, padEnd = 0, lookAhead = 0;
    float decelerationRate = 0.135f;
    std::vector<float> sizes, starts;
    float contentSize = 0;
    float scroll = 0;
    float velocity = 0;  // along the scroll direction, positive toward later rows
    bool dragging = false;
    float dragVelocity = 0;
    Ref<SceneObject> content;
    struct Live {
        int row;
        Ref<SceneObject> view;
    };
    std::vector<Live> live;
    std::vector<Ref<SceneObject>> pool;
};

}  // namespace Platform
