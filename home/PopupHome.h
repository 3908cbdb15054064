// The leave-home popup of the decoration scene: "Home" leaves for the home screen behind the
// cover, the other button closes the popup at once.
#pragma once

#include "home/PopupBase.h"

namespace Game {

class PopupHome : public PopupBase {
public:
    static constexpr const char* FullTypeName = "Game.PopupHome";

    void Home();
    void Close();
};

}  // namespace Game
