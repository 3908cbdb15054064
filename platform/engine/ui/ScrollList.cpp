// ScrollList: rows are laid out by prefix sums of their sizes, and only the rows that meet the
// view (plus the look-ahead margin) have views; the rest exist as numbers only, so a list of
// thousands of rows costs a screenful of objects.
#include "platform/engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/ui/EventSystem.h"

namespace Platform {

// Turns the row sizes given by a data source into start offsets and keeps views only for rows near
// the viewport. Reload reads the count and sizes, sizes the content node and stops any motion.
// Scrolling moves that node, then Refresh recycles the rows that left the range and asks the
// source for those that entered. Drags and inertia both go through SetScrollPosition, and
// LateUpdate measures the release speed from how far the scroll moved in a frame. A new source,
// spacing or padding changes the offsets only at the next Reload.
void ScrollList::SetDataSource(IScrollListDataSource* source) {
    dataSource = source;
    auto* object = dynamic_cast<Object*>(source);
    sourceIsObject = object != nullptr;
    sourceLife = object ? object->LifeToken() : std::weak_ptr<const void>();
}

IScrollListDataSource* ScrollList::DataSource() const {
    // A source that is not an engine object has no life token, so it must outlive its use here or
    // be replaced first.
    if (sourceIsObject && sourceLife.expired()) return nullptr;
    return dataSource;
}

void ScrollList::SetPadding(float start, float end) {
    padStart = std::max(0.0f, start);
    padEnd = std::max(0.0f, end);
}

void ScrollList::Awake() {
    Content();
}

RectNode* ScrollList::Content() {
    if (SceneObject* c = content.Get()) return c->GetRectNode();
    SceneObject& c = SceneObject::CreateUI("Content", &GetNode());
    content = &c;
    c.SetLayer(GetObject().Layer());
    return c.GetRectNode();
}

float ScrollList::ViewportSize() const {
    RectNode* rect = GetObject().GetRectNode();
    if (!rect) return 0;
    Vector2 size = rect->Size();
    return vertical ? size.y : size.x;
}

float ScrollList::MaxScroll() const {
    // Content shorter than the viewport gives 0, not a negative limit, which also keeps the bounds
    // of the clamp in SetScrollPosition in order.
    return std::max(0.0f, contentSize - ViewportSize());
}

float ScrollList::NormalizedPosition() const {
    float max = MaxScroll();
    return max > 0 ? scroll / max : 0.0f;
}

void ScrollList::SetNormalizedPosition(float t) {
    SetScrollPosition(Mathf::Clamp01(t) * MaxScroll());
}

void ScrollList::SetScrollPosition(float offset) {
    // NaN compares false with both bounds, so the clamp would let it through to the content
    // position.
    if (std::isnan(offset)) offset = 0;
    scroll = std::clamp(offset, 0.0f, MaxScroll());
    ApplyScroll();
    Refresh();
}

Vector2 ScrollList::Velocity() const {
    return vertical ? Vector2{0, velocity} : Vector2{-velocity, 0};
}

void ScrollList::SetVelocity(Vector2 v) {
    velocity = vertical ? v.y : -v.x;
    if (std::isnan(velocity)) velocity = 0;
}

float ScrollList::RowStart(int row) const {
    if (row < 0 || row >= RowCount()) return 0;
    return starts[static_cast<size_t>(row)];
}

SceneObject* ScrollList::ViewForRow(int row) const {
    for (auto& l : live)
        if (l.row == row) return l.view.Get();
    return nullptr;
}

int ScrollList::ActiveRowCount() const {
    int n = 0;
    for (auto& l : live) n += l.view ? 1 : 0;
    return n;
}

int ScrollList::PooledRowCount() const {
    int n = 0;
    for (auto& p : pool) n += p ? 1 : 0;
    return n;
}

SceneObject* ScrollList::DequeueRow(const std::string& reuseId) {
    for (size_t i = 0; i < pool.size(); ++i) {
        SceneObject* view = pool[i].Get();
        if (!view) continue;
        auto* row = view->GetComponent<ScrollListRow>();
        if (row && row->reuseId == reuseId) {
            // The view leaves the pool before it is returned, so two rows cannot be given the same
            // one.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
            return view;
        }
    }
    return nullptr;
}

void ScrollList::Reload(bool keepPosition) {
    // Read before the sizes are rebuilt, as it depends on the old content length. A scroll of 200
    // out of 800 is 0.25, and becomes 100 if the new maximum is 400.
    float fraction = NormalizedPosition();
    while (!live.empty()) Recycle(live.size() - 1);
    std::erase_if(pool, [](const Ref<SceneObject>& r) { return !r; });

    sizes.clear();
    starts.clear();
    IScrollListDataSource* source = DataSource();
    int count = source ? std::max(0, source->NumberOfRows(*this)) : 0;
    float at = padStart;
    for (int i = 0; i < count; ++i) {
        float size = source->RowSize(*this, i);
        // The negated test also catches NaN. One bad size would spoil the starts of all later
        // rows, which FindRowAt needs in ascending order.
        if (!(size >= 0) || std::isinf(size)) {
            Log::Warning("ScrollList " + GetObject().Name() + ": row " + std::to_string(i) +
                         " has no usable size; shown as 0");
            size = 0;
        }
        // Spacing goes between rows only: padding 10, spacing 5 and sizes 100 and 50 give starts
        // 10 and 115, and a content size of 165 plus the end padding.
        if (i > 0) at += spacing;
        starts.push_back(at);
        sizes.push_back(size);
        at += size;
    }
    contentSize = at + padEnd;

    if (RectNode* c = Content()) {
        if (vertical) {
            // Pinned to the top edge and stretched across the width, so the scroll offset can
            // serve directly as the node's y position.
            c->SetAnchors({0, 1}, {1, 1});
            c->SetPivot({0.5f, 1});
            c->SetSizeDelta({0, contentSize});
        } else {
            c->SetAnchors({0, 0}, {0, 1});
            c->SetPivot({0, 0.5f});
            c->SetSizeDelta({contentSize, 0});
        }
    }
    velocity = 0;
    dragVelocity = 0;
    scroll = keepPosition ? fraction * MaxScroll() : 0;
    // Keeps a jump made by the reload from being measured as drag speed in LateUpdate.
    lastScroll = scroll;
    ApplyScroll();
    Refresh();
}

void ScrollList::ApplyScroll() {
    if (RectNode* c = Content())
        c->SetAnchoredPosition(vertical ? Vector2{0, scroll} : Vector2{-scroll, 0});
}

int ScrollList::FindRowAt(float offset) const {
    if (starts.empty()) return -1;
    // Finds the first row starting after the offset and steps back one, so an offset in the gap
    // after a row gives that row. Before the first start the answer is row 0; -1 means there are
    // no rows.
    auto it = std::upper_bound(starts.begin(), starts.end(), offset);
    if (it == starts.begin()) return 0;
    return static_cast<int>(it - starts.begin()) - 1;
}

void ScrollList::Recycle(size_t index) {
    // Copied because the erase below removes the entry; with it gone, RowHidden can no longer find
    // this row through ViewForRow.
    Live l = live[index];
    live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
    SceneObject* view = l.view.Get();
    if (!view) return;
    if (IScrollListDataSource* source = DataSource()) source->RowHidden(*this, *view, l.row);
    // Reset after RowHidden, so the source can still read the row index from the marker in that
    // call.
    if (auto* row = view->GetComponent<ScrollListRow>()) row->rowIndex = -1;
    view->SetActive(false);
    pool.emplace_back(view);
}

void ScrollList::LayoutRow(SceneObject& view, int row) {
    float start = starts[static_cast<size_t>(row)], size = sizes[static_cast<size_t>(row)];
    if (RectNode* r = view.GetRectNode()) {
        if (vertical) {
            r->SetAnchors({0, 1}, {1, 1});
            r->SetPivot({0.5f, 1});
            r->SetSizeDelta({0, size});
            r->SetAnchoredPosition({0, -start});
        } else {
            r->SetAnchors({0, 0}, {0, 1});
            r->SetPivot({0, 0.5f});
            r->SetSizeDelta({size, 0});
            r->SetAnchoredPosition({start, 0});
        }
    } else {
        // A view without a RectNode is only placed; the row size is not applied to it.
        view.GetNode().SetLocalPosition(vertical ? Vector3{0, -start, 0} : Vector3{start, 0, 0});
    }
}

void ScrollList::Refresh() {
    // Rows whose view has been destroyed drop out first, so the loop below asks the source for new
    // ones.
    std::erase_if(live, [](const Live& l) { return !l.view; });
    float ahead = lookAhead;
    if (ahead <= 0)
        for (float s : sizes) ahead = std::max(ahead, s);
    float lo = scroll - ahead, hi = scroll + ViewportSize() + ahead;
    // This pair is an empty range: with no rows or no viewport, all live rows are recycled and
    // none are made.
    int first = -1, last = -2;
    if (!starts.empty() && ViewportSize() > 0) {
        first = FindRowAt(lo);
        last = FindRowAt(hi);
        // Rows that only touch the window's edges are out.
        auto f = static_cast<size_t>(first), l = static_cast<size_t>(last);
        // Rows of 100 with spacing 10 start at 0, 110 and 220. With lo = 105 FindRowAt gives row
        // 0, which ends at 100, so first becomes 1; with hi = 220 it gives row 2, which only
        // starts there, so last becomes 1. At least one row always remains.
        if (first < last && starts[f] + sizes[f] <= lo) ++first;
        if (last > first && starts[l] >= hi) --last;
    }
    // Runs backwards because Recycle erases from live, and before the fill below so that the freed
    // views can be dequeued at once.
    for (size_t i = live.size(); i-- > 0;)
        if (live[i].row < first || live[i].row > last) Recycle(i);

    IScrollListDataSource* source = DataSource();
    if (!source) return;
    RectNode* c = Content();
    for (int row = first; row <= last; ++row) {
        if (ViewForRow(row)) continue;
        SceneObject* view = source->RowView(*this, row);
        // The row stays without a view and is asked for again at the next Refresh.
        if (!view) continue;
        auto* marker = view->GetComponent<ScrollListRow>();
        // The new marker has an empty reuse id, the group DequeueRow looks in by default.
        if (!marker) marker = &view->AddComponent<ScrollListRow>();
        marker->rowIndex = row;
        // Covers a source that returns a pooled view without DequeueRow; left in the pool, it
        // could be given to a second row.
        std::erase_if(pool, [view](const Ref<SceneObject>& r) { return r.Get() == view; });
        if (c && view->GetNode().Parent() != c) view->GetNode().SetParent(c, false);
        LayoutRow(*view, row);
        view->SetActive(true);
        live.push_back({row, view});
    }
}

float ScrollList::UnitsPerPixel() const {
    auto* canvas = GetObject().GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // At a canvas scale of 2, a drag of 10 pixels scrolls 5 units.
    return scale > 0 ? 1.0f / scale : 1.0f;
}

void ScrollList::OnPointerDown(PointerEventData&) {
    // A touch stops a coasting list where it is.
    velocity = 0;
}

void ScrollList::OnBeginDrag(PointerEventData&) {
    dragging = true;
    velocity = 0;
    dragVelocity = 0;
    lastScroll = scroll;
}

void ScrollList::OnDrag(PointerEventData& data) {
    if (!dragging) return;
    float along = (vertical ? data.delta.y : -data.delta.x) * UnitsPerPixel();
    SetScrollPosition(scroll + along);
}

void ScrollList::OnEndDrag(PointerEventData&) {
    dragging = false;
    velocity = dragVelocity;
}

void ScrollList::LateUpdate() {
    float dt = Time::UnscaledDeltaTime();
    // A zero step would divide by zero in the drag speed below.
    if (dt <= 0) return;
    if (dragging) {
        // The release speed is the recent speed of the finger, smoothed over a few frames.
        float frameVelocity = (scroll - lastScroll) / dt;
        // The blend weight grows with the frame time: 0.02 s takes in a fifth of the new speed,
        // and 0.1 s or more replaces the old one.
        dragVelocity = Mathf::Lerp(dragVelocity, frameVelocity, std::min(1.0f, dt * 10));
    } else if (velocity != 0) {
        float before = scroll;
        SetScrollPosition(scroll + velocity * dt);
        // The power makes slowing independent of frame rate: two steps of half a second slow it as
        // much as one of a second.
        velocity *= std::pow(decelerationRate, dt);
        // Stop at an edge, and once the motion is too slow to see.
        if (scroll == before || std::fabs(velocity) < 1) velocity = 0;
    }
    lastScroll = scroll;
    // Runs even without motion, so a resized viewport or a destroyed row view is picked up.
    Refresh();
}

}  // namespace Platform
