// The rating panel, laid out in 1080x1920 units: a panel along the bottom edge, the title, five
// stars, the feedback view that grows in under the stars, and the submit button.
#include "engagement/RateTemplates.h"

#include "engagement/PopupRate.h"
#include "framework/ButtonScale.h"
#include "framework/PopupTransition.h"
#include "home/PopupLook.h"
#include "home/UiBuild.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/Button.h"
#include "tools/RatePopupReference.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;
namespace Look = PopupLook;

// Builds the rating panel and the popup around it in code and registers both as templates.
// BuildRatePanel creates the nodes and hands them to a RateManager through its public fields;
// BuildPopupRate puts such a panel inside a fading popup and points PopupRate at its manager.
// RegisterRateTemplates has to run before either template is asked for by name. The button
// handlers hold the manager by plain reference, which relies on buttons and manager belonging to
// one object tree.
constexpr Vector2 kPanelSize{1080, 852};
// Spacing is measured between star centres, which leaves 180 - 160 = 20 units between neighbours.
constexpr float kStarSize = 160, kStarSpacing = 180;
// Heights are offsets from the panel's centre. With a height of 852 the panel reaches from -426 to
// 426, so -320 puts the submit button near its lower edge.
constexpr float kStarRowY = 40, kTitleY = 280, kFeedbackY = 20, kSubmitY = -320;
constexpr Platform::Color kDim{0.16f, 0.10f, 0.22f, 0.55f};
constexpr Platform::Color kGreen{0.36f, 0.74f, 0.47f, 1};
constexpr Platform::Color kGray{0.86f, 0.84f, 0.89f, 1};

void AddPressScale(SceneObject& object) {
    auto& scale = object.AddComponent<PFramework::ButtonScale>();
    scale._scaleValue = {1, 0.92f};
}

// Builds one star and appends its lit form to starsOn. OnStarClick lights stars by their position
// in that list, so the calls must come in index order, starting from 0.
SceneObject& Star(Node& row, RateManager& manager, int index) {
    // Centres the row on x = 0: with five stars, index 0 gives (0 - 2) * 180 = -360, index 2 gives
    // 0 and index 4 gives 360.
    float x = (index - (RateManager::kStarCount - 1) / 2.0f) * kStarSpacing;
    SceneObject& star = Look::Picture(row, "Star" + std::to_string(index + 1),
                                      "art/ui/star_off.png", {x, 0}, {kStarSize, kStarSize});
    if (auto* image = star.GetComponent<Platform::Image>()) image->SetRaycastTarget(true);
    star.AddComponent<Platform::Button>().onClick.Connect(
        [&manager, index] { manager.OnStarClick(index); });
    AddPressScale(star);
    // The lit picture is a child of the unlit one at the same size, so it covers the star and
    // moves with it when the row slides up.
    SceneObject& lit =
        Look::Picture(star.GetNode(), "On", "art/ui/star_on.png", {0, 0}, {kStarSize, kStarSize});
    lit.SetActive(false);
    manager.starsOn.emplace_back(&lit);
    return star;
}

SceneObject& BuildRatePanel(Node* parent) {
    SceneObject& root = Ui::Fill(kRatePanelTemplate, parent);
    // Awake uses none of the fields filled in below, so the component can be added before the
    // nodes it refers to exist.
    auto& manager = root.AddComponent<RateManager>();
    manager.canvasGroup = &root.AddComponent<Platform::CanvasGroup>();
    // The manager sits on the root and the visible parts hang under this child, so switching the
    // canvas off hides the panel without deactivating the manager.
    SceneObject& drawn = Ui::Fill("Canvas", &root.GetNode());
    manager.canvas = &drawn;

    SceneObject& backdrop = Ui::Fill("Backdrop", &drawn.GetNode());
    Ui::Picture(backdrop, "", true).SetColor(kDim);
    manager.btnBackdrop = &backdrop.AddComponent<Platform::Button>();

    SceneObject& container = Ui::Rect("Container", &drawn.GetNode(), {0.5f, 0}, {0, 0}, kPanelSize);
    // Anchor and pivot are both at the bottom centre: at y = 0 the panel stands on the screen's
    // lower edge, and at y = -852 it lies wholly below it. RateManager::panelHeight has the same
    // 852 as its default, so a change to kPanelSize's height needs one there too.
    container.GetRectNode()->SetPivot({0.5f, 0});
    auto& panel = Ui::Picture(container, "art/ui/panel.png", true);
    panel.SetType(Platform::EImageType::Sliced);
    manager.container = container.GetRectNode();
    // A point without size at the panel's centre, which makes the positions below offsets from
    // that centre although the container's pivot is at its bottom.
    Node& body = Ui::Rect("Body", &container.GetNode(), {0.5f, 0.5f}, {0, 0}, {0, 0}).GetNode();

    SceneObject& title = Ui::Rect("Title", &body, {0.5f, 0.5f}, {0, kTitleY}, {1000, 200});
    Look::Label(title.GetNode(), "Heading", "Do you like Cake Day?", 72, Look::kInk, {0, 30},
                {1000, 100});
    Look::Label(title.GetNode(), "Hint", "Tap a star to rate the game", 46, Look::kSoftInk,
                {0, -55}, {1000, 70});
    manager.titleObject = &title;
    // At the title's height, because ShowFeedback hides the title and moves the star row here.
    // That clears the middle of the panel, where the feedback view overlaps the row's first
    // position.
    manager.topPoint = &Ui::Rect("TopPoint", &body, {0.5f, 0.5f}, {0, kTitleY}, {0, 0}).GetNode();

    SceneObject& row = Ui::Rect("StarRow", &body, {0.5f, 0.5f}, {0, kStarRowY},
                                {kStarSpacing * RateManager::kStarCount, kStarSize});
    manager.starRow = row.GetRectNode();
    for (int i = 0; i < RateManager::kStarCount; ++i) Star(row.GetNode(), manager, i);

    SceneObject& feedback = Ui::Rect("Feedback", &body, {0.5f, 0.5f}, {0, kFeedbackY}, {960, 200});
    Look::Label(feedback.GetNode(), "Thanks", "Thank you!", 64, Look::kPink, {0, 45}, {960, 90});
    Look::Label(feedback.GetNode(), "Ask", "We read every rating to make\nCake Day better for you.",
                42, Look::kSoftInk, {0, -45}, {960, 110});
    // Starts at zero scale, which keeps it unseen until ShowFeedback grows it to 1.
    feedback.GetNode().SetLocalScale({0, 0, 0});
    manager.feedbackObj = &feedback;

    // The submit button: gray until a star is picked, then green; the green one thanks and
    // closes (what it submits is nothing: no text is collected).
    Platform::Button& gray =
        Look::PillButton(body, "SubmitGray", "Submit", kGray, Look::kSoftInk, {0, kSubmitY}, 520);
    gray.SetInteractable(false);
    manager.objSubmitGray = &gray.GetObject();
    Platform::Button& green =
        Look::PillButton(body, "SubmitGreen", "Submit", kGreen, {1, 1, 1, 1}, {0, kSubmitY}, 520);
    green.onClick.Connect([&manager] { manager.HidePopup(); });
    AddPressScale(green.GetObject());
    // Both submit buttons occupy the same place, so one of them is shown at a time: ShowPopup
    // brings the gray one back and OnStarClick swaps in the green one.
    green.GetObject().SetActive(false);
    manager.objSubmitGreen = &green.GetObject();
    Ui::SetLayer(root.GetNode());
    return root;
}

SceneObject& BuildPopupRate(Node* parent) {
    SceneObject& root = Ui::Fill(kPopupRateTemplate, parent);
    root.AddComponent<Platform::CanvasGroup>();
    auto& behaviour = root.AddComponent<PFramework::PopupBehaviour>();
    // Opens and closes with the panel's own slide, so its slide-out is seen before it goes.
    behaviour._openDuration = 0.2f;
    // Both durations equal the default of RateManager::effectTime; if one changes alone, the fade
    // and the slide no longer end together.
    behaviour._closeDuration = 0.2f;
    root.AddComponent<PFramework::PopupTransitionFade>();
    auto& popup = root.AddComponent<PopupRate>();
    SceneObject& panel = BuildRatePanel(&root.GetNode());
    // Found on the returned object itself, since BuildRatePanel adds the manager to its root.
    popup.rateManager = panel.GetComponent<RateManager>();
    return root;
}

}  // namespace

void RegisterRateTemplates() {
    Platform::Templates::Register(kRatePanelTemplate, BuildRatePanel);
    Platform::Templates::Register(kPopupRateTemplate, BuildPopupRate);
    RatePopupReference::Set([] { PopupRate::Open(); });
}

}  // namespace Game
