// The catalogue: the shipped assets load whole and are consistent, look-ups by id, record
// defaults, the authoring operation Add, and damaged catalogue files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "data/CakeDataSO.h"
#include "data/CandleDataSO.h"
#include "data/ColorDataSO.h"
#include "data/GameConfigSO.h"
#include "data/SpriteFactorySO.h"
#include "data/TemplateFactorySO.h"
#include "data/ToppingDataSO.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "tests/support/TestGame.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

// Fixture for the tests on shipped and hand-made lists. While a test runs, log lines of warning
// level or worse are gathered in problems, so a test can demand that loading was silent or that a
// given fault was reported.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetSink([this](Platform::ELogLevel level, const std::string& line) {
            // Relies on the levels being ordered by severity; lesser lines are ignored and do not
            // count as problems.
            if (level >= Platform::ELogLevel::Warning) problems.push_back(line);
        });
    }
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { Platform::Log::SetSink(nullptr); }

    Testing::TestGame game;
    std::vector<std::string> problems;
};

TEST_F(Catalogue, ShippedListsLoadWithoutProblems) {
    auto cakes = Platform::Resources::Load<CakeDataSO>(CakeDataSO::DefaultPath);
    auto toppings = Platform::Resources::Load<ToppingDataSO>(ToppingDataSO::ToppingsPath);
    auto backgrounds = Platform::Resources::Load<ToppingDataSO>(ToppingDataSO::BackgroundsPath);
    auto candles = Platform::Resources::Load<CandleDataSO>(CandleDataSO::DefaultPath);
    auto colors = Platform::Resources::Load<ColorDataSO>(ColorDataSO::DefaultPath);
    // Checked together and fatally, as everything below dereferences these pointers.
    ASSERT_TRUE(cakes && toppings && backgrounds && candles && colors);
    // The message is built only when the check fails, that is when problems has an entry, so
    // front() is never called on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();

    // The sizes are lower bounds, so adding records to the shipped lists does not break the test.
    EXPECT_GE(cakes->CakeDataList().size(), 8u);
    // A group is the set of toppings whose name is the given text; the shipped names used here are
    // the digits 0 to 3.
    for (const char* group : {"0", "1", "2", "3"}) EXPECT_GE(toppings->Group(group).size(), 12u);
    EXPECT_GE(candles->CandleDataList().size(), 16u);
    EXPECT_GE(colors->ColorDataList().size(), 12u);
    EXPECT_GE(backgrounds->ToppingDataList().size(), 10u);

    // The chosen cake before any pick must exist.
    const CakeData* first = cakes->Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->HomeIcon().IsNone());
    EXPECT_FALSE(first->TemplateOnTop().IsNone());

    // Generic because the lists hold different record types; all it needs of a record is
    // BuyType(). Each of the three lists must offer at least one record unlocked by ads.
    auto hasAds = [](const auto& list) {
        for (const auto& r : list)
            if (r.BuyType() == EBuyType::ADS) return true;
        return false;
    };
    EXPECT_TRUE(hasAds(toppings->ToppingDataList()));
    EXPECT_TRUE(hasAds(candles->CandleDataList()));
    EXPECT_TRUE(hasAds(colors->ColorDataList()));
}

TEST_F(Catalogue, IdsAreUniqueAndPositionalListsAgreeWithTheirIds) {
    auto toppings = Platform::Resources::Load<ToppingDataSO>(ToppingDataSO::ToppingsPath);
    auto candles = Platform::Resources::Load<CandleDataSO>(CandleDataSO::DefaultPath);
    auto colors = Platform::Resources::Load<ColorDataSO>(ColorDataSO::DefaultPath);
    auto backgrounds = Platform::Resources::Load<ToppingDataSO>(ToppingDataSO::BackgroundsPath);
    ASSERT_TRUE(toppings && candles && colors && backgrounds);
    // Toppings are looked up by id across all groups, so an id may not repeat even between groups.
    // insert reports false in second for a value already present.
    std::set<int> ids;
    for (const auto& t : toppings->ToppingDataList())
        EXPECT_TRUE(ids.insert(t.ID()).second) << t.ID();
    // Panels index these by position.
    for (size_t i = 0; i < candles->CandleDataList().size(); ++i)
        EXPECT_EQ(candles->CandleDataList()[i].ID(), static_cast<int>(i));
    for (size_t i = 0; i < colors->ColorDataList().size(); ++i)
        EXPECT_EQ(colors->ColorDataList()[i].ID(), static_cast<int>(i));
    // The id must equal the index: the record at position 4 has id 4. Inserting or removing a
    // record in the middle breaks this for all that follow.
    for (size_t i = 0; i < backgrounds->ToppingDataList().size(); ++i)
        EXPECT_EQ(backgrounds->ToppingDataList()[i].ID(), static_cast<int>(i));
    // The sprite list runs parallel to the background records, so an index valid in one has to be
    // valid in the other.
    EXPECT_EQ(SpriteFactorySO::BGList().size(), backgrounds->ToppingDataList().size());
}

TEST_F(Catalogue, CandleFlamesSitAtTheWickAboveTheCandle) {
    auto candles = Platform::Resources::Load<CandleDataSO>(CandleDataSO::DefaultPath);
    ASSERT_TRUE(candles);
    nlohmann::json sprites;
    ASSERT_TRUE(Platform::Resources::ReadJson("art/sprites.json", sprites));
    for (const auto& c : candles->CandleDataList()) {
        SCOPED_TRACE(c.Icon().Path());
        // Entries are keyed by picture path. An unknown path gives a null entry, for which
        // contains is false, so the next check stops the test before any number is read.
        const auto& import = sprites[c.Icon().Path()];
        ASSERT_TRUE(import.contains("wick"));
        // The candle pictures are 120x600 px at the folder's pixels per unit; the flame position
        // is from the pivot, which is in the picture's middle.
        float ppu = import["pixelsPerUnit"].get<float>();
        // Height in world units: at 100 pixels per unit, for example, 600 pixels make 6 units.
        float height = 600 / ppu;
        // Wick and pivot are fractions of the picture, so their difference times the height is a
        // distance in units. A wick at 0.95 with the pivot at 0.5 and a height of 6 gives 0.45 * 6
        // = 2.7.
        float fromPivot = import["wick"][1].get<float>() - import["pivot"][1].get<float>();
        // The flame has no sideways offset from the pivot; only the height varies with the
        // picture.
        EXPECT_NEAR(c.LocalFlamePosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(c.LocalFlamePosition().y, fromPivot * height, 0.05f);
    }
}

TEST_F(Catalogue, PicturesLoadAsSpritesOnFirstUse) {
    auto toppings = Platform::Resources::Load<ToppingDataSO>(ToppingDataSO::ToppingsPath);
    ASSERT_TRUE(toppings);
    const ToppingData* first = toppings->Find(0);
    ASSERT_NE(first, nullptr);
    Platform::SpritePtr sprite = first->Icon().Sprite();
    ASSERT_NE(sprite, nullptr);
    // A missing file would also give a sprite, but one marked as placeholder, so a non-null
    // pointer alone does not prove the picture was found.
    EXPECT_FALSE(sprite->placeholder);
    EXPECT_GT(sprite->pixelWidth, 0);
    EXPECT_EQ(sprite, first->Icon().Sprite());  // shared, not loaded again
    // A picture without a path gives no sprite at all, unlike one whose file is missing.
    EXPECT_EQ(Picture().Sprite(), nullptr);
}

TEST_F(Catalogue, LookUpTakesTheFirstMatchingRecord) {
    CakeDataSO cakes;
    // Id 3 occurs twice with different pictures, and the ids are out of order, so the result shows
    // that the search goes by list position.
    cakes.cakeData = {CakeData(3, Picture("a.png")), CakeData(1, Picture("b.png")),
                      CakeData(3, Picture("c.png"))};
    ASSERT_NE(cakes.Find(3), nullptr);
    EXPECT_EQ(cakes.Find(3)->HomeIcon().Path(), "a.png");
    EXPECT_EQ(cakes.Find(1)->HomeIcon().Path(), "b.png");
    // An id that is not in the list gives null, and so does any look-up in an empty list below.
    // Callers have to check.
    EXPECT_EQ(cakes.Find(2), nullptr);
    ColorDataSO colors;
    EXPECT_EQ(colors.Find(0), nullptr);
}

TEST_F(Catalogue, NewRecordsHaveTheirDefaults) {
    CakeData cake;
    EXPECT_EQ(cake.Width(), 230.0f);
    EXPECT_FALSE(cake.ShowMREC());
    // The constructor taking an id and a picture must leave the width at the same default as the
    // plain one.
    CakeData named(4, Picture("x.png"));
    EXPECT_EQ(named.ID(), 4);
    EXPECT_EQ(named.Width(), 230.0f);
    ColorData color;
    EXPECT_EQ(color.Color(), Platform::Color(1, 1, 1, 1));
    EXPECT_EQ(color.BuyType(), EBuyType::Free);
    ToppingData topping;
    EXPECT_EQ(topping.BuyType(), EBuyType::Free);
    EXPECT_TRUE(topping.Icon().IsNone());
}

TEST_F(Catalogue, AddAppendsOneFreeRecordPerPicture) {
    struct Case {
        std::vector<int> existing;
        std::vector<int> expected;
    };
    // New ids count on from the last record, not from the highest: after {7, 2} come 3, 4, 5. An
    // empty list starts at 0.
    for (const Case& c :
         {Case{{40, 41}, {42, 43, 44}}, Case{{}, {0, 1, 2}}, Case{{7, 2}, {3, 4, 5}}}) {
        ToppingDataSO asset;
        for (int id : c.existing) asset.toppingData.emplace_back(id, "old", Picture("o.png"));
        asset.list = {Picture("p1.png"), Picture("p2.png"), Picture("p3.png")};
        asset.Add("sweets");
        // Records are appended, so the existing ones keep their positions in front and the new
        // ones start at index existing.size().
        ASSERT_EQ(asset.toppingData.size(), c.existing.size() + 3);
        for (size_t i = 0; i < 3; ++i) {
            const ToppingData& r = asset.toppingData[c.existing.size() + i];
            EXPECT_EQ(r.ID(), c.expected[i]);
            EXPECT_EQ(r.ToppingName(), "sweets");
            EXPECT_EQ(r.BuyType(), EBuyType::Free);
            EXPECT_EQ(r.Icon(), asset.list[i]);
        }
    }
    // With no pictures in list there is nothing to make a record from, so Add leaves the asset
    // empty.
    ToppingDataSO empty;
    empty.Add("none");
    EXPECT_TRUE(empty.toppingData.empty());
}

TEST_F(Catalogue, SingletonAssetsHaveSensibleValues) {
    ASSERT_NE(GameConfigSO::Instance(), nullptr);
    Platform::Vector3 scale = GameConfigSO::HomeCakeScale();
    // The scale must enlarge the cake, but by less than 30 percent.
    EXPECT_GT(scale.x, 1.0f);
    EXPECT_LT(scale.x, 1.3f);
    EXPECT_GT(GameConfigSO::HomeCakeScaleTime(), 0.1f);
    Platform::Vector3 finish = GameConfigSO::Instance()->FinishCameraPosition();
    // In front of the scene like the decoration camera, and not so far off that the 8-unit cake
    // leaves a 20-unit-high view.
    EXPECT_EQ(finish.z, -10.0f);
    EXPECT_LT(std::abs(finish.x), 1.0f);
    EXPECT_LT(std::abs(finish.y), 3.0f);
    // Changes the shared instance itself, so the next call to Instance() already sees the new
    // height.
    GameConfigSO::Instance()->SetFinishCameraPosition({0, 1, -10});
    EXPECT_EQ(GameConfigSO::Instance()->FinishCameraPosition().y, 1.0f);

    // Each accessor must name a template; an empty reference here would mean an entry missing from
    // the shipped asset.
    for (const TemplateRef& t :
         {TemplateFactorySO::PopupSetting(), TemplateFactorySO::PopupRate(),
          TemplateFactorySO::PopupInternet(), TemplateFactorySO::PopupCollection(),
          TemplateFactorySO::PopupShare(), TemplateFactorySO::UiNotificationText(),
          TemplateFactorySO::PopupDelete(), TemplateFactorySO::PopupHome()})
        EXPECT_FALSE(t.IsNone());
    EXPECT_GE(SpriteFactorySO::BGList().size(), 10u);
    // Checked last, so it covers the loading of all three singleton assets above.
    EXPECT_TRUE(problems.empty());
}

// A scratch asset folder holding only what a test writes, plus one real picture.
class DamagedCatalogue : public Catalogue {
protected:
    // The order matters: the log sink first, then the real folder's path is remembered while it is
    // still set, and only after the copy does the asset folder change.
    void SetUp() override {
        Catalogue::SetUp();
        realAssets = Platform::Files::AssetDir();
        dir = fs::path(game.DataDir()) / "assets";
        fs::create_directories(dir / "art/cakes");
        // The one picture that exists here, so records naming it load a real sprite while any
        // other path counts as missing.
        fs::copy_file(fs::path(realAssets) / "art/cakes/cake_01_home.png",
                      dir / "art/cakes/cake_01_home.png");
        Platform::Files::SetAssetDir(dir.string());
        // Assets already loaded from the shipped folder would otherwise be reused under the same
        // names instead of the test's files.
        Platform::Resources::UnloadAll();
    }
    void TearDown() override {
        // Put back and unloaded again, so the next test neither reads the scratch folder nor
        // reuses what was loaded from it.
        Platform::Files::SetAssetDir(realAssets);
        Platform::Resources::UnloadAll();
        Catalogue::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        Platform::Files::WriteAtomic((dir / name).string(), text);
    }
    // True if one single line contains all the parts, in any order. Parts spread over several
    // lines do not count, which ties a record's number to its own fault.
    bool Logged(const std::vector<std::string>& parts) {
        for (const auto& line : problems) {
            bool all = true;
            for (const auto& p : parts) all &= line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    std::string realAssets;
    fs::path dir;
};

TEST_F(DamagedCatalogue, BadRecordsAreLoggedAndSkippedAndTheRestLoads) {
    // Records 0 and 3 are good. Record 1 has text where a number belongs, and record 2 is not an
    // object at all.
    Write("CakeDataSO.json", R"({"cakeData": [
        {"id": 1, "homeIcon": "art/cakes/cake_01_home.png", "templateOnTop": "Cake01"},
        {"id": 3, "homeIcon": "art/cakes/cake_01_home.png", "width": "wide"},
        "not a record",
        {"id": 5, "homeIcon": "art/cakes/cake_01_home.png", "showMREC": true}
    ]})");
    auto cakes = Platform::Resources::Load<CakeDataSO>("CakeDataSO");
    ASSERT_NE(cakes, nullptr);
    // Skipped records leave no gap: the ones with ids 1 and 5 end up at positions 0 and 1.
    ASSERT_EQ(cakes->CakeDataList().size(), 2u);
    EXPECT_EQ(cakes->CakeDataList()[0].ID(), 1);
    EXPECT_EQ(cakes->CakeDataList()[1].ID(), 5);
    EXPECT_TRUE(cakes->CakeDataList()[1].ShowMREC());
    // The log counts records from zero and adds the id where one can be read; record 2 below has
    // none, so only its position is expected.
    EXPECT_TRUE(Logged({"CakeDataSO", "record 1", "id 3", "width"}));
    EXPECT_TRUE(Logged({"CakeDataSO", "record 2"}));
}

// A missing picture keeps its record, so every later record keeps its position: the path is
// logged and the placeholder drawn. A path out of the asset folder is never followed.
TEST_F(DamagedCatalogue, RecordsWithMissingPicturesKeepTheirPlace) {
    // Record 1 names a file that does not exist, record 2 climbs out of the folder with "..", and
    // record 3 uses an absolute path.
    Write("ToppingDataSO.json", R"({"toppingData": [
        {"id": 0, "toppingName": "0", "icon": "art/cakes/cake_01_home.png"},
        {"id": 1, "toppingName": "0", "icon": "art/toppings/gone.png"},
        {"id": 2, "toppingName": "0", "icon": "../../etc/passwd"},
        {"id": 3, "toppingName": "0", "icon": "/etc/passwd"},
        {"id": 4, "toppingName": "0", "icon": "art/cakes/cake_01_home.png"}
    ]})");
    auto toppings = Platform::Resources::Load<ToppingDataSO>("ToppingDataSO");
    ASSERT_NE(toppings, nullptr);
    auto group = toppings->Group("0");
    ASSERT_EQ(group.size(), 5u);
    // All five are still there in order, so position and id agree in spite of three bad pictures.
    for (size_t i = 0; i < group.size(); ++i) EXPECT_EQ(group[i]->ID(), static_cast<int>(i));
    EXPECT_EQ(group[1]->Icon().Path(), "art/toppings/gone.png");
    // A missing file keeps its path and draws the placeholder, whereas the paths leading outside
    // are dropped and leave the record without a picture.
    EXPECT_TRUE(group[1]->Icon().Sprite()->placeholder);
    EXPECT_TRUE(group[2]->Icon().IsNone());
    EXPECT_TRUE(group[3]->Icon().IsNone());
    EXPECT_FALSE(group[4]->Icon().Sprite()->placeholder);
    EXPECT_TRUE(Logged({"ToppingDataSO", "record 1", "id 1", "art/toppings/gone.png"}));
    EXPECT_TRUE(Logged({"ToppingDataSO", "record 2", "id 2", "outside the asset folder"}));
    EXPECT_TRUE(Logged({"ToppingDataSO", "record 3", "id 3", "outside the asset folder"}));
}

TEST_F(DamagedCatalogue, FileThatDoesNotParseIsLoggedAndGivesNoAsset) {
    // Cut off in the middle of a record, so it is not valid JSON.
    Write("ColorDataSO.json", R"({"colorDataList": [{"id": 0, "color": [1, 0, 0)");
    // Valid JSON, but the list is under another key than the expected candleData. This also gives
    // no asset, not an empty one.
    Write("CandleDataSO.json", R"({"candles": []})");
    EXPECT_EQ(Platform::Resources::Load<ColorDataSO>("ColorDataSO"), nullptr);
    EXPECT_TRUE(Logged({"ColorDataSO"}));
    EXPECT_EQ(Platform::Resources::Load<CandleDataSO>("CandleDataSO"), nullptr);
    EXPECT_TRUE(Logged({"candleData"}));
}

TEST_F(DamagedCatalogue, ColoursOutOfRangeAreClampedAndBadBuyTypesSkipped) {
    // Covers a colour without alpha, values beyond 0 to 1, buy types as text and as a number, an
    // unknown buy type, and a colour component that is no number.
    Write("ColorDataSO.json", R"({"colorDataList": [
        {"id": 0, "color": [1, 0, 0]},
        {"id": 1, "color": [2, -0.5, 0, 1]},
        {"id": 2, "color": [0, 0, 1, 0.5], "buyType": "ADS"},
        {"id": 3, "buyType": "Gold"},
        {"id": 4, "buyType": 1},
        {"id": 5, "color": [0, "red", 0]}
    ]})");
    auto colors = Platform::Resources::Load<ColorDataSO>("ColorDataSO");
    ASSERT_NE(colors, nullptr);
    const auto& list = colors->ColorDataList();
    // Six records less those with ids 3 and 5 leave ids 0, 1, 2 and 4, which is why list[3] below
    // has id 4.
    ASSERT_EQ(list.size(), 4u);
    // Three components are enough; the missing alpha becomes 1.
    EXPECT_EQ(list[0].Color(), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(list[1].ID(), 1);
    // 2 is cut to 1 and -0.5 is raised to 0. The record stays in the list, and the change is
    // logged.
    EXPECT_EQ(list[1].Color(), Platform::Color(1, 0, 0, 1));
    EXPECT_TRUE(Logged({"ColorDataSO", "record 1", "id 1", "clamped"}));
    EXPECT_EQ(list[2].BuyType(), EBuyType::ADS);
    EXPECT_EQ(list[2].Color().a, 0.5f);
    EXPECT_EQ(list[3].ID(), 4);
    // The buy type may also be given as a number; 1 stands for ADS.
    EXPECT_EQ(list[3].BuyType(), EBuyType::ADS);
    EXPECT_TRUE(Logged({"ColorDataSO", "record 3", "id 3", "skipped"}));
    EXPECT_TRUE(Logged({"ColorDataSO", "record 5", "id 5", "skipped"}));
}

TEST_F(DamagedCatalogue, MissingConfigurationFallsBackToBuiltInValues) {
    // Instances left from the shipped folder would hide the missing files, so all three are
    // dropped and the next use looks in the scratch folder.
    GameConfigSO::ResetInstance();
    TemplateFactorySO::ResetInstance();
    SpriteFactorySO::ResetInstance();
    EXPECT_EQ(GameConfigSO::Instance(), nullptr);
    // The static getters work without an asset and return what a default-constructed configuration
    // holds.
    EXPECT_EQ(GameConfigSO::HomeCakeScaleTime(), GameConfigSO().homeCakeScaleTime);
    EXPECT_TRUE(TemplateFactorySO::PopupHome().IsNone());
    EXPECT_TRUE(SpriteFactorySO::BGList().empty());

    fs::create_directories(dir / "SingletonSO");
    // The scale has two components instead of three and the time is negative; only the camera
    // position is usable.
    Write(
        "SingletonSO/Game.GameConfigSO.json",
        R"({"homeCakeScale": [1.1, 1.1], "homeCakeScaleTime": -2, "finishCameraPosition": [0, 1, -10]})");
    // The earlier failure is not remembered: once the file exists, the next call loads it.
    ASSERT_NE(GameConfigSO::Instance(), nullptr);
    // Faults are handled field by field. The two bad values fall back to their defaults, while the
    // good position from the same file is used.
    EXPECT_EQ(GameConfigSO::HomeCakeScale().x, GameConfigSO().homeCakeScale.x);
    EXPECT_EQ(GameConfigSO::HomeCakeScaleTime(), GameConfigSO().homeCakeScaleTime);
    EXPECT_EQ(GameConfigSO::Instance()->FinishCameraPosition().y, 1.0f);
    EXPECT_TRUE(Logged({"homeCakeScale"}));
    EXPECT_TRUE(Logged({"homeCakeScaleTime"}));
    // Drops the instance read from the scratch file, so later tests do not inherit it.
    GameConfigSO::ResetInstance();
}

}  // namespace
