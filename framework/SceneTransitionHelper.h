// Making the scene cover and loading scenes by build index. InstallStartupHook arranges for the
// cover to be made before the first scene of every engine (LazyInit); Load replaces all loaded
// scenes with the one asked for at the end of the frame. An index the build lacks is logged by
// the scene loader and loads nothing, so a covered screen stays covered.
#pragma once

#include "framework/ESceneName.h"
#include "framework/SceneTransition.h"
#include "platform/engine/Ref.h"

namespace PFramework {

class SceneTransitionHelper {
public:
    // Registers the built-in cover template (unless one of that name exists) and LazyInit as an
    // engine start-up hook, once per game. Call before the engine starts.
    static void InstallStartupHook();
    // Makes sure the cover exists: takes one already in the loaded scenes, else makes it from
    // SceneTransitionConfig's template (logged, and no cover, when the template is unknown).
    static void LazyInit();
    static void Load(ESceneName sceneName);
    static void Load(int sceneID);
    // Only makes sure the cover exists; loads nothing.
    static void Reload();

    // The cover, or nullptr when none could be made.
    static SceneTransition* Instance() { return _instance.Get(); }
    // Covers the screen and then loads the scene; without a cover the scene loads at once. Does
    // nothing while another change of scene is under way.
    static void GoInAndLoad(ESceneName sceneName);

    // Registers the built-in look of the cover under SceneTransitionConfig::kDefaultTemplate.
    static void RegisterDefaultTemplate();

private:
    static inline Platform::Ref<SceneTransition> _instance;
};

}  // namespace PFramework
