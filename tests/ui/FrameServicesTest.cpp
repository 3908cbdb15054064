// The frame services are attached by the engine's set-up and by nothing else: an engine without
// it applies no input, and with it the input state is applied before the event system reads it,
// in the same frame.
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/FrameServices.h"

namespace {

using namespace Platform;

TEST(FrameServices, OnlyTheSetUpAttachesThemInputBeforeTheEventSystem) {
    SceneManager::Register(0, "Empty", [] {});
    {
        // Feeding and reading no longer attach anything on first use.
        Engine engine;
        engine.Start(0);
        InputSystem::PointerDown({10, 20});
        engine.Tick(1.0f / 60);
        EXPECT_FALSE(Input::PointerDown());
    }
    Engine engine;
    AttachFrameServices(engine);
    engine.Start(0);
    InputSystem::PointerDown({30, 40});
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(Input::PointerDown());
    // The event system saw this frame's press, so it ran after the input state.
    EXPECT_EQ(EventSystem::CurrentPointer().pressPosition, (Vector2{30, 40}));
}

}  // namespace
