// The local notifications scheduled at every start, a plain data asset
// ("NotificationConfigSO.json"): each entry a number of days and hours after the launch, with its
// title and text. A record that is not of that shape is logged and left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ConfigAsset.h"

namespace Game {

// One scheduled notification.
struct PushInfor {
    int Day = 0;
    int Hour = 0;
    int Minutes = 0;  // not used in scheduling
    std::string Title;
    std::string Description;
};

// The languages a notification text may be written for; the texts are taken from PushInfor as
// they are.
enum class ELangguage : std::int32_t { EN = 0, JA = 1 };

struct LanguageAndContent {
    ELangguage code = ELangguage::EN;
};

class NotificationConfigSO : public PFramework::ConfigAsset {
public:
    static constexpr const char* FullTypeName = "Game.NotificationConfigSO";
    static constexpr const char* DefaultPath = "NotificationConfigSO";
    // Days and hours beyond these (either way) are refused, so a fire time stays a calendar date.
    static constexpr int kMaxDays = 366;
    static constexpr int kMaxHours = 24 * 366;

    bool Deserialize(const nlohmann::json& json) override;

    std::vector<PushInfor> pushInfors;
};

}  // namespace Game
