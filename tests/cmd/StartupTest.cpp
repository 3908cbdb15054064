// A plain launch's start-up, as the start-up benchmark sees it: the steps it marks come in their
// order, the pictures its first frame draws are the ones the game ships as the first launch's
// list (so a first launch decodes them while the window opens), and exec loads none of the
// libraries the first frame does without.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "tests/cmd/RunCakeday.h"

namespace {

TEST(Startup, APlainLaunchMarksItsStepsInOrderAndDrawsTheShippedFirstFramePictures) {
    std::string kept;
    Testing::CakedayOutcome run = Testing::RunCakeday(
        {"--startup-marks", "--seconds", "1.3", "--log-level", "error"},
        [&](const std::filesystem::path& dir) {
            kept = Testing::SlurpFile(dir / "cache" / "first-frame-pictures-0.txt");
        });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> marks;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("startup: ", 0) == 0) marks.push_back(line.substr(9));
    const std::vector<std::string> expected = {"main",        "video",        "window",
                                               "renderer",    "display-open", "backends",
                                               "scene-built", "first-frame",  "loading-bar"};
    EXPECT_EQ(marks, expected) << run.out;

    std::string shipped =
        Testing::SlurpFile(Platform::Files::AssetPath("startup/first-frame-pictures-0.txt"));
    ASSERT_FALSE(shipped.empty()) << "the game ships the first launch's picture list";
    EXPECT_EQ(kept, shipped) << "the first frame of a plain launch draws other pictures than "
                                "assets/startup/first-frame-pictures-0.txt names; update it";
}

TEST(Startup, ExecLoadsNoPictureFontOrSoundLibrary) {
    // The dynamic loader lists everything it would load at exec, then stops.
    ::setenv("LD_TRACE_LOADED_OBJECTS", "1", 1);
    Testing::CakedayOutcome run = Testing::RunCakeday({});
    ::unsetenv("LD_TRACE_LOADED_OBJECTS");
    ASSERT_NE(run.out.find("libSDL2-2.0.so"), std::string::npos) << "no list: " << run.out;
    for (const char* library : {"libSDL2_image", "libSDL2_ttf", "libSDL2_mixer", "libfreetype",
                                "libharfbuzz", "libpng16", "libjpeg", "libtiff", "libwebp"})
        EXPECT_EQ(run.out.find(library), std::string::npos)
            << library << " loads at exec, before anything asks for it:\n"
            << run.out;
}

}  // namespace
