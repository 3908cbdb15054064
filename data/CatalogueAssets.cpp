// Reading the catalogue's list assets. A record of the wrong shape is logged with its asset and
// position and skipped; the rest of the list loads. A mended value (a missing picture, a colour
// part out of range) keeps its record in place, logged.
#include <nlohmann/json.hpp>

#include "data/CakeDataSO.h"
#include "data/CandleDataSO.h"
#include "data/CatalogueJson.h"
#include "data/ColorDataSO.h"
#include "data/ToppingDataSO.h"
#include "framework/ListExtensions.h"

namespace Game {

using namespace CatalogueJson;

namespace {
// Assets are named by their path once loaded; while loading, by their type.
std::string AssetName(const Platform::Asset& asset, const char* typeName) {
    return asset.Path().empty() ? std::string(typeName) : asset.Path() + ".json";
}

template <class Record>
const Record* FindById(const std::vector<Record>& records, std::int32_t id) {
    for (const auto& r : records)
        if (r.id == id) return &r;
    return nullptr;
}

bool ParseTopping(const nlohmann::json& j, ToppingData& r, std::string& error) {
    return ReadInt(j, "id", r.id, error) && ReadString(j, "toppingName", r.toppingName, error) &&
           ReadBuyType(j, "buyType", r.buyType, error) && ReadPicture(j, "icon", r.icon, error);
}
}  // namespace

const CakeData* CakeDataSO::Find(std::int32_t id) const {
    return FindById(cakeData, id);
}

bool CakeDataSO::Deserialize(const nlohmann::json& json) {
    return ReadRecords(json, "cakeData", AssetName(*this, FullTypeName), cakeData,
                       [](const nlohmann::json& j, CakeData& r, std::string& error) {
                           return ReadInt(j, "id", r.id, error) &&
                                  ReadPicture(j, "homeIcon", r.homeIcon, error) &&
                                  ReadTemplate(j, "templateOnTop", r.templateOnTop, error) &&
                                  ReadFloat(j, "width", r.width, error) &&
                                  ReadBool(j, "showMREC", r.showMREC, error);
                       });
}

const ToppingData* ToppingDataSO::Find(std::int32_t id) const {
    return FindById(toppingData, id);
}

std::vector<const ToppingData*> ToppingDataSO::Group(const std::string& toppingName) const {
    std::vector<const ToppingData*> out;
    for (const auto& r : toppingData)
        if (r.toppingName == toppingName) out.push_back(&r);
    return out;
}

void ToppingDataSO::Add(const std::string& str) {
    std::int32_t first =
        toppingData.empty() ? 0 : PFramework::ListExtensions::Last(toppingData).id + 1;
    for (size_t i = 0; i < list.size(); ++i)
        toppingData.emplace_back(first + static_cast<std::int32_t>(i), str, list[i]);
}

bool ToppingDataSO::Deserialize(const nlohmann::json& json) {
    std::string name = AssetName(*this, FullTypeName);
    if (!ReadRecords(json, "toppingData", name, toppingData, ParseTopping)) return false;
    list.clear();
    // The authoring input: picture paths waiting for Add.
    auto it = json.find("list");
    if (it == json.end() || !it->is_array()) return true;
    // Read as the "icon" of a record, so a missing picture keeps its place (and so its id).
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& item = (*it)[i];
        nlohmann::json record = {{"icon", item}};
        Picture picture;
        std::string error;
        RecordScope scope(name + " list", i, item);
        if (item.is_string() && ReadPicture(record, "icon", picture, error)) {
            list.push_back(picture);
        } else {
            LogSkipped(name + " list", i, item, "not a picture path");
        }
    }
    return true;
}

const CandleData* CandleDataSO::Find(std::int32_t id) const {
    return FindById(candleData, id);
}

bool CandleDataSO::Deserialize(const nlohmann::json& json) {
    return ReadRecords(json, "candleData", AssetName(*this, FullTypeName), candleData,
                       [](const nlohmann::json& j, CandleData& r, std::string& error) {
                           return ParseTopping(j, r, error) &&
                                  ReadVector3(j, "localFlamePosition", r.localFlamePosition, error);
                       });
}

const ColorData* ColorDataSO::Find(std::int32_t id) const {
    return FindById(colorDataList, id);
}

bool ColorDataSO::Deserialize(const nlohmann::json& json) {
    return ReadRecords(json, "colorDataList", AssetName(*this, FullTypeName), colorDataList,
                       [](const nlohmann::json& j, ColorData& r, std::string& error) {
                           return ReadInt(j, "id", r.id, error) &&
                                  ReadColor(j, "color", r.color, error) &&
                                  ReadBuyType(j, "buyType", r.buyType, error);
                       });
}

}  // namespace Game
