// The enabled bodies of one kind, in enabling order, and the step that moves them all: one
// fixed-step hook on the running engine, added when a body is enabled. A body a step disables
// (its object switched off by another body's move) is not stepped after that.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/screen/Registry.h"

namespace Platform {

// `Body` has a private Step(float) and names SteppedBodies<Body> its friend.
template <class Body>
class SteppedBodies {
public:
    static void Add(Body& body) {
        Registry<Body>::Add(&body);
        if (Engine* engine = Engine::TryCurrent())
            engine->AddPhaseHookOnce(&stepKey, EFramePhase::FixedStep,
                                     [](float dt, float) { StepAll(dt); });
    }
    static void Remove(Body& body) { Registry<Body>::Remove(&body); }

    static void StepAll(float dt) {
        const std::vector<Body*>& listed = Registry<Body>::Items();
        std::vector<Body*> bodies = listed;  // a copy: a step may disable another body
        for (Body* body : bodies)
            if (std::find(listed.begin(), listed.end(), body) != listed.end()) body->Step(dt);
    }

private:
    static inline int stepKey = 0;
};

}  // namespace Platform
