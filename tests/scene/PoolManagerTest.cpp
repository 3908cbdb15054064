// The scene's pool front end: every hand-out overload, return by node or object, and the
// failures it logs instead of passing on.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/pool/ObjectPool.h"
#include "scene/PoolManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;
using Game::PoolManager;

namespace {

// Counts its own deactivations, which lets a test see that returning an instance to the pool
// really ran the hook.
class Marker : public Component {
public:
    int disables = 0;

protected:
    void OnDisable() override { ++disables; }
};
// Never added to the "Effect" template, so asking for it makes a typed hand-out fail.
class Unused : public Component {};

// Scene 0 has a manager and the pool it names; scene 1 has neither, for the failure cases. Log
// recording begins once both are registered.
class PoolManagerFront : public ::testing::Test {
protected:
    void SetUp() override {
        // The 30 degree turn about y is there to tell the overloads apart: one that keeps the
        // template's rotation shows 30, one that resets it shows 0.
        Templates::Register("Effect", [](Node* parent) -> SceneObject& {
            SceneObject& o = SceneObject::Create("Effect", parent);
            o.GetNode().SetLocalEulerAngles({0, 30, 0});
            o.AddComponent<Marker>();
            return o;
        });
        // The manager is made before its pool: it must find the pool all the same.
        SceneManager::Register(0, "WithPool", [] {
            SceneObject::Create("PoolManager").AddComponent<PoolManager>().poolName = "Scene";
            SceneObject::Create("Pool").AddComponent<ObjectPool>("Scene").AddTemplate("Effect", 1);
        });
        SceneManager::Register(1, "WithoutPool", [] {});
        logs.Record();
    }

    Testing::TestGame game;
    Testing::LogRecorder logs;
};

TEST_F(PoolManagerFront, EachOverloadPlacesTheInstanceAsAsked) {
    game.LoadScene(0);
    SceneObject& parent = SceneObject::Create("Parent");
    // The parent stands off the origin so that a position wrongly taken as relative to it would
    // show: {3, 0, 0} would then read {8, 5, 0}.
    parent.GetNode().SetPosition({5, 5, 0});

    struct Expect {
        Vector3 position;
        float zAngle;
        Node* parent;
    };
    Marker* underParent = PoolManager::Spawn<Marker>("Effect", &parent.GetNode());
    Marker* atPos = PoolManager::Spawn<Marker>("Effect", Vector3{1, 2, 0});
    Marker* turned = PoolManager::Spawn<Marker>("Effect", Vector3{3, 0, 0}, 90, &parent.GetNode());
    // The untyped overload returns nothing that is checked here; its instance shows up only in the
    // spawned count below.
    PoolManager::Spawn("Effect", Vector3{7, 0, 0});
    std::vector<std::pair<Marker*, Expect>> cases = {
        {underParent, {{0, 0, 0}, 0, &parent.GetNode()}},
        {atPos, {{1, 2, 0}, 0, nullptr}},
        {turned, {{3, 0, 0}, 90, &parent.GetNode()}},
    };
    for (auto& [marker, expect] : cases) {
        ASSERT_NE(marker, nullptr);
        Node& node = marker->GetNode();
        EXPECT_EQ(node.Parent(), expect.parent);
        EXPECT_NEAR((node.Position() - expect.position).Length(), 0, 1e-4f);
        EXPECT_NEAR(node.EulerAngles().z, expect.zAngle, 1e-3f);
    }
    // The angled hand-out keeps the template's y angle; the others have no rotation.
    EXPECT_NEAR(turned->GetNode().EulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(atPos->GetNode().EulerAngles().y, 0, 1e-3f);

    ObjectPool* pool = ObjectPool::Find("Scene");
    // Three typed hand-outs and one untyped make 4.
    EXPECT_EQ(pool->SpawnedCount("Effect"), 4);
    EXPECT_EQ(PoolManager::Instance()->Pool(), pool);
}

TEST_F(PoolManagerFront, DespawnByNodeOrObjectRunsTheDeactivationHook) {
    game.LoadScene(0);
    Marker* a = PoolManager::Spawn<Marker>("Effect", nullptr);
    Marker* b = PoolManager::Spawn<Marker>("Effect", nullptr);
    ASSERT_TRUE(a && b);
    // The two counts may differ at the start, because only a preloaded instance has already been
    // deactivated, so the checks compare against these baselines.
    int aBefore = a->disables, bBefore = b->disables;  // a preloaded one was put away once
    PoolManager::Despawn(&a->GetNode());
    PoolManager::Despawn(&b->GetObject());
    // The cast picks the node overload, as a bare nullptr would fit the object overload equally
    // well. A null node is ignored: the counts below are the same as for two returns.
    PoolManager::Despawn(static_cast<Node*>(nullptr));
    EXPECT_EQ(a->disables, aBefore + 1);
    EXPECT_EQ(b->disables, bBefore + 1);
    EXPECT_EQ(ObjectPool::Find("Scene")->FreeCount("Effect"), 2);
    // Handed out again, the same instances come back.
    Marker* again = PoolManager::Spawn<Marker>("Effect", nullptr);
    // Either instance is accepted, so the test does not tie the pool to an order of reuse.
    EXPECT_TRUE(again == a || again == b);
}

// A failed typed hand-out must not leak: the instance has already left the pool when the component
// is found missing, so it has to be returned, which brings the spawned count back to 0.
TEST_F(PoolManagerFront, AnInstanceWithoutTheAskedComponentGoesBack) {
    game.LoadScene(0);
    EXPECT_EQ(PoolManager::Spawn<Unused>("Effect", nullptr), nullptr);
    EXPECT_TRUE(logs.Contains("has no"));
    EXPECT_EQ(ObjectPool::Find("Scene")->SpawnedCount("Effect"), 0);
}

// Covers two separate failures, each with its own log line: no manager in the scene, then a
// manager whose pool name matches nothing.
TEST_F(PoolManagerFront, WithoutAManagerOrAPoolNothingIsHandedOut) {
    game.LoadScene(1);
    EXPECT_EQ(PoolManager::Spawn<Marker>("Effect", nullptr), nullptr);
    EXPECT_TRUE(logs.Contains("PoolManager: none in the scene"));

    // Cleared so that the second log check cannot be met by a line from the first failure.
    logs.Clear();
    SceneObject::Create("PoolManager").AddComponent<PoolManager>().poolName = "Missing";
    // Gives the manager just added a frame before it is asked for an instance.
    game.Step();
    EXPECT_EQ(PoolManager::Spawn<Marker>("Effect", Vector3{0, 0, 0}), nullptr);
    EXPECT_TRUE(logs.Contains("no pool is named \"Missing\""));
}

}  // namespace
