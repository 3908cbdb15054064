// The store's in-app review: first ask for a review flow (a one-use token, or an error when the
// store cannot review now), then launch it with the token. The store decides on its own whether
// the sheet really appears, and never says what the player gave, so a launch reports only
// whether the flow ran. Results reach the caller on the main thread, never inside the call. With
// no backend installed a silent stand-in logs once and reports both steps as failed (so the
// game falls back to the store page).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

// A review flow granted by the store; valid for one launch.
struct ReviewInfo {
    long long id = 0;
};

struct ReviewError {
    int code = 0;
    std::string message;
};

// Exactly one of the two is set.
struct ReviewFlowResult {
    std::optional<ReviewInfo> info;
    std::optional<ReviewError> error;
};

class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) = 0;
    // `info` is none when the request failed; that launch fails too.
    virtual void LaunchReviewFlow(std::optional<ReviewInfo> info,
                                  std::function<void(std::optional<ReviewError>)> done) = 0;
};

class NullStoreReview : public IStoreReview {
public:
    void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done({std::nullopt, ReviewError{-1, kMessage}}); });
    }
    void LaunchReviewFlow(std::optional<ReviewInfo>,
                          std::function<void(std::optional<ReviewError>)> done) override {
        _notice.Say();
        if (done) MainThread::Post([done] { done(ReviewError{-1, kMessage}); });
    }

private:
    static constexpr const char* kMessage = "no store review service is installed";
    NullNotice _notice{"no store review service is installed; reviews fail"};
};

class StoreReview : public ServiceSlot<IStoreReview, NullStoreReview> {
public:
    static void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) {
        Backend().RequestReviewFlow(std::move(done));
    }
    static void LaunchReviewFlow(std::optional<ReviewInfo> info,
                                 std::function<void(std::optional<ReviewError>)> done) {
        Backend().LaunchReviewFlow(info, std::move(done));
    }
};

}  // namespace Platform
