// Running float tweens are stepped from a copy of their state kept by the manager. These cases
// change, read, kill and reorder such tweens between and during frames, where a stale copy, a
// lost entry or a second copy of a setter would show.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

class LaneTest : public TweenTest {};

TEST_F(LaneTest, ChangesToARunningTweenTakeEffectOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Tweener*)> change;
        float valueAfter;    // one more 0.1 s frame after the change
        float elapsedAfter;  // seconds
    };
    const std::vector<Case> cases = {
        {"nothing", [](Tweener*) {}, 0.4f, 0.4f},
        {"time scale", [](Tweener* t) { t->SetTimeScale(2); }, 0.5f, 0.5f},
        {"ease", [](Tweener* t) { t->SetEase(EEase::InQuad); }, 0.16f, 0.4f},
        {"custom ease", [](Tweener* t) { t->SetEase([](float s) { return s * s * s; }); }, 0.064f,
         0.4f},
        {"late update", [](Tweener* t) { t->SetUpdate(EUpdateType::Late); }, 0.3f, 0.3f},
        {"unscaled time", [](Tweener* t) { t->SetUpdate(true); }, 0.4f, 0.4f},
        {"goto", [](Tweener* t) { t->Goto(0.5f, true); }, 0.6f, 0.6f},
        {"backwards", [](Tweener* t) { t->PlayBackwards(); }, 0.2f, 0.2f},
        {"pause", [](Tweener* t) { t->Pause(); }, 0.3f, 0.3f},
        {"restart", [](Tweener* t) { t->Restart(); }, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DOTween::Clear();
        float x = 0;
        Tweener* t = Linear(x, 1, 1);
        Steps(3, 0.1f);
        EXPECT_NEAR(t->Elapsed(), 0.3f, 1e-6f) << "reads are current while it runs";
        EXPECT_NEAR(t->ElapsedPercentage(), 0.3f, 1e-6f);
        c.change(t);
        Step(0.1f);
        EXPECT_NEAR(x, c.valueAfter, 1e-5f);
        EXPECT_NEAR(t->Elapsed(), c.elapsedAfter, 1e-6f);
    }
}

TEST_F(LaneTest, UnscaledAndTimeScaledTweensRunAtTheirOwnSpeed) {
    float scaled = 0, unscaled = 0, fast = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1)->SetUpdate(true);
    Linear(fast, 1, 1)->SetTimeScale(3);
    timeScale = 0.5f;
    Steps(4, 0.1f);
    EXPECT_NEAR(scaled, 0.2f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.4f, 1e-5f);
    EXPECT_NEAR(fast, 0.6f, 1e-5f);
}

TEST_F(LaneTest, TweensStayThemselvesWhenKilledOnesAreDroppedFromTheList) {
    std::vector<float> x(5, 0.0f);
    std::vector<Tweener*> t;
    for (int i = 0; i < 5; ++i) t.push_back(Linear(x[i], 1, 1));
    Steps(2, 0.1f);
    t[0]->Kill();
    t[2]->Kill();
    Step(0.1f);  // the killed ones leave the list at the end of this update
    Step(0.1f);
    t[4]->Pause();
    t[1]->SetTimeScale(2);
    Step(0.1f);
    EXPECT_NEAR(x[1], 0.6f, 1e-5f);
    EXPECT_NEAR(x[3], 0.5f, 1e-5f);
    EXPECT_NEAR(x[4], 0.4f, 1e-5f);
    EXPECT_NEAR(t[1]->Elapsed(), 0.6f, 1e-6f);
    EXPECT_NEAR(t[3]->Elapsed(), 0.5f, 1e-6f);
    EXPECT_NEAR(t[4]->Elapsed(), 0.4f, 1e-6f);
    EXPECT_FALSE(t[4]->IsPlaying());
    EXPECT_NEAR(x[0], 0.2f, 1e-5f);
    EXPECT_NEAR(x[2], 0.2f, 1e-5f);
}

TEST_F(LaneTest, TheTweenMadeLastWinsOnASharedValue) {
    // Plain tweens, tweens with a callback, yoyo loops and delayed tweens are stepped in
    // different ways; the order of writes must stay the order of making.
    struct Case {
        const char* name;
        std::function<void(Tweener*)> first, second;
    };
    auto plain = [](Tweener*) {};
    auto withCallback = [](Tweener* t) { t->OnUpdate([] {}); };
    auto yoyo = [](Tweener* t) { t->SetLoops(2, ELoopType::Yoyo); };
    auto delayed = [](Tweener* t) { t->SetDelay(0.1f); };
    const std::vector<Case> cases = {
        {"plain then callback", plain, withCallback}, {"callback then plain", withCallback, plain},
        {"plain then plain", plain, plain},           {"yoyo then plain", yoyo, plain},
        {"delayed then yoyo", delayed, yoyo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DOTween::Clear();
        float x = 0;
        // Both start from 0 rather than from whatever the other one has written.
        Tweener* a = Linear(x, 10, 1)->From(0.0f, false);
        c.first(a);
        Tweener* b = Linear(x, 20, 1)->From(0.0f, false);
        c.second(b);
        Steps(3, 0.1f);
        EXPECT_NEAR(x, 20 * b->Elapsed(), 1e-4f);
        b->Kill();
        Step(0.1f);
        EXPECT_NEAR(x, 10 * a->Elapsed(), 1e-4f) << "the first one goes on";
        EXPECT_GT(x, 0.0f);
    }
}

TEST_F(LaneTest, SetterKillingOrReadingALaterTweenSeesItBeforeItsStep) {
    float a = 0, b = 0;
    TweenRef<Tweener> rb;
    std::vector<float> seen;
    DOTween::To([&a] { return a; },
                [&](float v) {
                    a = v;
                    if (Tweener* tb = rb.Get()) {
                        seen.push_back(tb->Elapsed());
                        if (v > 0.25f) tb->Kill();
                    }
                },
                1.0f, 1.0f)
        ->SetEase(EEase::Linear);
    rb = Linear(b, 1, 1);
    Steps(4, 0.1f);
    EXPECT_FALSE(rb.IsActive());
    EXPECT_NEAR(a, 0.4f, 1e-5f);
    EXPECT_NEAR(b, 0.2f, 1e-5f) << "killed in the third frame before writing";
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.0f, 1e-6f);
    EXPECT_NEAR(seen[1], 0.1f, 1e-6f);
    EXPECT_NEAR(seen[2], 0.2f, 1e-6f);
}

float g_fromFunction = 0;
void SetFromFunction(float v) {
    g_fromFunction = v;
}

TEST_F(LaneTest, SettersWithStateAreOneObjectFromStartToEnd) {
    // A small lambda with state of its own, a large one, a std::function and a plain function:
    // each must be called as one object over the frames that start, run and end the tween.
    int smallCalls = 0;
    std::vector<float> largeHistory;
    int wrappedCalls = 0;
    auto get = [] { return 0.0f; };
    DOTween::To(
        get, [calls = 0, out = &smallCalls](float) mutable { *out = ++calls; }, 1.0f, 0.5f)
        ->SetEase(EEase::Linear);
    DOTween::To(
        get,
        [history = std::vector<float>{}, out = &largeHistory](float v) mutable {
            history.push_back(v);
            *out = history;
        },
        1.0f, 0.5f)
        ->SetEase(EEase::Linear);
    auto counter = std::make_shared<int>(0);
    std::function<void(float)> wrapped = [counter, &wrappedCalls](float) {
        wrappedCalls = ++*counter;
    };
    DOTween::To(get, wrapped, 1.0f, 0.5f)->SetEase(EEase::Linear);
    DOTween::To(get, &SetFromFunction, 1.0f, 0.5f)->SetEase(EEase::Linear);
    Steps(5, 0.1f);
    EXPECT_EQ(smallCalls, 5);
    ASSERT_EQ(largeHistory.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(largeHistory[i], 0.2f * (i + 1), 1e-5f);
    EXPECT_EQ(wrappedCalls, 5);
    EXPECT_EQ(*counter, 5) << "the tween calls its own copy, sharing the captured counter";
    EXPECT_EQ(g_fromFunction, 1.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(LaneTest, NullSettersMakeTweensThatCannotRun) {
    void (*none)(float) = nullptr;
    std::function<void(float)> empty;
    float x = 0;
    Tweener* a = DOTween::To([&x] { return x; }, none, 1.0f, 1.0f);
    Tweener* b = DOTween::To([&x] { return x; }, empty, 1.0f, 1.0f);
    TweenRef<Tweener> ra = a, rb = b;
    Steps(3, 0.1f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(ra.IsActive()) << "a tween without a setter still keeps time";
    EXPECT_TRUE(rb.IsActive());
    EXPECT_NEAR(a->Elapsed(), 0.3f, 1e-6f);
    EXPECT_NEAR(b->Elapsed(), 0.3f, 1e-6f);
}

TEST_F(LaneTest, LinkExpiringWhileRunningKillsBeforeTheNextWrite) {
    auto life = std::make_shared<int>(0);
    float x = 0;
    Tweener* t = Linear(x, 1, 1)->SetLink(std::weak_ptr<const void>(life));
    TweenRef<Tweener> ref = t;
    Steps(3, 0.1f);
    life.reset();
    Steps(3, 0.1f);
    EXPECT_NEAR(x, 0.3f, 1e-5f);
    EXPECT_FALSE(ref.IsActive());
}

}  // namespace
}  // namespace Platform::TweenTests

namespace Platform::TweenTests {
namespace {

// Every value kind runs in the lane: each step inside a loop, plain or with a yoyo and a life
// link (the general lane), lands where start + change * progress puts it, and the end is exact.
TEST_F(LaneTest, EveryValueKindStepsInTheLaneAndEndsExactly) {
    struct Case {
        const char* name;
        bool yoyo;
    };
    for (const Case c : {Case{"plain", false}, Case{"yoyo with a link", true}}) {
        SCOPED_TRACE(c.name);
        DOTween::Clear();
        auto life = std::make_shared<int>(0);
        Vector2 v2;
        Vector3 v3;
        Color col(1, 1, 1, 1);
        int n = 0;
        Vector3 turn;
        std::vector<Tweener*> tweens = {
            DOTween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, -2), 1),
            DOTween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(1, 2, 3), 1),
            DOTween::To([&] { return col; }, [&](Color v) { col = v; }, Color(0, 0.5f, 1, 0), 1),
            DOTween::To([&] { return n; }, [&](int v) { n = v; }, 10, 1),
            DOTween::ToRotation([&] { return turn; }, [&](Vector3 v) { turn = v; },
                                Vector3(0, 0, 90), 1),
        };
        for (Tweener* t : tweens) {
            t->SetEase(EEase::Linear);
            if (c.yoyo) t->SetLoops(2, ELoopType::Yoyo)->SetLink(life);
        }
        Steps(3, 0.1f);
        EXPECT_NEAR(v2.x, 0.6f, 1e-5f);
        EXPECT_NEAR(v2.y, -0.6f, 1e-5f);
        EXPECT_NEAR(v3.z, 0.9f, 1e-5f);
        EXPECT_NEAR(col.g, 0.85f, 1e-5f);
        EXPECT_NEAR(col.a, 0.7f, 1e-5f);
        EXPECT_EQ(n, 3);
        EXPECT_NEAR(turn.z, 27.0f, 1e-4f);
        Steps(7, 0.1f);  // the end of the first loop
        EXPECT_EQ(v3, Vector3(1, 2, 3));
        EXPECT_EQ(n, 10);
        if (c.yoyo) {
            Steps(4, 0.1f);  // on the way back
            EXPECT_NEAR(v3.y, 1.2f, 1e-5f);
            EXPECT_NEAR(col.b, 1.0f, 1e-5f);
            EXPECT_NEAR(col.r, 0.4f, 1e-5f);
            life.reset();
            Vector3 before = v3;
            Step(0.1f);
            EXPECT_EQ(v3, before) << "a dead link stops the tween before its next write";
        }
    }
}

}  // namespace
}  // namespace Platform::TweenTests
