// The generic state machine: the order of actions on changes, replaced registrations, state
// objects and nested machines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/StateMachine.h"

using namespace PFramework;

namespace {

// Checks the order in which a state machine runs its states' actions: each action appends a line
// to a journal, and a test compares the whole list. States are registered first, with plain
// callbacks, a handler object, a nested machine or nothing at all; SetCurrentState and Update then
// drive them. Keys may be enums, strings or integers.
enum class EDoor { Closed = 0, Open = 1, Locked = 2 };
enum class ELight { Off = 0, Dim = 1, Bright = 2 };

// Actions made by Note hold a pointer to their journal, so it must stay in place and outlive their
// use; the tests declare it before the machines.
struct Journal {
    std::vector<std::string> lines;
    // The type is spelled through EDoor, yet the same actions go to machines keyed by ELight and
    // by string, so Action must not depend on the key type.
    StateMachine<EDoor>::Action Note(std::string line) {
        return [this, line] { lines.push_back(line); };
    }
};

// Writes one line per callback, so a state object's calls can be compared like those of plain
// actions.
class Handler : public IStateMachine {
public:
    explicit Handler(Journal& j) : journal(j) {}
    void Init() override { journal.lines.push_back("init"); }
    void OnStart() override { journal.lines.push_back("start"); }
    void OnUpdate() override { journal.lines.push_back("update"); }
    void OnStop() override { journal.lines.push_back("stop"); }
    Journal& journal;
};

}  // namespace

TEST(StateMachineTest, ChangesRunStopThenStartThenListeners) {
    Journal j;
    StateMachine<EDoor> door;
    door.AddState(EDoor::Closed, j.Note("closed start"), j.Note("closed update"),
                  j.Note("closed stop"));
    // The stop action is left out here, so leaving Open adds no line of its own.
    door.AddState(EDoor::Open, j.Note("open start"), j.Note("open update"));
    door.AddState(EDoor::Locked);
    door.OnStateChanged += Callback<>::FromFunction([&] { j.lines.push_back("changed"); });

    door.SetCurrentState(EDoor::Closed);
    // The first change: no stop, and the previous state reads as the new one.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"closed start", "changed"}));
    EXPECT_EQ(door.PreviousState(), EDoor::Closed);

    j.lines.clear();
    door.Update();
    door.SetCurrentState(EDoor::Open);
    door.Update();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"closed update", "closed stop", "open start",
                                                 "changed", "open update"}));
    EXPECT_EQ(door.CurrentState(), EDoor::Open);
    EXPECT_EQ(door.PreviousState(), EDoor::Closed);
    // An enum state prints as its number: Open is 1.
    EXPECT_EQ(door.ToString(), "1");

    // A state without actions; setting the current state again stops and starts it.
    j.lines.clear();
    door.SetCurrentState(EDoor::Locked);
    door.Update();
    door.SetCurrentState(EDoor::Closed);
    door.SetCurrentState(EDoor::Closed);
    // Open has no stop and Locked has no actions, so entering Locked and updating it leave only
    // the first "changed". The next two lines come from entering Closed, the last three from
    // setting it again.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"changed", "closed start", "changed",
                                                 "closed stop", "closed start", "changed"}));
}

TEST(StateMachineTest, ReplacingAStateTakesEffectAtTheNextChange) {
    Journal j;
    StateMachine<std::string> machine;
    machine.AddState("a", j.Note("a1 start"), j.Note("a1 update"), j.Note("a1 stop"));
    machine.AddState("b", j.Note("b start"));
    machine.SetCurrentState("a");
    // "a" is the current state while it is replaced. Its old actions stay in force for the update
    // and the stop that follow, and a2 runs only once "a" is entered again.
    machine.AddState("a", j.Note("a2 start"), j.Note("a2 update"), j.Note("a2 stop"));
    machine.Update();
    machine.SetCurrentState("b");
    machine.SetCurrentState("a");
    machine.Update();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a1 start", "a1 update", "a1 stop", "b start",
                                                 "a2 start", "a2 update"}));
    EXPECT_EQ(machine.ToString(), "a");
}

TEST(StateMachineTest, StateObjectsAreInitialisedOnRegistration) {
    Journal j;
    Handler handler(j);
    StateMachine<EDoor> door;
    door.AddState(EDoor::Open, handler);
    door.AddState(EDoor::Closed);
    // Init runs inside AddState, before any state is set, and entering the state later does not
    // repeat it.
    EXPECT_EQ(j.lines, std::vector<std::string>{"init"});
    door.SetCurrentState(EDoor::Open);
    door.Update();
    door.SetCurrentState(EDoor::Closed);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"init", "start", "update", "stop"}));
}

TEST(StateMachineTest, NestedMachinesEnterTheirGivenStateAndFollowOuterUpdates) {
    Journal j;
    StateMachine<ELight> light;
    // Off is registered first but never entered: its lines are absent from the final list, which
    // shows that the inner machine goes straight to the given state.
    light.AddState(ELight::Off, j.Note("off start"), {}, j.Note("off stop"));
    light.AddState(ELight::Dim, j.Note("dim start"), j.Note("dim update"), j.Note("dim stop"));
    light.AddState(ELight::Bright, j.Note("bright start"), j.Note("bright update"));

    StateMachine<EDoor> door;
    door.AddState(EDoor::Open, light, ELight::Dim);
    door.AddState(EDoor::Closed, j.Note("closed start"));
    door.SetCurrentState(EDoor::Open);
    EXPECT_EQ(light.CurrentState(), ELight::Dim);
    door.Update();
    door.Update();
    // Leaving the outer state leaves the inner one where it is (the nested entry has no stop).
    door.SetCurrentState(EDoor::Closed);
    EXPECT_EQ(light.CurrentState(), ELight::Dim);
    // Entering again restarts the inner machine in its given state, even from another one.
    light.SetCurrentState(ELight::Bright);
    door.SetCurrentState(EDoor::Open);
    EXPECT_EQ(light.CurrentState(), ELight::Dim);
    EXPECT_EQ(light.PreviousState(), ELight::Bright);
    // Each outer update reaches the inner machine once, hence two "dim update" lines. "closed
    // start" follows without a "dim stop"; that line comes later, from the direct change to
    // Bright. Bright has no stop, so the second entry adds only "dim start".
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"dim start", "dim update", "dim update", "closed start",
                                        "dim stop", "bright start", "dim start"}));
}

TEST(StateMachineTest, ListenersCanBeRemoved) {
    StateMachine<int> machine;
    machine.AddState(1);
    machine.AddState(2);
    int calls = 0;
    // Kept in a variable because the same callback has to be handed to -= for its removal.
    auto listener = Callback<>::FromFunction([&] { ++calls; });
    machine.OnStateChanged += listener;
    machine.SetCurrentState(1);
    machine.OnStateChanged -= listener;
    machine.SetCurrentState(2);
    // Only the change to 1 was heard; the change to 2 came after the removal.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(machine.ToString(), "2");
}
