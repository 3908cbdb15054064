// A small table-driven state machine keyed by a label of any type (usually an enum). Each state
// has optional start, update and stop actions, given as callbacks, by an IStateMachine object, or
// by a nested machine that its entry starts in a given state. The owner calls Update every frame
// and changes state by SetCurrentState.
#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "framework/CallbackList.h"

// Usage:
//   StateMachine<EDoor> door;
//   door.AddState(EDoor::Closed, [] { ... });
//   door.AddState(EDoor::Open, openHandler);        // an IStateMachine
//   door.SetCurrentState(EDoor::Closed);
//
// Changing to a label that was never registered is a programming error (asserted): the old
// state's stop action has already run by then, so register every label before using it.

namespace PFramework {

// An object that supplies the actions of one state. Init runs once, when it is registered.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

template <class T>
class StateMachine {
public:
    using Action = std::function<void()>;

    struct State {
        T label;
        Action onStart, onStop, onUpdate;
        State(T label_, Action onStart_, Action onUpdate_, Action onStop_)
            : label(std::move(label_)),
              onStart(std::move(onStart_)),
              onStop(std::move(onStop_)),
              onUpdate(std::move(onUpdate_)) {}
    };

    // Registers or replaces the state `label`. A state that is running keeps its old actions
    // until the next change.
    void AddState(T label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        stateDictionary.insert_or_assign(
            label, std::make_shared<State>(label, std::move(onStart), std::move(onUpdate),
                                           std::move(onStop)));
    }
    // Calls stateMachine.Init() at once; its OnStart, OnUpdate and OnStop become the actions. The
    // object must outlive the registration.
    void AddState(T label, IStateMachine& stateMachine) {
        stateMachine.Init();
        IStateMachine* s = &stateMachine;
        AddState(
            std::move(label), [s] { s->OnStart(); }, [s] { s->OnUpdate(); }, [s] { s->OnStop(); });
    }
    // Entering `label` puts the nested machine into subMachineStartState; updating it updates the
    // nested machine. The nested machine must outlive the registration.
    template <class U>
    void AddState(T label, StateMachine<U>& subMachine, U subMachineStartState) {
        StateMachine<U>* sub = &subMachine;
        AddState(
            std::move(label), [sub, start = subMachineStartState] { sub->SetCurrentState(start); },
            [sub] { sub->Update(); });
    }

    // The active label; a state must have been set first.
    const T& CurrentState() const {
        assert(currentState && "no state has been set");
        return currentState->label;
    }
    // previous := current; the current state's stop; the registered state becomes current; its
    // start; then the change listeners. Setting the current label again stops and restarts it.
    void SetCurrentState(const T& label) {
        previousState = currentState;
        if (currentState && currentState->onStop) {
            // Held, so a stop action that re-registers its own label cannot free it mid-call.
            std::shared_ptr<State> stopping = currentState;
            stopping->onStop();
        }
        auto it = stateDictionary.find(label);
        assert(it != stateDictionary.end() && "state label was never registered");
        if (it == stateDictionary.end()) return;
        currentState = it->second;
        std::shared_ptr<State> starting = currentState;
        if (starting->onStart) starting->onStart();
        OnStateChanged.Invoke();
    }
    // The label before the last change, or the current one when there has been none.
    const T& PreviousState() const { return previousState ? previousState->label : CurrentState(); }
    bool HasState() const { return currentState != nullptr; }

    void Update() {
        if (!currentState || !currentState->onUpdate) return;
        std::shared_ptr<State> running = currentState;
        running->onUpdate();
    }

    // The current label as text (its number for an enum).
    std::string ToString() const {
        if (!currentState) return {};
        std::ostringstream out;
        if constexpr (std::is_enum_v<T>)
            out << static_cast<std::underlying_type_t<T>>(currentState->label);
        else
            out << currentState->label;
        return out.str();
    }

    // Change listeners (add with +=, remove with -=).
    CallbackList<> OnStateChanged;

private:
    std::map<T, std::shared_ptr<State>> stateDictionary;
    std::shared_ptr<State> currentState;
    std::shared_ptr<State> previousState;
};

}  // namespace PFramework
