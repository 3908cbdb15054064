// The kept drawing order of the world's drawables: rebuilt from the registries when their
// membership changed, re-keyed and checked on every call, sorted only when a key moved.
#include "platform/engine/screen/WorldDrawOrder.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Registry.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/screen/WorldDrawable.h"

namespace Platform {

namespace {

bool Before(const WorldDrawItem& a, const WorldDrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.serial != b.serial) return a.serial < b.serial;
    return a.kind < b.kind;
}

// Reads the item's keys from its drawable again, and starts loading the object and node the
// drawing pass reads next, so those loads overlap here instead of waiting one by one there.
void Rekey(WorldDrawItem& item) {
    const Component& c = item.sprite ? static_cast<const Component&>(*item.sprite)
                         : item.text ? static_cast<const Component&>(*item.text)
                                     : static_cast<const Component&>(*item.drawable);
    c.GetObject().Prefetch();
    c.GetNode().Prefetch();
    if (item.sprite) {
        item.layer = item.sprite->SortingLayer();
        item.order = item.sprite->SortingOrder();
        item.serial = item.sprite->EnableSerial();
    } else if (item.text) {
        item.layer = item.text->SortingLayer();
        item.order = item.text->SortingOrder();
        item.serial = item.text->EnableSerial();
    } else {
        item.layer = item.drawable->SortingLayer();
        item.order = item.drawable->SortingOrder();
        item.serial = item.drawable->EnableSerial();
    }
}

// How many items ahead the walk asks for a drawable: the drawables lie far apart in memory, and
// each would otherwise be waited for in turn.
constexpr size_t kAhead = 8;

// Starts loading the drawable's first two cache lines (the component's fields and the
// drawable's own keys after them).
void PrefetchDrawable(const WorldDrawItem& item) {
    const void* d = item.sprite ? static_cast<const void*>(item.sprite)
                    : item.text ? static_cast<const void*>(item.text)
                                : static_cast<const void*>(item.drawable);
    __builtin_prefetch(d);
    __builtin_prefetch(static_cast<const char*>(d) + 64);
}

struct KeptOrder {
    std::vector<WorldDrawItem> items;
    // The registries' versions the members were gathered at.
    std::uint64_t sprites = 0, texts = 0, drawables = 0;
    bool gathered = false;

    bool Stale() const {
        return !gathered || sprites != Registry<SpriteRenderer>::Version() ||
               texts != Registry<Text>::Version() ||
               drawables != Registry<WorldDrawable>::Version();
    }
    void Gather() {
        items.clear();
        for (SpriteRenderer* r : Registry<SpriteRenderer>::Items()) items.push_back({.sprite = r});
        for (Text* t : Registry<Text>::Items()) items.push_back({.kind = 1, .text = t});
        for (WorldDrawable* d : Registry<WorldDrawable>::Items())
            items.push_back({.kind = 2, .drawable = d});
        sprites = Registry<SpriteRenderer>::Version();
        texts = Registry<Text>::Version();
        drawables = Registry<WorldDrawable>::Version();
        gathered = true;
    }
};

}  // namespace

const std::vector<WorldDrawItem>& WorldDrawOrder::Sorted() {
    static KeptOrder kept;
    if (kept.Stale()) kept.Gather();
    bool inOrder = true;
    const size_t count = kept.items.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) PrefetchDrawable(kept.items[i + kAhead]);
        Rekey(kept.items[i]);
        if (i > 0 && inOrder && Before(kept.items[i], kept.items[i - 1])) inOrder = false;
    }
    if (!inOrder) std::sort(kept.items.begin(), kept.items.end(), Before);
    return kept.items;
}

}  // namespace Platform
