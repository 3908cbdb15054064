// The event bus: order, identity, type checks, changes during a broadcast and scene clean-up.
#include <gtest/gtest.h>

#include "framework/Messenger.h"
#include "framework/MessengerBehaviour.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestGame.h"

using namespace Platform;

namespace {

// Exercises the static event bus, whose listeners are kept per event and checked against the
// argument types of the slot. The Bus fixture resets it around each test, because registrations
// would otherwise carry over. Listener records what it hears as text, so tests compare whole call
// histories. The last test runs a real scene change, where StateListener registers through its
// base class and the bus is emptied between scenes.
enum class EState { A = 0, B = 1 };

struct Listener {
    std::vector<std::string> calls;
    void OnInt(int v) { calls.push_back("int " + std::to_string(v)); }
    void OnOther(int v) { calls.push_back("other " + std::to_string(v)); }
    void OnState(EState s) { calls.push_back("state " + std::to_string(static_cast<int>(s))); }
    void OnNone() { calls.push_back("none"); }
    // Removes itself while the broadcast that called it is still running. The callback built here
    // is a new object, but it matches the registered one because it has the same target and
    // method.
    void OnRemoveSelf(int) {
        calls.push_back("self");
        Messenger::RemoveListener<int>(GameEvent::SelectTopping,
                                       Callback<int>(this, &Listener::OnRemoveSelf));
    }
};

class Bus : public ::testing::Test {
protected:
    void SetUp() override { Messenger::Reset(); }
    // Listeners are mostly locals of the test body and are gone by now, so callbacks that still
    // point to them must not stay on the bus.
    void TearDown() override { Messenger::Reset(); }
};

TEST_F(Bus, BroadcastWithoutListenersDoesNothing) {
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::AdSdkInitialized));
    // An event nobody listens to has no signature to compare with, so an argument is accepted too.
    EXPECT_NO_THROW(Messenger::Broadcast<int>(GameEvent::SelectTopping, 3));
}

TEST_F(Bus, HandlersRunInOrderAndDuplicatesRunTwice) {
    Listener a, b;
    Messenger::AddListener<int>(GameEvent::SelectTopping, Callback<int>(&a, &Listener::OnInt));
    Messenger::AddListener<int>(GameEvent::SelectTopping, Callback<int>(&b, &Listener::OnOther));
    Messenger::AddListener<int>(GameEvent::SelectTopping, Callback<int>(&a, &Listener::OnInt));
    Messenger::Broadcast<int>(GameEvent::SelectTopping, 7);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"int 7", "int 7"}));
    EXPECT_EQ(b.calls, std::vector<std::string>{"other 7"});
    // A callback made afresh from the same object and method removes one registration.
    Messenger::RemoveListener<int>(GameEvent::SelectTopping, Callback<int>(&a, &Listener::OnInt));
    Messenger::Broadcast<int>(GameEvent::SelectTopping, 1);
    // One of the two registrations of this handler is left, so the third broadcast call brings the
    // total from 2 to 3.
    EXPECT_EQ(a.calls.size(), 3u);
    // Same object, other method: a different callback, nothing removed.
    Messenger::RemoveListener<int>(GameEvent::SelectTopping, Callback<int>(&b, &Listener::OnInt));
    // What remains is one OnInt on a and the OnOther on b.
    EXPECT_EQ(Messenger::ListenerCount(GameEvent::SelectTopping), 2u);
}

TEST_F(Bus, CStringsReachTextSlotsAsText) {
    std::vector<std::string> heard;
    Messenger::AddListener<std::string>(
        GameEvent::Tutorial,
        Callback<std::string>::FromFunction([&heard](std::string s) { heard.push_back(s); }));
    // A char array, a char pointer and a literal are not std::string, yet each must match a slot
    // registered for std::string and arrive as text.
    char typed[] = "typed";
    const char* pointer = "pointer";
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::Tutorial, "literal"));
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::Tutorial, typed));
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::Tutorial, pointer));
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::Tutorial, std::string("string")));
    EXPECT_EQ(heard, (std::vector<std::string>{"literal", "typed", "pointer", "string"}));

    // Among other arguments too.
    std::vector<std::string> texts;
    Messenger::AddListener<EState, std::string>(
        GameEvent::SpawnText, Callback<EState, std::string>::FromFunction(
                                  [&texts](EState, std::string s) { texts.push_back(s); }));
    EXPECT_NO_THROW(Messenger::Broadcast(GameEvent::SpawnText, EState::A, "Happy"));
    EXPECT_EQ(texts, std::vector<std::string>{"Happy"});
}

TEST_F(Bus, MismatchedSignaturesThrowAndChangeNothing) {
    Listener a;
    Messenger::AddListener<EState>(GameEvent::ChangeGameState,
                                   Callback<EState>(&a, &Listener::OnState));
    // The slot is already bound to EState by the listener above. An int handler must be refused on
    // adding, removing and broadcasting alike.
    EXPECT_THROW(Messenger::AddListener<int>(GameEvent::ChangeGameState,
                                             Callback<int>(&a, &Listener::OnInt)),
                 MessengerException);
    EXPECT_THROW(Messenger::RemoveListener<int>(GameEvent::ChangeGameState,
                                                Callback<int>(&a, &Listener::OnInt)),
                 MessengerException);
    EXPECT_THROW(Messenger::Broadcast<int>(GameEvent::ChangeGameState, 1), MessengerException);
    // Passing no argument is a mismatch as well.
    EXPECT_THROW(Messenger::Broadcast(GameEvent::ChangeGameState), MessengerException);
    EXPECT_TRUE(a.calls.empty());
    // The original handler must still answer after the four refused calls, which shows that none
    // of them altered the slot.
    Messenger::Broadcast<EState>(GameEvent::ChangeGameState, EState::B);
    EXPECT_EQ(a.calls, std::vector<std::string>{"state 1"});
    // Once the slot is empty again, any signature may use it.
    Messenger::RemoveListener<EState>(GameEvent::ChangeGameState,
                                      Callback<EState>(&a, &Listener::OnState));
    EXPECT_NO_THROW(Messenger::AddListener<int>(GameEvent::ChangeGameState,
                                                Callback<int>(&a, &Listener::OnInt)));
    // Removing what is not there is no error.
    EXPECT_NO_THROW(
        Messenger::RemoveListener(GameEvent::AdSdkInitialized, Callback<>(&a, &Listener::OnNone)));
}

TEST_F(Bus, HandlerThatRemovesItselfRunsThisTimeNotNext) {
    Listener a, b;
    Messenger::AddListener<int>(GameEvent::SelectTopping,
                                Callback<int>(&a, &Listener::OnRemoveSelf));
    Messenger::AddListener<int>(GameEvent::SelectTopping, Callback<int>(&b, &Listener::OnInt));
    Messenger::Broadcast<int>(GameEvent::SelectTopping, 1);
    Messenger::Broadcast<int>(GameEvent::SelectTopping, 2);
    EXPECT_EQ(a.calls, std::vector<std::string>{"self"});
    // Hearing 1 as well shows that the removal in the middle of the first broadcast did not skip
    // the handler after it.
    EXPECT_EQ(b.calls, (std::vector<std::string>{"int 1", "int 2"}));
}

TEST_F(Bus, AFailingHandlerStopsTheRestOfTheBroadcast) {
    Listener b;
    Messenger::AddListener<int>(GameEvent::SelectTopping, Callback<int>::FromFunction([](int) {
                                    throw std::runtime_error("boom");
                                }));
    Messenger::AddListener<int>(GameEvent::SelectTopping, Callback<int>(&b, &Listener::OnInt));
    // The handler's own exception reaches the caller of Broadcast unchanged, and b, registered
    // later, is never called.
    EXPECT_THROW(Messenger::Broadcast<int>(GameEvent::SelectTopping, 1), std::runtime_error);
    EXPECT_TRUE(b.calls.empty());
}

// Supplies only the add and remove steps; the base class decides when they run. Both must build
// the same callback, or the removal would match nothing.
class StateListener : public MessengerBehaviour {
public:
    int heard = 0;
    void AddListener() override {
        Messenger::AddListener<EState>(GameEvent::ChangeGameState,
                                       Callback<EState>(this, &StateListener::OnState));
    }
    void RemoveListener() override {
        Messenger::RemoveListener<EState>(GameEvent::ChangeGameState,
                                          Callback<EState>(this, &StateListener::OnState));
    }
    void OnState(EState) { ++heard; }
};

TEST_F(Bus, SceneLoadsEmptyTheBusAndNewListenersRegisterOnTheirFirstFrame) {
    Testing::TestGame game;
    SceneManager::Register(0, "One",
                           [] { SceneObject::Create("l").AddComponent<StateListener>(); });
    SceneManager::Register(1, "Two",
                           [] { SceneObject::Create("l").AddComponent<StateListener>(); });
    game.LoadScene(0);
    // The listener registers on its first frame, so this step is needed for the bus to hold
    // something that the scene change can clear.
    game.Step();
    Listener stray;
    Messenger::AddListener<int>(GameEvent::SelectTopping, Callback<int>(&stray, &Listener::OnInt));
    // Permanence belongs to the event, not to a listener: it is set before any handler is added,
    // and the handler added afterwards survives the load.
    Messenger::MarkAsPermanent(GameEvent::OnDown);
    Messenger::AddListener(GameEvent::OnDown, Callback<>(&stray, &Listener::OnNone));

    game.Engine().Scenes().LoadScene(1);
    game.Step();  // the load happens at the end of this frame
    EXPECT_EQ(Messenger::ListenerCount(GameEvent::SelectTopping), 0u);
    // Scene One's listener is gone and the one in scene Two has not had its first frame yet, so
    // the count is zero at this point.
    EXPECT_EQ(Messenger::ListenerCount(GameEvent::ChangeGameState), 0u);
    EXPECT_EQ(Messenger::ListenerCount(GameEvent::OnDown), 1u);  // permanent
    game.Step();                                                 // first frame of the new scene
    Messenger::Broadcast<EState>(GameEvent::ChangeGameState, EState::A);
    // Find returns the object of the new scene, which has the same name as the old one. A count of
    // 1 means it was registered once.
    EXPECT_EQ(game.Find("l")->GetComponent<StateListener>()->heard, 1);
}

}  // namespace
