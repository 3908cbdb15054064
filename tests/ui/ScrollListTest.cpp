// The recycled list: only rows in view (plus a margin) have views, views are reused as the list
// scrolls, reloads keep or reset the position, and a thrown list slows down and stops.
#include <gtest/gtest.h>

#include "platform/engine/screen/Mask.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollList.h"
#include "tests/ui/UiFixture.h"

using namespace Platform;

namespace {

class Rows : public IScrollListDataSource {
public:
    int count = 1000;
    float size = 100;
    int created = 0;
    std::vector<int> hidden;
    int NumberOfRows(ScrollList&) override { return count; }
    float RowSize(ScrollList&, int) override { return size; }
    SceneObject* RowView(ScrollList& list, int row) override {
        SceneObject* view = list.DequeueRow("row");
        if (!view) {
            view = &SceneObject::CreateUI("row");
            view->AddComponent<ScrollListRow>().reuseId = "row";
            ++created;
        }
        view->SetName("row " + std::to_string(row));
        return view;
    }
    void RowHidden(ScrollList&, SceneObject&, int row) override { hidden.push_back(row); }
};

class List : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& object = MakeImage("list", CanvasNode(), {0, 0}, {800, 1000});  // 10 rows tall
        list = &object.AddComponent<ScrollList>();
        list->SetDataSource(&rows);
        list->SetLookAhead(100);  // one row beyond each edge
        list->Reload();
    }
    // Rows with a live view, in order.
    std::vector<int> LiveRows() {
        std::vector<int> out;
        for (int r = 0; r < list->RowCount(); ++r)
            if (list->ViewForRow(r)) out.push_back(r);
        return out;
    }
    Rows rows;
    ScrollList* list = nullptr;
};

TEST_F(List, ThousandRowsKeepOnlyTheVisibleOnesAlive) {
    EXPECT_EQ(list->RowCount(), 1000);
    EXPECT_FLOAT_EQ(list->ContentSize(), 100000);
    // 0..9 in view and row 10 as margin (nothing before the start).
    EXPECT_EQ(LiveRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    int createdAtStart = rows.created;

    list->SetScrollPosition(50250);  // rows 502.5 .. 512.5 in view
    std::vector<int> live = LiveRows();
    EXPECT_EQ(live.front(), 501);
    EXPECT_EQ(live.back(), 513);
    EXPECT_LE(list->ActiveRowCount(), 13);
    // Scrolling far re-used the views instead of making new ones per row.
    EXPECT_LE(rows.created, createdAtStart + 2);

    // A live row sits where its index says: the row's top edge at the list's top, less the
    // offset into it.
    SceneObject* view = list->ViewForRow(503);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Name(), "row 503");
    Vector3 corners[4];
    view->GetRectNode()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 500 - (50300 - 50250), 1e-2f);  // list top is canvas y 500
    EXPECT_NEAR(corners[0].y - corners[1].y, -100, 1e-2f);
    EXPECT_NEAR(corners[0].x, -400, 1e-2f);
    EXPECT_NEAR(corners[3].x, 400, 1e-2f);

    list->SetScrollPosition(1e9f);  // clamped to the end
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 99000);
    EXPECT_EQ(LiveRows().back(), 999);
}

TEST_F(List, ReloadKeepsThePositionAsAFractionOrGoesBackToTheStart) {
    list->SetNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 49500);
    rows.count = 2000;  // the data grew
    list->Reload(true);
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.5f * (200000 - 1000));
    EXPECT_EQ(list->ViewForRow(999)->Name(), "row 999");  // views were refilled

    rows.count = 5;  // fewer rows than fit: nothing to scroll
    list->Reload(true);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(LiveRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->ActiveRowCount(), 5);

    rows.count = 1000;
    list->Reload(true);
    list->SetScrollPosition(3000);
    list->Reload();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(LiveRows().front(), 0);

    rows.count = 0;
    list->Reload();
    EXPECT_EQ(list->ActiveRowCount(), 0);
    EXPECT_GT(list->PooledRowCount(), 0);
}

TEST_F(List, DragMovesTheContentWithTheFingerAndThrowsIt) {
    // A finger moving up by 100 pixels moves the content up by 200 canvas units (the canvas
    // is scaled by a half): the move that crosses the drag threshold counts in full.
    input.Drag(Px({0, -200}), Px({0, -200}) + Vector2{0, 100}, 10, false);
    EXPECT_NEAR(list->ScrollPosition(), 200, 1e-3f);
    input.Release();
    float released = list->ScrollPosition();
    float throwSpeed = list->Velocity().y;
    EXPECT_GT(throwSpeed, 0);
    game.RunFor(0.5);
    float afterHalf = list->ScrollPosition();
    EXPECT_GT(afterHalf, released);                 // it coasts on
    EXPECT_LT(list->Velocity().y, throwSpeed / 2);  // ever slower (0.135 kept per second)
    game.RunFor(10);
    EXPECT_EQ(list->Velocity().y, 0);  // and stops
    float stopped = list->ScrollPosition();
    game.RunFor(1);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), stopped);
}

TEST_F(List, SetVelocityNudgesAndATouchStopsIt) {
    list->SetVelocity({0, 400});
    game.Step();
    float first = list->ScrollPosition();
    EXPECT_GT(first, 0);
    game.Step();
    float second = list->ScrollPosition() - first;
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first);  // decelerating
    input.Press(Px({0, 0}));
    EXPECT_EQ(list->Velocity().y, 0);
    float held = list->ScrollPosition();
    game.Step(5);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), held);
    input.Release();

    list->SetScrollPosition(0);
    list->SetVelocity({0, -400});  // toward before the start: stays at the start
    game.Step(3);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(list->Velocity().y, 0);
}

TEST_F(List, HorizontalList) {
    list->SetVertical(false);  // 800 wide: 8 rows of 100 in view
    list->Reload();
    EXPECT_EQ(LiveRows().back(), 8);
    list->SetVelocity({-300, 0});  // content moving left reveals later rows
    game.Step(10);
    EXPECT_GT(list->ScrollPosition(), 0);
    Vector3 corners[4];
    list->ViewForRow(0)->GetRectNode()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, -400 - list->ScrollPosition(), 1e-2f);
}

TEST_F(List, ClippedRowsTakeNoPresses) {
    // With a mask on the list, a row scrolled out of view is not pressable through it.
    list->GetObject().AddComponent<Mask>();
    auto* view = list->ViewForRow(10);  // the margin row just below the view
    ASSERT_NE(view, nullptr);
    view->AddComponent<Image>();
    int clicks = 0;
    view->AddComponent<Button>().onClick.Connect([&] { ++clicks; });
    input.Tap(Px({0, -550}));  // below the list, where row 10 hangs
    EXPECT_EQ(clicks, 0);
    list->SetScrollPosition(100);  // now row 10 is the last row in view
    input.Tap(Px({0, -450}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
