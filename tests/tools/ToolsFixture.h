// The real decoration scene on a 540x960 screen with TestGame's local backends (silent audio, the
// counting vibration motor, the analytics stand-in), plus helpers that find the tools and tap them
// where a finger would.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/Messenger.h"
#include "platform/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/World.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Screen.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalVibration.h"
#include "scene/GameManager.h"
#include "scene/IngameScene.h"
#include "tests/support/TestGame.h"
#include "tests/ui/InputDriver.h"
#include "tools/IngameToolsUI.h"
#include "tools/TabManager.h"
#include "tools/ToppingCellView.h"
#include "tools/ToppingScrollManager.h"

namespace Testing {

class ToolsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Screen::Reset();
        Platform::Screen::SetSize(540, 960);
        vibration = &TestGame::Vibration();
        Game::GameStatic::Reset();
        Game::RegisterIngameScene(Game::BuildIngameToolsUI);
    }

    static void DoneSteps(std::initializer_list<Game::ETutorialPosition> steps) {
        for (auto step : steps) Game::DataMain::SetDoneTutorial(step);
    }
    // Every step the tool bar's reveal depends on.
    static void DoneAllTabSteps() {
        DoneSteps({Game::ETutorialPosition::AdjustAge, Game::ETutorialPosition::ToppingItem,
                   Game::ETutorialPosition::TextTab});
    }

    // Loads the scene and lets its first frames run (the tools reveal on the second).
    void LoadIngame() {
        game.LoadScene(Game::kIngameSceneIndex);
        game.Step(3);
    }

    template <class T>
    T* FindComponent() {
        return game.Engine().GetWorld().FindObjectOfType<T>();
    }
    Game::TabManager& Tabs() {
        // Also while the bar is hidden (the celebration states).
        auto* tabs = game.Engine().GetWorld().FindObjectOfType<Game::TabManager>(true);
        EXPECT_NE(tabs, nullptr);
        return *tabs;
    }
    // The tool tabs shown, by their place on the bar.
    std::set<int> VisibleTabs() {
        std::set<int> visible;
        auto& tabs = Tabs().tabItems;
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]->GetObject().ActiveSelf()) visible.insert(static_cast<int>(i));
        return visible;
    }
    Game::ToppingScrollManager& Toppings() { return *Tabs().toppingScrollManager; }
    Game::GameManager& Manager() { return *Game::GameManager::Instance(); }

    // Where a finger touches the middle of an interface object, in screen pixels.
    Platform::Vector2 ScreenCentre(Platform::SceneObject& object) {
        Platform::Vector3 corners[4];
        object.GetRectNode()->GetWorldCorners(corners);
        Platform::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f,
                                 (corners[0].y + corners[2].y) * 0.5f};
        auto* canvas = object.GetComponentInParent<Platform::Canvas>();
        return canvas ? canvas->CanvasToScreen(centre) : centre;
    }
    void TapObject(Platform::SceneObject& object) { input.Tap(ScreenCentre(object)); }
    void TapTab(int index) {
        TapObject(Tabs().tabItems.at(static_cast<size_t>(index))->GetObject());
        game.Step(2);  // the panel wakes and lists its group
    }
    // The cell at `column` of list row `row`, as it is on screen now.
    Game::ToppingRowCellView* Cell(int row, int column) {
        Platform::SceneObject* view = Toppings().scroller->ViewForRow(row);
        if (!view) return nullptr;
        auto* cells = view->GetComponent<Game::ToppingCellView>();
        return cells ? cells->rowCellViews.at(static_cast<size_t>(column)).Get() : nullptr;
    }
    // Taps the cell; fails the test when the cell is not on screen.
    void TapCell(int row, int column) {
        Game::ToppingRowCellView* cell = Cell(row, column);
        ASSERT_NE(cell, nullptr) << "row " << row << " column " << column;
        TapObject(cell->GetObject());
        game.Step();
    }

    // The analytics events with that name, in the order they were logged.
    static std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (auto& e : Platform::LocalAnalytics::ReadEvents())
            if (e.value("event", "") == name) out.push_back(e);
        return out;
    }

    TestGame game;
    InputDriver input{game};
    Platform::LocalVibration* vibration = nullptr;
};

}  // namespace Testing
