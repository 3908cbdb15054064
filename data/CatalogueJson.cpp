// Catalogue field readers.
#include "data/CatalogueJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Game::CatalogueJson {

namespace {
// Treats an explicit null like an absent field, so both leave the caller's default in place. The
// returned pointer refers into the record and is valid only while that record lives.
const nlohmann::json* Field(const nlohmann::json& record, const char* field) {
    auto it = record.find(field);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}
// "catalogue <asset>: record <n> (id <id>)" of the record being read, empty outside ReadRecords.
thread_local std::string currentRecord;

// The index counts from 0. The id is dumped as raw JSON, so an id of the wrong type can still be
// reported: a numeric 7 gives "(id 7)", a string gives its quoted text, and a record that is no
// object or has no id gives "(id ?)".
std::string RecordName(const std::string& asset, size_t index, const nlohmann::json& record) {
    std::string id = "?";
    if (record.is_object() && record.contains("id")) id = record["id"].dump();
    return "catalogue " + asset + ": record " + std::to_string(index) + " (id " + id + ")";
}

bool Finite(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // The range is checked as a double before narrowing: 1e39 is a finite double but exceeds the
    // largest float, about 3.4e38, so it is refused. On failure out is left untouched.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
}  // namespace

bool ReadInt(const nlohmann::json& record, const char* field, int& out, std::string& error) {
    const auto* v = Field(record, field);
    if (!v) return true;
    // The type test comes first because get would throw on a string or an array. A number written
    // as 3.0 is stored as floating point and is refused, as is 3000000000, which exceeds the
    // 32-bit maximum.
    if (!v->is_number_integer() || v->get<long long>() < std::numeric_limits<int>::min() ||
        v->get<long long>() > std::numeric_limits<int>::max()) {
        error = std::string(field) + " is not a 32-bit integer";
        return false;
    }
    out = v->get<int>();
    return true;
}

bool ReadFloat(const nlohmann::json& record, const char* field, float& out, std::string& error) {
    const auto* v = Field(record, field);
    if (!v) return true;
    if (!Finite(*v, out)) {
        error = std::string(field) + " is not a finite number";
        return false;
    }
    return true;
}

bool ReadBool(const nlohmann::json& record, const char* field, bool& out, std::string& error) {
    const auto* v = Field(record, field);
    if (!v) return true;
    if (!v->is_boolean()) {
        error = std::string(field) + " is not true or false";
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool ReadString(const nlohmann::json& record, const char* field, std::string& out,
                std::string& error) {
    const auto* v = Field(record, field);
    if (!v) return true;
    if (!v->is_string()) {
        error = std::string(field) + " is not a string";
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool ReadVector3(const nlohmann::json& record, const char* field, Platform::Vector3& out,
                 std::string& error) {
    const auto* v = Field(record, field);
    if (!v) return true;
    float c[3];
    // The size is tested before the elements are indexed, and the parts go to a local array first,
    // so a bad third part cannot leave out half written.
    if (!v->is_array() || v->size() != 3 || !Finite((*v)[0], c[0]) || !Finite((*v)[1], c[1]) ||
        !Finite((*v)[2], c[2])) {
        error = std::string(field) + " is not [x, y, z]";
        return false;
    }
    out = Platform::Vector3{c[0], c[1], c[2]};
    return true;
}

bool ReadColor(const nlohmann::json& record, const char* field, Platform::Color& out,
               std::string& error) {
    const auto* v = Field(record, field);
    if (!v) return true;
    // Starting from ones makes a three-part colour opaque, since the loop below then never writes
    // the fourth part.
    float c[4] = {1, 1, 1, 1};
    bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
    for (size_t i = 0; ok && i < v->size(); ++i) ok = Finite((*v)[i], c[i]);
    if (!ok) {
        error = std::string(field) + " is not [r, g, b] or [r, g, b, a]";
        return false;
    }
    // Clamping starts only after all the parts have been read, so a colour that is refused logs no
    // mending. For example [1.2, 0.5, 0] logs part 1.2 and yields 1, 0.5, 0 with alpha 1.
    for (float& part : c) {
        float clamped = std::clamp(part, 0.0f, 1.0f);
        if (clamped != part)
            LogMended(std::string(field) + " part " + std::to_string(part) + " clamped to " +
                      std::to_string(clamped));
        part = clamped;
    }
    out = Platform::Color{c[0], c[1], c[2], c[3]};
    return true;
}

bool ReadBuyType(const nlohmann::json& record, const char* field, EBuyType& out,
                 std::string& error) {
    const auto* v = Field(record, field);
    if (!v) return true;
    if (v->is_string() && v->get<std::string>() == "Free") {
        out = EBuyType::Free;
    } else if (v->is_string() && v->get<std::string>() == "ADS") {
        // Names are matched with exact case, so "ads" fails the record, and so does any number
        // other than 0 or 1.
        out = EBuyType::ADS;
    } else if (v->is_number_integer() && (v->get<long long>() == 0 || v->get<long long>() == 1)) {
        out = static_cast<EBuyType>(v->get<int>());
    } else {
        error = std::string(field) + " is not \"Free\" or \"ADS\"";
        return false;
    }
    return true;
}

namespace {
// Only relative names inside the asset folder: no absolute paths, no way out of it.
bool InsideAssets(const std::string& path) {
    // Two dots anywhere in the path are refused, even within a file name such as "a..b.png".
    return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos;
}
}  // namespace

bool PictureExists(const std::string& path) {
    return InsideAssets(path) && Platform::Files::Exists(Platform::Files::AssetPath(path));
}

bool ReadPicture(const nlohmann::json& record, const char* field, Picture& out,
                 std::string& error) {
    std::string path;
    if (!ReadString(record, field, path, error)) return false;
    // An absent field and an empty string both end here, with out unchanged and nothing logged.
    if (path.empty()) return true;
    if (!InsideAssets(path)) {
        LogMended(std::string(field) + " \"" + path +
                  "\" lies outside the asset folder; the placeholder is shown");
        out = Picture();
        return true;
    }
    // InsideAssets has already passed, so a false result here means only that the file was not
    // found.
    if (!PictureExists(path))
        LogMended(std::string(field) + " names a missing picture \"" + path +
                  "\"; the placeholder is shown");
    out = Picture(path);
    return true;
}

bool ReadTemplate(const nlohmann::json& record, const char* field, TemplateRef& out,
                  std::string& error) {
    std::string name;
    if (!ReadString(record, field, name, error)) return false;
    // Unlike the other readers, this assigns out even when the field is absent, using an empty
    // name. The name is not checked against any file.
    out = TemplateRef(name);
    return true;
}

bool RecordList(const nlohmann::json& json, const char* field, const std::string& asset,
                const nlohmann::json*& out) {
    // The object test must come first, because looking up a key in a non-object by index throws.
    if (!json.is_object() || !json.contains(field) || !json[field].is_array()) {
        Platform::Log::Error("catalogue " + asset + " has no \"" + field + "\" list");
        return false;
    }
    // Points into the caller's document without copying, so json must outlive the use of out.
    out = &json[field];
    return true;
}

void LogSkipped(const std::string& asset, size_t index, const nlohmann::json& record,
                const std::string& error) {
    // Takes the asset and index as arguments instead of using currentRecord, so it also works
    // without a RecordScope.
    Platform::Log::Error(RecordName(asset, index, record) + " skipped: " + error);
}

void LogMended(const std::string& what) {
    Platform::Log::Warning((currentRecord.empty() ? std::string("catalogue") : currentRecord) +
                           ": " + what);
}

RecordScope::RecordScope(const std::string& asset, size_t index, const nlohmann::json& record) {
    // The name is kept per thread, which lets the readers log a mended value without being passed
    // the asset and index.
    currentRecord = RecordName(asset, index, record);
}

RecordScope::~RecordScope() {
    // Clears the name instead of restoring an earlier one, so scopes must not be nested on one
    // thread: after an inner scope ended, the outer record's messages would lose their name.
    currentRecord.clear();
}

}  // namespace Game::CatalogueJson
