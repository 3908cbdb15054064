// The session is one routine; each step waits for what a player would see before going on, and
// every wait has a limit, so a broken step ends the session with a reason instead of hanging.
// From a plain launch it first goes through the boot: the birth-year screen (on a first launch)
// and the home screen, where it taps the cake asked for.
#include "cmd/Autoplay.h"

#include <chrono>
#include <functional>
#include <thread>

#include "app/Age.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/SceneTransitionHelper.h"
#include "home/GridItems.h"
#include "home/HomeItem.h"
#include "home/HomeManager.h"
#include "platform/Capture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/local/LocalAdScreen.h"
#include "scene/AgeManager.h"
#include "scene/CapturedCakes.h"
#include "scene/GLight.h"
#include "scene/GameManager.h"
#include "tools/IngameToolsUI.h"
#include "tools/TabManager.h"
#include "tools/ToppingCellView.h"
#include "tools/ToppingScrollManager.h"

namespace CakeDay {

namespace {

using Game::EIngameState;
using Platform::Vector2;
using Platform::Vector3;

// Where the two toppings are dragged to on the cake (world units, camera at home).
constexpr Vector3 kToppingSpots[] = {{-1.9f, 1.6f, 0}, {1.9f, 1.1f, 0}};

Game::GameManager* Manager() {
    return Game::GameManager::Instance();
}

// The middle of an interface object, in screen pixels; none when it is not shown.
std::optional<Vector2> ScreenCentre(Platform::SceneObject* object) {
    if (!object || !object->ActiveInHierarchy() || !object->GetRectNode()) return std::nullopt;
    Vector3 corners[4];
    object->GetRectNode()->GetWorldCorners(corners);
    Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    auto* canvas = object->GetComponentInParent<Platform::Canvas>();
    return canvas ? canvas->CanvasToScreen(centre) : centre;
}

Vector2 WorldToScreen(Vector3 world) {
    Platform::Camera* camera = Platform::Camera::Main();
    Vector3 s = camera ? camera->WorldToScreenPoint(world) : Vector3{};
    return {s.x, s.y};
}

Platform::SceneObject* Find(const std::string& name) {
    return Platform::Engine::Current().GetWorld().Find(name);
}

}  // namespace

Autoplay& Autoplay::Begin(bool blowByMicrophone, int cakeId) {
    Platform::SceneObject& object = Platform::SceneObject::Create("Autoplay");
    Platform::Engine::Current().GetWorld().DontDestroyOnLoad(object);
    auto& autoplay = object.AddComponent<Autoplay>();
    autoplay._blowByMicrophone = blowByMicrophone;
    autoplay._cakeId = cakeId;
    return autoplay;
}

void Autoplay::Start() {
    Platform::Ref<Autoplay> self(this);
    _exportConnection =
        Platform::Capture::ExportSuccess().Connect([self](int, const std::string& path) {
            if (self && !self->_ended && Game::CapturedCakes::IsRequested(path)) {
                self->_picture = path;
                self->End();
            }
        });
    StartRoutine(Play());
}

void Autoplay::OnDestroy() {
    if (_exportConnection) Platform::Capture::ExportSuccess().Disconnect(_exportConnection);
    _exportConnection = 0;
}

void Autoplay::Fail(const std::string& why) {
    if (_ended) return;
    _failure = why;
    End();
}

void Autoplay::End() {
    _ended = true;
    StopAllRoutines();
    if (_held) Platform::InputSystem::PointerUp(_heldAt);
    _held = false;
    Platform::Engine::Current().RequestQuit();
}

void Autoplay::Press(Vector2 screen) {
    _held = true;
    _heldAt = screen;
    Platform::InputSystem::PointerDown(screen);
}

void Autoplay::Release(Vector2 screen) {
    _held = false;
    Platform::InputSystem::PointerUp(screen);
}

Platform::Routine Autoplay::WaitForAds() {
    // A full-screen test ad takes every touch until it closes (itself, in an unattended run).
    double until = Platform::Time::UnscaledTime() + 30;
    while (Platform::LocalAdScreen::FullScreenShowing() && Platform::Time::UnscaledTime() < until)
        co_await Platform::NextFrame();
    // Its close reaches the game a frame later.
    co_await Platform::NextFrame();
}

Platform::Routine Autoplay::TapAt(Vector2 screen) {
    co_await WaitForAds();
    Press(screen);
    co_await Platform::NextFrame();
    Release(screen);
    co_await Platform::WaitForSeconds(0.35f);
}

Platform::Routine Autoplay::DragAlong(Vector2 from, Vector2 to, int frames) {
    co_await WaitForAds();
    Press(from);
    co_await Platform::NextFrame();
    for (int i = 1; i <= frames; ++i) {
        _heldAt = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
        Platform::InputSystem::PointerMove(_heldAt);
        co_await Platform::NextFrame();
    }
    Release(to);
    co_await Platform::WaitForSeconds(0.35f);
}

namespace {

template <class T>
T* FindOfType() {
    return Platform::Engine::Current().GetWorld().FindObjectOfType<T>();
}

// Waits for `ready`, or `seconds` at most.
Platform::RoutineDetail::WaitAwaiter Within(double seconds, std::function<bool()> ready) {
    double until = Platform::Time::UnscaledTime() + seconds;
    return Platform::WaitUntil(
        [until, ready] { return ready() || Platform::Time::UnscaledTime() >= until; });
}

// The scene cover is fully open (taps reach the screen below).
bool CoverOpen() {
    PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance();
    return !cover || !cover->canvas || !cover->canvas->Enabled();
}

bool HomeShown() {
    auto* home = FindOfType<Game::HomeManager>();
    return home && home->Revealed() && CoverOpen();
}

}  // namespace

Platform::Routine Autoplay::Boot() {
    // The loading screen, then the birth-year screen or the home screen.
    co_await Within(20, [] { return FindOfType<Game::Age>() || HomeShown(); });
    if (Game::Age* age = FindOfType<Game::Age>()) {
        // Its buttons come after a delay; then one step up on the picker, and OK.
        co_await Within(20, [] {
            Game::Age* shown = FindOfType<Game::Age>();
            return !shown || (shown->gOK && shown->gOK->ActiveInHierarchy());
        });
        age = FindOfType<Game::Age>();
        if (!age || !age->gOK || !age->gOK->ActiveInHierarchy())
            co_return Fail("the birth-year screen showed no OK button");
        auto next = ScreenCentre(Find("Next"));
        if (!next) co_return Fail("the birth-year screen has no step button on screen");
        co_await TapAt(*next);
        co_await TapAt(*ScreenCentre(&*age->gOK));
        co_await Within(5, [] { return !FindOfType<Game::Age>(); });
        if (FindOfType<Game::Age>()) co_return Fail("OK did not close the birth-year screen");
    }
    co_await Within(15, [] { return HomeShown(); });
    if (!HomeShown()) co_return Fail("the home screen was not revealed");
    // The cake asked for, from the grid.
    auto* grid = FindOfType<Game::GridItems>();
    Game::HomeItem* chosen = nullptr;
    for (auto& item : grid ? grid->itemList : std::vector<Platform::Ref<Game::HomeItem>>{})
        if (item && item->ID() == _cakeId) chosen = item.Get();
    if (!chosen) co_return Fail("the home screen shows no cake " + std::to_string(_cakeId));
    auto at = ScreenCentre(&chosen->GetObject());
    if (!at) co_return Fail("the chosen cake is not on screen");
    co_await TapAt(*at);
    if (Game::GameStatic::ChoiseCakeID() != _cakeId)
        co_return Fail("tapping the cake did not choose it");
}

Platform::Routine Autoplay::Play() {
    auto within = [](double seconds, std::function<bool()> ready) {
        return Within(seconds, std::move(ready));
    };
    if (!Manager()) {
        co_await Boot();
        if (_ended) co_return;
    }

    // The decoration scene, its tools and the cover open.
    co_await within(12, [] {
        return Manager() && Find(Game::kAgePanelName) && Manager()->AgeManager() &&
               Platform::Time::TimeSinceStart() > 1.0 && CoverOpen();
    });
    if (!Manager() || !Find(Game::kAgePanelName))
        co_return Fail("the decoration scene did not open");

    // The age: two steps up on the panel.
    Platform::SceneObject* panel = Find(Game::kAgePanelName);
    auto plus = ScreenCentre(
        panel->GetNode().Find("Plus") ? &panel->GetNode().Find("Plus")->Object() : nullptr);
    if (!plus) co_return Fail("the age panel has no plus button on screen");
    int ageBefore = Manager()->AgeManager()->CurrentAge();
    co_await TapAt(*plus);
    co_await TapAt(*plus);
    if (Manager()->AgeManager()->CurrentAge() == ageBefore)
        co_return Fail("the age did not change when its button was tapped");

    // Two toppings from the first topping tab, each dragged from where it appears onto the cake.
    auto* tabs = Platform::Engine::Current().GetWorld().FindObjectOfType<Game::TabManager>();
    if (!tabs || tabs->tabItems.size() < 2) co_return Fail("the tool bar is missing");
    auto tab = ScreenCentre(&tabs->tabItems[1]->GetObject());
    if (!tab) co_return Fail("the first topping tab is hidden");
    co_await TapAt(*tab);
    for (int i = 0; i < 2; ++i) {
        Game::ToppingScrollManager* toppings = tabs->toppingScrollManager.Get();
        Platform::SceneObject* row =
            toppings && toppings->scroller ? toppings->scroller->ViewForRow(0) : nullptr;
        auto* cells = row ? row->GetComponent<Game::ToppingCellView>() : nullptr;
        auto cell = cells && cells->rowCellViews.size() > static_cast<size_t>(i) &&
                            cells->rowCellViews[static_cast<size_t>(i)]
                        ? ScreenCentre(&cells->rowCellViews[static_cast<size_t>(i)]->GetObject())
                        : std::nullopt;
        if (!cell) co_return Fail("the topping list shows no toppings");
        size_t placed = Manager()->ListToppingOnScene().size();
        co_await TapAt(*cell);
        if (Manager()->ListToppingOnScene().size() != placed + 1)
            co_return Fail("tapping a topping placed nothing");
        Platform::Node* item = Manager()->ListToppingOnScene().back();
        co_await DragAlong(WorldToScreen(item->Position()), WorldToScreen(kToppingSpots[i]), 24);
    }

    // Done: the celebration.
    auto done = ScreenCentre(Manager()->GDone());
    if (!done) co_return Fail("the Done button is not shown");
    co_await TapAt(*done);
    if (Manager()->CurrentGameState() != EIngameState::LightUp)
        co_return Fail("Done did not start the lighting");
    co_await Platform::WaitForSeconds(0.5f);  // the camera settles in the finish view

    // The lighter, from the left flame over to the right one.
    Game::AgeManager* age = Manager()->AgeManager();
    co_await DragAlong(WorldToScreen(age->leftFlame->GetNode().Position()),
                       WorldToScreen(age->rightFlame->GetNode().Position()), 40);
    co_await within(3, [] { return Manager()->CurrentGameState() == EIngameState::LightOff; });
    if (Manager()->CurrentGameState() != EIngameState::LightOff)
        co_return Fail("lighting both flames did not lead to blowing them out");

    // Blowing out: the recording, or a finger.
    if (_blowByMicrophone)
        co_await within(5, [] { return Manager()->CurrentGameState() == EIngameState::Finish; });
    for (Game::GLight* flame : {age->leftFlame.Get(), age->rightFlame.Get()})
        if (flame && flame->Lighing()) co_await TapAt(WorldToScreen(flame->GetNode().Position()));
    co_await within(2, [] { return Manager()->CurrentGameState() == EIngameState::Finish; });
    if (Manager()->CurrentGameState() != EIngameState::Finish)
        co_return Fail("blowing out both flames did not finish the cake");

    // The picture: asked for a second after the finish, then written off the main thread, which
    // takes wall-clock time however fast the frames run.
    co_await within(4, [] { return Platform::Capture::Pending() > 0; });
    // Headless frames are far shorter than the write, so each waiting frame lends the processor
    // a millisecond: otherwise the session's simulated time runs out before the picture is done.
    co_await Platform::WaitUntil([] {
        if (Platform::Capture::Pending() == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    });
    co_await Platform::NextFrame();  // the frame's end announces what was written
    co_await Platform::NextFrame();
    Fail("no picture was written (see the log)");
}

}  // namespace CakeDay
