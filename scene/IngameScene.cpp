// The decoration scene's builder: the areas in the order their components must wake (camera, the
// scene pool before anything that places items, the cake, input and touch routing, the bin, the
// controller, the interface), then the per-state groups. Layout in world units: the camera shows
// 20 units top to bottom; the cake stands in the middle, the bin at the upper left under the home
// button. Placed items come from the scene pool, never made or destroyed one by one.
#include "scene/IngameScene.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/pool/ObjectPool.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/CakeIG.h"
#include "scene/GameManager.h"
#include "scene/HandleClickItem.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"
#include "scene/InputManager.h"
#include "scene/ObjectEnableByGameState.h"
#include "scene/PoolManager.h"

namespace Game {

namespace {

using Platform::SceneObject;

void BuildPool() {
    SceneObject& poolObject = SceneObject::Create("PoolManager");
    auto& pool = poolObject.AddComponent<Platform::ObjectPool>(kIngamePoolName);
    pool.AddTemplate(kToppingItemTemplate, 8);
    pool.AddTemplate(kCandleItemTemplate, 4);
    pool.AddTemplate(kTextItemTemplate, 2);
    pool.AddTemplate(kSparkleTemplate, 2);
    poolObject.AddComponent<PoolManager>().poolName = kIngamePoolName;
}

HandleClickItem& BuildInput() {
    SceneObject::Create("InputManager").AddComponent<InputManager>();
    auto& router = SceneObject::Create("HandleClickItem").AddComponent<HandleClickItem>();
    router.layerMask = 1 << kItemLayer;
    return router;
}

void BuildIngame(const IngameToolsBuilder& buildTools) {
    RegisterIngameTemplates();
    auto cakes = LoadIngameCakes();

    Platform::Camera& camera = BuildCameraArea();
    BuildPool();
    CakeIG& cakeIG = BuildCakeArea(cakes);
    HandleClickItem& router = BuildInput();
    IngameBin bin = BuildBinArea();
    router.delIcon = bin.delIcon;

    auto& gm = SceneObject::Create("GameManager").AddComponent<GameManager>();
    gm.cakeData = cakes;
    gm.cakeIG = &cakeIG;
    gm.currentGameState = EIngameState::None;
    BuildCelebrationArea(gm, camera, cakes);

    SceneObject& share = BuildInterfaceArea(gm, buildTools);

    // The bin is shown in the states where items move.
    auto& enable =
        SceneObject::Create("ObjectEnableByGameState").AddComponent<ObjectEnableByGameState>();
    for (EIngameState s :
         {EIngameState::Topping, EIngameState::Candle, EIngameState::Text, EIngameState::Upload})
        enable.listInfor.push_back({s, {Platform::Ref<SceneObject>(bin.bin)}});
    // The share button belongs to the finished cake.
    enable.listInfor.push_back({EIngameState::Finish, {Platform::Ref<SceneObject>(&share)}});
}

}  // namespace

Platform::SpriteRenderer& AddSprite(SceneObject& object, const std::string& path, int order) {
    auto& sr = object.AddComponent<Platform::SpriteRenderer>();
    if (!path.empty()) sr.SetSprite(path);
    sr.SetSortingOrder(order);
    return sr;
}

void RegisterIngameScene(IngameToolsBuilder buildTools) {
    Platform::SceneManager::Register(kIngameSceneIndex, kIngameSceneName,
                                     [buildTools] { BuildIngame(buildTools); });
}

}  // namespace Game
