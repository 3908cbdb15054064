// Every reader of a file from outside, against every hostile thing that can stand in its place: a
// folder, a FIFO, an endless device, a link out of its folder, a file over its size limit, a
// truncated file and JSON nested 100,000 deep. Each read must return at once, give the reader's
// fallback (the good file's marker never arrives) and log one line naming the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <cereal/archives/portable_binary.hpp>

#include "analytics/AppSettings.h"
#include "data/CakeDataSO.h"
#include "data/DataMain.h"
#include "framework/DataHelper.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalRemoteConfig.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

namespace fs = std::filesystem;
using Platform::EFileKind;
using Platform::Files;

namespace {

struct Reader {
    const char* name;
    EFileKind kind;
    std::function<std::string()> path;  // where the reader looks
    std::function<std::string()> good;  // a file it accepts; its marker comes last
    char pad;                           // what pads the good file past the size limit
    std::function<bool()> readsMarker;  // reads, and says whether the good file's marker arrived
    bool logsOnce;                      // the reader itself reports the refusal
};

std::string SealedBlockWithMarker() {
    Game::DataMain data;
    data.screenshotList = {"shot.png"};
    data.bgID = 42;
    data.showRate = true;
    std::ostringstream out(std::ios::binary);
    {
        cereal::PortableBinaryOutputArchive archive(out);
        archive(data);
    }
    return PFramework::DataHelper::Seal(out.str());
}

std::string EventLines(const std::string& key) {
    return "{\"first\": 1}\n{\"" + key + "\": 42}\n";
}

bool LinesHaveMarker(const std::vector<nlohmann::json>& lines) {
    for (const auto& line : lines)
        if (line.contains("marker")) return true;
    return false;
}

std::vector<Reader> Readers() {
    auto data = [](const char* name) { return [name] { return Files::DataPath(name); }; };
    auto asset = [](const char* name) { return [name] { return Files::AssetPath(name); }; };
    return {
        {"SavedBlock", EFileKind::SavedBlock, data("Game.DataMain"), SealedBlockWithMarker, '\0',
         [] {
             auto block = PFramework::DataHelper::Load<Game::DataMain>("Game.DataMain");
             return block && block->bgID == 42;
         },
         true},
        {"Preferences", EFileKind::Preferences, data("prefs.json"),
         [] { return std::string(R"({"version": 1, "values": {"marker": {"int": 42}}})"); }, ' ',
         [] {
             Platform::Preferences::Reload();
             return Platform::Preferences::GetInt("marker", 0) == 42;
         },
         true},
        {"AnalyticsEvents", EFileKind::EventLog, data(Platform::LocalAnalytics::EventsFile),
         [] { return EventLines("marker"); }, ' ',
         [] { return LinesHaveMarker(Platform::LocalAnalytics::ReadEvents()); }, true},
        {"AttributionEvents", EFileKind::EventLog, data(Platform::LocalAttribution::EventsFile),
         [] { return EventLines("marker"); }, ' ',
         [] { return LinesHaveMarker(Platform::LocalAttribution::ReadEntries()); }, true},
        {"RemoteConfig", EFileKind::RemoteConfig, data("server-config.json"),
         [] { return std::string(R"({"other": 1, "marker": "42"})"); }, ' ',
         [] {
             std::map<std::string, std::string> values;
             std::string error;
             return Platform::LocalRemoteConfig::ReadServerFile(
                        Files::DataPath("server-config.json"), values, error) &&
                    values["marker"] == "42";
         },
         false},
        {"Settings", EFileKind::Settings, asset(Game::AppSettings::FileName),
         [] { return std::string(R"({"test": {"marker": "42"}})"); }, ' ',
         [] {
             Game::AppSettings::Reset();
             return Game::AppSettings::String("test", "marker", "") == "42";
         },
         true},
        {"Catalogue", EFileKind::Catalogue, asset("CakeDataSO.json"),
         [] {
             return std::string(
                 R"({"cakeData": [{"id": 42, "homeIcon": "art/cakes/cake_01_home.png"}]})");
         },
         ' ',
         [] {
             Platform::Resources::UnloadAll();
             auto cakes = Platform::Resources::Load<Game::CakeDataSO>("CakeDataSO");
             return cakes && !cakes->CakeDataList().empty() && cakes->CakeDataList()[0].ID() == 42;
         },
         true},
    };
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        realAssets = Files::AssetDir();
        // A private asset folder, so hostile settings and catalogue files can be put in it.
        fs::path dir = fs::path(game.DataDir()) / "assets";
        fs::create_directories(dir / "art/cakes");
        fs::copy_file(fs::path(realAssets) / "art/cakes/cake_01_home.png",
                      dir / "art/cakes/cake_01_home.png");
        Files::SetAssetDir(dir.string());
        Platform::Resources::UnloadAll();
    }
    void TearDown() override {
        Files::SetAssetDir(realAssets);
        Platform::Resources::UnloadAll();
        Game::AppSettings::Reset();
    }
    Testing::TestGame game;
    Testing::OutsideFolder outside;
    std::string realAssets;
};

TEST_F(HostileFiles, EveryReaderRefusesEachAtOnceWithOneLogLine) {
    for (const Reader& reader : Readers()) {
        const std::string path = reader.path();
        // The good file itself is read, so the marker is a fair test.
        fs::create_directories(fs::path(path).parent_path());
        Testing::WriteWhole(path, reader.good());
        ASSERT_TRUE(reader.readsMarker()) << reader.name << " does not read its good file";
        for (const auto& hostile : Testing::HostileFiles()) {
            SCOPED_TRACE(std::string(reader.name) + " / " + hostile.name);
            Testing::PlaceHostile(hostile.kind, path, reader.good(), outside,
                                  Platform::FileReader::SizeLimit(reader.kind), reader.pad);
            Testing::LogRecorder logs;
            logs.Record();
            ::alarm(20);  // a reader that blocks fails the test instead of hanging it
            bool marker = reader.readsMarker();
            ::alarm(0);
            EXPECT_FALSE(marker);
            if (reader.logsOnce) {
                EXPECT_EQ(logs.Count(path), 1) << ::testing::PrintToString(logs.Lines());
            }
            std::error_code ec;
            fs::remove_all(path, ec);
            fs::remove(path + ".damaged", ec);
        }
    }
}

}  // namespace
