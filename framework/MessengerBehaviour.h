// The base of every component that listens on the event bus: it registers its handlers on its
// first frame (after the scene load has emptied the bus) and removes them when destroyed.
// Subclasses that extend Start or OnDestroy call the base first.
#pragma once

#include "framework/Messenger.h"
#include "platform/engine/Component.h"

class MessengerBehaviour : public Platform::Component {
public:
    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;

protected:
    void Start() override { AddListener(); }
    void OnDestroy() override { RemoveListener(); }
};
