// The controller of the decoration scene: owns its state, starts it (announces the first tool one
// frame after start), hands out the drawing order and offset of each new item, keeps the list of
// placed items, shows the Done button by its rule, runs the capture of the finished cake, and
// leaves the scene for home. One per scene, reached through Singleton<GameManager>.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Sprite.h"
#include "scene/CakeItem.h"
#include "scene/EIngameState.h"
#include "scene/ItemPlacement.h"
#include "scene/PoolManager.h"

namespace Platform {
class SceneCapture;
}

namespace Game {

class CakeIG;
class CakeDataSO;
class CameraManager;
class CanvasSplash;
class LightUpManager;
class AgeManager;

class GameManager : public PFramework::Singleton<GameManager> {
public:
    static constexpr const char* FullTypeName = "Game.GameManager";
    static constexpr int32_t kFirstItemSortOrder = 10;
    static constexpr float kYDifferenceStep = 0.001f;

    // Scene data (set by the scene builder).
    Platform::Ref<Platform::SceneObject> gDone;
    Platform::Ref<Game::CameraManager> cameraManager;
    Platform::Ref<Platform::SceneCapture> sceneCapture;  // the capture component
    Platform::Ref<Game::CanvasSplash> canvasSplash;
    Platform::Ref<Game::CakeIG> cakeIG;
    Platform::Ref<Platform::SceneObject> canvasUI;
    Platform::Ref<Platform::SceneObject> canvasPopup;
    Platform::Ref<Game::LightUpManager> lightUpManager;
    Platform::Ref<Platform::SceneObject> hbbd;
    Platform::Ref<Game::AgeManager> ageManager;
    std::shared_ptr<const CakeDataSO> cakeData;
    // The present state. Stored directly (without SetCurrentGameState) only by the step that
    // enters LightOff; everything else goes through SetCurrentGameState.
    EIngameState currentGameState = EIngameState::None;

    // Code state.
    std::string lastCakePath;
    float yDifference = 0;
    int32_t itemSortOrder = kFirstItemSortOrder;
    std::chrono::system_clock::time_point startTime{};
    std::vector<Platform::Node*> listToppingOnScene;

    EIngameState CurrentGameState() const { return currentGameState; }
    void SetCurrentGameState(EIngameState value);

    // Counters for new items: drawing order from 10 (+1 per item), downward offset from 0
    // (+0.001 per item). PlaceItem reads, uses and advances them.
    int32_t ItemSortOrder() const { return itemSortOrder; }
    void SetItemSortOrder(int32_t value) { itemSortOrder = value; }
    float YDifference() const { return yDifference; }
    void SetYDifference(float value) { yDifference = value; }

    // Every placed topping, candle and text item, in order of placement. The nodes belong to pooled
    // items, which live as long as the scene; the delete zone removes what it returns to the pool.
    const std::vector<Platform::Node*>& ListToppingOnScene() const { return listToppingOnScene; }
    void AddListToppingOnScene(Platform::Node* node);
    void RemoveListToppingOnScene(Platform::Node* node);

    // Places a new item, the one sequence every tool uses: plays `how.sound`; takes a T from the
    // scene pool (at the origin, no rotation, under `how.parent`) and names it; broadcasts
    // SpawnCakeItem with it; constructs it with the next drawing order and advances that; sets its
    // scale; moves it down by the offset and advances that; lists it; plays the sparkle where it
    // stands. PlaceItem constructs a picture item with `icon`; PlaceItemWith calls
    // `construct(item, sortingOrder)` for kinds constructed otherwise (text, a candle's flame).
    // Returns the item, or nullptr (logged) when the pool gave none; the counters then stay.
    template <class T>
    T* PlaceItem(const ItemPlacement& how, Platform::SpritePtr icon) {
        return PlaceItemWith<T>(how, [&icon](T& item, int order) { item.Construct(icon, order); });
    }
    template <class T, class Construct>
    T* PlaceItemWith(const ItemPlacement& how, Construct&& construct) {
        BeginPlacing(how);
        T* item = PoolManager::Spawn<T>(how.templateName, how.parent);
        if (!item) {
            ReportNoItem(how);
            return nullptr;
        }
        FinishPlacing(*item, how, [&](int order) { construct(*item, order); });
        return item;
    }

    // The Done button. SetGDone changes its visibility only once the background-tab tutorial step
    // is done, or when `force` is true.
    Platform::SceneObject* GDone() const { return gDone.Get(); }
    void SetGDone(bool value, bool force);

    Game::CakeIG* CakeIG() const { return cakeIG.Get(); }
    Game::CameraManager* CameraManager() const { return cameraManager.Get(); }
    Game::LightUpManager* LightUpManager() const { return lightUpManager.Get(); }
    void SetLightUpManager(Game::LightUpManager* value);
    Game::AgeManager* AgeManager() const { return ageManager.Get(); }
    const std::string& LastCakePath() const { return lastCakePath; }
    void SetLastCakePath(const std::string& value) { lastCakePath = value; }

    // The capture sequence: the camera to the finish view, the white flash with the interface
    // hidden, the picture requested while the screen is white, then everything put back.
    void TakeScreen();
    // The capture facility's export notification: a picture this scene asked for has been
    // written; its path goes into the screenshot list (once) and becomes LastCakePath.
    void OnResolutionExportSuccessDelegate(int job, const std::string& path);
    // The share popup for the last picture; it answers once the collection's popups exist.
    void TakeScreenAndShare();

    // Button actions.
    void FinishCake();
    void OpenPopupHome();
    void GoHome();

    // The repeating internet check (only when the remote flag asks for it).
    void InvokeInternet();
    void ControlInternet();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Construct();
    void BeginPlacing(const ItemPlacement& how);
    void ReportNoItem(const ItemPlacement& how);
    void FinishPlacing(CakeItem& item, const ItemPlacement& how,
                       const std::function<void(int)>& construct);
    // Lets the cover open (0.5 s after start).
    void HideLoading();
    void SetObjectActive(const Platform::Ref<Platform::SceneObject>& object, bool active);
    Platform::Vector3 FinishCameraPosition(float lift) const;

    int _exportConnection = 0;
    std::set<std::string> _requestedPictures;  // the pictures this scene asked for
};

}  // namespace Game
