// Buttons that earn or spend an amount of a stored resource (coins, gems, lives). Spending more
// than is stored is refused: nothing is subtracted and OnSpend hears false. Only Coin, Gem and
// Live have a stored value; a button holding Free does nothing on a click.
#pragma once

#include <optional>

#include "framework/ButtonBase.h"
#include "framework/CallbackList.h"
#include "framework/PResourceValue.h"
#include "platform/engine/screen/Text.h"

namespace PFramework {

class PButtonEarnResource : public ButtonBase {
public:
    Platform::Text* _txtMain = nullptr;
    std::optional<PResourceValue> _resourceValue;
    CallbackList<> OnEarn;

    // Stores the value and shows its count.
    void Construct(const PResourceValue& value);
    // Enables or disables the component, which gates clicks.
    void SetEnabled(bool enabled) { Component::SetEnabled(enabled); }

protected:
    void Button_OnClicked() override;
    virtual void UpdateUI();
    virtual void EarnResource();
};

class PButtonSpendResource : public ButtonBase {
public:
    Platform::Text* _txtMain = nullptr;
    std::optional<PResourceValue> _resourceValue;
    CallbackList<bool> OnSpend;

    // Follows the new value's resource instead of the previous one, stores it and shows it.
    void Construct(const PResourceValue& value);

protected:
    void OnDestroy() override;
    void Button_OnClicked() override;
    // The count, or "FREE" for 0.
    virtual void UpdateUI();
    virtual void SpendResource(bool success);

private:
    void OnResourceChanged(int) { UpdateUI(); }
    void Follow(bool follow);
};

}  // namespace PFramework
