// Scene loading and unloading.
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Platform {

namespace {
// Loads and unloads scenes by build index, using a process-wide registry of builder functions.
// Load and unload requests are only queued; ProcessPending carries them out, so a caller's scene
// stays in place until then. LoadSceneNow runs the builder under a fresh handle, and that handle
// ties objects to their scene in the World. The loaded list and the active scene are updated along
// the way, with events telling listeners of each change.
struct Entry {
    std::string name;
    SceneBuilder builder;
};
std::map<int, Entry>& Registry() {
    static std::map<int, Entry> registry;
    return registry;
}
}  // namespace

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its entry.
    Registry()[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::ClearRegistry() {
    Registry().clear();
}

int SceneManager::IndexOf(const std::string& name) {
    // The map is ordered by index, so of two scenes with the same name the lower index is found.
    for (auto& [index, e] : Registry())
        if (e.name == name) return index;
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it == Registry().end() ? std::string() : it->second.name;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!Registry().count(buildIndex)) {
        Log::Error("no scene has build index " + std::to_string(buildIndex));
        return;
    }
    _pending.push_back({Pending::Kind::Load, buildIndex, mode, nullptr, 0});
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("no scene is named " + name);
        return;
    }
    LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Registry().count(buildIndex)) {
        Log::Error("no scene has build index " + std::to_string(buildIndex));
        // The operation comes back already done, so a caller polling it does not wait for a load
        // that was never queued.
        op->_done = true;
        return op;
    }
    // Background loads take one more frame than a direct load.
    _pending.push_back({Pending::Kind::Load, buildIndex, mode, op, 1});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    // The mode is only a filler here; unloading does not read it.
    _pending.push_back({Pending::Kind::Unload, buildIndex, LoadSceneMode::Additive, op, 0});
    return op;
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // When a scene has been loaded additively more than once, the earliest copy still loaded is
    // returned.
    for (auto& s : _loaded)
        if (s.buildIndex == buildIndex) return s;
    return {};
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    auto it = std::find(_loaded.begin(), _loaded.end(), scene);
    if (it == _loaded.end()) return false;
    if (_active == scene) return true;
    Scene old = _active;
    _active = scene;
    _world.SetDefaultScene(scene.handle);
    activeSceneChanged.Raise(old, scene);
    return true;
}

// Pass a copy, not a reference into _loaded: the erase would leave that reference pointing at
// another scene or past the end, and it is still used afterwards.
void SceneManager::Unload(const Scene& scene) {
    _world.DestroySceneObjects(scene.handle);
    std::erase(_loaded, scene);
    sceneUnloaded.Raise(scene);
    // Checked after the event, so a listener that has already chosen another active scene keeps
    // its choice. Otherwise the earliest loaded scene takes over; if none is left, the active
    // scene becomes empty and no change is raised.
    if (_active == scene) {
        Scene old = _active;
        _active = _loaded.empty() ? Scene{} : _loaded.front();
        _world.SetDefaultScene(_active.handle);
        if (_active.IsValid()) activeSceneChanged.Raise(old, _active);
    }
}

void SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    auto it = Registry().find(buildIndex);
    if (it == Registry().end()) {
        Log::Error("no scene has build index " + std::to_string(buildIndex));
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // Only root objects are passed to Destroy, and those under the persistent handle stay.
        for (auto& o : _world.Objects())
            if (o->SceneHandle() != kPersistentHandle && !o->GetNode().Parent())
                _world.Destroy(o.get());
        _world.FlushDestroys();
        // The list is emptied before the events, so listeners already find no scene loaded, though
        // _active still holds the old one until the new scene is built.
        auto old = _loaded;
        _loaded.clear();
        for (auto& s : old) sceneUnloaded.Raise(s);
    }
    // Each load takes a new handle, so two copies of one build index stay distinct.
    Scene scene{++_nextHandle, buildIndex, it->second.name};
    _loaded.push_back(scene);
    // Build the whole scene before any component wakes.
    auto builder = it->second.builder;
    int previousBuild = _world.CurrentBuildScene();
    _world.SetBuildScene(scene.handle);
    _world.BeginBatch();
    // Runs a copy of the registered function, so a builder that changes the registry cannot
    // destroy itself while running.
    builder();
    _world.SetBuildScene(previousBuild);
    _world.EndBatch();
    // An additive load becomes active only when no scene is. The active change is raised before
    // sceneLoaded, so sceneLoaded listeners see the final active scene.
    if (mode == LoadSceneMode::Single || !_active.IsValid()) {
        Scene old = _active;
        _active = scene;
        _world.SetDefaultScene(scene.handle);
        activeSceneChanged.Raise(old, scene);
    }
    sceneLoaded.Raise(scene, mode);
}

void SceneManager::ProcessPending() {
    // Taking the queue out first means that requests made by builders or listeners during this
    // pass wait for the next call.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        // A background load starts with framesLeft 1: the first pass lowers it to 0 and queues it
        // again, the second loads it. While activation is not allowed it keeps being queued again
        // and the count goes below zero, which does no harm as only values above zero delay it.
        // Requests behind it are not held up.
        if (p.framesLeft > 0 || (p.op && !p.op->_allowActivation)) {
            --p.framesLeft;
            if (p.op) p.op->_progress = 0.9f;
            _pending.push_back(p);
            continue;
        }
        if (p.kind == Pending::Kind::Load) {
            LoadSceneNow(p.buildIndex, p.mode);
        } else {
            Scene s = GetSceneByBuildIndex(p.buildIndex);
            if (s.IsValid()) {
                Unload(s);
            } else {
                Log::Warning("cannot unload scene " + std::to_string(p.buildIndex) +
                             ": it is not loaded");
            }
        }
        if (p.op) {
            // Set before the event so that listeners see a finished operation. This is also
            // reached when the scene to unload was not loaded.
            p.op->_done = true;
            p.op->completed.Raise();
        }
    }
}

}  // namespace Platform
