// A colour row serving one decoration state: swatch i shows catalogue colour i (a colour's id is
// its catalogue position), plus an eraser. Choosing broadcasts SelectColor with the state and the
// colour, and remembers the colour's id for that state; the eraser broadcasts a fully transparent
// colour. Every visit starts with swatch 0 marked and nothing broadcast.
#pragma once

#include <memory>
#include <vector>

#include "data/ColorDataSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "scene/EIngameState.h"
#include "tools/color/IGColorItemUI.h"

namespace Game {

class ColorUI : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.ColorUI";
    static constexpr Platform::Color kEraserColor{0, 0, 0, 0};

    // Chooses colour `id` (an id outside the catalogue is logged and ignored).
    void OnClick(int id);
    // Bound to the eraser button.
    void ClickEraser();

    // Scene data.
    std::shared_ptr<const ColorDataSO> colorDataSO;
    std::vector<Platform::Ref<IGColorItemUI>> igColorItemUIs;
    EIngameState pushState = EIngameState::Draw;
    Platform::Ref<Platform::SceneObject> selectedEraser;

protected:
    void Start() override;
};

}  // namespace Game
