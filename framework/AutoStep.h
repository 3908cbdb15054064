// The steps of an AutoSequence, set in scene data: each adds itself to the sequence being built.
// Tween steps compute their end value from the sequence's node as the steps before them left it
// (with _persist, _end is the value itself; otherwise it is added to the current one), write it
// into the node so the next step starts there, and tween from the value before them to it.
#pragma once

#include <cstdint>

#include "framework/CallbackList.h"
#include "platform/Math.h"
#include "platform/engine/tween/DOTween.h"

namespace PFramework {

class AutoSequence;
using Platform::Color;
using Platform::Vector3;

// Where a tween step goes in the sequence (stable values).
enum class JoinType : std::int32_t { Append = 0, Join = 1, Insert = 2 };

class AutoStep {
public:
    virtual ~AutoStep() = default;
    // Adds the step to the sequence. Nothing in the base.
    virtual void Construct(AutoSequence& autoSequence, Platform::Sequence& sequence) {}
    // The movement the step makes; none in the base.
    virtual Vector3 GetDeltaPosition() const { return {}; }
};

// A wait of _interval seconds at the end.
class AutoStepInterval : public AutoStep {
public:
    float _interval = 0;
    void Construct(AutoSequence& autoSequence, Platform::Sequence& sequence) override;
};

// Calls _event at the end of the sequence so far, or at _insertTime when _insert is set.
class AutoStepCallback : public AutoStep {
public:
    CallbackList<> _event;
    bool _insert = false;
    float _insertTime = 0;
    void Construct(AutoSequence& autoSequence, Platform::Sequence& sequence) override;
};

class AutoStepTween : public AutoStep {
public:
    float _duration = 0;
    Platform::EEase _ease = Platform::EEase::Linear;
    int _loopTime = 0;
    Platform::ELoopType _loopType = Platform::ELoopType::Restart;
    JoinType _joinType = JoinType::Append;
    float _insertTime = 0;

    // Makes the tween, eases and loops it, and places it by _joinType.
    void Construct(AutoSequence& autoSequence, Platform::Sequence& sequence) final;
    // Reads _duration as a speed (units per second) and turns it into the duration that covers
    // the step's movement; steps that do not move keep it.
    void DurationBySpeed();

protected:
    // The step's tween, not yet nested; null adds nothing. A step of no duration makes a tween
    // of no duration that sets the end value at its point in the sequence.
    virtual Platform::Tween* ConstructTween(AutoSequence& autoSequence,
                                            Platform::Sequence& sequence) = 0;
};

// Local position, local rotation (degrees, the shortest way) or local scale of the node.
class AutoStepNode : public AutoStepTween {
public:
    enum class EType : std::int32_t { Position = 0, Rotation = 1, Scale = 2 };
    EType _type = EType::Position;
    Vector3 _end;
    bool _persist = false;
    Vector3 GetDeltaPosition() const override;

protected:
    Platform::Tween* ConstructTween(AutoSequence& autoSequence,
                                    Platform::Sequence& sequence) override;
};

// Anchored position of the node's interface rectangle (z is the local z).
class AutoStepAnchoredPosition : public AutoStepTween {
public:
    Vector3 _end;
    bool _persist = false;

protected:
    Platform::Tween* ConstructTween(AutoSequence& autoSequence,
                                    Platform::Sequence& sequence) override;
};

// Colour of the sequence's graphic (an interface graphic, else a sprite), from its colour when
// the step is built; the graphic is not recoloured while building.
class AutoStepGraphicColor : public AutoStepTween {
public:
    Color _color;

protected:
    Platform::Tween* ConstructTween(AutoSequence& autoSequence,
                                    Platform::Sequence& sequence) override;
};

// Position or rotation of the sequence's 2D body, always relative to the node's local value, the
// moves handed to the body's kinematic moves (through the parent's transform).
class AutoStepRigidbody2D : public AutoStepTween {
public:
    enum class EType : std::int32_t { Position = 0, Rotation = 1 };
    EType _type = EType::Position;
    Vector3 _end;
    Vector3 GetDeltaPosition() const override;

protected:
    Platform::Tween* ConstructTween(AutoSequence& autoSequence,
                                    Platform::Sequence& sequence) override;
};

}  // namespace PFramework
