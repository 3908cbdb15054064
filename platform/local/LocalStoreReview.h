// The desktop's store review: every request and launch is recorded and logged, a granted token
// is good for one launch, and (with `showSheet`) a launch shows a small sheet at the bottom of
// the window for a few seconds in place of the store's own ("Thanks for rating"). Requests and
// launches can be set to fail, for tests and for trying the store-page fallback.
#pragma once

#include <optional>
#include <set>

#include "platform/StoreReview.h"
#include "platform/engine/Ref.h"

namespace Platform {

class SceneObject;

class LocalStoreReview : public IStoreReview {
public:
    static constexpr const char* kSheetName = "StoreReviewSheet";
    static constexpr float kSheetSeconds = 2.5f;

    struct Options {
        bool failRequest = false;
        bool failLaunch = false;
        bool showSheet = false;
        // The simulated round trip to the store, in real seconds (0: the next frame).
        float latency = 0;
    };

    LocalStoreReview() = default;
    explicit LocalStoreReview(Options options) : _options(options) {}
    ~LocalStoreReview() override;

    void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) override;
    void LaunchReviewFlow(std::optional<ReviewInfo> info,
                          std::function<void(std::optional<ReviewError>)> done) override;

    void SetOptions(Options options) { _options = options; }
    int Requests() const { return _requests; }
    int Launches() const { return _launches; }
    // Launches that ran the flow (a valid, unused token).
    int Reviews() const { return _reviews; }
    bool SheetShown() const { return _sheet.Get() != nullptr; }

private:
    void Deliver(std::function<void()> fn) const;
    void ShowSheet();

    Options _options;
    int _requests = 0;
    int _launches = 0;
    int _reviews = 0;
    long long _nextId = 1;
    std::set<long long> _granted;
    Ref<SceneObject> _sheet;
};

}  // namespace Platform
