// The question before a picture leaves the collection: delete or keep.
#pragma once

#include <functional>

#include "home/PopupBase.h"

namespace Game {

class PopupDelete : public PopupBase {
public:
    std::function<void()> onDelete;

    void Construct(std::function<void()> callback) { onDelete = std::move(callback); }
    void Delete();
    void Keep();
    void Close();
};

}  // namespace Game
