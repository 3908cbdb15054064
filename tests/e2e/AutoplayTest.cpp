// The scripted session of the real executable, headless: `cakeday --headless --autoplay` prints
// the path of a picture that exists and decodes at the configured size; with a breath recording
// the microphone blows the candles out; when no picture can be written it exits non-zero and
// says why.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/SceneTransitionHelper.h"
#include "home/HomeManager.h"
#include "home/HomeScene.h"
#include "home/PopupCollection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdl/PngCodec.h"
#include "tests/scene/celebration/Recordings.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

struct CakedayRun {
    int status = -1;
    std::string out;  // stdout only; stderr goes to the test's own log
};

CakedayRun Cakeday(const std::string& arguments) {
    CakedayRun run;
    std::string command = std::string(CAKEDAY_EXECUTABLE) + " --log-level warning " + arguments;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cakeday-e2e-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dataDir = made;
        ASSERT_FALSE(dataDir.empty());
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::string Log() {
        std::ifstream in(dataDir + "/log.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The one line the session prints: the picture's path.
    static std::string PrintedPath(const CakedayRun& run) {
        std::string path = run.out;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        return path;
    }
    std::string dataDir;
};

TEST_F(AutoplayTest, PrintsThePathOfTheFinishedPicture) {
    CakedayRun run = Cakeday("--headless --autoplay --cake 2 --data-dir " + dataDir);
    ASSERT_EQ(run.status, 0) << run.out;
    std::string path = PrintedPath(run);
    ASSERT_EQ(path.find('\n'), std::string::npos) << "one line: " << run.out;
    EXPECT_EQ(path.rfind(dataDir + "/pictures/cake-", 0), 0u) << path;
    Platform::PixelImage picture;
    ASSERT_TRUE(Platform::Sdl::PngCodec::DecodeFile(path, picture)) << path;
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    // The picture is listed in the saved progress (its path appears in the block's file).
    std::ifstream block(dataDir + "/Game.DataMain", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(block)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(std::filesystem::path(path).filename().string()), std::string::npos);
}

TEST_F(AutoplayTest, ABreathRecordingBlowsTheCandlesOut) {
    std::string recording = dataDir + "/breath.wav";
    // Silence through the lighting, then a long breath.
    WriteRecording(recording, Join(Silence(0.5), Breath(1.5)));
    CakedayRun run = Cakeday("--headless --autoplay --mic-file " + recording + " --data-dir " +
                             dataDir + " --log-level info");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(std::filesystem::exists(PrintedPath(run)));
    EXPECT_NE(Log().find("a breath blows the candles out"), std::string::npos);
}

TEST_F(AutoplayTest, NoPictureExitsNonZeroWithAReason) {
    // A file where the pictures' folder should be: the picture cannot be written.
    std::ofstream(dataDir + "/pictures") << "not a folder";
    CakedayRun run = Cakeday("--headless --autoplay --data-dir " + dataDir + " 2>&1");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("autoplay wrote no picture"), std::string::npos) << run.out;
}

// A plain launch plays through the loading screen, the birth-year screen (first launch only) and
// the home screen; after a restart the collection lists every picture the sessions wrote.
TEST_F(AutoplayTest, FromAPlainLaunchTheBootLeadsToTheCakeAndTheCollectionKeepsThePictures) {
    CakedayRun first = Cakeday("--headless --autoplay --cake 4 --data-dir " + dataDir);
    ASSERT_EQ(first.status, 0) << first.out;
    std::string events;
    {
        std::ifstream in(dataDir + "/analytics/events.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        events = s.str();
    }
    // The birth-year screen was shown and answered; the home screen chose cake 4.
    EXPECT_NE(events.find("\"age\""), std::string::npos);
    EXPECT_NE(events.find("\"select_cake\""), std::string::npos);
    CakedayRun second = Cakeday("--headless --autoplay --cake 1 --data-dir " + dataDir);
    ASSERT_EQ(second.status, 0) << second.out;
    {
        std::ifstream in(dataDir + "/analytics/events.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        std::string all = s.str();
        // No second "age": the second launch skipped the birth-year screen.
        EXPECT_EQ(all.find("\"age\"", all.find("\"age\"") + 1), std::string::npos);
    }
    // A third launch opens the collection on the same data folder.
    TestGame game;
    Platform::Files::SetDataDir(dataDir);
    Game::RegisterHomeScene();
    PFramework::SceneTransitionHelper::InstallStartupHook();
    game.LoadScene(Game::kHomeSceneIndex);
    game.Step();
    game.Find("HomeManager")->GetComponent<Game::HomeManager>()->OpenGallary();
    game.Step();
    auto* popup = game.Engine().GetWorld().FindObjectOfType<Game::PopupCollection>();
    ASSERT_NE(popup, nullptr);
    game.RunFor(1.5);
    ASSERT_TRUE(popup->Loaded());
    ASSERT_EQ(popup->_data.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const std::string& printed = i == 0 ? PrintedPath(first) : PrintedPath(second);
        EXPECT_EQ(Platform::Files::DataPath(popup->_data[i]->Path()), printed);
        EXPECT_NE(popup->_data[i]->Sprite(), nullptr);
    }
}

}  // namespace
}  // namespace Testing
