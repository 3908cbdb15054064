// Shared by the saved-data tests: a started engine with two empty scenes and the lifecycle hub
// installed, plus helpers to read and write the block files in the temporary data folder.
#pragma once

#include <string>
#include <vector>

#include "framework/PGameMaster.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestGame.h"

namespace DataTests {

inline std::vector<unsigned char> ReadFile(const std::string& name) {
    std::string bytes =
        Platform::FileReader::Read(Platform::Files::DataPath(name), Platform::EFileKind::SavedBlock)
            .bytes;
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}
inline bool FileExists(const std::string& name) {
    return Platform::Files::Exists(Platform::Files::DataPath(name));
}
inline void WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    Platform::Files::WriteAtomic(Platform::Files::DataPath(name), bytes.data(), bytes.size());
}
inline void RemoveFile(const std::string& name) {
    Platform::Files::Remove(Platform::Files::DataPath(name));
}

// A game with scenes 0 and 1 (both empty), started in scene 0 with the hub made at start-up.
class StartedGame {
public:
    StartedGame() {
        PFramework::PGameMaster::ResetNotifications();
        Platform::SceneManager::Register(0, "First", [] {});
        Platform::SceneManager::Register(1, "Second", [] {});
        PFramework::PGameMaster::InstallStartupHook();
    }
    void Start() {
        game.LoadScene(0);
        game.Step();
    }
    Testing::TestGame game;
};

}  // namespace DataTests
