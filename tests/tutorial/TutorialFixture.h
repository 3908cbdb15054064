// The decoration scene with its hints, as the game builds it, and helpers that find the hints
// and read what they reported.
#pragma once

#include <map>
#include <set>
#include <string>

#include "tests/tools/ToolsFixture.h"
#include "tutorial/AgeTabTutorial.h"
#include "tutorial/ButtonHints.h"
#include "tutorial/HandMoves.h"
#include "tutorial/IngameTutorial.h"
#include "tutorial/TabTutorials.h"
#include "tutorial/TutorialTopping.h"
#include "tutorial/TutorialToppingDraw.h"

namespace Testing {

class TutorialFixture : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        Game::RegisterIngameScene(Game::BuildIngameInterface);
    }

    // The time a panel takes to slide up, with a frame to spare.
    static constexpr double kSlideTime = 0.25;
    void LoadIngame() {
        ToolsFixture::LoadIngame();
        game.RunFor(kSlideTime);
    }
    void TapTab(int index) {
        ToolsFixture::TapTab(index);
        game.RunFor(kSlideTime);
    }

    template <class T>
    T& Hint() {
        T* hint = game.Engine().GetWorld().FindObjectOfType<T>(true);
        EXPECT_NE(hint, nullptr);
        return *hint;
    }
    // The hand is on screen: shown by its hint and its control on screen.
    static bool HandUp(const Game::HandHint& hint) {
        return hint.hand && hint.hand->ActiveInHierarchy();
    }
    static bool Animating(const Game::HandHint& hint) { return hint.Running() != nullptr; }

    // How often each step's event was sent, by step name.
    static std::map<std::string, int> Reports(const std::string& event) {
        std::map<std::string, int> out;
        for (auto& e : Events(event))
            for (auto& p : e["params"])
                if (p.value("key", "") == "placement") ++out[p.value("value", "")];
        return out;
    }
};

}  // namespace Testing
