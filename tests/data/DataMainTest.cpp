// The player's progress block and the per-launch values.
#include <gtest/gtest.h>

#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/DataHelper.h"
#include "tests/data/BlockTestSupport.h"

using namespace Game;
using namespace DataTests;

namespace {

TEST(DataMain, TutorialStepIsDoneOnceSetAndStaysDoneAfterReload) {
    StartedGame g;
    g.Start();
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutorialPosition::AgeTab));
    DataMain::SetDoneTutorial(ETutorialPosition::AgeTab);
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::AgeTab));
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutorialPosition::DrawTopping));

    g.game.Engine().SetApplicationPaused(true);
    DataMain::ResetInstance();
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutorialPosition::AgeTab));
    EXPECT_FALSE(DataMain::IsDoneTutorial(ETutorialPosition::HomeCake));
}

TEST(DataMain, ScreenshotListKeepsOrderAndNoDuplicates) {
    StartedGame g;
    g.Start();
    DataMain::AddToScreenshotList("b.png");
    DataMain::AddToScreenshotList("a.png");
    DataMain::AddToScreenshotList("b.png");
    EXPECT_EQ(DataMain::ScreenshotList(), (std::vector<std::string>{"b.png", "a.png"}));

    DataMain::RemoveToScreenshotList("missing.png");
    EXPECT_EQ(DataMain::ScreenshotList().size(), 2u);
    DataMain::RemoveToScreenshotList("b.png");
    EXPECT_EQ(DataMain::ScreenshotList(), std::vector<std::string>{"a.png"});
    // The list itself, not a copy.
    DataMain::ScreenshotList().push_back("c.png");
    EXPECT_EQ(DataMain::Instance().screenshotList.size(), 2u);
}

TEST(DataMain, UnlockFlagsAreFalseUntilSet) {
    StartedGame g;
    g.Start();
    EXPECT_FALSE(DataMain::GetToppingData(3));
    EXPECT_FALSE(DataMain::GetCandleData(3));
    DataMain::SetToppingData(3, true);
    EXPECT_TRUE(DataMain::GetToppingData(3));
    EXPECT_FALSE(DataMain::GetCandleData(3));
    DataMain::SetCandleData(-1, true);
    EXPECT_TRUE(DataMain::GetCandleData(-1));
    DataMain::SetToppingData(3, false);
    EXPECT_FALSE(DataMain::GetToppingData(3));
}

TEST(DataMain, FieldsAreSavedInTheirOrder) {
    // The byte layout is cereal's; the order of the six fields is ours to keep, so a file from
    // an earlier build reads the same. Checked on the encoded bytes of a small block.
    StartedGame g;
    DataMain data;
    data.toppingUnlockList = {{1, true}};
    data.candleUnlockList = {{2, false}};
    data.screenshotList = {"p"};
    data.bgID = 0x01020304;
    data.tutorialData = {{ETutorialPosition::LightOff, true}};
    data.showRate = true;
    // A larger save first: its bytes must not reach the next file (saves reuse their buffer).
    DataMain larger;
    larger.screenshotList.assign(100, std::string(200, 'x'));
    ASSERT_TRUE(PFramework::DataHelper::Save(larger, "larger"));
    ASSERT_TRUE(PFramework::DataHelper::Save(data, "order"));
    std::vector<unsigned char> file = ReadFile("order");
    // The checksum header, then cereal's bytes.
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "CDB1");
    std::vector<unsigned char> b(file.begin() + 8, file.end());
    EXPECT_EQ(std::string(file.begin(), file.end()),
              PFramework::DataHelper::Seal(std::string(b.begin(), b.end())));
    // endianness flag, class version, then per map: count (8), key (4), value (1).
    const std::vector<unsigned char> expected = {
        1,                                                    // little-endian
        0, 0, 0, 0,                                           // layout version 0
        1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1,                // toppingUnlockList {1: true}
        1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0,                // candleUnlockList {2: false}
        1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'p',  // screenshotList {"p"}
        4, 3, 2, 1,                                           // bgID
        1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 1,                // tutorialData {LightOff: true}
        1,                                                    // showRate
    };
    EXPECT_EQ(b, expected);
}

TEST(DataMain, LargeBlockRoundTrips) {
    StartedGame g;
    g.Start();
    for (int i = 0; i < 2000; ++i)
        DataMain::AddToScreenshotList("pictures/cake_" + std::to_string(i) + ".png");
    for (int i = 0; i < 500; ++i) DataMain::SetToppingData(i, i % 3 == 0);
    g.game.LoadScene(1);  // a scene change saves
    DataMain::ResetInstance();
    ASSERT_EQ(DataMain::ScreenshotList().size(), 2000u);
    EXPECT_EQ(DataMain::ScreenshotList()[1999], "pictures/cake_1999.png");
    EXPECT_TRUE(DataMain::GetToppingData(498));
    EXPECT_FALSE(DataMain::GetToppingData(499));
}

TEST(GameStatic, StartsWithTheInitialValues) {
    EXPECT_EQ(GameStatic::ChoiseCakeID(), 1);
    EXPECT_EQ(GameStatic::CurrentTextColor(), 0);
    EXPECT_EQ(GameStatic::CurrentDrawColor(), 0);
    EXPECT_FALSE(GameStatic::ShowRate());
    GameStatic::SetChoiseCakeID(4);
    EXPECT_EQ(GameStatic::choiseCakeID, 4);
    GameStatic::Reset();
    EXPECT_EQ(GameStatic::ChoiseCakeID(), 1);
}

TEST(ETutorialPosition, NamesForAnalytics) {
    EXPECT_EQ(ToString(ETutorialPosition::TextItem), "TextItem");
    EXPECT_EQ(ToString(ETutorialPosition::DrawTopping), "DrawTopping");
    EXPECT_EQ(ToString(static_cast<ETutorialPosition>(40)), "40");
}

}  // namespace
