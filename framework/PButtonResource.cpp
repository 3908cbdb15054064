// Earning and spending stored resources.
#include "framework/PButtonResource.h"

#include <string>

#include "framework/PResourceExtensions.h"
#include "platform/engine/Log.h"

namespace PFramework {

namespace {
// Turns button clicks into changes of a stored balance, each followed by an event. Both buttons
// first check that the resource type has a PData behind it; a click without one logs a warning and
// changes nothing. The spending button also listens to that PData, so a balance change redraws its
// label, while the earning button draws its label from Construct. Without a resource value clicks
// return silently, so Construct comes first.
bool Stored(PResourceType type) {
    return PResourceExtensions::GetData(type) != nullptr;
}
}  // namespace

void PButtonEarnResource::Construct(const PResourceValue& value) {
    _resourceValue = value;
    UpdateUI();
}

void PButtonEarnResource::Button_OnClicked() {
    if (!Enabled() || !_resourceValue) return;
    if (!Stored(_resourceValue->Type())) {
        Platform::Log::Warning("PButtonEarnResource: " + _resourceValue->ToString() +
                               " is not a stored resource");
        return;
    }
    EarnResource();
}

void PButtonEarnResource::UpdateUI() {
    if (_txtMain && _resourceValue) _txtMain->SetString(std::to_string(_resourceValue->Count()));
}

void PButtonEarnResource::EarnResource() {
    PResourceExtensions::AddValue(_resourceValue->Type(), _resourceValue->Count());
    OnEarn.Invoke();
}

// Finds the PData through the current _resourceValue. The listener is rebuilt from the same object
// and method both times, so that -= matches what += added.
void PButtonSpendResource::Follow(bool follow) {
    if (!_resourceValue) return;
    PData<int>* data = PResourceExtensions::GetData(_resourceValue->Type());
    if (!data) return;
    Callback<int> listener(this, &PButtonSpendResource::OnResourceChanged);
    if (follow)
        data->OnDataChanged += listener;
    else
        data->OnDataChanged -= listener;
}

void PButtonSpendResource::Construct(const PResourceValue& value) {
    // Must run before the assignment: afterwards Follow would look up the new type and leave the
    // old subscription in place.
    Follow(false);
    _resourceValue = value;
    Follow(true);
    UpdateUI();
}

void PButtonSpendResource::OnDestroy() {
    Follow(false);
    ButtonBase::OnDestroy();
}

void PButtonSpendResource::Button_OnClicked() {
    if (!_resourceValue) return;
    if (!Stored(_resourceValue->Type())) {
        Platform::Log::Warning("PButtonSpendResource: " + _resourceValue->ToString() +
                               " is not a stored resource");
        return;
    }
    SpendResource(_resourceValue->IsAffordable());
}

void PButtonSpendResource::UpdateUI() {
    if (!_txtMain || !_resourceValue) return;
    int count = _resourceValue->Count();
    _txtMain->SetString(count == 0 ? "FREE" : std::to_string(count));
}

void PButtonSpendResource::SpendResource(bool success) {
    // With 40 coins stored and a price of 15, this adds -15 and leaves 25 before OnSpend fires, so
    // its listeners read the reduced balance.
    if (success) PResourceExtensions::AddValue(_resourceValue->Type(), -_resourceValue->Count());
    OnSpend.Invoke(success);
}

}  // namespace PFramework
