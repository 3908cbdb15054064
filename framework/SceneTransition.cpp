// The cover's animation and its built-in look.
#include "framework/SceneTransition.h"

#include "framework/SceneTransitionConfig.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Mask.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "platform/engine/ui/UiRects.h"

namespace PFramework {

using Platform::Vector2;

Vector2 SceneTransition::MaskSize() const {
    return mask ? mask->SizeDelta() : Vector2{kCoverSize, 0};
}

// The flags change before the animation starts, so a second GoInAndLoad in the same frame already
// sees IsGoingIn. isOverrideScreen is left alone here: it turns true only when the band has
// reached full height.
void SceneTransition::GoIn(std::function<void()> callback) {
    goingIn = true;
    shown = true;
    // A GoIn after a held GoOut of the same frame replaces it, as it would a running one.
    deferredOut.reset();
    // The old sequence must stop before a new one is built, or two tweens would drive the band's
    // size at once.
    sequence.Kill();
    if (canvas) canvas->SetEnabled(true);
    Platform::Sequence* s = BandSequence(kCoverSize);
    s->OnComplete([this, callback = std::move(callback)] {
        // Both flags and the frame-end hook are set up before the callback below, because that
        // callback may call GoOut directly; GoOut reads the flags to decide whether to hold, and a
        // held GoOut needs the hook to start it.
        isOverrideScreen = true;
        coveredThisFrame = true;
        // At this frame's end (after its end-of-frame waits) the hold ends and a held GoOut
        // starts.
        Platform::Engine::Current().AddPhaseHookOnce(
            &kFrameEndHook, Platform::EFramePhase::EndOfFrame, [](float, float) {
                // The cover is looked up again instead of capturing `this`, since it may be gone
                // by the end of the frame.
                SceneTransition* cover = SceneTransitionHelper::Instance();
                if (!cover) return;
                cover->coveredThisFrame = false;
                if (cover->deferredOut) {
                    // The callback is moved out and the slot emptied before StartGoOut, so the
                    // same held request cannot start twice.
                    std::function<void()> held = std::move(*cover->deferredOut);
                    cover->deferredOut.reset();
                    cover->StartGoOut(std::move(held));
                }
            });
        if (callback) callback();
    });
    sequence = s;
}

void SceneTransition::GoOut(std::function<void()> callback) {
    // Covered in this very frame (the boot's covered step opens the cover again at once): the
    // covered state holds to the end of the frame, after the end-of-frame waits, so a scene that
    // waits for a covered screen (the home screen's reveal) sees it.
    if (isOverrideScreen && coveredThisFrame) {
        // The optional tells a held GoOut with an empty callback from no held GoOut at all. A
        // second GoOut in the same frame overwrites the first, whose callback then never runs.
        deferredOut = std::move(callback);
        return;
    }
    deferredOut.reset();
    StartGoOut(std::move(callback));
}

void SceneTransition::StartGoOut(std::function<void()> callback) {
    // The screen stops counting as covered as soon as the opening begins, and a new change of
    // scene is accepted from here on; `shown` stays true until the band is back at height 0.
    isOverrideScreen = false;
    goingIn = false;
    sequence.Kill();
    Platform::Sequence* s = BandSequence(0);
    s->OnComplete([this, callback = std::move(callback)] {
        // Cleared before the callback, so a callback that asks IsShown gets false.
        shown = false;
        if (callback) callback();
        if (canvas) canvas->SetEnabled(false);
    });
    sequence = s;
}

Platform::Sequence* SceneTransition::BandSequence(float bandHeight) {
    Platform::Sequence* s = Platform::DOTween::Sequence();
    // Only the height changes; the width stays 2300. Without a band, an interval of the same
    // length stands in, so completion callbacks, and the scene load that hangs on them, still come
    // after the effect time.
    if (mask)
        s->Append(Platform::DOSizeDelta(*mask, Vector2{kCoverSize, bandHeight},
                                        SceneTransitionConfig::EffectTime())
                      ->SetEase(Platform::EEase::InSine));
    else
        s->AppendInterval(SceneTransitionConfig::EffectTime());
    // The completion callbacks capture `this`, so the sequence must not outlive the cover.
    s->SetLink(LifeToken());
    return s;
}

// Gives false when there is no cover. Stays true after the load until the opening really starts,
// so also while a GoOut is held.
bool SceneTransition::SceneChangeUnderWay() {
    SceneTransition* cover = SceneTransitionHelper::Instance();
    return cover && cover->IsGoingIn();
}

void SceneTransition::OnDestroy() {
    sequence.Kill();
    sequenceAnim.Kill();
    HardSingleton<SceneTransition>::OnDestroy();
}

// ---- SceneTransitionHelper.

namespace {

constexpr int kCoverSortingOrder = 1000;
constexpr Platform::Color kCoverColor{1.0f, 0.84f, 0.89f, 1};

Platform::SceneObject& BuildDefaultCover(Platform::Node* parent) {
    using Platform::SceneObject;
    using Platform::UiRects::Centered;
    SceneObject& root = Platform::UiRects::ReferenceCanvas(SceneTransition::FullTypeName,
                                                           kCoverSortingOrder, parent);
    auto& canvas = *root.GetComponent<Platform::Canvas>();
    // Starts disabled; GoIn enables it.
    canvas.SetEnabled(false);

    // The band grows from the middle of the screen; the logo inside is revealed with it.
    SceneObject& band =
        Centered("Mask", &root.GetNode(), {0.5f, 0.5f}, {0, 0}, {SceneTransition::kCoverSize, 0});
    Platform::RectNode& bandRect = *band.GetRectNode();
    band.AddComponent<Platform::Image>().SetColor(kCoverColor);
    band.AddComponent<Platform::Mask>();

    // The logo is centred in the band and clipped by it: at a band height of 320 its middle 320
    // units show, and from 640 up it is whole.
    SceneObject& logo = Centered("Logo", &band.GetNode(), {0.5f, 0.5f}, {0, 0}, {640, 640});
    auto& image = logo.AddComponent<Platform::Image>();
    image.SetSprite("art/ui/logo.png");
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);

    // The inherited Awake reads neither field, so they can be filled in after the component is
    // added. `mask` is a raw pointer, valid as long as the band under this root lives.
    auto& cover = root.AddComponent<SceneTransition>();
    cover.canvas = &canvas;
    cover.mask = &bandRect;
    return root;
}

}  // namespace

void SceneTransitionHelper::RegisterDefaultTemplate() {
    // A template registered earlier under this name wins, so a custom look must be registered
    // first.
    if (!Platform::Templates::Has(SceneTransitionConfig::kDefaultTemplate))
        Platform::Templates::Register(SceneTransitionConfig::kDefaultTemplate, BuildDefaultCover);
}

void SceneTransitionHelper::InstallStartupHook() {
    RegisterDefaultTemplate();
    // The address of this static identifies the hook, so repeated calls pass the same key.
    static const int key = 0;
    Platform::Engine::AddStartupHookOnce(&key, &SceneTransitionHelper::LazyInit);
}

void SceneTransitionHelper::LazyInit() {
    if (_instance) return;
    if (SceneTransition* found =
            Platform::Engine::Current().GetWorld().FindObjectOfType<SceneTransition>(true)) {
        _instance = found;
        return;
    }
    std::string name = SceneTransitionConfig::ObjSceneTransition();
    Platform::SceneObject* object = Platform::Templates::Instantiate(name);
    // Covers both failures: an unknown template gives no object, and a template without a
    // SceneTransition gives an object that is destroyed below. `_instance` stays empty in either
    // case, so a later Reload tries again.
    SceneTransition* cover = object ? object->GetComponent<SceneTransition>() : nullptr;
    if (!cover) {
        Platform::Log::Error("SceneTransition: the cover template '" + name +
                             "' makes no cover; scenes change without one");
        if (object) Platform::SceneObject::Destroy(object);
        return;
    }
    Platform::Engine::Current().GetWorld().DontDestroyOnLoad(*object);
    _instance = cover;
}

void SceneTransitionHelper::Load(ESceneName sceneName) {
    // The enumerator's value is used as the build index, so ESceneName must follow the build's
    // scene order.
    Load(static_cast<int>(sceneName));
}

void SceneTransitionHelper::Load(int sceneID) {
    Platform::Engine::Current().Scenes().LoadScene(sceneID);
}

void SceneTransitionHelper::Reload() {
    LazyInit();
}

void SceneTransitionHelper::GoInAndLoad(ESceneName sceneName) {
    SceneTransition* cover = Instance();
    if (!cover) {
        Load(sceneName);
        return;
    }
    // The request is dropped, not queued. IsGoingIn lasts until a GoOut starts, so a loaded scene
    // that never calls GoOut blocks every later GoInAndLoad.
    if (cover->IsGoingIn()) return;
    cover->GoIn([sceneName] { Load(sceneName); });
}

}  // namespace PFramework
