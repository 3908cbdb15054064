// The first frame's pictures decoded ahead: what the list names is handed over decoded, what
// the frame really used is written back, and a damaged list only costs the head start.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/sdl/PictureWarmup.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using Platform::Sdl::PictureWarmup;

namespace {

std::string ReadAll(const std::string& path) {
    return Platform::FileReader::Read(path, Platform::EFileKind::Asset).bytes;
}

// An ofstream does not create folders, so the parent is made first. The temporary stream closes at
// the end of its statement, so the text is on disk before Begin reads it.
void WriteList(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

class PictureWarmupTest : public ::testing::Test {
protected:
    Testing::TestGame game;
    std::string list = Platform::Files::DataPath("cache/first-frame-pictures-0.txt");
};

TEST_F(PictureWarmupTest, ListedPicturesComeDecodedAndTheUsedOnesAreKeptForNextTime) {
    WriteList(list, "art/ui/logo.png\nart/bg/bg_02.png\n");
    PictureWarmup::Begin(list);
    SDL_Surface* logo = PictureWarmup::Take("art/ui/logo.png");
    ASSERT_NE(logo, nullptr) << "a listed picture is handed over decoded";
    EXPECT_EQ(logo->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_GT(logo->w, 0);
    // Take hands the surface over to its caller, who has to free it.
    SDL_FreeSurface(logo);
    EXPECT_EQ(PictureWarmup::Take("art/ui/logo.png"), nullptr) << "handed over once";
    EXPECT_EQ(PictureWarmup::Take("art/bg/bg_03.png"), nullptr)
        << "not listed: the renderer loads it";
    PictureWarmup::EndRecording();  // bg_02 was decoded but never taken: freed here
    // The list is rewritten from the paths asked of Take, once each. The logo was asked for twice
    // but appears once, bg_03 is kept although Take returned null, and bg_02 drops out because
    // nobody asked for it.
    EXPECT_EQ(ReadAll(list), "art/ui/logo.png\nart/bg/bg_03.png\n");
    EXPECT_EQ(PictureWarmup::Take("art/ui/logo.png"), nullptr) << "nothing after the first frame";
}

TEST_F(PictureWarmupTest, ADamagedOrMissingListOnlyCostsTheHeadStart) {
    struct Case {
        const char* what;
        const char* text;  // null: no list at all
        // Expected only for paths leading outside the asset folder; a missing list or picture
        // stays silent.
        bool warned;
    };
    const Case cases[] = {
        {"no list", nullptr, false},
        {"a path out of the asset folder", "art/ui/logo.png\n../../etc/passwd\n", true},
        {"an absolute path", "/etc/passwd\n", true},
        {"a missing picture", "art/none.png\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EndRecording leaves a list behind after each case, so every case starts by removing it.
        // Removing an absent file is no error.
        std::filesystem::remove(list);
        if (c.text) WriteList(list, c.text);
        Testing::LogRecorder log;
        log.Record();
        PictureWarmup::Begin(list);
        SDL_Surface* logo = PictureWarmup::Take("art/ui/logo.png");
        // In the second case the logo's own line is valid, yet it is not handed over: one bad path
        // rejects the whole list.
        EXPECT_EQ(logo, nullptr) << "nothing from a list that was not taken";
        PictureWarmup::EndRecording();
        EXPECT_EQ(log.Contains("picture warmup"), c.warned);
        EXPECT_EQ(ReadAll(list), "art/ui/logo.png\n") << "the list is made good again";
    }
}

}  // namespace
