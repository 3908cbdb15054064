// The player's saved progress, the block "Game.DataMain": tutorial steps done, unlock flags of
// catalogue items, the paths of the captured cake pictures (oldest first) and whether the rating
// point has been passed. Every operation acts on the live instance and none saves: the block
// is written on app pause, quit and every scene change.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/ETutorialPosition.h"
#include "framework/PDataBlock.h"

namespace Game {

class DataMain : public PFramework::PDataBlock<DataMain> {
public:
    static constexpr const char* FullTypeName = "Game.DataMain";

    static bool IsDoneTutorial(ETutorialPosition tutorialPosition);
    static void SetDoneTutorial(ETutorialPosition tutorialPosition);
    static bool GetToppingData(std::int32_t key);
    static void SetToppingData(std::int32_t key, bool value);
    static bool GetCandleData(std::int32_t key);
    static void SetCandleData(std::int32_t key, bool value);
    // The list itself, oldest first.
    static std::vector<std::string>& ScreenshotList();
    // Appends unless an equal path is already listed.
    static void AddToScreenshotList(const std::string& val);
    // Removes the first equal path, if any.
    static void RemoveToScreenshotList(const std::string& val);
    static bool ShowRate();
    static void SetShowRate(bool value);
    static std::int32_t BGID();
    static void SetBGID(std::int32_t id);

    // The six fields, in their saved order. Layout history: version 0 holds all six; a field
    // added later is read only when the file's version has it.
    template <class Archive>
    void serialize(Archive& ar, std::uint32_t /*version*/) {
        ar(toppingUnlockList, candleUnlockList, screenshotList, bgID, tutorialData, showRate);
    }

    std::map<std::int32_t, bool> toppingUnlockList;
    std::map<std::int32_t, bool> candleUnlockList;
    std::vector<std::string> screenshotList;
    std::int32_t bgID = 0;
    std::map<ETutorialPosition, bool> tutorialData;
    bool showRate = false;

protected:
    // The collections are values here, so a file without one already leaves it empty.
    void Init() override { PDataBlock::Init(); }
};

}  // namespace Game
