// The popup's life: opening (input off), shown (input on), closing (input off, the show sequence
// running backwards), destroyed. The show sequence is made once and replayed backwards, so
// closing builds no new animation.
#include "framework/PopupBehaviour.h"

#include <algorithm>

#include "framework/PopupTransition.h"
#include "platform/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/DOTween.h"

namespace PFramework {

std::vector<Platform::Ref<PopupBehaviour>>& PopupBehaviour::PopupStack() {
    static std::vector<Platform::Ref<PopupBehaviour>> stack;
    return stack;
}

void PopupBehaviour::Prune() {
    auto& stack = PopupStack();
    std::erase_if(stack, [](const Platform::Ref<PopupBehaviour>& p) { return !p; });
}

int PopupBehaviour::PopupCount() {
    Prune();
    return static_cast<int>(PopupStack().size());
}

PopupBehaviour* PopupBehaviour::Top() {
    Prune();
    return PopupStack().empty() ? nullptr : PopupStack().back().Get();
}

void PopupBehaviour::Awake() {
    CachedComponent::Awake();
    if (PopupBehaviour* below = Top()) below->_inputEnabled = false;
    PopupStack().emplace_back(this);
    _inputEnabled = true;

    Platform::SceneObject& object = CacheObject();
    Platform::CanvasGroup* group = object.GetComponent<Platform::CanvasGroup>();
    if (!group) group = &object.AddComponent<Platform::CanvasGroup>();
    _canvasGroup = group;
    SetEnabled(false);

    Platform::Sequence* sequence = Platform::DOTween::Sequence();
    sequence->SetAutoKill(false)->SetUpdate(true)->SetLink(LifeToken());
    sequence->OnComplete([this] { Shown(); });
    sequence->OnRewind([this] { Closed(); });
    // Component order; each part's tween starts at time 0, all in parallel.
    std::vector<PopupTransition*> parts;
    for (const auto& component : object.Components())
        if (auto* part = dynamic_cast<PopupTransition*>(component.get())) parts.push_back(part);
    for (PopupTransition* part : parts)
        if (Platform::Tween* tween = part->ConstructTransition(*this)) sequence->Join(tween);
    _transitionSequence = sequence;
}

void PopupBehaviour::Update() {
    if (!_inputEnabled || !_allowClose || !_canvasGroup || !_canvasGroup->Interactable()) return;
    if (!Platform::Input::BackKeyPressed()) return;
    HandleClose();
    InternalClose();
}

void PopupBehaviour::Close() {
    if (!_allowClose) return;
    HandleClose();
    InternalClose();
}

void PopupBehaviour::ForceClose() {
    HandleClose();
    InternalClose();
}

void PopupBehaviour::SetEnabled(bool enabled) {
    if (_canvasGroup) _canvasGroup->SetInteractable(enabled);
}

void PopupBehaviour::InternalClose() {
    Platform::Sequence* sequence = _transitionSequence.Get();
    if (sequence && sequence->IsPlaying()) return;
    SetEnabled(false);
    OnClose.Invoke();
    // A close duration of 0 closes at once.
    float ratio = _closeDuration > 0 ? _openDuration / _closeDuration : 0;
    if (!sequence) {
        Closed();
        return;
    }
    sequence->SetTimeScale(ratio);
    if (ratio > 0)
        sequence->PlayBackwards();
    else
        sequence->Rewind();
}

void PopupBehaviour::Shown() {
    SetEnabled(true);
    HandleShow();
    OnShow.Invoke();
    _eventOnShow.Raise();
}

void PopupBehaviour::Closed() {
    HandleClosed();
    Platform::SceneObject::Destroy(&CacheObject());
}

void PopupBehaviour::OnDestroy() {
    _inputEnabled = false;
    // Popups are meant to close in the reverse order of opening. One that closes out of order
    // leaves the stack itself, so the stack never keeps a destroyed popup and the one on top
    // keeps the back key.
    auto& stack = PopupStack();
    auto self = std::find_if(stack.begin(), stack.end(),
                             [this](const Platform::Ref<PopupBehaviour>& p) { return p == this; });
    if (self != stack.end()) stack.erase(self);
    if (PopupBehaviour* top = Top()) top->_inputEnabled = true;
    _transitionSequence.Kill();
    OnClosed.Invoke();
    _eventOnClosed.Raise();
}

}  // namespace PFramework
