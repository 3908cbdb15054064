// The player's saved progress.
#include "data/DataMain.h"

#include <algorithm>

namespace Game {

// Reads and changes the live progress record, which each DataMain function fetches through
// Instance(). Flag reads search a map without inserting, while flag writes create the entry, so a
// key that was never set and one stored as false look the same to callers. Additions through
// AddToScreenshotList stay free of duplicates, but edits made through the reference from
// ScreenshotList bypass that check.
std::string ToString(ETutorialPosition position) {
    // Indexed by the enum's value, so the order must match ETutorialPosition: TextTab is 4 and
    // names[4] is "TextTab".
    static const char* const names[] = {
        "HomeCake",   "ToppingItem", "AgeTab",     "AdjustAge",   "TextTab",
        "TextItem",   "BGTab",       "BGItem",     "LightOn",     "LightOff",
        "ButtonDone", "BackToHome",  "ToppingTab", "DrawTopping",
    };
    auto v = static_cast<std::int32_t>(position);
    // A value outside the table falls through to its digits: 13 gives "DrawTopping", 14 gives
    // "14".
    if (v >= 0 && v < static_cast<std::int32_t>(std::size(names))) return names[v];
    return std::to_string(v);
}

bool DataMain::IsDoneTutorial(ETutorialPosition tutorialPosition) {
    const auto& flags = Instance().tutorialData;
    // Uses find because operator[] would insert a false entry into the saved map on a mere query.
    auto it = flags.find(tutorialPosition);
    return it != flags.end() && it->second;
}

void DataMain::SetDoneTutorial(ETutorialPosition tutorialPosition) {
    Instance().tutorialData[tutorialPosition] = true;
}

bool DataMain::GetToppingData(std::int32_t key) {
    const auto& flags = Instance().toppingUnlockList;
    auto it = flags.find(key);
    return it != flags.end() && it->second;
}

void DataMain::SetToppingData(std::int32_t key, bool value) {
    Instance().toppingUnlockList[key] = value;
}

bool DataMain::GetCandleData(std::int32_t key) {
    const auto& flags = Instance().candleUnlockList;
    auto it = flags.find(key);
    return it != flags.end() && it->second;
}

void DataMain::SetCandleData(std::int32_t key, bool value) {
    Instance().candleUnlockList[key] = value;
}

std::vector<std::string>& DataMain::ScreenshotList() {
    return Instance().screenshotList;
}

void DataMain::AddToScreenshotList(const std::string& val) {
    auto& list = Instance().screenshotList;
    if (std::find(list.begin(), list.end(), val) == list.end()) list.push_back(val);
}

void DataMain::RemoveToScreenshotList(const std::string& val) {
    auto& list = Instance().screenshotList;
    auto it = std::find(list.begin(), list.end(), val);
    // Erasing end() is undefined, so an unlisted path must stop here.
    if (it != list.end()) list.erase(it);
}

bool DataMain::ShowRate() {
    return Instance().showRate;
}

void DataMain::SetShowRate(bool value) {
    Instance().showRate = value;
}

std::int32_t DataMain::BGID() {
    return Instance().bgID;
}

void DataMain::SetBGID(std::int32_t id) {
    Instance().bgID = id;
}

}  // namespace Game
