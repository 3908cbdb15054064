// Asset loading and caching.
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {
// Reads JSON assets from the asset folder and keeps one shared instance per path. Load asks Cached
// first, then fills a new asset through LoadInto, and only a success reaches Store, so a failed
// path is read again next time. ReadJson also serves callers that want the bare JSON without an
// asset.
std::map<std::string, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::string, std::shared_ptr<Asset>> cache;
    return cache;
}
}  // namespace

bool Resources::ReadJson(const std::string& relativePath, nlohmann::json& out, EFileKind kind,
                         const std::string& consequence) {
    const std::string then = consequence.empty() ? "" : "; " + consequence;
    const std::string path = Files::AssetPath(relativePath);
    FileRead read = FileReader::Read(path, kind);
    if (!read) {
        // Marks the output as unusable, so a caller that reuses a json object does not go on with
        // its old content.
        out = nlohmann::json::value_t::discarded;
        if (read.refusal == EFileRefusal::Missing)
            Log::Warning("asset not found: " + relativePath + then);
        else
            Log::Warning(FileReader::Describe(read, path, kind, consequence));
        return false;
    }
    std::string error;
    out = JsonText::Parse(read.bytes, error, {64, FileReader::SizeLimit(kind)});
    if (out.is_discarded()) {
        Log::Error("asset " + path + " cannot be used: " + error + then);
        return false;
    }
    return true;
}

std::shared_ptr<Asset> Resources::Cached(const std::string& path) {
    auto it = Cache().find(path);
    return it == Cache().end() ? nullptr : it->second;
}

bool Resources::LoadInto(Asset& asset, const std::string& path) {
    nlohmann::json json;
    if (!ReadJson(path + ".json", json, EFileKind::Catalogue)) return false;
    asset._path = path;  // so the asset's own log lines can name its file
    try {
        // Only the JSON library's exceptions are caught here; others reach the caller of Load. On
        // failure Load drops the partly filled asset.
        if (!asset.Deserialize(json)) {
            Log::Error("asset could not be used: " + path);
            return false;
        }
    } catch (const nlohmann::json::exception& ex) {
        Log::Error("asset " + path + " has wrong data: " + ex.what());
        return false;
    }
    return true;
}

void Resources::Store(const std::string& path, std::shared_ptr<Asset> asset) {
    // Cached before OnLoaded runs, so a Load of the same path from inside OnLoaded finds this
    // asset instead of loading it again.
    Cache()[path] = asset;
    asset->OnLoaded();
}

void Resources::UnloadAll() {
    // The entries are moved out first, so an OnUnloaded that loads an asset fills the emptied
    // cache and does not change the map being walked. The local map keeps each asset alive until
    // every call has been made.
    auto cache = std::move(Cache());
    Cache().clear();
    for (auto& [path, asset] : cache) asset->OnUnloaded();
}

}  // namespace Platform
