// The candle panel in the real decoration scene: its rows, placing a candle with its flame on the
// wick, touchability by state, and the lighter lighting the placed candles beside the age flames.
#include <cmath>

#include "data/CandleDataSO.h"
#include "framework/Messenger.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/CandleItem.h"
#include "scene/GLight.h"
#include "scene/LightUpManager.h"
#include "scene/ToppingItem.h"
#include "tests/tools/ToolsFixture.h"
#include "tools/candle/CandleCellView.h"
#include "tools/candle/CandleFuncManager.h"
#include "tools/candle/CandleScrollManager.h"

namespace Testing {
namespace {

using Game::CandleItem;
using Game::EIngameState;

class CandlePanelTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        DoneAllTabSteps();
        LoadIngame();
    }
    Game::CandleScrollManager& Candles() {
        auto* candles = FindComponent<Game::CandleScrollManager>();
        EXPECT_NE(candles, nullptr);
        return *candles;
    }
    Game::ToppingRowCellView* CandleCell(int row, int column) {
        Platform::SceneObject* view = Candles().scroller->ViewForRow(row);
        if (!view) return nullptr;
        auto* cells = view->GetComponent<Game::CandleCellView>();
        return cells ? cells->rowCellViews.at(static_cast<size_t>(column)).Get() : nullptr;
    }
    void TapCandle(int column) {
        Game::ToppingRowCellView* cell = CandleCell(0, column);
        ASSERT_NE(cell, nullptr);
        TapObject(cell->GetObject());
        game.Step();
    }
    std::vector<CandleItem*> PlacedCandles() {
        std::vector<CandleItem*> out;
        for (Platform::Node* node : Manager().ListToppingOnScene())
            if (auto* c = node->Object().GetComponent<CandleItem>()) out.push_back(c);
        return out;
    }
    static bool Touchable(Game::CakeItem& item) { return item.collider2DSelf->Enabled(); }
    // What a state button does.
    void SwitchTo(EIngameState state) {
        Messenger::Broadcast<EIngameState>(GameEvent::ChangeGameState, state);
        Manager().SetCurrentGameState(state);
        game.Step();
    }
};

TEST_F(CandlePanelTest, ListsEveryCatalogueCandleInRows) {
    auto& candles = Candles();
    ASSERT_NE(candles.dataSO, nullptr);
    const auto& catalogue = candles.dataSO->CandleDataList();
    ASSERT_EQ(candles.data.size(), catalogue.size());
    for (size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(candles.data[i].ID(), static_cast<int>(i)) << "ids are catalogue positions";
        EXPECT_EQ(candles.data[i].LocalFlamePosition(), catalogue[i].LocalFlamePosition());
    }
    int perRow = candles.numberOfCellsPerRow;
    int rows = candles.NumberOfRows(*candles.scroller);
    EXPECT_EQ(rows, static_cast<int>((catalogue.size() + perRow - 1) / perRow));
    EXPECT_EQ(candles.scroller->ViewForRow(0)->Name(), "Cell 0 to " + std::to_string(perRow - 1));
}

TEST_F(CandlePanelTest, AShortLastRowLeavesItsTrailingCellsEmpty) {
    // Five candles, four cells a row: two rows, the second with one candle and three blanks.
    auto& candles = Candles();
    candles.numberOfCellsPerRow = 4;
    candles.data.resize(5);
    EXPECT_EQ(candles.NumberOfRows(*candles.scroller), 2);
    Platform::SceneObject* view = candles.scroller->ViewForRow(0);
    ASSERT_NE(view, nullptr);
    auto* cells = view->GetComponent<Game::CandleCellView>();
    cells->SetData(candles.data, 4,
                   Callback<int>(&candles, &Game::CandleScrollManager::OnItemClick));
    EXPECT_TRUE(cells->rowCellViews[0]->data.has_value());
    for (size_t j = 1; j < cells->rowCellViews.size(); ++j) {
        EXPECT_FALSE(cells->rowCellViews[j]->data.has_value()) << j;
        EXPECT_FALSE(cells->rowCellViews[j]->container->ActiveSelf()) << j;
    }
}

// Each card is a touch target of at least 120 units, and its ad badge stays inside its row, so
// the badges of the row below never show at the list's lower edge.
TEST_F(CandlePanelTest, CardsAreLargeEnoughToTouchAndBadgesStayInsideTheirRow) {
    Platform::SceneObject* view = Candles().scroller->ViewForRow(0);
    ASSERT_NE(view, nullptr);
    Platform::Vector3 row[4];
    view->GetRectNode()->GetWorldCorners(row);
    for (auto& cell : view->GetComponent<Game::CandleCellView>()->rowCellViews) {
        Platform::Vector2 size = cell->GetObject().GetRectNode()->Size();
        EXPECT_GE(size.x, 120.0f);
        EXPECT_GE(size.y, 120.0f);
        Platform::Vector3 badge[4];
        cell->ads->GetRectNode()->GetWorldCorners(badge);
        EXPECT_GE(badge[0].y, row[0].y - 1e-3f);
        EXPECT_LE(badge[2].y, row[2].y + 1e-3f);
    }
}

TEST_F(CandlePanelTest, ATappedCandleStandsSmallWithItsFlameOnTheWick) {
    std::vector<int> selected;
    auto onSelect = Callback<int>::FromFunction([&selected](int id) { selected.push_back(id); });
    Messenger::AddListener(GameEvent::SelectTopping, onSelect);
    int clicksBefore = Platform::Audio::PlayCount("objectclick");

    TapCandle(0);
    TapCandle(2);
    auto placed = PlacedCandles();
    ASSERT_EQ(placed.size(), 2u);
    const int columns[] = {0, 2};
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& listed = Candles().data[static_cast<size_t>(columns[i])];
        EXPECT_EQ(selected[i], listed.ID());
        EXPECT_FLOAT_EQ(placed[i]->GetNode().LocalScale().x, 0.15f);
        EXPECT_EQ(placed[i]->flame->LocalPosition(), listed.LocalFlamePosition());
        EXPECT_EQ(placed[i]->spriteRenderer->Sprite(), listed.Icon());
        EXPECT_NEAR(placed[i]->GetNode().Position().y, -0.001f * static_cast<float>(i), 1e-5f);
        // The flame's world place follows the candle's scale.
        EXPECT_NEAR(placed[i]->flame->Position().y,
                    placed[i]->GetNode().Position().y + 0.15f * listed.LocalFlamePosition().y,
                    1e-4f);
    }
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick") - clicksBefore, 2);
    auto events = Events("select_candle");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["params"][0]["value"], "2");
    EXPECT_EQ(vibration->Count(), 0) << "a candle has no haptic pulse";
    Messenger::RemoveListener(GameEvent::SelectTopping, onSelect);
}

TEST_F(CandlePanelTest, CandlesAreTouchableOnlyInTheCandleState) {
    SwitchTo(EIngameState::Candle);
    TapCandle(1);
    SwitchTo(EIngameState::Topping);
    TapTab(1);
    TapCell(0, 0);
    auto candles = PlacedCandles();
    ASSERT_EQ(candles.size(), 1u);
    auto* topping =
        Manager().ListToppingOnScene().back()->Object().GetComponent<Game::ToppingItem>();
    ASSERT_NE(topping, nullptr);
    EXPECT_FALSE(Touchable(*candles[0]));
    EXPECT_TRUE(Touchable(*topping));

    SwitchTo(EIngameState::Candle);
    EXPECT_TRUE(Touchable(*candles[0]));
    EXPECT_FALSE(Touchable(*topping));
    SwitchTo(EIngameState::Text);
    EXPECT_FALSE(Touchable(*candles[0]));
    // The manager lists each candle once however often it is announced.
    auto* funcs = FindComponent<Game::CandleFuncManager>();
    funcs->OnSpawnCakeItem(&candles[0]->GetObject());
    EXPECT_EQ(funcs->listCandleItem.size(), 1u);
}

// A player grabs a candle by the middle of what they see and lets go with that part over the bin;
// the candle's position is that middle, so the zone takes it. A press on the candle's top half
// grabs it too, and one just below its foot does not.
TEST_F(CandlePanelTest, ACandleDroppedOnTheBinByTheMiddleOfItsPictureIsDeleted) {
    SwitchTo(EIngameState::Candle);
    TapCandle(0);
    auto placed = PlacedCandles();
    ASSERT_EQ(placed.size(), 1u);
    CandleItem* candle = placed[0];
    Platform::Rect seen = candle->spriteRenderer->WorldBounds();
    Platform::Vector3 middle{seen.x + seen.width / 2, seen.y + seen.height / 2, 0};
    EXPECT_NEAR(candle->GetNode().Position().y, middle.y, 0.05f);
    auto* camera = Platform::Camera::Main();
    auto toScreen = [camera](Platform::Vector3 world) {
        Platform::Vector3 s = camera->WorldToScreenPoint(world);
        return Platform::Vector2{s.x, s.y};
    };
    auto grabs = [&](Platform::Vector3 at) {
        input.Press(toScreen(at));
        bool pressed = candle->downing;
        input.Release();
        game.Step();
        return pressed;
    };
    EXPECT_TRUE(grabs({middle.x, seen.y + seen.height * 0.9f, 0})) << "near the top";
    EXPECT_FALSE(grabs({middle.x, seen.y - 0.3f, 0})) << "below the foot";

    Platform::Vector3 bin = game.Find("HandleDelete")->GetNode().Position();
    input.Drag(toScreen(middle), toScreen(bin), 12);
    game.Step();
    EXPECT_FALSE(candle->GetObject().ActiveSelf());
    EXPECT_TRUE(PlacedCandles().empty());
}

TEST_F(CandlePanelTest, TheLighterLightsPlacedCandlesLikeTheAgeFlames) {
    for (int column = 0; column < 3; ++column) TapCandle(column);
    auto candles = PlacedCandles();
    ASSERT_EQ(candles.size(), 3u);
    // Spread them over the cake, as a player would drag them.
    for (size_t i = 0; i < candles.size(); ++i)
        candles[i]->GetNode().SetPosition({-2.0f + 2.0f * static_cast<float>(i), -1.0f, 0});
    SwitchTo(EIngameState::LightUp);
    for (CandleItem* candle : candles) {
        auto* light = candle->flame->Object().GetComponent<Game::GLight>();
        ASSERT_NE(light, nullptr);
        EXPECT_FALSE(light->Lighing());
        Manager().LightUpManager()->GetNode().SetPosition(candle->flame->Position());
        game.Step();
        EXPECT_TRUE(light->Lighing());
        EXPECT_TRUE(light->lightSelf->ActiveSelf());
        // Drawn about as large as an age flame (0.8), flicker and the candle's 0.15 included.
        game.Step(5);
        EXPECT_NEAR(light->lightSelf->GetNode().LossyScale().y, 0.675f, 0.1f);
    }
    // Lit candles alone do not end the lighting: that is the age flames' count.
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightUp);
}

}  // namespace
}  // namespace Testing
