// 2D and 3D bodies in the fixed step: kinematic moves, the hit area following, gravity.
#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {
// Moves 2D and 3D bodies through the engine's fixed physics step and checks where they end up. A
// test sets a body up, asks for a move or a force, lets frames or seconds pass and then reads
// position and speed. Results of stepped motion are compared with a tolerance, because the
// simulation only approximates the exact formula.
class BodiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
    }
    Testing::TestGame game;
};
}  // namespace

TEST_F(BodiesTest, KinematicMovesLandAtTheFixedStepAndTheHitAreaFollows) {
    SceneObject& o = SceneObject::Create("Box");
    o.AddComponent<BoxCollider2D>().SetSize({1, 1});
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetBodyType(ERigidbodyType2D::Kinematic);
    body.MovePosition({5, 2});
    body.MoveRotation(30);
    EXPECT_EQ(body.Position(), (Vector2{0, 0}));  // not before the physics step
    game.Step(2);                                 // 2/60 s holds at least one 0.02 s step
    EXPECT_NEAR(body.Position().x, 5, 1e-5);
    EXPECT_NEAR(body.Position().y, 2, 1e-5);
    EXPECT_NEAR(body.Rotation(), 30, 1e-3);
    // The ray cast finds the box at its new place and nothing at the old one, so the collider
    // moved along with the body.
    EXPECT_EQ(Physics2D::Raycast({5, 2}).Object(), &o);
    EXPECT_EQ(Physics2D::Raycast({0, 0}).collider, nullptr);
    // Kinematic bodies do not fall.
    game.Step(30);
    EXPECT_NEAR(body.Position().y, 2, 1e-5);
}

TEST_F(BodiesTest, DynamicBodiesFallAndRefuseKinematicMoves) {
    SceneObject& o = SceneObject::Create("Ball");
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetGravityScale(2);
    Testing::LogRecorder log;
    // Recording has to be on before the refused call, since its message is what the test looks
    // for. That x is still 0 at the end shows the move was dropped, not just reported.
    log.Record();
    body.MovePosition({9, 9});
    EXPECT_TRUE(log.Contains("kinematic bodies only"));
    game.RunFor(0.5);
    // y = -g·s·t²/2 with g = 9.81, s = 2, t = 0.5 (about; the step is semi-implicit Euler).
    EXPECT_NEAR(body.Position().y, -2.45f, 0.15f);
    EXPECT_NEAR(body.Position().x, 0, 1e-5);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.3f);
}

TEST_F(BodiesTest, ThreeDimensionalBodiesTakeGravityAndForces) {
    SceneObject& o = SceneObject::Create("Ball");
    auto& body = o.AddComponent<Rigidbody>();
    body.SetMass(2);
    // An impulse is divided by the mass, 4 / 2 = 2, and shows in the velocity before any step has
    // run. Over the second that follows it carries the body 2 units along x.
    body.AddForce({4, 0, 0}, EForceMode::Impulse);  // 2 units/s at once
    EXPECT_NEAR(body.Velocity().x, 2, 1e-6);
    game.RunFor(1.0);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.2f);
    EXPECT_NEAR(o.GetNode().Position().x, 2, 0.05f);

    SceneObject& k = SceneObject::Create("Still");
    auto& still = k.AddComponent<Rigidbody>();
    // This body gets no push of its own; gravity is what would move it if the kinematic flag did
    // not hold it.
    still.SetIsKinematic(true);
    game.RunFor(0.5);
    EXPECT_EQ(k.GetNode().Position(), (Vector3{0, 0, 0}));
}
