// The object pool facility: pools found by name, hand-out and return with their hooks, growth,
// and instances that live and die with the pool's scene.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/pool/ObjectPool.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Counts the hooks every instance of the test templates receives.
struct HookCounts {
    int awake = 0, enable = 0, disable = 0, destroy = 0;
};
// One set of counters for all instances, reached from hooks that know nothing of the fixture.
// Being static, it outlives a test, so SetUp has to clear it.
HookCounts& Counts() {
    static HookCounts counts;
    return counts;
}

// Notes where the object stood and under which parent at the moment it was enabled. Looking
// afterwards could not tell whether it was placed before or after OnEnable ran.
class Hooks : public Component {
public:
    Vector3 positionAtEnable;
    Node* parentAtEnable = nullptr;

protected:
    void Awake() override { ++Counts().awake; }
    void OnEnable() override {
        ++Counts().enable;
        positionAtEnable = GetNode().Position();
        parentAtEnable = GetNode().Parent();
    }
    void OnDisable() override { ++Counts().disable; }
    void OnDestroy() override { ++Counts().destroy; }
};

class ObjectPools : public ::testing::Test {
protected:
    // The order matters: the templates must be registered before the scene loads, because the
    // scene's pool makes its three items from them. The counters are cleared first so that those
    // three are counted, and the pool can be looked up only once the scene exists.
    void SetUp() override {
        Counts() = {};
        Templates::Register("Item", [](Node* parent) -> SceneObject& {
            SceneObject& o = SceneObject::Create("Item", parent);
            o.AddComponent<Hooks>();
            SceneObject::Create("Child", &o.GetNode());
            return o;
        });
        Templates::Register("Tilted", [](Node* parent) -> SceneObject& {
            SceneObject& o = SceneObject::Create("Tilted", parent);
            o.GetNode().SetLocalEulerAngles({10, 20, 0});
            return o;
        });
        SceneManager::Register(0, "PoolScene", [] {
            SceneObject& holder = SceneObject::Create("Pool");
            // Only Item is added in advance. Tests that spawn other templates also check that the
            // pool takes up a registered template at its first use.
            holder.AddComponent<ObjectPool>("Items").AddTemplate("Item", 3);
        });
        SceneManager::Register(1, "Elsewhere", [] {});
        logs.Record();
        game.LoadScene(0);
        pool = ObjectPool::Find("Items");
    }

    Testing::TestGame game;
    Testing::LogRecorder logs;
    // Belongs to the loaded scene, not to the fixture, so it must not be used after another scene
    // has replaced that one.
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPools, APoolIsFoundByNameAndPreloadsInactiveInstances) {
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(ObjectPool::Find("Nothing"), nullptr);
    EXPECT_EQ(pool->InstanceCount("Item"), 3);
    EXPECT_EQ(pool->FreeCount("Item"), 3);
    // Made in advance, woken and put away: each is inactive under the pool's object.
    EXPECT_EQ(Counts().awake, 3);
    // Compares the two counts instead of expecting a number: whatever preloading enables it must
    // also disable again.
    EXPECT_EQ(Counts().disable, Counts().enable);
    EXPECT_EQ(pool->GetNode().ChildCount(), 3);
    for (Node* child : pool->GetNode().Children()) EXPECT_FALSE(child->Object().ActiveSelf());
}

TEST_F(ObjectPools, HandOutPlacesBeforeEnablingAndReturnDeactivatesUnderThePool) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetNode().SetPosition({1, 1, 0});
    // Preloading may have enabled instances already, so the test counts from here.
    int enables = Counts().enable;
    // The position is in world space. Under a parent at (1, 1) the item ends up at local (2, 3),
    // and the checks below read 3 and 4 from the world position.
    SceneObject* item = pool->Spawn("Item", {3, 4, 0}, Quaternion::Identity(), &parent.GetNode());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ActiveInHierarchy());
    EXPECT_EQ(item->GetNode().Parent(), &parent.GetNode());
    EXPECT_FLOAT_EQ(item->GetNode().Position().x, 3);
    EXPECT_FLOAT_EQ(item->GetNode().Position().y, 4);
    EXPECT_EQ(Counts().enable, enables + 1);
    auto* hooks = item->GetComponent<Hooks>();
    EXPECT_FLOAT_EQ(hooks->positionAtEnable.x, 3);
    EXPECT_EQ(hooks->parentAtEnable, &parent.GetNode());
    EXPECT_TRUE(pool->IsSpawned(*item));
    EXPECT_EQ(ObjectPool::OwnerOf(*item), pool);

    int disables = Counts().disable;
    EXPECT_TRUE(pool->Despawn(*item));
    EXPECT_EQ(Counts().disable, disables + 1);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(item->GetNode().Parent(), &pool->GetNode());
    EXPECT_FALSE(pool->IsSpawned(*item));
    // Returning it again changes nothing and runs no hook.
    EXPECT_FALSE(pool->Despawn(*item));
    // For an instance that is already back, DespawnAny does nothing. It must not be taken for a
    // foreign object, which would be destroyed; the step and the destroy count below check that.
    ObjectPool::DespawnAny(*item);
    EXPECT_EQ(Counts().disable, disables + 1);
    game.Step();
    EXPECT_EQ(Counts().destroy, 0);
}

TEST_F(ObjectPools, ManyCyclesReuseTheSameInstancesAndDestroyNothing) {
    size_t objectsBefore = 0;
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::vector<SceneObject*> out;
        // Five are out at once while three were preloaded, so the first cycle has to make two
        // more.
        for (int i = 0; i < 5; ++i) out.push_back(pool->Spawn("Item", {float(i), 0, 0}));
        EXPECT_EQ(pool->SpawnedCount("Item"), 5);
        for (SceneObject* o : out) ObjectPool::DespawnAny(*o);
        game.Step();
        // Grown once from the three preloaded to the five needed, then stable.
        EXPECT_EQ(pool->InstanceCount("Item"), 5);
        EXPECT_EQ(pool->FreeCount("Item"), 5);
        // The baseline is taken after the first cycle, when the pool has finished growing. Any
        // object leaked by a later cycle would raise the number.
        if (cycle == 0) objectsBefore = game.Engine().GetWorld().Objects().size();
        EXPECT_EQ(game.Engine().GetWorld().Objects().size(), objectsBefore);
    }
    // 50 cycles of 5 make 250 hand-outs, yet only 3 + 2 = 5 instances were ever made.
    EXPECT_EQ(Counts().awake, 5);
    EXPECT_EQ(Counts().destroy, 0);
    EXPECT_EQ(Counts().enable - Counts().disable, 0);
}

TEST_F(ObjectPools, TurningAboutZKeepsTheInstancesOtherAngles) {
    // The template is tilted by 10 and 20 about x and y; the 45 replaces the z angle alone.
    SceneObject* tilted = pool->SpawnTurnedZ("Tilted", {0, 0, 0}, 45);
    ASSERT_NE(tilted, nullptr);
    Quaternion expected = Quaternion::Euler({10, 20, 45});
    Quaternion actual = tilted->GetNode().Rotation();
    float dot = expected.x * actual.x + expected.y * actual.y + expected.z * actual.z +
                expected.w * actual.w;
    // A quaternion and its negative stand for the same rotation, so the sign of the dot product is
    // dropped. A size of 1 means the rotations agree.
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-4f);
    // A plain hand-out resets the rotation to none.
    pool->Despawn(*tilted);
    SceneObject* again = pool->Spawn("Tilted", {0, 0, 0});
    EXPECT_EQ(again, tilted);
    // No rotation has a w of 1 or -1. As this is the same instance as before, the earlier tilt was
    // really cleared and not just absent from a new object.
    EXPECT_NEAR(std::abs(again->GetNode().Rotation().w), 1.0f, 1e-5f);
}

TEST_F(ObjectPools, UnknownTemplatesAndForeignObjectsAreLoggedAndHandledSafely) {
    EXPECT_EQ(pool->Spawn("NoSuchTemplate", {0, 0, 0}), nullptr);
    EXPECT_TRUE(logs.Contains("NoSuchTemplate"));

    SceneObject& stranger = SceneObject::Create("Stranger");
    EXPECT_FALSE(pool->Despawn(stranger));
    // The two calls treat an object the pool did not make differently: Despawn refuses and leaves
    // it alone, DespawnAny logs it and destroys it. The Ref is taken beforehand because it turns
    // empty with the object, where a plain pointer would dangle.
    Ref<SceneObject> ref(stranger);
    ObjectPool::DespawnAny(stranger);
    EXPECT_TRUE(logs.Contains("no pool made Stranger"));
    game.Step();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectPools, InstancesDestroyedWithTheirParentAreForgotten) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject* item = pool->Spawn("Item", {0, 0, 0}, Quaternion::Identity(), &parent.GetNode());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(pool->InstanceCount("Item"), 3);
    // The handed-out item is a child of this parent and dies with it. The pool must drop it from
    // its lists, 3 - 1 = 2, or a later hand-out could return a dead object.
    SceneObject::Destroy(&parent);
    game.Step();
    EXPECT_EQ(pool->InstanceCount("Item"), 2);
    EXPECT_NE(pool->Spawn("Item", {0, 0, 0}), nullptr);
}

TEST_F(ObjectPools, APoolAndItsInstancesDieWithTheirScene) {
    // Both are held as Ref, so they can still be asked about once the scene and its objects are
    // gone.
    Ref<SceneObject> out(pool->Spawn("Item", {0, 0, 0}));
    Ref<SceneObject> kept(pool->GetNode().GetChild(0)->Object());
    game.LoadScene(1);
    game.Step();
    // The pool is looked up by name again because the pointer from SetUp is no longer valid here.
    EXPECT_EQ(ObjectPool::Find("Items"), nullptr);
    EXPECT_FALSE(out);
    EXPECT_FALSE(kept);
    // All three instances are destroyed, the one handed out included.
    EXPECT_EQ(Counts().destroy, 3);
}

TEST_F(ObjectPools, HooksMayUseThePoolWhileItHandsOut) {
    // An instance that takes a companion from the same pool when enabled, and returns it when
    // disabled: nested calls that add a template and grow the lists while the outer call runs.
    struct Companion : Component {
        ObjectPool* from = nullptr;
        // A Ref turns empty if the companion is destroyed first, so OnDisable does not return a
        // dead object.
        Ref<SceneObject> companion;
        void OnEnable() override {
            if (from) companion = from->Spawn("Tilted", {0, 0, 0});
        }
        void OnDisable() override {
            if (companion) from->Despawn(*companion);
        }
    };
    // A local copy lets the template capture the pointer itself and not the fixture, as capturing
    // the member would.
    ObjectPool* p = pool;
    Templates::Register("WithCompanion", [p](Node* parent) -> SceneObject& {
        SceneObject& o = SceneObject::Create("WithCompanion", parent);
        // The pool is set after AddComponent has returned. An OnEnable that runs before that finds
        // null and takes no companion, hence the check there.
        o.AddComponent<Companion>().from = p;
        return o;
    });
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = pool->Spawn("WithCompanion", {0, 0, 0});
        ASSERT_NE(o, nullptr);
        // Exactly one companion is out per round: a hook that ran twice would show as 2, and a
        // missed return as a count left over below.
        EXPECT_EQ(pool->SpawnedCount("Tilted"), 1);
        pool->Despawn(*o);
        EXPECT_EQ(pool->SpawnedCount("Tilted"), 0);
    }
    // Four rounds end with one instance of each template, so the nested calls put both back where
    // the next round finds them.
    EXPECT_EQ(pool->InstanceCount("WithCompanion"), 1);
    EXPECT_EQ(pool->InstanceCount("Tilted"), 1);
}

}  // namespace
