// The text panel of the Text state: the straight and the curved greeting on the cake, each with a
// preview label and add, edit and delete buttons, one shared typing field (the platform's text
// input: the physical keyboard with composition on a desktop, the device keyboard on a phone)
// and a row of colour buttons that colours both greetings and both previews.
#pragma once

#include <memory>
#include <vector>

#include "data/ColorDataSO.h"
#include "framework/MessengerBehaviour.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/InputField.h"
#include "scene/EIngameState.h"
#include "tools/TutorialHint.h"
#include "tools/color/IGColorItemUI.h"
#include "tools/text/CurveTextMesh.h"

namespace Game {

class CakeTemplate;
class IGTextItem;

class Text2Manager : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.Text2Manager";
    static constexpr const char* kDefaultPreview = "Happy birthday to you";
    // The curved text's bend per character of its text.
    static constexpr float kCurvePerCharacter = -0.0085f;
    // The widest a greeting is drawn on the cake, world units (the cakes are about 8 wide); a
    // longer text is drawn smaller.
    static constexpr float kGreetingMaxWidth = 7.2f;

    // Panel buttons.
    void EditLinerText();
    void EditCurveText();
    void DeleteLinerText();
    void DeleteCurveText();
    void SpawnLinerText();
    void SpawnCurveText();
    void OnSelectColor(int id);
    // Shows add for an empty (or all-blank) greeting, edit and delete for a written one.
    void OnFinishInput();
    // The typing field's changes while one greeting is edited.
    void OnLinerValueChanged(const std::string& value);
    void OnCurveValueChanged(const std::string& value);

    void OnChangeGameState(EIngameState state);
    void OnSpawnCake(CakeTemplate* cake);

    void AddListener() override;
    void RemoveListener() override;

    // Scene data.
    Platform::Ref<Platform::InputField> inputField;
    std::shared_ptr<const ColorDataSO> colorSO;
    std::vector<Platform::Ref<IGColorItemUI>> listColor;
    Platform::Ref<IGTextItem> linerText;
    Platform::Ref<IGTextItem> curveText;
    Platform::Ref<Platform::Text> linerTextGUI;
    Platform::Ref<Platform::Text> curveTextGUI;
    std::vector<Platform::Ref<CurveTextMesh>> curveTextMesh;
    Platform::Ref<Platform::SceneObject> delLiner, editLiner, addLiner;
    Platform::Ref<Platform::SceneObject> delCurve, editCurve, addCurve;
    // The greeting's hand and the Background tab's hand (none when the scene has no tutorial).
    Platform::Ref<TutorialHint> bgTabTutorial;
    Platform::Ref<TutorialHint> tutorialText;
    // The tutorial hands of the background and text tabs answer here once the tutorial
    // components arrive.

    // Code state.
    int currentColorID = 0;
    Platform::Color currentColor{1, 1, 1, 1};

protected:
    void Start() override;

private:
    void Construct();
    void ApplyColor();
    // The shared start of both edits: the interstitial, the click, the tutorial step, the field.
    void BeginEdit(const char* placement, IGTextItem* item, Platform::Text* label,
                   void (Text2Manager::*onChange)(const std::string&));
    void Delete(const char* placement, IGTextItem* item, Platform::Text* label, bool curved);
    void PlaceOnCake(IGTextItem* item, bool curved);
    // Draws the greeting smaller when it would be wider than the cake, and a preview smaller
    // when it would be wider than its label.
    void FitOnCake(IGTextItem* item);
    void FitPreview(Platform::Text* label);
    static void FitWidth(Platform::Text& text, float fontSize, float maxWidth);
    void ClearFieldListeners();

    float _greetingFontSize = 0;  // the greetings' own font size, read at start
    float _previewFontSize = 0;   // the previews' own font size, read at start
};

}  // namespace Game
