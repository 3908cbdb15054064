// A recycling pool of components, each on its own screen object. An item is free when it is not
// in use (by default: its object is inactive); GetItem hands out a free one before making a new
// one, and keeps the most recently handed-out item last, so a scan meets the longest-idle first.
// Items are made from a template (a registered template name whose root has a T) or, without
// one, as new empty objects with a T; either way under the pool's root node.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TypeName.h"

namespace PFramework {

template <class T>
class BasePool {
public:
    // Makes `initAtStart` items at once, each marked free. A pool type that changes SpawnItem,
    // IsActive or SetActive uses the two-argument constructor and calls Fill from its own
    // constructor, so that its own operations make the first items.
    BasePool(std::string templateName, Platform::Node* root, int initAtStart)
        : BasePool(std::move(templateName), root) {
        Fill(initAtStart);
    }
    BasePool(std::string templateName, Platform::Node* root)
        : _template(std::move(templateName)), _root(root) {}
    virtual ~BasePool() = default;
    BasePool(const BasePool&) = delete;
    BasePool& operator=(const BasePool&) = delete;

    // A free item, marked in use; a new one when none is free. Null only when a new item cannot
    // be made (an unknown template, or one without a T; logged).
    T* GetItem() {
        for (int i = 0; i < static_cast<int>(_pool.size()); ++i) {
            if (!_pool[static_cast<size_t>(i)]) {
                // Its object is gone. The entry that moves into this place is left for the next
                // call, as the scan goes on from the next index.
                _pool.erase(_pool.begin() + i);
                i = std::clamp(i, 0, std::max(0, static_cast<int>(_pool.size()) - 1));
                continue;
            }
            T* item = _pool[static_cast<size_t>(i)].Get();
            if (IsActive(*item)) continue;
            _pool.erase(_pool.begin() + i);
            _pool.emplace_back(item);
            SetActive(*item, true);
            return item;
        }
        T* made = SpawnItem();
        if (made) _pool.emplace_back(made);
        return made;
    }

    // Every item, free and in use (entries whose object is gone read as none).
    const std::vector<Platform::Ref<T>>& Items() const { return _pool; }
    int Count() const { return static_cast<int>(_pool.size()); }

protected:
    // Makes one new item.
    virtual T* SpawnItem() {
        if (!_template.empty()) {
            Platform::SceneObject* copy = Platform::Templates::Instantiate(_template, _root);
            if (!copy) return nullptr;
            if (T* item = copy->GetComponent<T>()) return item;
            Platform::Log::Error("pool: template '" + _template + "' has no " +
                                 Platform::FullTypeNameOf<T>());
            Platform::SceneObject::Destroy(copy);
            return nullptr;
        }
        Platform::SceneObject& object =
            Platform::SceneObject::Create(Platform::FullTypeNameOf<T>(), _root);
        return &object.AddComponent<T>();
    }
    // Whether the item is in use: its object is active.
    virtual bool IsActive(T& item) { return item.GetObject().ActiveSelf(); }
    // Marks an item in use or free: activates or deactivates its object.
    virtual void SetActive(T& item, bool enabled) { item.GetObject().SetActive(enabled); }

    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            T* item = SpawnItem();
            if (!item) return;
            SetActive(*item, false);
            _pool.emplace_back(item);
        }
    }

    std::vector<Platform::Ref<T>> _pool;
    std::string _template;
    Platform::Node* _root;
};

}  // namespace PFramework
