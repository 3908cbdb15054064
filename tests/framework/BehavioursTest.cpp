// The behaviours set in scene data: step sequences, self-destruction, flip-books, particle
// handlers and per-body gravity, on a headless engine in stepped time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AutoDestructObject.h"
#include "framework/AutoSequence.h"
#include "framework/CustomGravityScale.h"
#include "framework/ParticleHandler.h"
#include "framework/SpriteRendererAnimated.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/particles/ParticlePresets.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/screen/Image.h"
#include "tests/support/TestGame.h"

using namespace Platform;
using namespace PFramework;

namespace {

// Runs the scene-data behaviours on scene objects and reads the outcome back from nodes, bodies,
// images and renderers. The sequence tests add steps to an AutoSequence and fill them in before
// the first call of Tween() or the first frame, then play the tween and let the test game run
// stepped time up to chosen points of the timeline. The other tests set up their own component on
// the same fixture. Positions are compared with a tolerance, because a step of time seldom falls
// exactly on a tween's point.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class BehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
    }
    // An object with an AutoSequence that waits to be played.
    AutoSequence& Sequence(SceneObject& o) { return o.AddComponent<AutoSequence>(); }
    // Adds a step and sets only its timing; the caller fills in the rest, such as _end, through
    // the returned reference. That reference has to stay good while further steps are added: the
    // body test reads drive after adding spin. Tests give insertTime only together with
    // JoinType::Insert.
    template <class Step>
    static Step& Tween(AutoSequence& s, float duration, JoinType join = JoinType::Append,
                       float insertTime = 0) {
        Step& step = s.AddStep<Step>();
        step._duration = duration;
        step._joinType = join;
        step._insertTime = insertTime;
        return step;
    }
    Testing::TestGame game;
};

}  // namespace

TEST_F(BehavioursTest, NodeStepsReachTheirPositionsAnglesAndScalesInOrder) {
    SceneObject& o = SceneObject::Create("Mover");
    // A start away from the origin makes relative and absolute ends give different positions.
    o.GetNode().SetLocalPosition({1, 0, 0});
    AutoSequence& seq = Sequence(o);
    // Appended steps run one after another: move ends at 0.5 s, turn at 1.0, place at 1.5, grow at
    // 1.75 and shrink at 2.0. The checks after Play stop at these points.
    auto& move = Tween<AutoStepNode>(seq, 0.5f);
    move._type = AutoStepNode::EType::Position;
    move._end = {2, 1, 0};  // relative: to (3, 1)
    auto& turn = Tween<AutoStepNode>(seq, 0.5f);
    turn._type = AutoStepNode::EType::Rotation;
    turn._end = {0, 0, 90};
    auto& place = Tween<AutoStepNode>(seq, 0.5f);
    place._type = AutoStepNode::EType::Position;
    place._end = {-4, 0, 0};
    place._persist = true;  // to (-4, 0) itself
    auto& grow = Tween<AutoStepNode>(seq, 0.25f);
    grow._type = AutoStepNode::EType::Scale;
    // Scale ends are added to the current scale, not multiplied with it: 1 + 0.2 = 1.2, and the
    // next step takes 0.2 off again.
    grow._end = {0.2f, 0.2f, 0.2f};
    auto& shrink = Tween<AutoStepNode>(seq, 0.25f);
    shrink._type = AutoStepNode::EType::Scale;
    shrink._end = {-0.2f, -0.2f, -0.2f};

    // Building leaves the node as it was.
    ASSERT_NE(seq.Tween(), nullptr);
    ExpectNear(o.GetNode().LocalPosition(), {1, 0, 0});
    EXPECT_EQ(o.GetNode().LocalScale(), Vector3::One());
    game.Step(5);
    ExpectNear(o.GetNode().LocalPosition(), {1, 0, 0});  // paused until played

    seq.Tween()->Play();
    game.RunFor(0.25);
    // Halfway through the first step: (1, 0) plus half of (2, 1).
    ExpectNear(o.GetNode().LocalPosition(), {2, 0.5f, 0}, 0.05f);
    game.RunFor(0.25);
    ExpectNear(o.GetNode().LocalPosition(), {3, 1, 0});
    game.RunFor(0.5);
    EXPECT_NEAR(o.GetNode().LocalEulerAngles().z, 90, 0.01f);
    game.RunFor(0.5);
    ExpectNear(o.GetNode().LocalPosition(), {-4, 0, 0});
    game.RunFor(0.25);
    ExpectNear(o.GetNode().LocalScale(), {1.2f, 1.2f, 1.2f});
    game.RunFor(0.25);
    ExpectNear(o.GetNode().LocalScale(), {1, 1, 1});
    EXPECT_EQ(seq.Tween(), nullptr);  // auto-killed on completion
}

TEST_F(BehavioursTest, JoinedAndInsertedStepsRunBesideTheOthers) {
    SceneObject& o = SceneObject::Create("Mover");
    AutoSequence& seq = Sequence(o);
    auto& move = Tween<AutoStepNode>(seq, 1.0f);
    // No type is set, since a node step moves the position by default.
    move._end = {4, 0, 0};
    auto& turn = Tween<AutoStepNode>(seq, 1.0f, JoinType::Join);
    turn._type = AutoStepNode::EType::Rotation;
    turn._end = {0, 0, 40};
    // Inserted at 0.5 s and 0.5 s long, this step ends together with the other two, so the whole
    // sequence still lasts 1 s.
    auto& late = Tween<AutoStepNode>(seq, 0.5f, JoinType::Insert, 0.5f);
    late._type = AutoStepNode::EType::Scale;
    late._end = {1, 1, 0};
    seq.Tween()->Play();
    game.RunFor(0.5);
    // At 0.5 s the joined steps are both half done, x at 2 of 4 and the angle at 20 of 40, while
    // the inserted scale step is only about to begin.
    ExpectNear(o.GetNode().LocalPosition(), {2, 0, 0}, 0.05f);
    EXPECT_NEAR(o.GetNode().LocalEulerAngles().z, 20, 0.5f);
    ExpectNear(o.GetNode().LocalScale(), {1, 1, 1}, 0.05f);
    game.RunFor(0.5);
    ExpectNear(o.GetNode().LocalScale(), {2, 2, 1});
    // Sequence() may be null once the tween has completed and been killed, so it is tested before
    // its length is read.
    EXPECT_NEAR(seq.Sequence() ? seq.Sequence()->Duration(false) : 1.0f, 1.0f, 1e-4);
}

TEST_F(BehavioursTest, AStepOfNoDurationSetsItsValueAtItsPoint) {
    SceneObject& o = SceneObject::Create("Jumper");
    AutoSequence& seq = Sequence(o);
    seq.AddStep<AutoStepInterval>()._interval = 0.5f;
    // With no duration there is nothing to ease: the node jumps when the timeline reaches 0.5 s.
    // The checks stand on both sides of that point, at 0.45 and 0.55 s.
    auto& jump = Tween<AutoStepNode>(seq, 0);
    jump._end = {0, 3, 0};
    seq.Tween()->Play();
    game.RunFor(0.45);
    ExpectNear(o.GetNode().LocalPosition(), {0, 0, 0});
    game.RunFor(0.1);
    ExpectNear(o.GetNode().LocalPosition(), {0, 3, 0});
}

TEST_F(BehavioursTest, EventsFireAtTheirStep) {
    SceneObject& o = SceneObject::Create("Caller");
    AutoSequence& seq = Sequence(o);
    std::vector<std::pair<std::string, double>> fired;
    // Copies the name into the callback, which runs long after note has returned, and refers to
    // fired, which outlives the sequence's run in this test.
    auto note = [&](std::string name) {
        return Callback<>::FromFunction(
            [&fired, name] { fired.emplace_back(name, Time::UnscaledTime()); });
    };
    seq.AddStep<AutoStepInterval>()._interval = 0.4f;
    seq.AddStep<AutoStepCallback>()._event += note("appended");
    auto& inserted = seq.AddStep<AutoStepCallback>();
    // The time counts from the start of the sequence, not from the 0.4 s interval added before, so
    // this event comes first although it was added second. It takes no time itself: the next
    // interval still starts at 0.4 s and "last" fires at 0.4 + 0.3 = 0.7 s.
    inserted._insert = true;
    inserted._insertTime = 0.2f;
    inserted._event += note("inserted");
    seq.AddStep<AutoStepInterval>()._interval = 0.3f;
    seq.AddStep<AutoStepCallback>()._event += note("last");
    // The recorded times are readings of a running clock, so they are compared as differences from
    // this moment.
    double start = Time::UnscaledTime();
    seq.Tween()->Play();
    game.RunFor(1.0);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].first, "inserted");
    EXPECT_NEAR(fired[0].second - start, 0.2, 0.02);
    EXPECT_EQ(fired[1].first, "appended");
    EXPECT_NEAR(fired[1].second - start, 0.4, 0.02);
    EXPECT_EQ(fired[2].first, "last");
    EXPECT_NEAR(fired[2].second - start, 0.7, 0.02);
}

TEST_F(BehavioursTest, AnchoredPositionAndColourStepsMoveAndTintTheInterface) {
    SceneObject& canvas = SceneObject::CreateUI("Canvas");
    canvas.GetRectNode()->SetRootSize({1000, 1000});
    SceneObject& o = SceneObject::CreateUI("Panel", &canvas.GetNode());
    o.GetRectNode()->SetAnchoredPosition({10, 20});
    Image& image = o.AddComponent<Image>();
    image.SetColor(Color::White());
    AutoSequence& seq = Sequence(o);
    auto& slide = Tween<AutoStepAnchoredPosition>(seq, 0.5f);
    // Relative to the start at (10, 20): the panel ends at (110, 0) and passes x = 60 halfway.
    slide._end = {100, -20, 0};
    auto& tint = Tween<AutoStepGraphicColor>(seq, 0.5f, JoinType::Join);
    // The colour is the end value itself, not an offset: green falls from 1 to 0 and is 0.5
    // halfway.
    tint._color = {1, 0, 0, 0.5f};
    seq.Tween()->Play();
    game.RunFor(0.25);
    EXPECT_NEAR(o.GetRectNode()->AnchoredPosition().x, 60, 3);
    EXPECT_NEAR(image.GetColor().g, 0.5f, 0.05f);
    // Runs past the end at 0.5 s, so the final values are set and can be compared exactly.
    game.RunFor(0.3);
    EXPECT_EQ(o.GetRectNode()->AnchoredPosition(), (Vector2{110, 0}));
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));
}

TEST_F(BehavioursTest, BodyStepsMoveAKinematicBodyOnPhysicsSteps) {
    SceneObject& parent = SceneObject::Create("Track");
    parent.GetNode().SetLocalPosition({10, 0, 0});
    SceneObject& o = SceneObject::Create("Cart", &parent.GetNode());
    auto& body = o.AddComponent<Rigidbody2D>();
    body.SetBodyType(ERigidbodyType2D::Kinematic);
    AutoSequence& seq = Sequence(o);
    // The tween now advances with physics steps instead of frames. The waits below therefore run
    // 0.1 s beyond the end of each step.
    seq._updateType = EUpdateType::Fixed;
    auto& drive = Tween<AutoStepRigidbody2D>(seq, 0.5f);
    drive._end = {2, 0, 0};
    auto& spin = Tween<AutoStepRigidbody2D>(seq, 0.5f);
    spin._type = AutoStepRigidbody2D::EType::Rotation;
    spin._end = {0, 0, 45};
    EXPECT_EQ(drive.GetDeltaPosition(), (Vector3{2, 0, 0}));
    // A rotation step keeps degrees in _end, so it must not report them as a distance.
    EXPECT_EQ(spin.GetDeltaPosition(), (Vector3{}));
    seq.Tween()->Play();
    game.RunFor(0.6);
    // The local (2, 0) through the parent at x 10.
    EXPECT_NEAR(body.Position().x, 12, 1e-3);
    game.RunFor(0.5);
    EXPECT_NEAR(body.Rotation(), 45, 0.01f);
}

TEST_F(BehavioursTest, ADelayedPlayOnCreateWaitsThenPlaysTheStepsInOrder) {
    SceneObject& o = SceneObject::Create("Late");
    AutoSequence& seq = Sequence(o);
    seq._delay = 0.5f;
    // Nobody calls Play() in this test. Setting the fields after AddComponent is early enough,
    // because the sequence is not played before a frame runs.
    seq._playOnCreate = true;
    auto& move = Tween<AutoStepNode>(seq, 0.5f);
    move._end = {1, 0, 0};
    auto& rise = Tween<AutoStepNode>(seq, 0.5f);
    rise._end = {0, 1, 0};
    game.Step();  // the first frame
    // Still inside the 0.5 s delay. Counted from the first frame, move then runs from 0.5 to 1.0 s
    // and rise from 1.0 to 1.5 s, so the later checks at 1.0 and 1.55 s find one step done and
    // then both.
    game.RunFor(0.45);
    ExpectNear(o.GetNode().LocalPosition(), {0, 0, 0});
    game.RunFor(0.55);  // 0.5 s into the sequence
    ExpectNear(o.GetNode().LocalPosition(), {1, 0, 0}, 0.05f);
    game.RunFor(0.55);
    ExpectNear(o.GetNode().LocalPosition(), {1, 1, 0});
}

TEST_F(BehavioursTest, DurationBySpeedTurnsASpeedIntoTheTimeTheMoveTakes) {
    AutoStepNode step;
    step._end = {3, 4, 0};
    step._duration = 10;  // units per second
    // The length of (3, 4) is 5, and 5 units at 10 per second take 0.5 s.
    step.DurationBySpeed();
    EXPECT_FLOAT_EQ(step._duration, 0.5f);
    AutoStepNode turn;
    turn._type = AutoStepNode::EType::Rotation;
    turn._end = {0, 0, 90};
    turn._duration = 2;
    // Only moves are converted here; a rotation keeps its 2 as a duration.
    turn.DurationBySpeed();
    EXPECT_FLOAT_EQ(turn._duration, 2);
}

TEST_F(BehavioursTest, AutoDestructDestroysOrDeactivatesAfterEachFullCountdown) {
    SceneObject& gone = SceneObject::Create("Gone");
    // The Ref turns false when the object is destroyed, so the outcome can be asked for when the
    // plain reference may no longer be used.
    Ref<SceneObject> goneRef(gone);
    gone.AddComponent<AutoDestructObject>().Construct(0.5f);
    SceneObject& hidden = SceneObject::Create("Hidden");
    auto& hide = hidden.AddComponent<AutoDestructObject>();
    hide._deactiveOnly = true;
    hide.Construct(0.5f);
    game.RunFor(0.3);
    // Disabled and enabled again: a full new countdown from here.
    hidden.SetActive(false);
    hidden.SetActive(true);
    // Now 0.6 s have passed since Construct: the first object is beyond its 0.5 s, while the
    // second is only 0.3 s into the countdown that enabling it began anew.
    game.RunFor(0.3);
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(hidden.ActiveSelf());
    // Starts the 0.5 s over once more: 0.4 s later the object is still active, at 0.55 s it is
    // not.
    hide.ResetDestruct();
    game.RunFor(0.4);
    EXPECT_TRUE(hidden.ActiveSelf());
    game.RunFor(0.15);
    EXPECT_FALSE(hidden.ActiveSelf());
    // Gives a pending destruction a frame to happen, so that the check below would notice it.
    game.Step();
    EXPECT_TRUE(Ref<SceneObject>(hidden));  // deactivated, not destroyed
}

TEST_F(BehavioursTest, AFlipBookShowsTheFrameOfItsTimeAndLoops) {
    SceneObject& o = SceneObject::Create("Book");
    // The renderer sits on a child, so the flip-book has to find it below its own object.
    SceneObject& child = SceneObject::Create("Picture", &o.GetNode());
    auto& renderer = child.AddComponent<SpriteRenderer>();
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 10; ++i) {
        auto s = std::make_shared<Sprite>();
        s->name = "frame" + std::to_string(i);
        frames.push_back(s);
    }
    // Built with the object inactive, so the frames are in place when it wakes.
    o.SetActive(false);
    auto& book = o.AddComponent<SpriteRendererAnimated>();
    book._sprFrames = frames;
    book._fps = 30;
    o.SetActive(true);
    EXPECT_EQ(renderer.Sprite(), frames[0]);  // at once
    // Finds the shown sprite by pointer, giving its index or -1 if it is none of the frames.
    auto frameAt = [&] {
        for (size_t i = 0; i < frames.size(); ++i)
            if (renderer.Sprite() == frames[i]) return static_cast<int>(i);
        return -1;
    };
    game.Step(7);  // 0.117 s: frame 3 (0.100 … 0.133)
    EXPECT_EQ(frameAt(), 3);
    game.Step(13);  // 0.333 s + a frame: the loop of 1/3 s is round again
    EXPECT_EQ(frameAt(), 0);
    o.SetActive(false);
    // If these five steps counted, the book would be 25 frames or 0.417 s in, which is 0.083 s
    // into its second round and so at frame 2 instead of 0.
    game.Step(5);
    o.SetActive(true);
    EXPECT_EQ(frameAt(), 0);  // paused while disabled
    ASSERT_NE(book.Sequence(), nullptr);
    // One round: 10 frames at 30 per second.
    EXPECT_NEAR(book.Sequence()->Duration(false), 1.0f / 3.0f, 1e-5);
}

TEST_F(BehavioursTest, ParticleHandlerPlaysAndSwitchesEveryChildSystem) {
    SceneObject& root = SceneObject::Create("Fx");
    ParticleSettings s;
    // Nothing plays by itself, so a playing system can only be the handler's doing.
    s.playOnAwake = false;
    s.rateOverTime = 60;
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 2; ++i) {
        SceneObject& child = SceneObject::Create("Part", &root.GetNode());
        systems.push_back(&ParticlePresets::Add(child, s, 0, 0));
    }
    // Switched off before the handler is added, to show that inactive children are collected and
    // played too.
    systems[1]->GetObject().SetActive(false);
    auto& handler = root.AddComponent<ParticleHandler>();
    EXPECT_EQ(handler.Particles().size(), 2u);
    handler.Play();
    EXPECT_TRUE(systems[0]->IsPlaying() && systems[1]->IsPlaying());
    // Emission stops before a single frame has run. At 60 per second the ten steps would otherwise
    // bring about ten particles.
    handler.SetEmission(false);
    EXPECT_FALSE(systems[0]->EmissionEnabled() || systems[1]->EmissionEnabled());
    game.Step(10);
    EXPECT_EQ(systems[0]->ParticleCount(), 0);
}

TEST_F(BehavioursTest, CustomGravityScaleScalesGravityForItsBodyAlone) {
    struct Case {
        float scale;
        float expectedFall;  // after 1 s, g t² / 2 × scale
    };
    std::vector<Rigidbody*> bodies;
    for (Case c : {Case{1, 4.9f}, Case{0, 0}, Case{2, 9.8f}}) {
        SceneObject& o = SceneObject::Create("Ball");
        bodies.push_back(&o.AddComponent<Rigidbody>());
        o.AddComponent<CustomGravityScale>().SetGravityScale(c.scale);
    }
    SceneObject& k = SceneObject::Create("Held");
    auto& held = k.AddComponent<Rigidbody>();
    // Gravity does not move a kinematic body, so even a scale of 3 must leave it in place.
    held.SetIsKinematic(true);
    k.AddComponent<CustomGravityScale>().SetGravityScale(3);
    game.RunFor(1.0);
    // Stepped integration does not match the formula exactly, so the tolerance grows with the
    // fall.
    EXPECT_NEAR(bodies[0]->GetNode().Position().y, -4.9f, 0.2f);
    EXPECT_NEAR(bodies[1]->GetNode().Position().y, 0, 1e-4);
    EXPECT_NEAR(bodies[2]->GetNode().Position().y, -9.8f, 0.4f);
    EXPECT_EQ(k.GetNode().Position(), (Vector3{0, 0, 0}));
    // The shared gravity has to stay as it was: changing it would move the other bodies as well.
    EXPECT_EQ(Rigidbody::Gravity(), (Vector3{0, -9.81f, 0}));
}
