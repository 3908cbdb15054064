// Scenes: builder functions registered by build index, loaded single (every non-persistent
// object is destroyed first) or additive, at once or in the background, and unloaded by index.
// Loads asked for during a frame happen at its end, after the deferred destroys. Notifications:
// active scene changed, then scene loaded; both come after the new scene's objects exist and have
// woken, before their first frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"

namespace Platform {

class World;

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct Scene {
    int handle = 0;  // unique per load; -1 is the persistent scene, 0 none
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

// Progress of a background load or unload.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : _progress; }
    // While false, a finished background load waits (progress 0.9) before its scene appears.
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    Signal<> completed;

private:
    friend class SceneManager;
    bool _done = false;
    float _progress = 0;
    bool _allowActivation = true;
};

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}

    // Process-wide scene registry (usable before the engine exists).
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static void ClearRegistry();
    static int IndexOf(const std::string& name);  // -1 when unknown
    static std::string NameOf(int buildIndex);

    // Asks for a load at the end of this frame. Unknown indexes are logged and ignored.
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the next frames; the operation is done once the scene exists.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    // Loads now, whatever the frame phase; for start-up and tests.
    void LoadSceneNow(int buildIndex, LoadSceneMode mode);

    Scene GetActiveScene() const { return _active; }
    bool SetActiveScene(const Scene& scene);
    const std::vector<Scene>& LoadedScenes() const { return _loaded; }
    Scene GetSceneByBuildIndex(int buildIndex) const;
    bool IsLoaded(int buildIndex) const { return GetSceneByBuildIndex(buildIndex).IsValid(); }
    static constexpr int kPersistentHandle = -1;

    Signal<Scene, LoadSceneMode> sceneLoaded;
    Signal<Scene> sceneUnloaded;
    Signal<Scene, Scene> activeSceneChanged;

    // Frame side: runs the loads and unloads that are due.
    void ProcessPending();
    bool HasPending() const { return !_pending.empty(); }

private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    void Unload(const Scene& scene);

    World& _world;
    std::vector<Scene> _loaded;
    Scene _active;
    std::vector<Pending> _pending;
    int _nextHandle = 0;
};

}  // namespace Platform
