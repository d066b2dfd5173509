// A copy of a shipped table among the player's resources, where the editor saves, costs nothing when it doesn't read:
// the game names it and reads the shipped one.
#include "core/Files.h"
#include "core/Format.h"
#include "foundation/storage/GameDefine.h"
#include "game/data/DataManager.h"
#include "game/rank/RankData.h"
#include "services/remote/NuboSettings.h"
#include "support/ProgressionTest.h"

#include <fmt/format.h>

#include <tuple>

namespace mahjong {
namespace {

class DamagedTablesTest : public ProgressionTest {};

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

} // namespace
} // namespace mahjong
