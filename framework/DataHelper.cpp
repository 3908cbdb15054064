// File side of DataHelper: paths under the data folder, atomic writes and logging.
#include "framework/DataHelper.h"

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace PFramework {

std::string DataHelper::PathOf(const std::string& filePath) {
    return Platform::Files::DataPath(filePath);
}

bool DataHelper::WriteFile(const std::string& filePath, const std::string& bytes) {
    // WriteAtomic logs the reason when it fails.
    return Platform::Files::WriteAtomic(PathOf(filePath), bytes.data(), bytes.size());
}

std::optional<std::string> DataHelper::ReadFile(const std::string& filePath) {
    return Platform::FileReader::ReadOrWarn(PathOf(filePath), Platform::EFileKind::SavedBlock,
                                            "using defaults");
}

void DataHelper::LogDamaged(const std::string& filePath, const std::string& error) {
    Platform::Log::Warning("saved data " + PathOf(filePath) + " is damaged (" + error +
                           "); using defaults, the next save replaces it");
}

void DataHelper::Delete(const std::string& filePath) {
    std::string path = PathOf(filePath);
    if (Platform::Files::Exists(path) && !Platform::Files::Remove(path))
        Platform::Log::Warning("cannot delete saved data " + path);
}

}  // namespace PFramework
