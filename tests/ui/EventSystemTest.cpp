// The interface event system: which control a press reaches, clicks and their cancellation,
// enter and exit while held, fade groups, and the "over the interface" test the world uses.
#include <gtest/gtest.h>

#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollList.h"
#include "tests/ui/UiFixture.h"

using namespace Platform;

namespace {

// Records every event it receives as "name:event".
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    explicit Probe(std::vector<std::string>& log) : log(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

private:
    void Add(const char* what) { log.push_back(Name() + ":" + what); }
    std::vector<std::string>& log;
};

class Events : public Testing::UiFixture {
protected:
    Button& MakeButton(const std::string& name, Node& parent, Vector2 centre,
                       Vector2 size = {200, 120}) {
        auto& object = MakeImage(name, parent, centre, size);
        auto& button = object.AddComponent<Button>();
        button.onClick.Connect([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
    std::vector<std::string> log;
};

TEST_F(Events, TopmostControlWinsAcrossCanvasesAndSiblings) {
    // In one canvas the later sibling draws on top; a canvas with a higher order is above all.
    MakeButton("under", CanvasNode(), {0, 0});
    MakeButton("over", CanvasNode(), {50, 0});
    Canvas* top = MakeCanvas("Top", 10);
    MakeButton("overlay", top->GetNode(), {-200, 0}, {260, 120});
    Canvas* bottom = MakeCanvas("Bottom", -5);
    MakeButton("background", bottom->GetNode(), {0, 0}, {1000, 1000});

    input.Tap(Px({20, 0}));      // both buttons of the first canvas: the later one
    input.Tap(Px({-60, 0}));     // only "under" (between "over" and the overlay)
    input.Tap(Px({-90, 0}));     // the overlay above "under"
    input.Tap(Px({-450, 400}));  // only the background canvas
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under", "overlay", "background"}));

    auto hits = EventSystem::RaycastAll(Px({-90, 0}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->Name(), "overlay");
    EXPECT_EQ(hits[1].object->Name(), "under");
    EXPECT_EQ(hits[2].object->Name(), "background");
}

TEST_F(Events, PointerOverInterfaceOnlyWhereAGraphicTakesHits) {
    MakeButton("button", CanvasNode(), {0, 0});
    auto& deco = MakeImage("decoration", CanvasNode(), {0, 500}, {200, 200});
    deco.GetComponent<Image>()->SetRaycastTarget(false);

    input.Press(Px({0, 0}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    input.Release();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Px({0, 500})));  // not a hit target
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Px({400, -800})));
    canvas->GetObject().SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Px({0, 0})));
}

TEST_F(Events, ClickNeedsDownAndUpOnTheSameControl) {
    MakeButton("a", CanvasNode(), {-300, 0});
    MakeButton("b", CanvasNode(), {300, 0});
    EventSystem::SetDragThreshold(10000);  // no drag handler here anyway; keep moves plain
    input.Press(Px({-300, 0}));
    input.MoveTo(Px({300, 0}));
    input.Release();
    input.Press(Px({300, 0}));
    input.MoveTo(Px({300, 600}));  // off every control
    input.Release();
    EXPECT_TRUE(clicks.empty());
    input.Press(Px({300, 0}));
    input.MoveTo(Px({-300, 0}));
    input.MoveTo(Px({300, 10}));  // slides off and back before letting go
    input.Release();
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(Events, EnterAndExitWhileHeld) {
    auto& a = MakeImage("a", CanvasNode(), {-300, 0}, {200, 200});
    auto& b = MakeImage("b", CanvasNode(), {300, 0}, {200, 200});
    a.AddComponent<Probe>(log);
    b.AddComponent<Probe>(log);

    input.MoveTo(Px({-300, 0}));  // hovering with nothing held sends nothing
    EXPECT_TRUE(log.empty());
    input.Press(Px({-300, 0}));
    input.MoveTo(Px({-310, 5}));  // still on a: nothing new
    input.MoveTo(Px({300, 0}));
    input.MoveTo(Px({0, 600}));
    input.MoveTo(Px({-300, 0}));
    input.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "b:exit",
                                             "a:enter", "a:up", "a:click", "a:exit"}));
}

TEST_F(Events, ButtonPressScaleAndInteractable) {
    Button& button = MakeButton("button", CanvasNode(), {0, 0});
    Node& node = button.GetNode();
    input.Press(Px({0, 0}));
    game.RunFor(0.2);
    EXPECT_NEAR(node.LocalScale().x, 0.92f, 1e-4f);
    input.MoveTo(Px({0, 700}));  // sliding off lets the look go
    game.RunFor(0.2);
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 1e-4f);
    input.MoveTo(Px({0, 0}));
    game.RunFor(0.2);
    EXPECT_NEAR(node.LocalScale().x, 0.92f, 1e-4f);
    input.Release();
    game.RunFor(0.2);
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(clicks.size(), 1u);

    button.SetInteractable(false);
    input.Tap(Px({0, 0}));
    game.RunFor(0.2);
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(clicks.size(), 1u);
    // A disabled button still takes the hit: what lies under it gets nothing.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Px({0, 0})));
}

TEST_F(Events, FadeGroupsPassHitsOrDisableControls) {
    MakeButton("below", CanvasNode(), {0, 0});
    auto& panel = SceneObject::CreateUI("panel", &CanvasNode());
    panel.GetRectNode()->SetSize({1080, 1920});
    auto& group = panel.AddComponent<CanvasGroup>();
    Button& above = MakeButton("above", panel.GetNode(), {0, 0});

    input.Tap(Px({0, 0}));
    group.SetInteractable(false);  // still hit, but the control inside does nothing
    input.Tap(Px({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"above"}));
    EXPECT_FALSE(above.IsInteractable());

    group.SetBlocksRaycasts(false);  // hits go through to the control below
    input.Tap(Px({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

// A list that only scrolls (no rows needed) with a button on it.
class NoRows : public IScrollListDataSource {
public:
    int NumberOfRows(ScrollList&) override { return 0; }
    float RowSize(ScrollList&, int) override { return 0; }
    SceneObject* RowView(ScrollList&, int) override { return nullptr; }
};

TEST_F(Events, DragBeyondThresholdOnAListCancelsTheClick) {
    auto& listObject = MakeImage("list", CanvasNode(), {0, 0}, {800, 1200});
    auto& list = listObject.AddComponent<ScrollList>();
    NoRows source;
    list.SetDataSource(&source);
    MakeButton("row button", listObject.GetNode(), {0, 0});
    EventSystem::SetDragThreshold(10);

    input.Drag(Px({0, 0}), Px({0, 0}) + Vector2{0, 6}, 3);  // under the threshold: a click
    EXPECT_EQ(clicks, (std::vector<std::string>{"row button"}));
    input.Drag(Px({0, 0}), Px({0, 0}) + Vector2{0, 30}, 3);  // a list drag
    EXPECT_EQ(clicks.size(), 1u);
    input.Drag(Px({0, 0}), Px({0, 0}) + Vector2{0, 30}, 3, false);
    EXPECT_TRUE(list.IsDragging());
    input.MoveTo(Px({0, 0}));  // back onto the button: still no click
    input.Release();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(Events, DestroyedPressTargetIsForgotten) {
    Button& button = MakeButton("button", CanvasNode(), {0, 0});
    input.Press(Px({0, 0}));
    SceneObject::Destroy(&button.GetObject());
    game.Step();
    input.Release();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(EventSystem::CurrentPointer().pointerPress.Get(), nullptr);
}

}  // namespace
