// One rocking part of the finish greeting: the node that rocks and the two angles (degrees about
// z) it swings between.
#pragma once

namespace Platform {
class Node;
}

namespace Game {

class TextModifi {
public:
    float From() const { return from; }
    void SetFrom(float value) { from = value; }
    float To() const { return to; }
    void SetTo(float value) { to = value; }
    Platform::Node* Container() const { return container; }
    void SetContainer(Platform::Node* value) { container = value; }

    float from = 0;
    float to = 0;
    Platform::Node* container = nullptr;
};

}  // namespace Game
