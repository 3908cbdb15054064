// Assets loaded by path from the asset folder: "SingletonSO/Game.GameConfigSO" reads
// SingletonSO/Game.GameConfigSO.json. Loaded assets are cached per path for the process (until
// UnloadAll). A missing or malformed file is logged and gives nullptr, and the next Load tries
// the file again.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/FileReader.h"

namespace Platform {

class Asset {
public:
    virtual ~Asset() = default;
    // Fills the asset from its JSON; false when the data cannot be used at all. Bad records
    // inside should be logged and skipped rather than fail the whole asset.
    virtual bool Deserialize(const nlohmann::json& json) = 0;
    // Called once the asset is loaded, and when it is unloaded.
    virtual void OnLoaded() {}
    virtual void OnUnloaded() {}
    const std::string& Path() const { return _path; }

private:
    friend class Resources;
    std::string _path;
};

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        if (auto cached = Cached(path)) return std::dynamic_pointer_cast<T>(cached);
        auto asset = std::make_shared<T>();
        if (!LoadInto(*asset, path)) return nullptr;
        Store(path, asset);
        return asset;
    }
    // Parses a JSON file under the asset folder, read as a file of `kind` (its size limit); a
    // discarded json and one log line (ending with `consequence`, when given) when it is missing,
    // refused or malformed.
    static bool ReadJson(const std::string& relativePath, nlohmann::json& out,
                         EFileKind kind = EFileKind::Asset, const std::string& consequence = {});
    static void UnloadAll();

private:
    static std::shared_ptr<Asset> Cached(const std::string& path);
    static bool LoadInto(Asset& asset, const std::string& path);
    static void Store(const std::string& path, std::shared_ptr<Asset> asset);
};

}  // namespace Platform
