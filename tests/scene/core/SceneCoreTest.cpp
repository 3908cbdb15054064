// The decoration scene's core through the real scene: item counters, the touch router, the delete
// zone, state announcements, the Done button rule, per-state groups, placed items and the start
// event in the analytics log.
#include <algorithm>
#include <cmath>
#include <vector>

#include "data/DataMain.h"
#include "framework/Messenger.h"
#include "platform/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UiRects.h"
#include "platform/local/LocalAdScreen.h"
#include "scene/CakeIG.h"
#include "scene/CakeTemplate.h"
#include "scene/CoverCamera.h"
#include "scene/HandleClickItem.h"
#include "scene/HandleDelete.h"
#include "scene/IGTextItem.h"
#include "scene/ObjectEnableByGameState.h"
#include "scene/PAudioManager.h"
#include "tests/scene/core/IngameFixture.h"

#include "tools/TopItem.h"

namespace Testing {
namespace {

using Game::EIngameState;
using Platform::Vector3;

Platform::Vector2 ColliderSize(Game::CakeItem& item) {
    return item.GetObject().GetComponent<Platform::BoxCollider2D>()->Size();
}

// The screen point at the middle of the home button, an interface element over the world.
Platform::Vector2 HomeButtonCentre(TestGame& game) {
    auto* canvas = game.Find("CanvasUI")->GetComponent<Platform::Canvas>();
    Platform::Vector3 corners[4];
    game.Find("Home")->GetRectNode()->GetWorldCorners(corners);
    return canvas->CanvasToScreen(
        {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

// ---- New-item counters.

TEST_F(IngameFixture, TenItemsGetOrdersTenToNineteenAndThousandthOffsets) {
    std::vector<Game::ToppingItem*> items;
    for (int i = 0; i < 10; ++i) {
        auto* item = gm->PlaceItem<Game::ToppingItem>(
            ToppingPlacement(), Platform::Sprites::Load("art/toppings/g0_01.png"));
        ASSERT_NE(item, nullptr);
        items.push_back(item);
    }
    ASSERT_EQ(gm->ListToppingOnScene().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->spriteRenderer->SortingOrder(), 10 + i);
        EXPECT_EQ(items[i]->mainSR->SortingOrder(), 10 + i);
        EXPECT_NEAR(items[i]->GetNode().Position().y, -0.001f * i, 1e-6f);
        EXPECT_EQ(gm->ListToppingOnScene()[i], &items[i]->GetNode());
    }
    EXPECT_EQ(gm->ItemSortOrder(), 20);
}

TEST_F(IngameFixture, PlaceItemAnnouncesListsAndSparklesEveryKind) {
    std::vector<Platform::SceneObject*> announced;
    std::vector<int> orderWhenAnnounced;
    auto listener = Callback<Platform::SceneObject*>::FromFunction([&](Platform::SceneObject* o) {
        announced.push_back(o);
        orderWhenAnnounced.push_back(gm->ItemSortOrder());
    });
    Messenger::AddListener(GameEvent::SpawnCakeItem, listener);
    auto* topping = PlaceTopping({0, 0, 0});
    ASSERT_NE(topping, nullptr);

    // A text item is constructed its own way and keeps the template's scale.
    Game::ItemPlacement how;
    how.templateName = Game::kTextItemTemplate;
    how.name = "Greeting";
    how.sparkleTemplate = Game::kSparkleTemplate;
    how.sound = Game::PAudioManager::objectclick;
    int soundsBefore = Platform::Audio::PlayCount("objectclick");
    auto* text = gm->PlaceItemWith<Game::IGTextItem>(how, [](Game::IGTextItem& item, int order) {
        item.Construct("Hi", {1, 0, 0, 1}, order);
    });
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetObject().Name(), "Greeting");
    EXPECT_EQ(text->TextContent(), "Hi");
    EXPECT_EQ(text->txtContent->SortingOrder(), 11);
    EXPECT_FLOAT_EQ(text->GetNode().LocalScale().x, 1.0f);
    EXPECT_NEAR(text->GetNode().Position().y, -0.001f, 1e-6f);
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick"), soundsBefore + 1);
    auto* sparkle = game.Find(Game::kSparkleTemplate);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_NEAR(sparkle->GetNode().Position().y, -0.001f, 1e-6f);

    // Announced as taken, before construction claims the drawing order.
    EXPECT_EQ(announced,
              (std::vector<Platform::SceneObject*>{&topping->GetObject(), &text->GetObject()}));
    EXPECT_EQ(orderWhenAnnounced, (std::vector<int>{10, 11}));
    EXPECT_EQ(gm->ListToppingOnScene(),
              (std::vector<Platform::Node*>{&topping->GetNode(), &text->GetNode()}));

    // A template the pool does not have places nothing and leaves the counters alone.
    Game::ItemPlacement unknown;
    unknown.templateName = "NoSuchItem";
    EXPECT_EQ(gm->PlaceItem<Game::ToppingItem>(unknown, nullptr), nullptr);
    EXPECT_EQ(gm->ItemSortOrder(), 12);
    EXPECT_NEAR(gm->YDifference(), 0.002f, 1e-6f);
    EXPECT_EQ(gm->ListToppingOnScene().size(), 2u);
    EXPECT_EQ(announced.size(), 2u);
}

// ---- Touch routing.

TEST_F(IngameFixture, TheTopmostOfOverlappingItemsGetsThePress) {
    EnterState(EIngameState::Topping);
    auto* lower = PlaceTopping({0, 2, 0});
    auto* upper = PlaceTopping({0.2f, 2, 0});
    ASSERT_TRUE(lower && upper);
    game.Step();
    Platform::Vector2 rest = ColliderSize(*upper);

    input.Press(ToScreen({0.1f, 2, 0}));
    EXPECT_TRUE(upper->downing);
    EXPECT_FALSE(lower->downing);
    EXPECT_FLOAT_EQ(ColliderSize(*upper).x, rest.x * 10);
    EXPECT_FLOAT_EQ(ColliderSize(*upper).y, rest.y * 10);
    EXPECT_TRUE(game.Find("DeleteHint"));

    // Released on the next frame, well within the 0.05 s pop: back at rest size and scale 1.
    input.Release();
    EXPECT_FALSE(upper->downing);
    EXPECT_FLOAT_EQ(ColliderSize(*upper).x, rest.x);
    EXPECT_FLOAT_EQ(upper->mainTrans->LocalScale().x, 1.0f);
    EXPECT_EQ(game.Find("DeleteHint"), nullptr);
}

TEST_F(IngameFixture, PressAndReleaseOverTheInterfaceAreNotRouted) {
    EnterState(EIngameState::Topping);
    // An item lying under the home button.
    Platform::Vector2 homeScreen = HomeButtonCentre(game);
    ASSERT_TRUE(Platform::EventSystem::IsPointerOverUI(homeScreen));
    Vector3 world = Platform::Camera::Main()->ScreenToWorldPoint({homeScreen.x, homeScreen.y, 0});
    auto* hidden = PlaceTopping({world.x, world.y, 0});
    auto* open = PlaceTopping({0, 2, 0});
    game.Step();

    // A press on the button reaches no item, nor do the drags after it.
    input.Press(homeScreen);
    input.MoveTo(ToScreen({0, 2, 0}));
    EXPECT_FALSE(hidden->downing);
    EXPECT_FALSE(open->downing);
    input.Release(ToScreen({3, -1, 0}));

    // A press on an item released over the interface still ends the press: rest hit box, scale
    // 1, hint hidden; nothing is deleted there.
    Platform::Vector2 rest = ColliderSize(*open);
    input.Press(ToScreen({0, 2, 0}));
    ASSERT_TRUE(open->downing);
    ASSERT_NE(game.Find("DeleteHint"), nullptr);
    input.Release(homeScreen);
    EXPECT_FALSE(open->downing);
    EXPECT_FLOAT_EQ(ColliderSize(*open).x, rest.x);
    EXPECT_FLOAT_EQ(open->mainTrans->LocalScale().x, 1.0f);
    EXPECT_EQ(game.Find("DeleteHint"), nullptr);
    EXPECT_EQ(gm->ListToppingOnScene().size(), 2u);
}

TEST_F(IngameFixture, AFullScreenTestAdTakesThePressesMeantForItemsUnderIt) {
    EnterState(EIngameState::Topping);
    auto* item = PlaceTopping({0, 2, 0});
    ASSERT_TRUE(item);
    game.Step();
    Platform::LocalAdScreen::ShowFullScreen(
        "Interstitial", "Test", [] {}, [] {});
    game.Step();
    ASSERT_TRUE(Platform::LocalAdScreen::FullScreenShowing());

    input.Press(ToScreen({0, 2, 0}));
    EXPECT_FALSE(item->downing) << "the press went through the ad to the cake";
    EXPECT_EQ(game.Find("DeleteHint"), nullptr);
    input.Release();
    EXPECT_EQ(gm->ListToppingOnScene().size(), 1u);

    // Once the ad is closed the item answers again.
    ASSERT_TRUE(Platform::LocalAdScreen::CloseFullScreen());
    game.Step();
    input.Press(ToScreen({0, 2, 0}));
    EXPECT_TRUE(item->downing);
    input.Release();
    Platform::LocalAdScreen::Reset();
}

// The touch router tells the interface from the world by layer: every interface element that
// takes touches, in every tool's state (lists build their cells as their tab first opens), is on
// the interface layer.
TEST_F(IngameFixture, EveryTouchTargetOfTheInterfaceIsOnTheInterfaceLayer) {
    using S = EIngameState;
    for (S state : {S::Candle, S::Topping, S::Text, S::Background, S::Upload, S::Finish}) {
        EnterState(state);
        game.Step(90);
        for (const auto& object : Platform::Engine::Current().GetWorld().Objects()) {
            if (!object || !object->GetRectNode() || !object->ActiveInHierarchy()) continue;
            auto* graphic = object->GetComponent<Platform::Graphic>();
            if (graphic && graphic->RaycastTarget()) {
                EXPECT_EQ(object->Layer(), Platform::UiRects::kLayer)
                    << object->Name() << " in state " << static_cast<int>(state);
            }
        }
    }
}

TEST_F(IngameFixture, AfterAReleaseOverTheInterfaceTheNextDragMovesTheItemUnderTheFinger) {
    EnterState(EIngameState::Topping);
    // The second lies below the first, inside the first's pressed (enlarged) hit box.
    auto* second = PlaceTopping({2, 2, 0});
    auto* first = PlaceTopping({-2, 2, 0});
    game.Step();
    // The first is dragged onto the home button and let go there.
    Platform::Vector2 button = HomeButtonCentre(game);
    input.Press(ToScreen({-2, 2, 0}));
    ASSERT_TRUE(first->downing);
    ASSERT_TRUE(Platform::EventSystem::IsPointerOverUI(button));
    input.MoveTo(button);
    input.Release(button);
    Vector3 firstAt = first->GetNode().Position();

    // A drag on the second moves the second, not the first.
    input.Press(ToScreen({2, 2, 0}));
    EXPECT_TRUE(second->downing);
    EXPECT_FALSE(first->downing);
    input.MoveTo(ToScreen({3, 0, 0}));
    input.Release(ToScreen({3, 0, 0}));
    EXPECT_NEAR(second->GetNode().Position().x, 3, 0.05f);
    EXPECT_NEAR(second->GetNode().Position().y, 0, 0.05f);
    EXPECT_NEAR(first->GetNode().Position().x, firstAt.x, 1e-4f);
    EXPECT_NEAR(first->GetNode().Position().y, firstAt.y, 1e-4f);
}

TEST_F(IngameFixture, ItemsReactOnlyInTheirOwnState) {
    auto* topping = PlaceTopping({0, 2, 0});
    game.Step();
    Platform::Vector2 rest = ColliderSize(*topping);
    // The scene opens announcing Candle; a topping pressed there does nothing.
    EnterState(EIngameState::Candle);
    topping->OnDown();
    EXPECT_FALSE(topping->downing);
    EXPECT_FLOAT_EQ(ColliderSize(*topping).x, rest.x);
    EnterState(EIngameState::Topping);
    topping->OnDown();
    EXPECT_TRUE(topping->downing);
}

TEST_F(IngameFixture, InputManagerSendsDownDragThenUpOnly) {
    static std::vector<std::string> seen;
    seen.clear();
    struct Recorder {
        static void Down(Vector3) { seen.push_back("down"); }
        static void Drag(Vector3) { seen.push_back("drag"); }
        static void Up(Vector3) { seen.push_back("up"); }
    };
    Messenger::AddListener(GameEvent::OnDown, Callback<Vector3>(&Recorder::Down));
    Messenger::AddListener(GameEvent::OnDrag, Callback<Vector3>(&Recorder::Drag));
    Messenger::AddListener(GameEvent::OnUp, Callback<Vector3>(&Recorder::Up));
    input.Press({270, 700});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag"}));
    input.MoveTo({280, 700});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "drag"}));
    input.Release();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

// ---- Delete zone.

TEST_F(IngameFixture, ReleaseRemovesItemsStrictlyInsideTheRadius) {
    auto* zone = game.Find("HandleDelete")->GetComponent<Game::HandleDelete>();
    ASSERT_TRUE(zone->IsActive());  // opened by the first state announcement
    const float r = zone->distance;
    struct Case {
        float offset;
        bool removed;
    };
    const Case cases[] = {{0, true}, {r - 0.01f, true}, {r, false}, {r + 0.5f, false}};
    Vector3 bin = BinPosition();
    std::vector<Game::ToppingItem*> items;
    for (const Case& c : cases) items.push_back(PlaceTopping({bin.x, bin.y + c.offset, 0}));
    game.Step();

    input.Tap(ToScreen({1, 4, 0}));  // any release ends a drag
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(cases[i].offset);
        bool listed = std::count(gm->ListToppingOnScene().begin(), gm->ListToppingOnScene().end(),
                                 &items[i]->GetNode()) == 1;
        EXPECT_EQ(listed, !cases[i].removed);
        EXPECT_EQ(items[i]->GetObject().ActiveSelf(), !cases[i].removed);
    }
}

TEST_F(IngameFixture, DraggingAnItemOntoTheBinRemovesIt) {
    EnterState(EIngameState::Topping);
    auto* item = PlaceTopping({1, 2, 0});
    auto* other = PlaceTopping({-1, 3, 0});
    game.Step();
    input.Drag(ToScreen({1, 2, 0}), ToScreen(BinPosition()), 12);
    game.Step();
    EXPECT_FALSE(item->GetObject().ActiveSelf());
    ASSERT_EQ(gm->ListToppingOnScene().size(), 1u);
    EXPECT_EQ(gm->ListToppingOnScene()[0], &other->GetNode());
}

// Every cake of the catalogue, with its plate, lies clear of the delete zone's radius and of the
// bin's picture: a topping put anywhere on a cake is never deleted.
TEST_F(IngameFixture, TheBinAndItsZoneStayClearOfEveryCake) {
    auto overlaps = [](Platform::Rect a, Platform::Rect b) {
        return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
    };
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(id);
        Game::GameStatic::SetChoiseCakeID(id);
        game.LoadScene(Game::kIngameSceneIndex);
        game.Step(30);  // the bin has scaled in
        auto* cakeIG = Game::GameManager::Instance()->CakeIG();
        ASSERT_TRUE(cakeIG && cakeIG->CakeTemplate());
        Platform::Node* body = cakeIG->CakeTemplate()->GetNode().Find("Cake");
        ASSERT_NE(body, nullptr);
        auto* cakePicture = body->Object().GetComponent<Platform::SpriteRenderer>();
        ASSERT_TRUE(cakePicture && cakePicture->Sprite());
        Platform::Rect cake = cakePicture->WorldBounds();

        auto* zone = game.Find("HandleDelete")->GetComponent<Game::HandleDelete>();
        Vector3 at = zone->GetNode().Position();
        float nearX = std::clamp(at.x, cake.x, cake.XMax());
        float nearY = std::clamp(at.y, cake.y, cake.YMax());
        float gap = std::hypot(at.x - nearX, at.y - nearY);
        EXPECT_GE(gap, zone->distance) << "zone at (" << at.x << ", " << at.y << ")";
        ASSERT_TRUE(zone->spriteRenderer && zone->spriteRenderer->Sprite());
        EXPECT_FALSE(overlaps(zone->spriteRenderer->WorldBounds(), cake));
    }
}

// A chosen id the catalogue lacks (a stale save, a hand-edited flag) decorates the first cake,
// which becomes the chosen one, instead of an empty plate.
TEST_F(IngameFixture, AnUnknownCakeIdFallsBackToTheFirstCake) {
    Game::GameStatic::SetChoiseCakeID(99);
    game.LoadScene(Game::kIngameSceneIndex);
    game.Step(3);
    auto* cakeIG = Game::GameManager::Instance()->CakeIG();
    ASSERT_TRUE(cakeIG && cakeIG->CakeTemplate());
    EXPECT_NE(cakeIG->CakeTemplate()->GetNode().Find("Cake"), nullptr);
    EXPECT_EQ(Game::GameStatic::ChoiseCakeID(), 1);
}

TEST_F(IngameFixture, AReleaseOverTheInterfaceIsNoDropOnTheBin) {
    auto* inBin = PlaceTopping(BinPosition());
    ASSERT_NE(inBin, nullptr);
    game.Step();
    // A drag from the cake that ends on the home button (not a click on it).
    input.Press(ToScreen({1, 4, 0}));
    input.MoveTo(HomeButtonCentre(game));
    input.Release(HomeButtonCentre(game));
    EXPECT_EQ(gm->ListToppingOnScene().size(), 1u);
    EXPECT_TRUE(inBin->GetObject().ActiveSelf());
    // The next release in the world removes it.
    input.Tap(ToScreen({1, 4, 0}));
    EXPECT_TRUE(gm->ListToppingOnScene().empty());
}

TEST_F(IngameFixture, NothingIsRemovedWhileTheZoneIsClosed) {
    Vector3 bin = BinPosition();
    PlaceTopping(bin);
    for (EIngameState s : {EIngameState::Draw, EIngameState::Background}) {
        EnterState(s);
        game.Step();
        input.Tap(ToScreen({1, 4, 0}));
        EXPECT_EQ(gm->ListToppingOnScene().size(), 1u) << Game::ToString(s);
    }
    // Reopened by a moving state, the same release removes it.
    EnterState(EIngameState::Text);
    input.Tap(ToScreen({1, 4, 0}));
    EXPECT_TRUE(gm->ListToppingOnScene().empty());
}

// ---- States.

TEST_F(IngameFixture, StartAnnouncesCandleWithoutStoringIt) {
    // Restart the scene with a listener on the bus that reads the stored state as it hears.
    static std::vector<std::pair<EIngameState, EIngameState>> heard;  // (announced, stored)
    heard.clear();
    struct Listener {
        static void OnState(EIngameState s) {
            heard.push_back({s, Game::GameManager::Instance()->CurrentGameState()});
        }
    };
    game.LoadScene(Game::kIngameSceneIndex);
    game.Step(1);
    Messenger::AddListener(GameEvent::ChangeGameState, Callback<EIngameState>(&Listener::OnState));
    game.Step(3);
    gm = Game::GameManager::Instance();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, EIngameState::Candle);
    EXPECT_EQ(heard[0].second, EIngameState::None);
    EXPECT_EQ(gm->CurrentGameState(), EIngameState::None);
}

TEST_F(IngameFixture, ATabAnnouncesBeforeItStores) {
    static std::vector<std::pair<EIngameState, EIngameState>> heard;
    heard.clear();
    struct Listener {
        static void OnState(EIngameState s) {
            heard.push_back({s, Game::GameManager::Instance()->CurrentGameState()});
        }
    };
    Messenger::AddListener(GameEvent::ChangeGameState, Callback<EIngameState>(&Listener::OnState));
    std::vector<Game::TopItem*> tabs;
    game.Find("CanvasUI")->GetComponentsInChildren(tabs);
    auto tab = std::find_if(tabs.begin(), tabs.end(),
                            [](auto* t) { return t->ingameState != EIngameState::None; });
    ASSERT_NE(tab, tabs.end());
    const EIngameState target = (*tab)->ingameState;
    (*tab)->OnClick();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].first, target);
    EXPECT_EQ(heard[0].second, EIngameState::None);  // the previous state
    EXPECT_EQ(gm->CurrentGameState(), target);
}

TEST_F(IngameFixture, DoneButtonFollowsItsRule) {
    struct Case {
        bool bgTabDone, value, force, shown;
    };
    const Case cases[] = {
        {false, true, false, false},  // before the background step: unchanged (hidden)
        {false, true, true, true},    // forced
        {true, true, false, true},    // after the step
    };
    Platform::SceneObject* done = gm->GDone();
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->ActiveSelf());
    for (const Case& c : cases) {
        done->SetActive(false);
        if (c.bgTabDone) Game::DataMain::SetDoneTutorial(Game::ETutorialPosition::BGTab);
        gm->SetGDone(c.value, c.force);
        EXPECT_EQ(done->ActiveSelf(), c.shown) << c.bgTabDone << c.force;
    }
    // After the step a plain hide works as well.
    gm->SetGDone(false, false);
    EXPECT_FALSE(done->ActiveSelf());
}

TEST_F(IngameFixture, HomeGoesStraightHomeWhenDoneIsHidden) {
    Platform::SceneManager::Register(3, "Home",
                                     [] { Platform::SceneObject::Create("HomeMarker"); });
    ASSERT_FALSE(gm->GDone()->ActiveSelf());
    gm->OpenPopupHome();
    game.Step(2);
    EXPECT_NE(game.Find("HomeMarker"), nullptr);
    EXPECT_EQ(game.Find("GameManager"), nullptr);
    std::string log = game.ReadDataFile("analytics/events.jsonl");
    EXPECT_NE(log.find("complete_level"), std::string::npos);
    EXPECT_NE(log.find("\"seconds\""), std::string::npos);
}

TEST_F(IngameFixture, StateGroupsShowOneGroupAndHideTheRest) {
    auto* bin = game.Find("HandleDelete")->GetNode().Find("Container/Bin");
    ASSERT_NE(bin, nullptr);
    EnterState(EIngameState::Topping);
    EXPECT_TRUE(bin->Object().ActiveSelf());
    EnterState(EIngameState::Draw);  // no entry: everything hidden
    EXPECT_FALSE(bin->Object().ActiveSelf());

    // Hint groups of the celebration show only while their step is open.
    auto& marker = Platform::SceneObject::Create("LightUpHint");
    auto& groups = game.Find("ObjectEnableByGameState")
                       ->GetComponent<Game::ObjectEnableByGameState>()
                       ->listInfor;
    groups.push_back({EIngameState::LightUp, {Platform::Ref<Platform::SceneObject>(&marker)}});
    EnterState(EIngameState::LightUp);
    EXPECT_TRUE(marker.ActiveSelf());
    Game::DataMain::SetDoneTutorial(Game::ETutorialPosition::LightOn);
    EnterState(EIngameState::LightUp);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_FALSE(bin->Object().ActiveSelf());
}

// ---- Cake and items.

TEST_F(IngameFixture, TheChosenCakeIsPlacedAndAnnounced) {
    auto* cakeIG = game.Find("CakeIG")->GetComponent<Game::CakeIG>();
    ASSERT_NE(cakeIG->CakeTemplate(), nullptr);
    EXPECT_EQ(cakeIG->CakeTemplate()->GetObject().Name(), "Cake03");
    // The catalogue's cake 3 has showMREC false: it sits 0.2 lower in its node.
    EXPECT_FLOAT_EQ(cakeIG->CakeTemplate()->GetNode().LocalPosition().y, -0.2f);
    EXPECT_EQ(cakeIG->CakeTemplate()->CandlePointList().size(), 2u);
    auto* body = cakeIG->CakeTemplate()->GetNode().Find("Cake");
    ASSERT_NE(body, nullptr);
    auto* sr = body->Object().GetComponent<Platform::SpriteRenderer>();
    ASSERT_TRUE(sr->Sprite());
    EXPECT_FALSE(sr->Sprite()->placeholder);
}

TEST_F(IngameFixture, HitBoxesFollowPicturesWithAMinimum) {
    auto tiny = std::make_shared<Platform::PixelImage>();
    tiny->width = tiny->height = 10;
    tiny->rgba.assign(10 * 10 * 4, 255);
    auto* small = Game::PoolManager::Spawn<Game::ToppingItem>(Game::kToppingItemTemplate, nullptr);
    small->Construct(Platform::Sprites::FromPixels(tiny), 12);
    EXPECT_FLOAT_EQ(ColliderSize(*small).x, 0.5f);
    EXPECT_FLOAT_EQ(ColliderSize(*small).y, 1.0f);

    auto* big = Game::PoolManager::Spawn<Game::ToppingItem>(Game::kToppingItemTemplate, nullptr);
    auto picture = Platform::Sprites::Load("art/toppings/g0_01.png");
    big->Construct(picture, 13);
    EXPECT_FLOAT_EQ(ColliderSize(*big).x, std::max(0.5f, picture->WorldSize().x));
    EXPECT_FLOAT_EQ(ColliderSize(*big).y, std::max(1.0f, picture->WorldSize().y));
    EXPECT_EQ(big->iconMask->Sprite(), picture);
}

TEST_F(IngameFixture, TextItemsSizeTheirHitBoxByLength) {
    struct Case {
        const char* given;
        const char* shown;
        float width;
    };
    const Case cases[] = {
        {"Happy 7", "Happy 7", 1.4f},
        {"  Happy 7 \n", "Happy 7", 1.4f},
        {"\xF0\x9F\x8E\x82"
         "ab",
         "\xF0\x9F\x8E\x82"
         "ab",
         0.8f},  // a cake emoji is two units
        {"", "", 0.0f},
        // What phone keyboards type: no-break, ideographic, narrow no-break and em spaces.
        {"\xC2\xA0Hi\xE3\x80\x80", "Hi", 0.4f},
        {"\xE2\x80\xAF\xE2\x80\x83Hi 7\xC2\xA0\n", "Hi 7", 0.8f},
        {"\xE3\x80\x80", "", 0.0f},
    };
    auto* item = Game::PoolManager::Spawn<Game::IGTextItem>(Game::kTextItemTemplate, nullptr);
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        item->Construct(c.given, {1, 0, 0, 1}, 0);
        EXPECT_EQ(item->TextContent(), c.shown);
        EXPECT_NEAR(ColliderSize(*item).x, c.width, 1e-5f);
        EXPECT_FLOAT_EQ(ColliderSize(*item).y, 1.0f);
    }
    item->SetText(" ab ");  // shown as given, blanks counted
    EXPECT_EQ(item->TextContent(), " ab ");
    EXPECT_NEAR(ColliderSize(*item).x, 0.8f, 1e-5f);
    item->SetColor({0, 1, 0, 1});
    EXPECT_EQ(item->CurrentColor().g, 1.0f);
}

TEST_F(IngameFixture, AReturnedItemComesBackTouchable) {
    auto* item = PlaceTopping({0, 2, 0});
    item->SetTapable(false);
    EXPECT_FALSE(item->collider2DSelf->Enabled());
    Game::PoolManager::Despawn(&item->GetObject());
    EXPECT_TRUE(item->collider2DSelf->Enabled());
}

// ---- Analytics.

TEST_F(IngameFixture, StartIsLoggedOnce) {
    std::string log = game.ReadDataFile("analytics/events.jsonl");
    size_t first = log.find("\"start_level\"");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("\"start_level\"", first + 1), std::string::npos);
}

// ---- Background.

// The background keeps its authored scale on a portrait screen and grows, at its own
// proportions, to cover a landscape window's wider view.
TEST_F(IngameFixture, TheBackgroundCoversTheCamerasViewInAnyWindowShape) {
    Platform::SceneObject* background = game.Find(Game::kIngameBackgroundName);
    ASSERT_NE(background, nullptr);
    auto* renderer = background->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FLOAT_EQ(background->GetNode().LocalScale().x, 1.3f);
    Platform::Screen::SetSize(960, 540);
    game.Step();
    auto* camera = Platform::Camera::Main();
    Platform::Rect seen = renderer->WorldBounds();
    Platform::Vector3 eye = camera->GetNode().Position();
    float halfHeight = camera->OrthographicSize(), halfWidth = halfHeight * camera->Aspect();
    EXPECT_LE(seen.x, eye.x - halfWidth);
    EXPECT_GE(seen.x + seen.width, eye.x + halfWidth);
    EXPECT_LE(seen.y, eye.y - halfHeight);
    EXPECT_GE(seen.y + seen.height, eye.y + halfHeight);
    Platform::Vector3 scale = background->GetNode().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, scale.y) << "its proportions are kept";
}

TEST(CoverCamera, TheScaleCoversTheViewAndNeverShrinksBelowTheAuthoredOne) {
    struct Case {
        Platform::Vector2 offset, halfView;
        float expected;
    } cases[] = {
        {{0, 0}, {5.625f, 10}, 1.3f},   // a 9:16 view: the authored scale
        {{0, 0}, {17.8f, 10}, 3.164f},  // landscape: as wide as the view
        {{0, 3}, {5.625f, 10}, 1.3f},   // moved up a little: still covered
        {{0, 4}, {5.625f, 10}, 1.4f},   // moved further: taller
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Game::CoverCamera::CoverScale({11.25f, 20}, c.offset, c.halfView, 1.3f),
                    c.expected, 0.005f);
    EXPECT_FLOAT_EQ(Game::CoverCamera::CoverScale({0, 0}, {}, {5, 5}, 1.3f), 1.3f);
}

}  // namespace
}  // namespace Testing
