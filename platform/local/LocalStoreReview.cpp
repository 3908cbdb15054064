// Recorded review flows, and the sheet shown in their place.
#include "platform/local/LocalStoreReview.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneObject.h"
#include "platform/local/LocalOverlay.h"

namespace Platform {

// Simulates a two-step review: a request grants a numbered token, and a launch spends it and may
// show a sheet. Outcomes and counters are settled during the call; only the callback goes through
// Deliver. The sheet is removed by a timer or, if the service goes first, by this destructor while
// an engine exists.
LocalStoreReview::~LocalStoreReview() {
    if (SceneObject* sheet = _sheet.Get(); sheet && Engine::TryCurrent())
        SceneObject::Destroy(sheet);
}

void LocalStoreReview::Deliver(std::function<void()> fn) const {
    if (_options.latency > 0)
        MainLoop::Post(_options.latency, std::move(fn));
    else
        MainThread::Post(std::move(fn));
}

void LocalStoreReview::RequestReviewFlow(std::function<void(ReviewFlowResult)> done) {
    ++_requests;
    ReviewFlowResult result;
    if (_options.failRequest) {
        result.error = ReviewError{1, "the store cannot review this app now"};
        Log::Info("store review: the review flow request fails (as set)");
    } else {
        result.info = ReviewInfo{_nextId++};
        _granted.insert(result.info->id);
        Log::Info("store review: a review flow was granted");
    }
    Deliver([done, result] {
        if (done) done(result);
    });
}

void LocalStoreReview::LaunchReviewFlow(std::optional<ReviewInfo> info,
                                        std::function<void(std::optional<ReviewError>)> done) {
    ++_launches;
    std::optional<ReviewError> error;
    // The erase both checks and spends the token, so a launch set to fail uses it up too.
    // Launching id 1 twice erases one entry, then none, and the second call gets error 2.
    if (!info || _granted.erase(info->id) == 0)
        error = ReviewError{2, "the review flow was not granted or is used up"};
    else if (_options.failLaunch)
        error = ReviewError{3, "the review flow could not be launched"};
    if (error) {
        Log::Info("store review: launch failed: " + error->message);
    } else {
        ++_reviews;
        Log::Info("store review: the review sheet opened");
        if (_options.showSheet) ShowSheet();
    }
    Deliver([done, error] {
        if (done) done(error);
    });
}

void LocalStoreReview::ShowSheet() {
    // One sheet at a time: a launch while it is up counts as a review but does not extend its
    // time.
    if (_sheet || !Engine::TryCurrent()) return;
    using O = LocalOverlay;
    SceneObject& canvas = O::Canvas(kSheetName, false);
    Node& sheet = O::Card(canvas.GetNode(), "Sheet", {0, 230}, {1000, 300}, {0.5f, 0});
    O::Label(sheet, "Title", "Store review", 56, O::kInk, {0, 60}, {940, 80});
    O::Label(sheet, "Body", "Thanks for rating Cake Day", 44, O::kSoftInk, {0, -40}, {940, 70});
    _sheet = &canvas;
    // The timer holds a Ref and looks the object up again, because the destructor may have
    // destroyed the sheet already.
    Ref<SceneObject> sheetRef = _sheet;
    MainLoop::Post(kSheetSeconds, [sheetRef] {
        if (SceneObject* object = sheetRef.Get()) SceneObject::Destroy(object);
    });
}

}  // namespace Platform
