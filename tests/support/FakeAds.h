// A scripted ad manager for the boot and collection tests: it records every call and answers
// with settable flags, registering itself through the ad references like the real one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsReferences.h"

namespace Testing {

// Stands in for both ad manager interfaces and places itself in the ad references for as long as
// it lives, so code that looks ads up there reaches this object. Show and hide requests append a
// text entry to calls, which a test reads back through Count, while the getters answer straight
// from public fields the test sets. Position changes overwrite mrecPosition and leave no entry. An
// image interstitial either reports itself closed inside the call or parks its callback in
// openInter until CloseInter runs it.
class FakeAds : public Game::IAdsManager, public Game::ICollapNativeManager {
public:
    FakeAds() {
        Game::AdsReferences::SetAds(this);
        Game::AdsReferences::SetCollapNative(this);
    }
    // Clears both references without checking whom they point at, so fakes must not overlap in
    // lifetime.
    ~FakeAds() override {
        Game::AdsReferences::SetAds(nullptr);
        Game::AdsReferences::SetCollapNative(nullptr);
    }
    bool gdprDone = true, aoaShowSuccess = false, mrecReady = false, nativeOn = false;
    bool fullScreenAd = false;
    // When false, image interstitials stay "open" until CloseInter().
    bool closeInterAtOnce = true;
    std::vector<std::string> calls;
    std::function<void()> openInter;
    Game::EMRecPosition mrecPosition = Game::EMRecPosition::TopCenter;

    // Compares whole entries, arguments included: "ShowInterstitial" alone does not match
    // "ShowInterstitial(win)".
    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    void CloseInter() {
        // The field is emptied before the callback runs, so a callback that opens another
        // interstitial can park its own without losing it, and a second CloseInter does nothing.
        auto done = std::move(openInter);
        openInter = nullptr;
        if (done) done();
    }

    void Init() override { calls.push_back("Init"); }
    bool GdprDone() const override { return gdprDone; }
    bool AoaShowSuccess() const override { return aoaShowSuccess; }
    void SetAoaShowSuccess(bool v) override {
        aoaShowSuccess = v;
        calls.push_back(v ? "SetAoaShowSuccess(true)" : "SetAoaShowSuccess(false)");
    }
    void SetCanShowAOA(bool v) override {
        calls.push_back(v ? "SetCanShowAOA(true)" : "SetCanShowAOA(false)");
    }
    void ShowAOA(bool, bool) override { calls.push_back("ShowAOA"); }
    void ShowFirstAOA() override { calls.push_back("ShowFirstAOA"); }
    bool IsMRECReady() const override { return mrecReady; }
    void SetMRECPosition(Game::EMRecPosition p) override { mrecPosition = p; }
    void ShowMREC() override { calls.push_back("ShowMREC"); }
    void HideMREC() override { calls.push_back("HideMREC"); }
    void UpdateMRecPosition(Game::EMRecPosition p) override { mrecPosition = p; }
    void ShowImageInter(std::function<void()> closed) override {
        calls.push_back("ShowImageInter");
        if (closeInterAtOnce) {
            if (closed) closed();
        } else {
            openInter = std::move(closed);
        }
    }
    void ShowInterstitial(const std::string& placement, bool, bool) override {
        calls.push_back("ShowInterstitial(" + placement + ")");
    }
    bool GetNativeAdOnOff() const override { return nativeOn; }
    bool FullScreenAdShowing() const override { return fullScreenAd; }
    void ShowNative() override { calls.push_back("ShowNative"); }
    void RefreshNaitve() override { calls.push_back("RefreshNaitve"); }
};

}  // namespace Testing
