// The key-value preference store: values by kind, durability at the end of the frame, and
// damaged files.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestGame.h"

using Platform::Preferences;

namespace {

// A game started in an empty scene on its own data folder.
struct StartedGame {
    // Scene 0 must be registered before Start loads it.
    StartedGame() {
        Platform::SceneManager::Register(0, "First", [] {});
    }
    void Start() {
        game.LoadScene(0);
        game.Step();
    }
    Testing::TestGame game;
};

// Preferences is reached through static functions, so values from an earlier test could still be
// in memory; Reload drops them before the game starts. Tests that expect values to survive Restart
// first call Step, Quit or Save.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Reload();
        g.Start();
    }
    // Reads the file itself and not the store, so a test can tell what is on disk from what is
    // only in memory. A missing file reads as empty text.
    std::string FileText() { return g.game.ReadDataFile(Preferences::FileName); }
    // A new run of the game on the same data folder.
    void Restart() { Preferences::Reload(); }

    StartedGame g;
};

TEST_F(PreferencesTest, ValuesByKindWithDefaults) {
    EXPECT_EQ(Preferences::GetInt("VESK_AGE"), 0);
    EXPECT_EQ(Preferences::GetInt("VESK_AGE", 5), 5);
    // Reading with a default must not create the key.
    EXPECT_FALSE(Preferences::HasKey("VESK_AGE"));

    Preferences::SetInt("USER_AGE", 2015);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("AD_DATE_KEY", "2026-12-23");
    Preferences::SetFloat("whole", 3.0f);
    EXPECT_EQ(Preferences::GetInt("USER_AGE"), 2015);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("AD_DATE_KEY"), "2026-12-23");
    // A key read as another kind gives the default.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("USER_AGE", "none"), "none");

    // The frame's end writes the values and Restart forgets the ones in memory, so the checks
    // below read what the file holds.
    g.game.Step();
    Restart();
    EXPECT_EQ(Preferences::GetInt("USER_AGE"), 2015);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("AD_DATE_KEY"), "2026-12-23");
    // If the file lost the kind, 3.0 could come back as an int, and reading it as a float would
    // give the default of -1.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("whole", -1), 3.0f);  // stays a float
}

TEST_F(PreferencesTest, ChangeIsOnDiskOnceTheFrameEnds) {
    Preferences::SetInt("OpenGameCount", 3);
    // Setting a value changes only memory; the file does not have the key until the frame ends.
    EXPECT_EQ(FileText().find("OpenGameCount"), std::string::npos);
    g.game.Step();
    EXPECT_NE(FileText().find("OpenGameCount"), std::string::npos);

    // A frame without changes does not write.
    Platform::Files::Remove(Platform::Files::DataPath(Preferences::FileName));
    // The file was removed without the store knowing, so a write in this frame would make it
    // appear again.
    g.game.Step();
    EXPECT_EQ(FileText(), "");
}

TEST_F(PreferencesTest, QuitWritesPendingChanges) {
    Preferences::SetString("isNonOrganic", "1");
    // No Step comes between the change and Quit, so the value can only have been written by
    // quitting.
    g.game.Engine().Quit();
    Restart();
    EXPECT_EQ(Preferences::GetString("isNonOrganic"), "1");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    g.game.Step();
    // Reading the file again shows that the deletion was saved too; otherwise "a" would come back.
    Restart();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    Preferences::DeleteAll();
    g.game.Step();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, FloatThatIsNotFiniteIsRefused) {
    Preferences::SetFloat("x", 1.5f);
    Preferences::SetFloat("x", std::nanf(""));
    Preferences::SetFloat("x", INFINITY);
    // Both refused values leave the earlier 1.5 in place; they neither clear the key nor set it to
    // zero.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("x"), 1.5f);
}

TEST_F(PreferencesTest, StringsThatAreNotUtf8StillSave) {
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one.
    Preferences::SetString("odd", std::string("a\xff"
                                              "b"));
    Preferences::SetInt("after", 1);
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("after"), 1);
    // Only the key's presence is checked, so the text that the invalid byte turns into is left
    // open.
    EXPECT_TRUE(Preferences::HasKey("odd"));
}

TEST_F(PreferencesTest, DamagedFileGivesDefaultsAndIsReplacedAtTheNextWrite) {
    const std::string good =
        R"({"version":1,"values":{"USER_AGE":{"int":2010},"VESK_AGE":{"int":1}}})";
    struct Case {
        const char* name;
        std::string text;
        // Zero means that nothing survived, since that is what GetInt gives for a missing key.
        int userAge;  // what survives
    };
    // The binary text states its length of 3, because its leading zero byte would otherwise end
    // the string at once. In the last case 9e99 is a valid number that no int can hold.
    std::vector<Case> cases = {
        {"not json", "{{{{", 0},
        {"truncated", good.substr(0, good.size() / 2), 0},
        {"wrong top level", "[1,2,3]", 0},
        {"no values", R"({"version":1})", 0},
        {"binary", std::string("\x00\x01\xfe", 3), 0},
        // Entries of a wrong shape are skipped; good neighbours load.
        {"bad entry", R"({"values":{"USER_AGE":{"int":2010},"VESK_AGE":{"int":"x"}}})", 2010},
        {"out of range", R"({"values":{"USER_AGE":{"int":2010},"VESK_AGE":{"int":9e99}}})", 2010},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Files::WriteAtomic(Platform::Files::DataPath(Preferences::FileName), c.text);
        std::vector<std::string> lines;
        // The sink refers to the local list of lines, so it must be taken off again before this
        // pass ends.
        Platform::Log::SetSink(
            [&](Platform::ELogLevel, const std::string& l) { lines.push_back(l); });
        Restart();
        EXPECT_EQ(Preferences::GetInt("USER_AGE"), c.userAge);
        // Zero in every case: the key is missing, the file is unreadable, or the key's own entry
        // is the bad one.
        EXPECT_EQ(Preferences::GetInt("VESK_AGE"), 0);
        EXPECT_FALSE(lines.empty());
        Platform::Log::SetSink(nullptr);
        // Left in place until the next write replaces it.
        EXPECT_EQ(FileText(), c.text);
        Preferences::SetInt("VESK_AGE", 1);
        g.game.Step();
        Restart();
        EXPECT_EQ(Preferences::GetInt("VESK_AGE"), 1);
        // The write replaces the whole file, so a good entry read from the damaged one has to be
        // carried over into it.
        EXPECT_EQ(Preferences::GetInt("USER_AGE"), c.userAge);
    }
}

TEST(Preferences, EachDataFolderHasItsOwnStore) {
    Preferences::Reload();
    {
        // The inner block ends the first game before the second is made, after its value was
        // written to its own folder.
        StartedGame first;
        first.Start();
        Preferences::SetInt("k", 1);
        first.game.Step();
    }
    // A second game on a fresh data folder in the same process.
    StartedGame second;
    second.Start();
    // Reload is not called between the two games, so the store itself has to leave behind the
    // values of the first folder.
    EXPECT_FALSE(Preferences::HasKey("k"));
    Preferences::SetInt("k", 2);
    second.game.Step();
    EXPECT_NE(second.game.ReadDataFile(Preferences::FileName).find("\"k\""), std::string::npos);
}

}  // namespace
