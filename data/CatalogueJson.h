// Field readers shared by the catalogue assets. Each reads one optional field of a JSON record:
// an absent field keeps the default, a field of the wrong shape fails with the reason, so the
// asset can log the record and skip it. A value that can be mended keeps its record, so the
// positions of the later records do not shift (panels index by position): a colour part outside
// 0-1 is clamped, a picture that is missing (or lies outside the asset folder) shows the
// placeholder; each is logged with the record.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/EBuyType.h"
#include "data/Picture.h"
#include "data/TemplateRef.h"
#include "platform/Math.h"

namespace Game::CatalogueJson {

bool ReadInt(const nlohmann::json& record, const char* field, int& out, std::string& error);
bool ReadFloat(const nlohmann::json& record, const char* field, float& out, std::string& error);
bool ReadBool(const nlohmann::json& record, const char* field, bool& out, std::string& error);
bool ReadString(const nlohmann::json& record, const char* field, std::string& out,
                std::string& error);
bool ReadVector3(const nlohmann::json& record, const char* field, Platform::Vector3& out,
                 std::string& error);
// [r, g, b] or [r, g, b, a]; a part outside 0 to 1 is clamped (logged).
bool ReadColor(const nlohmann::json& record, const char* field, Platform::Color& out,
               std::string& error);
// "Free" / "ADS", or the number.
bool ReadBuyType(const nlohmann::json& record, const char* field, EBuyType& out,
                 std::string& error);
// A picture path. A missing file is kept (it draws the placeholder); a path outside the asset
// folder is refused and the record gets no picture (the placeholder too). Both are logged.
bool ReadPicture(const nlohmann::json& record, const char* field, Picture& out, std::string& error);
bool ReadTemplate(const nlohmann::json& record, const char* field, TemplateRef& out,
                  std::string& error);
// A picture path that names an existing file under the asset folder.
bool PictureExists(const std::string& path);

// The list under `field` of an asset document; false (logged with the asset path) when the
// document has no such array.
bool RecordList(const nlohmann::json& json, const char* field, const std::string& asset,
                const nlohmann::json*& out);
// Logs a skipped record: the asset file, the record's position and id, and the reason.
void LogSkipped(const std::string& asset, size_t index, const nlohmann::json& record,
                const std::string& error);
// Logs a value mended in the record being read (named by the asset, position and id while
// ReadRecords reads it).
void LogMended(const std::string& what);

// The record ReadRecords is reading, for LogMended.
class RecordScope {
public:
    RecordScope(const std::string& asset, size_t index, const nlohmann::json& record);
    ~RecordScope();
    RecordScope(const RecordScope&) = delete;
    RecordScope& operator=(const RecordScope&) = delete;
};

// Reads every record of the list under `field` with `parse(record, out, error)`, keeping the good
// ones in order and logging each bad one. False only when the list itself is missing.
template <class Record, class Parse>
bool ReadRecords(const nlohmann::json& json, const char* field, const std::string& asset,
                 std::vector<Record>& out, Parse parse) {
    out.clear();
    const nlohmann::json* list = nullptr;
    if (!RecordList(json, field, asset, list)) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        Record record;
        std::string error = "not an object";
        RecordScope scope(asset, i, item);
        if (item.is_object() && parse(item, record, error)) {
            out.push_back(std::move(record));
        } else {
            LogSkipped(asset, i, item, error);
        }
    }
    return true;
}

}  // namespace Game::CatalogueJson
