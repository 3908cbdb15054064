// The plain settings of assets/settings.json: a value of the right kind is read, a missing one
// gives the default quietly, a wrong one gives the default with one warning naming the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/AppSettings.h"
#include "platform/engine/Files.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Game::AppSettings;

// Feeds AppSettings a small settings file with right, wrong and missing values and checks both
// what it returns and what it logs. SetUp writes that file into the test's own data folder, points
// the asset folder at it and resets AppSettings, and TearDown puts the real folder back. The log
// recorder starts last, so the tests count only the lines caused by their own reads.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset folder is shared by the whole process, so the real one is kept before it is
        // replaced and TearDown can restore it.
        realAssets = Platform::Files::AssetDir();
        fs::path dir = fs::path(game.DataDir()) / "assets";
        fs::create_directories(dir);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the first read.
        std::ofstream(dir / "settings.json") << R"({
            "capture": {"width": 720, "height": "tall", "scale": 1.5, "big": 99999999999,
                        "folder": "shots", "prefix": 7},
            "microphone": {"enabled": false, "minLevel": 0.1, "loud": "yes"}
        })";
        Platform::Files::SetAssetDir(dir.string());
        AppSettings::Reset();
        log.Record();
    }
    void TearDown() override {
        Platform::Files::SetAssetDir(realAssets);
        // Must follow the folder change, so that the next read starts from the real settings and
        // not from the values of this test.
        AppSettings::Reset();
    }
    Testing::TestGame game;
    Testing::LogRecorder log;
    std::string realAssets;
};

TEST_F(AppSettingsTest, ValuesOfTheRightKindAreRead) {
    EXPECT_EQ(AppSettings::Int("capture", "width", 1080), 720);
    EXPECT_DOUBLE_EQ(AppSettings::Number("capture", "scale", 1), 1.5);
    EXPECT_DOUBLE_EQ(AppSettings::Number("capture", "width", 1), 720);  // a whole number is one
    EXPECT_FALSE(AppSettings::Flag("microphone", "enabled", true));
    EXPECT_EQ(AppSettings::String("capture", "folder", "pictures"), "shots");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AppSettingsTest, MissingValuesGiveTheDefaultQuietly) {
    EXPECT_EQ(AppSettings::Int("capture", "depth", 3), 3);
    EXPECT_TRUE(AppSettings::Flag("nothing", "enabled", true));
    EXPECT_EQ(AppSettings::String("capture", "name", "cake"), "cake");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AppSettingsTest, WrongValuesGiveTheDefaultWithAWarning) {
    EXPECT_EQ(AppSettings::Int("capture", "height", 1920), 1920);
    EXPECT_EQ(AppSettings::Int("capture", "scale", 2), 2);       // not whole
    EXPECT_EQ(AppSettings::Int("capture", "big", 1080), 1080);   // beyond an int
    EXPECT_TRUE(AppSettings::Flag("microphone", "loud", true));  // text, not true or false
    EXPECT_EQ(AppSettings::String("capture", "prefix", "cake"), "cake");
    // Each of these keys was read once above, so a count of one shows that the warning came and
    // was not repeated.
    for (const char* key :
         {"capture.height", "capture.scale", "capture.big", "microphone.loud", "capture.prefix"})
        EXPECT_EQ(log.Count(key), 1) << key;
}

}  // namespace
