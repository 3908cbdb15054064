// Component hooks, activity, deferred destruction and Ref handles.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;
using Testing::Journal;
using Testing::Recorder;

namespace {

// Each test begins in an empty scene with an empty journal and drives frames by hand with Step.
// Exact comparisons of the journal therefore see only what the test itself caused. An entry is the
// tag given to the Recorder, a dot and the name of the hook that ran.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is not a member of the fixture, so entries of an earlier test would
        // otherwise stay in it and break the exact comparisons.
        Journal().clear();
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
    }
    Testing::TestGame game;
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    auto& o = SceneObject::Create("a");
    o.AddComponent<Recorder>("a");
    // Awake and OnEnable have already run inside AddComponent, before any frame; Start waits for
    // the first Step.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    game.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                   "a.LateUpdate"}));
    SceneObject::Destroy(&o);
    // The object is gone after this frame, so the checks below read the journal and no longer
    // touch o.
    game.Step();
    EXPECT_EQ(Journal().back(), "a.OnDestroy");
    EXPECT_EQ(Journal()[Journal().size() - 2], "a.OnDisable");
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndFollowsItsParent) {
    auto& parent = SceneObject::Create("parent");
    // The parent is inactive before the child exists, so adding the Recorder must not even wake
    // it.
    parent.SetActive(false);
    auto& child = SceneObject::Create("child", &parent.GetNode());
    auto& rec = child.AddComponent<Recorder>("c");
    EXPECT_TRUE(Journal().empty());
    // ActiveSelf is the child's own flag, which an inactive parent leaves alone; ActiveInHierarchy
    // also depends on the parents.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    game.Step();
    EXPECT_EQ(rec.updates, 0);

    parent.SetActive(true);
    // The activation reaches the child inside SetActive, before the next frame: the Awake held
    // back so far comes first, then OnEnable.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    game.Step();
    EXPECT_EQ(rec.updates, 1);
    parent.SetActive(false);
    EXPECT_EQ(Journal().back(), "c.OnDisable");
    game.Step();
    EXPECT_EQ(rec.updates, 1);
    // An inactive child stays inactive when its parent comes back.
    child.SetActive(false);
    // The child's own flag is now off, so the parent's return must add no c.OnEnable after the
    // last c.OnDisable.
    parent.SetActive(true);
    EXPECT_EQ(Journal().back(), "c.OnDisable");
}

TEST_F(Lifecycle, DestroyIsDeferredAndRefsReadAsNoneAfterwards) {
    auto& o = SceneObject::Create("doomed");
    auto& child = SceneObject::Create("kid", &o.GetNode());
    // This handle points at a component of the child, so it also checks that destroying the parent
    // object clears handles further down its tree.
    Ref<Recorder> rec = &child.AddComponent<Recorder>("k");
    Ref<SceneObject> ref = &o;
    SceneObject::Destroy(&o);
    EXPECT_TRUE(ref);                         // still there until the end of the frame
    EXPECT_EQ(game.Find("doomed"), nullptr);  // but no longer found
    game.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec);
    EXPECT_EQ(rec.Get(), nullptr);
    // The empty scene made no objects of its own, so a count of zero means the child went together
    // with its parent.
    EXPECT_EQ(game.Engine().GetWorld().Objects().size(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    auto& o = SceneObject::Create("keep");
    auto& rec = o.AddComponent<Recorder>("x");
    SceneObject::Destroy(&rec);
    // From here on rec refers to a destroyed component, so the result is read from the object and
    // the journal.
    game.Step();
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Journal().back(), "x.OnDestroy");
    EXPECT_NE(game.Find("keep"), nullptr);
}

// Makes one object with a Recorder from inside its own Update. The flag stops later frames from
// making more, so the journal is about a single Recorder.
class Spawner : public Component {
protected:
    void Update() override {
        if (spawned) return;
        spawned = true;
        SceneObject::Create("spawned").AddComponent<Recorder>("s");
    }
    bool spawned = false;
};

TEST_F(Lifecycle, ComponentsMadeDuringUpdateStartNextFrame) {
    SceneObject::Create("spawner").AddComponent<Spawner>();
    game.Step();
    // The new component wakes at once, in the middle of the walk, but gets no Start, Update or
    // LateUpdate in the frame that made it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    game.Step();
    EXPECT_EQ(Journal().back(), "s.LateUpdate");
}

TEST_F(Lifecycle, TemplatesBuildWholeTreesBeforeWaking) {
    // The factory notes "built root" after adding the first Recorder and before making the leaf.
    // Its place in the journal shows whether hooks ran during the build.
    Templates::Register("pair", [](Node* parent) -> SceneObject& {
        auto& root = SceneObject::Create("root", parent);
        root.AddComponent<Recorder>("root");
        Journal().push_back("built root");
        SceneObject::Create("leaf", &root.GetNode()).AddComponent<Recorder>("leaf");
        return root;
    });
    auto& holder = SceneObject::Create("holder");
    SceneObject* made = Templates::Instantiate("pair", &holder.GetNode());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Parent(), &holder.GetNode());
    // Outside a template AddComponent wakes a component at once. Here both wait until the factory
    // has returned, so "built root" comes first, and then the root wakes before its leaf.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"built root", "root.Awake", "root.OnEnable",
                                                   "leaf.Awake", "leaf.OnEnable"}));
    // An unknown name gives a null pointer, so callers have to check the result.
    EXPECT_EQ(Templates::Instantiate("missing"), nullptr);
}

TEST_F(Lifecycle, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    auto& a = SceneObject::Create("a");
    a.AddComponent<Recorder>("a");
    auto& b = SceneObject::Create("b");
    b.AddComponent<Recorder>("b");
    b.SetActive(false);
    auto& world = game.Engine().GetWorld();
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
    // The argument true includes components on inactive objects, so b is counted as well.
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(world.FindObjectOfType<Recorder>()->tag, "a");
}

}  // namespace

// However a component type overrides its frame hooks (public, protected, private, or through a
// base class), the frame lists find it; a type overriding none still starts.
namespace hooks {
// The bits are combined with OR, so a hook that runs several times in the tested time gives the
// same result as one that runs once.
int g_called = 0;  // one bit per type that ran its hook
// The bit is a data member, so a derived class can share this override and still report under a
// bit of its own.
struct PublicUpdate : Component {
    int bit = 1;
    void Update() override { g_called |= bit; }
};
struct ProtectedLate : Component {
protected:
    void LateUpdate() override { g_called |= 2; }
};
struct PrivateFixed : Component {
private:
    void FixedUpdate() override { g_called |= 4; }
};
// Declares no Update itself. Reporting 8 instead of 1 tells its inherited hook apart from that of
// a plain PublicUpdate on the same object.
struct Inherited : PublicUpdate {
    Inherited() { bit = 8; }
};
// Overrides Start but no frame hook, so being started cannot depend on being in a list of updated
// components. The test of waiting components uses it too.
struct NoHooks : Component {
    bool started = false;

protected:
    void Start() override { started = true; }
};
}  // namespace hooks

TEST_F(Lifecycle, EveryWayOfOverridingAFrameHookIsCalled) {
    auto& o = SceneObject::Create("hooks");
    o.AddComponent<hooks::PublicUpdate>();
    o.AddComponent<hooks::ProtectedLate>();
    o.AddComponent<hooks::PrivateFixed>();
    o.AddComponent<hooks::Inherited>();
    auto& plain = o.AddComponent<hooks::NoHooks>();
    hooks::g_called = 0;
    game.RunFor(1.0f / 50);  // at least one fixed step
    // 1 for PublicUpdate, 2 for ProtectedLate, 4 for PrivateFixed and 8 for Inherited add up to
    // 15; a smaller sum names the hook that was missed.
    EXPECT_EQ(hooks::g_called, 15);
    EXPECT_TRUE(plain.started);
}

// Activity is cached, so every change of an active flag or a parent during a frame's walk must
// be seen by components later in the same walk.
namespace activity {
// Runs a given action once, from inside a frame's Update walk, so a test can change the scene at
// that moment.
struct Mover : Component {
    std::function<void()> action;

protected:
    void Update() override {
        // The member is emptied before the action is called, so the action cannot run again in a
        // later frame.
        if (action) std::exchange(action, nullptr)();
    }
};
}  // namespace activity

// Each case lets the mover change activity or parentage in its Update, then checks whether the
// child, later in the same walk, still updates.
TEST_F(Lifecycle, ActivityChangesDuringAWalkAreSeenAtOnce) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& parent, SceneObject& other, SceneObject& child)> change;
        bool childRuns;
    };
    const Case cases[] = {
        {"reparented under an inactive object",
         [](SceneObject&, SceneObject& other, SceneObject& child) {
             other.SetActive(false);
             child.GetNode().SetParent(&other.GetNode());
         },
         false},
        {"parent deactivated",
         [](SceneObject& parent, SceneObject&, SceneObject&) { parent.SetActive(false); }, false},
        {"moved out from under an inactive parent",
         [](SceneObject& parent, SceneObject&, SceneObject& child) {
             parent.SetActive(false);
             // The child leaves the inactive parent for the top level, so it must run although it
             // was inactive for a moment within this walk.
             child.GetNode().SetParent(nullptr);
         },
         true},
        {"parent deactivated and activated again",
         [](SceneObject& parent, SceneObject&, SceneObject&) {
             parent.SetActive(false);
             parent.SetActive(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created before the child, so that its Mover updates earlier in the walk; the test
        // depends on this order.
        auto& first = SceneObject::Create("first");
        auto& mover = first.AddComponent<activity::Mover>();
        auto& parent = SceneObject::Create("parent");
        auto& other = SceneObject::Create("other");
        auto& child = SceneObject::Create("child", &parent.GetNode());
        auto& rec = child.AddComponent<Recorder>("c");
        // A first frame without an action starts the child and brings its count to 1, so activity
        // has already been worked out once before it changes.
        game.Step();
        ASSERT_EQ(rec.updates, 1);
        ASSERT_TRUE(child.ActiveInHierarchy());
        // The action captures locals of this pass by reference, which holds because the next Step
        // uses it up.
        mover.action = [&] { c.change(parent, other, child); };
        game.Step();  // the mover runs first, the child later in the same walk
        EXPECT_EQ(child.ActiveInHierarchy(), c.childRuns);
        // One update came from the first frame. A child that still runs reaches 2; one made
        // inactive before its turn stays at 1.
        EXPECT_EQ(rec.updates, c.childRuns ? 2 : 1);
        // The child is listed on its own because some cases move it out of the parent's tree. In
        // the others it is destroyed both directly and through its parent.
        for (SceneObject* o : {&first, &parent, &other, &child}) SceneObject::Destroy(o);
        game.Step();
    }
}

// A component that cannot start yet (its object or a parent inactive, itself disabled) is not
// looked at again until something could have changed that; each way of becoming ready must
// still start it, on the next frame, including a change made by another component after the
// frame's starts.
TEST_F(Lifecycle, AWaitingComponentStartsOnceEveryWayOfBecomingReady) {
    struct Case {
        const char* what;
        // hold makes the component unable to start, and release undoes exactly that one obstacle.
        std::function<void(SceneObject&object, SceneObject&parent)> hold, release;
    };
    const Case cases[] = {
        {"its object activated", [](SceneObject& o, SceneObject&) { o.SetActive(false); },
         [](SceneObject& o, SceneObject&) { o.SetActive(true); }},
        {"its parent activated", [](SceneObject&, SceneObject& p) { p.SetActive(false); },
         [](SceneObject&, SceneObject& p) { p.SetActive(true); }},
        {"moved out from under an inactive parent",
         [](SceneObject&, SceneObject& p) { p.SetActive(false); },
         [](SceneObject& o, SceneObject&) { o.GetNode().SetParent(nullptr); }},
        {"enabled",
         [](SceneObject& o, SceneObject&) { o.GetComponent<hooks::NoHooks>()->SetEnabled(false); },
         [](SceneObject& o, SceneObject&) { o.GetComponent<hooks::NoHooks>()->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        for (bool fromUpdate : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fromUpdate ? ", from an Update" : ""));
            auto& parent = SceneObject::Create("parent");
            auto& object = SceneObject::Create("waiting", &parent.GetNode());
            auto& waiting = object.AddComponent<hooks::NoHooks>();
            // The component was added while active, but Start waits for a frame, so holding it now
            // is still early enough.
            c.hold(object, parent);
            // The first frame finds the component not ready; the second passes while it is
            // waiting, so the release has to bring it back into consideration.
            game.Step();
            game.Step();
            EXPECT_FALSE(waiting.started);
            if (fromUpdate) {
                // The mover is not destroyed at the end of the pass. Its action is used up by
                // then, so it does nothing in later frames.
                auto& mover = SceneObject::Create("mover").AddComponent<activity::Mover>();
                mover.action = [&] { c.release(object, parent); };
                game.Step();  // the change comes after this frame's starts
            } else {
                c.release(object, parent);
            }
            // This is the first frame whose starts come after the release, in both variants, so
            // the component must start here.
            game.Step();
            EXPECT_TRUE(waiting.started);
            // Both are destroyed because one case moves the object out from under its parent,
            // where destroying the parent would not reach it.
            SceneObject::Destroy(&parent);
            SceneObject::Destroy(&object);
            game.Step();
        }
    }
}
