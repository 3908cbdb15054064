// Particle emitters: how many particles live over time for a rate and for bursts, the controls,
// what they look like over their life, and how they reach the draw list.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/particles/ParticlePresets.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Builds emitters from small settings, moves them on in time and compares the particle counts, the
// mesh and the draw commands with numbers worked out by hand. Plain gives a silent emitter, each
// test switches on just what it measures, and Make puts it on a fresh object. Time passes in two
// ways: Run and Simulate step one emitter while the engine stands still, and game.Step lets the
// engine do it. Mixing them would age particles twice. Run moves in steps of this length, so times
// in the tests are multiples of it.
constexpr float kStep = 0.01f;

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
    }
    // An emitter that is stepped by hand (its object inactive would stop drawing; instead the
    // engine is simply not ticked while a test steps it).
    ParticleSystem& Make(ParticleSettings s) {
        // Each call makes a new object, so a test that loops over several settings gets
        // independent emitters.
        SceneObject& o = SceneObject::Create("Emitter");
        return ParticlePresets::Add(o, std::move(s), 0, 0);
    }
    // Steps `seconds` in steps of kStep.
    static void Run(ParticleSystem& p, float seconds) {
        // Rounded, not cut off: a float division can come out just under a whole number, and
        // truncating would then lose a step. A run of 0.25 s is 25 steps.
        int steps = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < steps; ++i) p.Simulate(kStep);
    }
    Testing::TestGame game;
};

// The base for the tests: no rate, no start by itself and a life of half a second, so a particle
// exists only if the test asked for it.
ParticleSettings Plain() {
    ParticleSettings s;
    s.playOnAwake = false;
    s.startLifetime = 0.5f;
    s.rateOverTime = 0;
    return s;
}

}  // namespace

TEST_F(ParticlesTest, ARateFillsUpToRateTimesLifetimeAndStopsWithTheCycle) {
    ParticleSettings s = Plain();
    s.rateOverTime = 40;
    s.duration = 2;
    s.looping = false;
    ParticleSystem& p = Make(s);
    p.Play();
    struct Expect {
        float at;  // seconds since Play
        int count;
    };
    // 40 a second living 0.5 s: 10 after a quarter second, then a steady 20 until the cycle
    // ends at 2 s, then none once the last have lived their half second.
    float now = 0;
    // The times count from Play, so each round runs just the difference to the one before. At 2.25
    // s the survivors are those born after 1.75 s, a quarter second's worth: 40 * 0.25 = 10.
    for (Expect e : {Expect{0.25f, 10}, Expect{1.0f, 20}, Expect{1.9f, 20}, Expect{2.25f, 10},
                     Expect{2.6f, 0}}) {
        Run(p, e.at - now);
        now = e.at;
        // One particle either way is allowed, because births and deaths fall on step borders.
        EXPECT_NEAR(p.ParticleCount(), e.count, 1) << "at " << e.at;
    }
    // Not alive needs both: the cycle is over and the last particle is gone.
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticlesTest, BurstsFireAtTheirTimeEveryCycleOfALoopingEmitter) {
    ParticleSettings s = Plain();
    s.duration = 1;
    s.looping = true;
    s.startLifetime = 0.3f;
    // A burst reads as time, count, number of shots and the gap between shots. The second one
    // fires 5 at 0.5 s and 5 more at 0.6 s.
    s.bursts = {{0, 30, 1, 0.01f}, {0.5f, 5, 2, 0.1f}};
    ParticleSystem& p = Make(s);
    p.Play();
    // A single step is enough to fire a burst set at time 0.
    p.Simulate(kStep);
    EXPECT_EQ(p.ParticleCount(), 30);
    Run(p, 0.4f);  // the first burst has died
    EXPECT_EQ(p.ParticleCount(), 0);
    Run(p, 0.12f);  // 0.53 s: the first of the two 5s
    EXPECT_EQ(p.ParticleCount(), 5);
    // The first five were born at about 0.5 s and live 0.3 s, so they are still there when the
    // second five join them.
    Run(p, 0.1f);  // 0.63 s: both
    EXPECT_EQ(p.ParticleCount(), 10);
    // Both groups of five were gone by about 0.9 s, so the 30 counted here all come from the new
    // cycle.
    Run(p, 0.38f);  // 1.01 s: a new cycle, a new 30
    EXPECT_EQ(p.ParticleCount(), 30);
}

TEST_F(ParticlesTest, PauseFreezesStopLetsParticlesFinishAndTheMaximumHolds) {
    ParticleSettings s = Plain();
    s.rateOverTime = 100;
    s.maxParticles = 15;
    ParticleSystem& p = Make(s);
    p.Play();
    Run(p, 0.3f);
    EXPECT_EQ(p.ParticleCount(), 15);  // 30 asked for, 15 allowed

    p.Pause();
    EXPECT_TRUE(p.IsPaused());
    Run(p, 1.0f);
    EXPECT_EQ(p.ParticleCount(), 15);
    p.Play();  // resumes
    EXPECT_TRUE(p.IsPlaying());

    p.Stop();
    // The maximum was reached after about 0.15 s, and the pause added no age, so the youngest
    // particle is about 0.15 s old at Stop. A quarter second later it is still short of its 0.5 s
    // life.
    Run(p, 0.25f);
    EXPECT_GT(p.ParticleCount(), 0);  // the living ones go on
    // Now 0.55 s after Stop, longer than a whole life, so even the youngest must be gone.
    Run(p, 0.3f);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsAlive());

    p.Play();
    p.SetEmission(false);
    Run(p, 0.3f);
    EXPECT_EQ(p.ParticleCount(), 0);
    // A direct Emit works although emission is switched off, and the new particles count at once,
    // without a step.
    p.Emit(4);
    EXPECT_EQ(p.ParticleCount(), 4);
    // With true, Stop also removes the living particles immediately; the plain Stop above let them
    // live out their time.
    p.Stop(true);
    EXPECT_EQ(p.ParticleCount(), 0);
}

TEST_F(ParticlesTest, AStartDelayHoldsEmissionBack) {
    ParticleSettings s = Plain();
    s.startDelay = 0.5f;
    s.bursts = {{0, 8, 1, 0.01f}};
    ParticleSystem& p = Make(s);
    p.Play();
    // This ends one step short of the delay and the next run passes it. The burst is set at time
    // 0, so its time counts from the end of the delay, not from Play.
    Run(p, 0.49f);
    EXPECT_EQ(p.ParticleCount(), 0);
    Run(p, 0.02f);
    EXPECT_EQ(p.ParticleCount(), 8);
}

TEST_F(ParticlesTest, ParticlesFallFadeAndShrinkOverTheirLife) {
    ParticleSettings s = Plain();
    s.startLifetime = 1;
    s.startSpeed = 0;
    s.startSize = 1;
    s.gravity = 2;
    // Both keys are white and differ only in alpha, so the fade can be read from alpha alone.
    s.colorOverLifetime.keys = {{0, Color::White()}, {1, {1, 1, 1, 0}}};
    s.sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    ParticleSystem& p = Make(s);
    p.Play();
    p.Emit(1);
    Run(p, 0.5f);
    Mesh mesh;
    Rect bounds;
    p.PopulateWorldMesh(mesh, bounds);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Half-way: half the size, half the alpha, and fallen g t² / 2 = 0.25 (stepped: a little more).
    float width = mesh.vertices[2].position.x - mesh.vertices[0].position.x;
    EXPECT_NEAR(width, 0.5f, 0.02f);
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.5f, 0.02f);
    // Vertices 0 and 1 lie on opposite ends in height, so their mean is the height of the centre.
    // Start speed is 0, so the whole shift is gravity: 2 * 0.5 * 0.5 / 2 = 0.25 downwards.
    float centreY = (mesh.vertices[0].position.y + mesh.vertices[1].position.y) / 2;
    EXPECT_NEAR(centreY, -0.25f, 0.02f);
    EXPECT_GT(bounds.width, 0.5f);
}

TEST_F(ParticlesTest, LocalParticlesFollowTheEmitterAndWorldOnesStayBehind) {
    for (EParticleSpace space : {EParticleSpace::Local, EParticleSpace::World}) {
        ParticleSettings s = Plain();
        s.startLifetime = 5;
        s.startSpeed = 0;
        s.space = space;
        ParticleSystem& p = Make(s);
        // The particle has to be born before the node moves. Both kinds start at x = 0; the move
        // then carries the local one to 3 and leaves the world one at 0. No step is run, so the
        // mesh alone must take the new position into account.
        p.Emit(1);
        p.GetNode().SetPosition({3, 0, 0});
        Mesh mesh;
        Rect bounds;
        p.PopulateWorldMesh(mesh, bounds);
        float x = bounds.Center().x;
        EXPECT_NEAR(x, space == EParticleSpace::Local ? 3 : 0, 1e-4);
    }
}

TEST_F(ParticlesTest, ScaleWithNodeSizesParticlesByTheEmittersWorldScale) {
    for (bool scaled : {false, true}) {
        ParticleSettings s = Plain();
        s.startSpeed = 0;
        s.startSize = 0.5f;
        s.scaleWithNode = scaled;
        SceneObject& parent = SceneObject::Create("Template");
        // The scale sits on the parent, so the emitter's own scale would not reveal it. With
        // scaling on, a 0.5 particle is drawn 0.5 * 4 = 2 wide.
        parent.GetNode().SetLocalScale({4, 4, 1});
        SceneObject& o = SceneObject::Create("Emitter", &parent.GetNode());
        ParticleSystem& p = ParticlePresets::Add(o, s, 0, 0);
        p.Emit(1);
        Mesh mesh;
        Rect bounds;
        p.PopulateWorldMesh(mesh, bounds);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        float width = mesh.vertices[2].position.x - mesh.vertices[0].position.x;
        EXPECT_NEAR(width, scaled ? 2.0f : 0.5f, 1e-4);
    }
}

TEST_F(ParticlesTest, SystemsDrawAmongTheSpritesInTheirOrderAndAPlayingOneRunsOnTheFrames) {
    SceneObject& cam = SceneObject::Create("Camera");
    cam.GetNode().SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetOrthographicSize(5);
    SceneObject& under = SceneObject::Create("Under");
    auto& a = under.AddComponent<SpriteRenderer>();
    a.SetSprite("art/fx/flash.png");
    a.SetSortingOrder(1);
    SceneObject& over = SceneObject::Create("Over");
    auto& b = over.AddComponent<SpriteRenderer>();
    b.SetSprite("art/fx/flash.png");
    b.SetSortingOrder(3);

    ParticleSettings s = Plain();
    // Nobody calls Play in this test; the emitter has to start by itself and run on the engine's
    // frames.
    s.playOnAwake = true;
    s.rateOverTime = 60;
    s.startLifetime = 2;
    SceneObject& o = SceneObject::Create("Emitter");
    // The last argument is the sorting order: 2 lies between the sprites at 1 and 3. The emitter
    // is created last, so creation order cannot produce the expected result.
    ParticleSystem& p = ParticlePresets::Add(o, s, 0, 2);
    game.Step(30);  // half a second of frames
    // 60 a second for half a second makes 30, and with a life of 2 s none has died yet.
    EXPECT_NEAR(p.ParticleCount(), 30, 2);

    DrawList list;
    SceneDrawer::BuildScreen(list, {400, 400});
    // Clear, the lower sprite, the particles (one batch), the upper sprite.
    std::vector<std::string> order;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::EKind::Triangles) order.push_back(c.texture.Path());
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "art/fx/flash.png");
    EXPECT_EQ(order[1], ParticleSystem::kDefaultSprite);
    EXPECT_EQ(order[2], "art/fx/flash.png");
    // Command 0 is the clear and 1 the lower sprite, so 2 is the particles. Each particle is a
    // quad of two triangles, six indices, so 30 of them need 180.
    EXPECT_EQ(list.commands[2].indexCount, p.ParticleCount() * 6);
}

TEST_F(ParticlesTest, PresetsAreOneShotsThatWaitForPlay) {
    for (ParticleSettings s : {ParticlePresets::Sparkle(), ParticlePresets::Smoke(),
                               ParticlePresets::Firework({Color::White()})}) {
        ParticleSystem& p = Make(s);
        // Time passes before Play, and no particle may appear, or an effect would go off as soon
        // as it is placed in a scene.
        Run(p, 0.2f);
        EXPECT_EQ(p.ParticleCount(), 0);
        p.Play();
        Run(p, 0.1f);
        EXPECT_GT(p.ParticleCount(), 0);
        // Long enough for each preset to finish emitting and for its last particle to die.
        Run(p, 3.0f);
        EXPECT_EQ(p.ParticleCount(), 0);
        EXPECT_FALSE(p.IsAlive());
        p.Stop();
        p.Play();  // again for another puff
        Run(p, 0.1f);
        EXPECT_GT(p.ParticleCount(), 0);
    }
}

TEST(ParticleCurvesTest, GradientsAndCurvesBlendBetweenKeysAndHoldBeyondThem) {
    // The keys leave a gap on both sides: before 0.2 the curve holds 1, after 0.6 it holds 3. At
    // 0.4, half-way between them, it gives 2.
    ParticleCurve curve{{{0.2f, 1}, {0.6f, 3}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
    // Without keys a curve gives 1 and, below, a gradient gives white: factors that change neither
    // size nor colour.
    EXPECT_FLOAT_EQ(ParticleCurve{}.Evaluate(0.5f), 1);
    ParticleGradient g{{{0, Color::Black()}, {1, Color::White()}}};
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).r, 0.25f);
    EXPECT_EQ(ParticleGradient{}.Evaluate(0.3f), Color::White());
}
