// The free-text popup: a typing field with a preview in the chosen colour and the colour
// buttons. OK sends SpawnText (a new text item) or, for an item being edited, rewrites it;
// discard asks once more (a box scales in) before closing. Opened only by an opener placed in the
// scene data.
#pragma once

#include <memory>
#include <vector>

#include "data/ColorDataSO.h"
#include "home/PopupBase.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/InputField.h"
#include "tools/color/IGColorItemUI.h"

namespace Game {

class IGTextItem;

class PopupInput : public PopupBase {
public:
    static constexpr const char* FullTypeName = "Game.PopupInput";
    // After the popup opens, the field is filled and focused this much later (game seconds).
    static constexpr float kFocusDelay = 0.5f;

    // Prepares the popup for editing `item`; called before the popup's first frame.
    void Construct(IGTextItem* item);
    void OnValueChange(const std::string& value);
    void OK();
    void Discard();
    void Close();
    void OnClick(int id);

    // Scene data.
    Platform::Ref<Platform::InputField> inputField;
    Platform::Ref<Platform::Text> textMesh;
    std::shared_ptr<const ColorDataSO> colorDataSO;
    std::vector<Platform::Ref<IGColorItemUI>> igColorItemUIs;
    Platform::Ref<Platform::SceneObject> box;

    // Code state.
    Platform::Color currentColor{1, 1, 1, 1};
    Platform::Ref<IGTextItem> igTextItem;
    int colorID = 0;
    bool constructDone = false;
    bool tapDiscard = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ConstructInput();
    size_t ColourCount() const;
};

}  // namespace Game
