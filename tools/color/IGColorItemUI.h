// One colour swatch: a picture tinted with the colour, a selection marker and, for a colour
// obtained by watching an advertisement that is not yet unlocked, the ad badge. Its press reports
// the colour's id to whoever built the row.
#pragma once

#include "framework/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "tools/color/ColorSCData.h"

namespace Game {

class IGColorItemUI : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.IGColorItemUI";

    // Keeps `data`, shows the badge for a locked ADS colour and tints the icon.
    void Construct(const ColorSCData& data);
    // Shows or hides the selection marker.
    void SetSelected(bool value);
    bool IsSelected() const;
    // Bound to the swatch's press: reports the shown colour's id.
    void OnClick();

    const Callback<int>& GetCallback() const { return callback; }
    void SetCallback(Callback<int> value) { callback = std::move(value); }
    const ColorSCData& GetColorSCData() const { return colorSCData; }

    // Scene data.
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::SceneObject> ads;
    Platform::Ref<Platform::SceneObject> selected;

    // Code state.
    Callback<int> callback;
    ColorSCData colorSCData;
};

}  // namespace Game
