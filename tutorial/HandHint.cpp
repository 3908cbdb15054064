// The hints' shared show, completion and report.
#include "tutorial/HandHint.h"

#include "analytics/HandleFireBase.h"
#include "data/Consts.h"
#include "data/DataMain.h"
#include "platform/engine/tween/DOTween.h"

namespace Game {

namespace {

// Holds the life cycle that the hints share: show, animate, complete, stop. DataMain's record of
// the step decides whether a hand may show and whether a completion still counts, while `sequence`
// holds the one animation that may run.
void Report(const char* eventName, ETutorialPosition step) {
    HandleFireBase::LogEventWithParameter(
        eventName, {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, ToString(step))});
}

}  // namespace

bool HandHint::StepDone() const {
    return DataMain::IsDoneTutorial(step);
}

bool HandHint::BeginShow(bool report) {
    if (StepDone()) return false;
    if (report && !_startReported) {
        _startReported = true;
        Report(Consts::start_tutorial, step);
    }
    // Stopped here as well as in NewSequence, because a caller without a hand returns before it
    // asks for a new one.
    sequence.Kill();
    if (hand) hand->SetActive(true);
    return true;
}

Platform::Sequence* HandHint::NewSequence() {
    sequence.Kill();
    Platform::Sequence* s = Platform::DOTween::Sequence();
    s->SetLink(LifeToken());
    sequence = s;
    return s;
}

void HandHint::CompleteStep(bool report) {
    // A second completion ends here, so hiding a hint twice reports once.
    if (StepDone()) return;
    DataMain::SetDoneTutorial(step);
    if (report) Report(Consts::complete_tutorial, step);
}

void HandHint::StopHand() {
    sequence.Kill();
    if (hand) hand->SetActive(false);
}

void HandHint::OnDestroy() {
    // The animation is stopped before the base class tears down.
    StopHand();
    MessengerBehaviour::OnDestroy();
}

void SetObjectsActive(const std::vector<Platform::Ref<Platform::SceneObject>>& objects,
                      bool active) {
    for (auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace Game
