// A copy of a shipped table among the player's resources, where the editor saves, costs nothing when it doesn't read:
// the game names it and reads the shipped one.
#include "core/Files.h"
#include "core/Format.h"
#include "engine/resources/Resources.h"
#include "foundation/storage/GameDefine.h"
#include "game/data/DataManager.h"
#include "game/rank/RankData.h"
#include "platform/StoreFile.h"
#include "services/remote/NuboSettings.h"
#include "support/DamagedInstall.h"
#include "support/ProgressionTest.h"

#include <fmt/format.h>

#include <tuple>

namespace mahjong {
namespace {

class DamagedTablesTest : public ProgressionTest {
protected:
    /// The game plays on the copy from the next boot on.
    void DamageShipped(const std::filesystem::path& file, const std::optional<std::string>& bytes)
    {
        m_Options.engine.folders.resources = DamagedCopy(m_Shipped, m_Folder / "install", file, bytes);
    }

    /// Runs `play` and expects it to stop the game with the file named. The store stays as the last whole frame left
    /// it: neither the frame that found the damage nor the quit writes to it.
    void ExpectStop(const std::filesystem::path& file, const std::function<void()>& play)
    {
        std::optional<StoredValues> stopped;
        try {
            play();
            ADD_FAILURE() << "the game played on";
        } catch (const Resources::DamagedResource& error) {
            const std::string path = (m_Options.engine.folders.resources / file).string();
            EXPECT_THAT(error.what(), testing::HasSubstr(Format("The resource {0} is missing or damaged", path)));
            // The window tells the player what is wrong and what to do first: a path can be long.
            EXPECT_THAT(error.Advice(), testing::StartsWith("A file of the game is missing or damaged: "));
            EXPECT_THAT(error.Advice(), testing::HasSubstr("\n\nInstall the game again.\n\n"));
            EXPECT_THAT(error.Advice(), testing::EndsWith(path));
            stopped = StoreFile::Read(m_Options.engine.folders.StoreFile());
        }
        Quit();
        if (stopped) {
            EXPECT_EQ(StoreFile::Read(m_Options.engine.folders.StoreFile()), *stopped);
        }
    }

    const std::filesystem::path m_Shipped = m_Options.engine.folders.resources;
};

TEST_F(DamagedTablesTest, ADamagedCopyIsNamedAndTheShippedTableIsPlayedOn)
{
    // One name, one face of the first tile style, or one of the ads' ids becomes a number. Or a table reads but lacks
    // what the game draws from: a list of pictures, a picture, the ads' section or their ids.
    const std::tuple<const char*, const char*, Json> damages[] = {
        {"RankBotNameGroup.json", "/m_BotNameLists/3", 7},
        {"SpriteAssets.json", "/m_TileLists/0/m_NormalCardLists/0", 7},
        {"NuboSettings.json", "/ADSetting/Android_Banner_ID", 7},
        {"nubo_services.json", "/ad_settings/max_ids_android/0", 7},
        {"SpriteAssets.json", "/m_PlayerHeadLists", Json::array()},
        {"SpriteAssets.json", "/m_DailyMonthLists", Json::array()},
        {"SpriteAssets.json", "/m_RankIconLists", Json::array()},
        {"SpriteAssets.json", "/m_RankGameIconLists", Json::array()},
        {"SpriteAssets.json", "/m_TileLists/2/m_RankCardLists/4", "tiles2/nothing"},
        {"SpriteAssets.json", "/m_BgThemeLists/3/Kuang", ""},
        {"SpriteAssets.json", "/m_DailyMonthLists/11/m_Icon", "trophies/month_13_icon"},
        {"nubo_services.json", "", Json::object()},
        {"nubo_services.json", "/ad_settings", Json::object()},
        {"nubo_services.json", "/ad_settings/max_ids_android", Json::array({"sample-banner", ""})}};
    constexpr const char* Themes = R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2,3]})";
    for (const auto& [table, item, value] : damages) {
        SCOPED_TRACE(fmt::format("{} {}", table, item));
        EXPECT_THAT(m_Log.Lines(LogType::Exception), testing::IsEmpty());
        m_Log.Clear();
        Store().DeleteAll();
        Store().SetString(GameDefine::ThemeUnLockData, Themes);
        const std::filesystem::path copy = m_Options.engine.folders.UserResources() / table;
        Json damaged = ParseJson(ReadFile(m_Options.engine.folders.resources / table).value());
        damaged.at(Json::json_pointer(item)) = value;
        ASSERT_FALSE(ReplaceFile(copy, ToJsonText(damaged)));

        // The first entry at level 26 opens the first contest, which draws its opponents' names.
        BootAtHome(RankConst::UnlockRankCompleteLevel + 1);
        EXPECT_EQ(m_Log.Count(Format("The resource {0} is missing or damaged", copy.string())), 1);
        EXPECT_EQ(Record(RankConst::RankDataKey)["m_BotDataLists"].size(), RankConst::RowCount);
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnRank"));
        EXPECT_TRUE(WaitForPanel("RankPanel"));
        EXPECT_EQ(Store().GetString(GameDefine::ThemeUnLockData), Themes);
        for (int style = 0; style < 4; ++style) {
            PlayerDataModule::Instance().SetCurrentStyle(style);
            EXPECT_TRUE(DataManager::Instance()->CardIcon(1)) << style;
            EXPECT_TRUE(DataManager::Instance()->GetRankGameIconByID(RankConst::RankIconNum - 1)) << style;
        }
        const DataManager& art = *DataManager::Instance();
        for (int head = 0; head < RankConst::BotHeadCount; ++head)
            EXPECT_TRUE(art.GetHeadByID(head)) << head;
        for (int icon = 0; icon < RankConst::RankIconNum; ++icon)
            EXPECT_TRUE(art.GetRankIconByID(icon)) << icon;
        ASSERT_EQ(art.Sprites().m_DailyMonthLists.size(), 12);
        EXPECT_TRUE(art.GetDailyMonthData(11).m_Icon);
        EXPECT_TRUE(art.Sprites().m_BgThemeLists.at(3).Kuang);
        EXPECT_EQ(NuboSettings::Instance().ADSetting.Android_Banner_ID, "sample-banner");
        EXPECT_THAT(NuboSettings::ShippedServices(), testing::HasSubstr(R"(["sample-banner",)"));
        Quit();
        std::filesystem::remove(copy);
    }
}

TEST_F(DamagedTablesTest, AGroupOfLevelsInTheEditorsFolderThatDoesNotReadGivesWayToTheShippedOne)
{
    const std::filesystem::path copy =
        m_Options.engine.folders.UserResources() / "Levels/Main_1/LevelDataGroup_0.asset";
    ASSERT_FALSE(ReplaceFile(copy, R"({"m_LevelDataLists": [7)"));
    BootAtHome(4);
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
    EXPECT_TRUE(TestPlayer(Game()).ReachBoard());
    EXPECT_EQ(m_Log.Count(Format("The resource {0} is missing or damaged", copy.string())), 1);
}

TEST_F(DamagedTablesTest, AShippedGroupOfLevelsThatIsMissingOrNotAsShippedStopsTheGameWhenItIsFirstNeeded)
{
    // Level 3 becomes a copy of level 4 and still reads; or the group doesn't read, or is gone.
    const auto changed = [&](const std::string& group) {
        Json levels = ParseJson(ReadFile(m_Shipped / group).value());
        levels["m_LevelDataLists"][2] = levels["m_LevelDataLists"][3];
        return ToJsonText(levels);
    };
    const std::string first = "Levels/Main_1/LevelDataGroup_0.asset";
    const std::string third = "Levels/Main_1/LevelDataGroup_2.asset";
    const std::tuple<int, std::string, std::optional<std::string>> damages[] = {
        {3, first, changed(first)},
        {3, first, R"({"m_LevelDataLists": [7)"},
        {3, first, std::nullopt},
        {1, first, std::nullopt},
        {250, third, changed(third)}};
    for (const auto& [level, group, bytes] : damages) {
        SCOPED_TRACE(Format("level {0}, {1} {2}", level, group, bytes ? bytes->size() : 0));
        Store().DeleteAll();
        DamageShipped(group, bytes);
        BootAtHome(level);
        ExpectStop(group, [&] {
            ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
            Game().Wait(10s);
        });
        EXPECT_EQ(StoreFile::Read(m_Options.engine.folders.StoreFile()).at("CurrentLevel"),
                  StoredValue(std::int64_t(level)));
    }
}

TEST_F(DamagedTablesTest, AShippedAtlasThatIsMissingOrNotAsShippedStopsTheGame)
{
    // Its table of contents is gone or changed, a page is gone, or a page of the right size doesn't decode.
    const std::string contents = ReadFile(m_Shipped / "Art/tiles0.json").value();
    const std::string page = "Art/tiles0_0.png";
    const std::tuple<std::string, std::optional<std::string>> atStart[] = {
        {"Art/tiles0.json", std::nullopt}, {"Art/tiles0.json", contents + " "}, {page, std::nullopt}, {page, "short"}};
    for (const auto& [file, bytes] : atStart) {
        SCOPED_TRACE(file);
        DamageShipped(file, bytes);
        ExpectStop(file, [&] { Boot(); });
    }

    DamageShipped(page, std::string(std::filesystem::file_size(m_Shipped / page), 'x'));
    BootAtHome(4);
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    ExpectStop(page, [&] {
        Game().Shot(m_Folder / "board.png");
        Game().Wait(0.1s);
    });
}

} // namespace
} // namespace mahjong
