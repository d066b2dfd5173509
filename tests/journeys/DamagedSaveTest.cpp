// Whatever another program, an older release or a bad disk has left under a key, the game starts and plays.
#include "core/Files.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/GameDefine.h"
#include "game/activity/ActConfig.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActSaveData.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"
#include "game/level/RewardInfo.h"
#include "game/rank/RankData.h"
#include "game/rank/RankOpponents.h"
#include "game/rating/RateController.h"
#include "game/signin/SignInModel.h"
#include "game/tasks/TaskData.h"
#include "platform/StoreFile.h"
#include "rules/CardConstant.h"
#include "support/FakeBackend.h"
#include "support/Mutator.h"
#include "support/ProgressionTest.h"
#include "support/SentEvents.h"
#include "support/Soak.h"

#include <array>
#include <cmath>
#include <set>
#include <span>
#include <tuple>

namespace mahjong {
namespace {

namespace fs = std::filesystem;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

/// Both files' keys. Those of the secrets begin with `Secret`.
using Save = StoredValues;
constexpr std::string_view Secret = "secret:";

/// The level has a chest, and every feature is unlocked.
constexpr int Level = 30;

/// Keys that the game reads, and that the rich save lacks: those of older releases, and those of rare moments.
const Save RareKeys{{"BPlay", 40},
                    {"BLevel", 20},
                    {"KVT_TOKEN", "old"},
                    {"KVT_CREATED_TIMESTAMP", "1700000000000"},
                    {"LocalConsentPurposes", "1111111111"},
                    {"nubo_network_monitor_data", "wifi|2026-03-01 12:00"},
                    {GameDefine::GameGuideStep, 1},
                    {GameDefine::CurrentActivteDate, 1},
                    {GameDefine::RankScore, "2026-03-01 00:00:00"},
                    {GameDefine::RankGift1, "2026-03-01 00:00:00"},
                    {GameDefine::PendingRewards, R"([{"occasion":1,"hints":1,"shuffles":1}])"},
                    {RankConst::StartDialogOwedKey, 1}};

/// What may change along with a key, since the game has to make it anew.
const std::multimap<std::string, std::string> Dependents{{GameDefine::PendingRewards, "PropCount"},
                                                         {"ActSaveData", GameDefine::ActHistoryData},
                                                         {"KVT_CREATED_TIMESTAMP", "USER_CREATED_TIMESTAMP"},
                                                         {"LocalInstanceId", "FIREBASE_ID"},
                                                         {"LocalAttributionId", "APPSFLYER_ID"},
                                                         {GameDefine::AppFirstOpen, GameDefine::CurrentPageMode},
                                                         {"BPlay", GameDefine::UserDataBPlay},
                                                         {"BLevel", GameDefine::UserDataBLevel}};

/// How the keys begin whose values a start may fetch anew.
constexpr std::string_view FetchedKeys[] = {Secret, "KVT_", "com.nubo.sdk.", "remote_config_"};

struct Damage {
    std::string what;
    StoredValue value;
};

std::string Excerpt(const StoredValue& value)
{
    const std::string text = std::visit([](const auto& each) { return testing::PrintToString(each); }, value);
    return text.substr(0, 60);
}

/// Replacements of the whole value, and then of each member of a record.
std::vector<Damage> DamagesOf(const StoredValue& sound)
{
    using Int = std::numeric_limits<int>;
    static const std::vector<StoredValue> replacements{Int::max(),
                                                       "\xff{\"<b>\x80|-\r\n",
                                                       -1,
                                                       "9223372036854775807",
                                                       Int::min(),
                                                       "9999-12-31 23:59:59",
                                                       std::string(100'000, 'W'),
                                                       0,
                                                       std::numeric_limits<std::int64_t>::max(),
                                                       HUGE_VAL,
                                                       std::nan(""),
                                                       "NaN",
                                                       "",
                                                       "-9223372036854775808",
                                                       "2147483647",
                                                       "0001-01-01 00:00:00",
                                                       "null",
                                                       "[]",
                                                       "{}",
                                                       std::string(10'000, '[')};

    std::vector<Damage> damages;
    for (const StoredValue& value : replacements)
        damages.push_back({Excerpt(value), value});
    const auto* text = std::get_if<std::string>(&sound);
    const Json record = TryParseJson(text ? *text : "").value_or(Json());
    for (const Json& value : ExtremeValues()) {
        for (const Json::json_pointer& member : MembersOf(record)) {
            Json changed = record;
            changed[member] = value;
            damages.push_back({member.to_string() + ' ' + Excerpt(ToJsonText(value)), ToJsonText(changed)});
        }
    }
    return damages;
}

class DamagedSave : public ProgressionTest, public testing::WithParamInterface<int> {
protected:
    DamagedSave()
    {
        EXPECT_FALSE(ReplaceFile(m_Folder / "remote.json", R"({"remote_rate_is_launch": 1})"));
        OverrideSettings(m_Backend.SettingsJson());
        OverrideSettings(ToJsonText({{"remote_config", (m_Folder / "remote.json").string()}}));
    }
    ~DamagedSave() override { Quit(); }

    /// Has every feature write its keys, and leaves a board of two pairs in each mode.
    void SetUp() override
    {
        TestPlayer::Prepare(Store(), Level);
        ASSERT_TRUE(Start());
        ActManager::Instance().TestGoLevel(21);
        ActManager::Instance().SetDialogShowed();
        DailyPuzzleMonthData(2026, 2).CompleteDay(1);
        RateController::Instance().SetRateOpenTime();
        ASSERT_TRUE(TourFeatures());
        Game().Pause();
        Store().SetString(GameDefine::ActHistoryData, SmallBoard(21));
        Store().SetString(GameDefine::DailyPuzzleHistoryData,
                          SmallBoard(DailyPuzzleDayData({2026, 3, 1}, false).m_Level));
        for (const char* key : {GameDefine::LevelHistoryStr, GameDefine::FirstLevelSaveData})
            Store().SetString(key, SmallBoard(Level));
        for (const char* key : {GameDefine::HintPropCount, GameDefine::ShufflePropCount, GameDefine::UserDataBPlay,
                                GameDefine::UserDataBLevel, GameDefine::CurrentStyle, GameDefine::BackgroundTheme,
                                GameDefine::PlayerHeadID})
            Store().SetInt(key, 2);
        Quit();
        m_Rich = ReadSave();
        m_SavedAt = *m_Options.engine.utcNow;
    }

    /// The rich save's keys and the rare ones, with sound values. This year's months stand for those before.
    Save AllKeys() const
    {
        Save keys = m_Rich;
        keys.insert(RareKeys.begin(), RareKeys.end());
        keys.erase(keys.lower_bound("DailyPuzzleMonthData_"), keys.lower_bound("DailyPuzzleMonthData_2026"));
        return keys;
    }

    /// Starts on the rich save with these values laid over it.
    AssertionResult StartWith(Save changes)
    {
        Quit();
        m_Log.Clear();
        const bool hitsAds = changes.contains("AdsModel");
        changes.insert(m_Rich.begin(), m_Rich.end());
        WriteSave(changes);
        m_Options.engine.utcNow = m_SavedAt;
        const AssertionResult started = Start();
        if (hitsAds)
            ForgiveRefusedRecords(m_Log);
        return started;
    }

    void ExpectOtherKeysKept(const std::string& damaged)
    {
        const Save save = ReadSave();
        const auto [first, last] = Dependents.equal_range(damaged);
        for (const auto& [key, value] : m_Rich) {
            if (key == damaged || std::any_of(first, last, [&](auto& each) { return key.ends_with(each.second); }))
                continue;
            ASSERT_TRUE(save.contains(key)) << key;
            const bool isFetched = std::ranges::any_of(FetchedKeys, [&](auto start) { return key.starts_with(start); });
            EXPECT_TRUE(isFetched || save.at(key) == value) << key << " is now " << Excerpt(save.at(key));
        }
    }

    /// Looks at every feature, and wins the board of that mode.
    AssertionResult Play(GameMode mode)
    {
        if (AssertionResult toured = TourFeatures(); !toured)
            return toured;
        if (Game().IsOpen("HomePanel") && Store().GetInt(GameDefine::CurrentLevel) == Level && mode != GameMode::Main) {
            const bool isAct = mode == GameMode::Act;
            if (!TapWhenReady(isAct ? "HomePanel/m_ActHomeItem/m_Btn" : "HomePanel/m_BtnDaily", 5s) ||
                !TapWhenReady(isAct ? "ActPanel/m_PlayBtn" : "DailyPuzzleUI/m_BtnPlay", 5s))
                BackOutTo("HomePanel"); // A season may be over.
        }
        TestPlayer player(Game());
        if (AssertionResult won = player.WinLevel(); !won)
            return won;
        if (AssertionResult next = mode == GameMode::Main ? player.ReachBoard() : AssertionSuccess(); !next)
            return next;
        Game().Wait(mode == GameMode::Main ? 0s : 5s);

        const auto exceptions = m_Log.Lines(LogType::Exception);
        if (!exceptions.empty())
            return AssertionFailure() << exceptions.front().substr(0, 300);
        if (OwnedProps().x < 0 || OwnedProps().y < 0)
            return AssertionFailure() << "a prop count is negative";
        return AssertionSuccess();
    }

    static GameMode ModeConcerned(std::string_view key)
    {
        return key.starts_with("DailyPuzzle") ? GameMode::Daily
               : key.starts_with("Act")       ? GameMode::Act
                                              : GameMode::Main;
    }

    Save m_Rich;

    static std::string SmallBoard(int level)
    {
        const GameLevel board{level, 1, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}};
        return LevelHistoryData{.gameLevel = board, .valueList = {1, 1, 2, 2}, .RankCardID = 1, .RankCardCount = 2}
            .ToJson();
    }

    AssertionResult Start()
    {
        Boot();
        if (!Game().WaitUntil([&] { return Game().Panels().back() != "Prefabs/LoadPanel"; }))
            return AssertionFailure() << "loading does not end";
        return Game().IsOpen("PrivacyDialog") ? TapWhenReady("PrivacyDialog/m_BtnConfirm") : AssertionSuccess();
    }

    /// Through results and chests by their plainest buttons, and off a board by the back key.
    bool ReturnHome()
    {
        TestPlayer player(Game());
        for (int tries = 0; tries < 80; ++tries) {
            const std::string top = Game().Panels().back();
            if (top == "Prefabs/HomePanel")
                return true;
            const auto buttons = Game().Buttons();
            const bool hasPlain = std::ranges::any_of(buttons, [](const ReachableButton& button) {
                return button.name != "m_BtnLevel" &&
                       std::ranges::count(std::array{"m_BtnAdContinue", "m_BtnConfirm", "m_BtnAgree", "m_BtnCollect",
                                                     "m_BtnNext", "m_NextBtn", "m_ContinueBtn", "m_BtnClose"},
                                          button.name) > 0;
            });
            if (hasPlain && top != "Prefabs/GamePanel")
                player.TapPlainestButton();
            else
                Game().Back();
            Game().Wait(0.5s);
        }
        return false;
    }

    bool BackOutTo(const std::string& panel)
    {
        for (int tries = 0; tries < 60 && Game().Panels() != std::vector{"Prefabs/" + panel}; ++tries) {
            Game().Back();
            Game().Wait(0.25s);
        }
        return Game().Panels() == std::vector{"Prefabs/" + panel};
    }

    /// Screens are opened without their buttons, which saves waiting for the doors.
    AssertionResult TourFeatures()
    {
        Game().Wait(1.2s);
        if (!Game().IsOpen("HomePanel"))
            return AssertionSuccess(); // A first launch goes straight to the board.
        if (!BackOutTo("HomePanel"))
            return AssertionFailure() << "open are: " << Join(Game().Panels(), ", ");

        UIManager& panels = *UIManager::Instance();
        for (const char* path : {UIPath::TaskDialog, UIPath::SignInDialog, UIPath::ThemeDialog, UIPath::RankPanel,
                                 UIPath::SettingHomePanel, UIPath::PlayerHeadDialog, UIPath::PlayerNameDialog,
                                 UIPath::ActSeasonTrophyDialog}) {
            panels.ShowUI(path);
            Game().Wait(2 * EngineHost::FrameTime);
            panels.CloseUI(path, false);
        }
        return AssertionSuccess();
    }

    Save ReadSave() const
    {
        Save save = StoreFile::Read(m_Options.engine.folders.StoreFile());
        for (const auto& [key, value] : StoreFile::Read(m_Options.engine.folders.SecretsFile()))
            save[std::string(Secret) + key] = value;
        return save;
    }

    void WriteSave(const Save& save) const
    {
        const Folders& folders = m_Options.engine.folders;
        for (const bool isSecret : {false, true}) {
            Save values;
            StoreChanges changes{.clearFirst = true};
            for (const auto& [key, value] : save) {
                if (key.starts_with(Secret) == isSecret)
                    values[*changes.keys.insert(key.substr(isSecret ? Secret.size() : 0)).first] = value;
            }
            StoreFile(isSecret ? folders.SecretsFile() : folders.StoreFile(), isSecret).Write(changes, values);
        }
    }

    DateTime m_SavedAt;

private:
    FakeBackend m_Backend;
};

/// Another program, or a person, may store a number as a text or a name as a number.
using HandMadeSave = ProgressionTest;

TEST_F(HandMadeSave, AValueOfAnotherKindIsReadWhereItConvertsAndStaysAsItWas)
{
    TestPlayer::Prepare(Store(), 3);
    Store().SetString(GameDefine::CurrentLevel, "8");
    Store().SetInt(GameDefine::PlayerName, 42);
    Store().SetString(GameDefine::HintPropCount, "2.5");
    Boot();
    ReachHome();
    Game().Tap("HomePanel/m_BtnSet");
    ASSERT_TRUE(WaitForPanel("SettingHomeDialog"));
    EXPECT_EQ(TextOf("SettingHomeDialog/m_LabelName"), "42");
    Game().Back();
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    const std::vector<Json> starts = SentEvents("zelv_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["data"]["levelid"], 8);
    EXPECT_EQ(OwnedProps().x, 3);
    EXPECT_EQ(m_Log.Count("\"HintPropCount\""), 1);

    Quit();
    const Save save = StoreFile::Read(m_Options.engine.folders.StoreFile());
    EXPECT_EQ(save.at(GameDefine::PlayerName), StoredValue(42));
    EXPECT_EQ(save.at(GameDefine::HintPropCount), StoredValue("2.5"));
}

/// The parameter is a share of all damages. The short form takes those that put the level number out of range.
using DamagedKeySoak = DamagedSave;
constexpr int Shares = 24;

TEST_P(DamagedKeySoak, TheGamePlaysAndKeepsTheOtherKeys)
{
    int index = 0, done = 0;
    for (const auto& [key, sound] : AllKeys()) {
        if (!IsSoak() && key != GameDefine::CurrentLevel)
            continue;
        for (const Damage& damage : DamagesOf(sound)) {
            if (index++ % Shares != GetParam())
                continue;
            SCOPED_TRACE(key + ": " + damage.what);
            Log::Info("Damaged " + key + ": " + damage.what);
            ASSERT_TRUE(StartWith({{key, damage.value}}));
            ExpectOtherKeysKept(key);
            EXPECT_TRUE(Play(ModeConcerned(key)));
            ++done;
        }
    }
    ReportFigure("damaged save: keys", GetParam() == 0 ? std::ssize(AllKeys()) : 0);
    ReportFigure("damaged save: runs with one key damaged", done);
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedKeySoak, IsSoak() ? testing::Range(0, Shares) : testing::Range(0, 3, 2));

/// The parameter says which of its damages each key gets. This reaches every key in a few runs.
using DamagedKeysSoak = DamagedSave;

TEST_P(DamagedKeysSoak, TheGamePlaysWithAllOfThemDamaged)
{
    Save changes;
    for (const auto& [key, sound] : AllKeys()) {
        // These two would keep the features out of sight.
        if (const auto damages = DamagesOf(sound); key != GameDefine::CurrentLevel && key != GameDefine::AppFirstOpen)
            changes[key] = damages[GetParam() % damages.size()].value;
    }
    ASSERT_TRUE(StartWith(changes));
    EXPECT_TRUE(Play(GameMode::Main));
    ReportFigure("damaged save: runs with all keys damaged", 1);
}

INSTANTIATE_TEST_SUITE_P(Round, DamagedKeysSoak, testing::Range(0, IsSoak() ? 200 : 7));

/// What a player has after a journey: the props owned, owed and spent, and what the records hold, each with an amount
/// that must not go down. "contest place" is counted from the bottom, so that a better place is more.
struct Holdings {
    int hints = 0;
    int shuffles = 0;
    int owed = 0; ///< Chests still owed; their props are counted above.
    std::map<std::string, int> held;

    bool operator==(const Holdings&) const = default;
};

/// Hints, then shuffles.
using Worth = glm::ivec2;

Worth WorthOf(const std::vector<RewardInfo>& rewards)
{
    Worth worth{0, 0};
    for (const RewardInfo& reward : rewards)
        (reward.m_PropType == PropType::Hint ? worth.x : worth.y) += reward.m_Num;
    return worth;
}

/// The game's own tables that the sweep's ranges and worths are drawn from, read from the game once it has started, so
/// that where the game's tables change the sweep follows them.
struct ShippedTables {
    int bgThemes = 0;
    int tileThemes = 0;
    int heads = 0; ///< Of the contest's rows: the drawn ones and the player's own pictures.
    int names = 0;
    std::vector<ActConfig> seasons;
    std::map<int, std::vector<RewardInfo>> signInProps; ///< Of each day that gives no theme.
};
ShippedTables Shipped;

/// What the game gives for the paying states that the fixtures reach.
namespace Pays {
constexpr int FreeThemes = 3; ///< Themes 0 to 2 of each kind are always owned.

Worth MonthChest()
{
    return WorthOf(RewardInfo::GetCompleteReward(0, GameMode::Daily));
}

Worth Settlement(int place)
{
    return WorthOf(RewardInfo::GetCompleteReward(place, GameMode::Rank));
}

/// The most that a place one higher adds to a contest's settlement.
Worth OnePlaceUp()
{
    Worth most{0, 0};
    for (int place = 2; place <= RankConst::RowCount; ++place)
        most = glm::max(most, Settlement(place - 1) - Settlement(place));
    return most;
}

Worth StageChest(int stage)
{
    return WorthOf(RewardInfo::GetTaskReward(stage));
}

/// A sign-in day's gift: its props, or the theme that it unlocks.
std::pair<Worth, std::string> SignInGift(int day)
{
    if (day == SignInModel::ThemeBgDay)
        return {{0, 0}, "theme bg " + std::to_string(SignInModel::ThemeBgID)};
    if (day == SignInModel::ThemeTileDay)
        return {{0, 0}, "theme tile " + std::to_string(SignInModel::ThemeTileID)};
    const auto found = Shipped.signInProps.find(day);
    return {found == Shipped.signInProps.end() ? Worth{0, 0} : WorthOf(found->second), ""};
}

/// The medals that season's levels from `level` on would give.
std::vector<int> MedalsFrom(int season, int level)
{
    std::vector<int> medals;
    for (const ActConfig& config : Shipped.seasons) {
        if (config.m_SeasonId != season)
            continue;
        for (const ActRewardInfo& reward : config.m_ActRewardInfoList) {
            if (reward.m_Level >= level)
                medals.push_back(int(reward.m_MedalsType));
        }
    }
    return medals;
}
} // namespace Pays

/// The player of `DamagedSave` in the middle of the game: three days of the sign-in claimed, the contest under way
/// with 40 points in sixth place, a theme of each kind won, two medals, February's puzzles all won and its chest
/// taken, some of January's, the second task stage with its pairs matched (so that a board dealt anew, which has more
/// pairs, counts no further), a chest owed, and the service layer's records.
Save MidGame(const Save& rich)
{
    Json contest = ParseJson(std::get<std::string>(rich.at(RankConst::RankDataKey)));
    Json& rows = contest["m_BotDataLists"];
    Json self = rows.back();
    rows.erase(rows.size() - 1);
    self["m_Score"] = 40;
    rows.insert(rows.begin() + 5, self);
    contest["m_Score"] = 40;

    Json february = Json::array();
    for (int day = 1; day <= 28; ++day)
        february.push_back(day);
    return {
        {GameDefine::SignInData,
         R"({"m_IsUnlock":true,"m_CurDay":4,"m_LastTime":1772323200,"m_RewardDayLists":[1,2,3],"m_IsAllComplete":false})"},
        {GameDefine::SignInShowDialog, "0"},
        {RankConst::RankDataKey, ToJsonText(contest)},
        {GameDefine::ThemeUnLockData, R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2,3]})"},
        {ActManager::Const::CollectMedalsList, "[4,10]"},
        {"DailyPuzzleMonthData_2026_1",
         R"({"IsRewarded":false,"m_CompleteDayLists":[2,5,6,30],"IsAllComplete":false})"},
        {"DailyPuzzleMonthData_2026_2",
         ToJsonText({{"IsRewarded", true}, {"m_CompleteDayLists", february}, {"IsAllComplete", true}})},
        {GameDefine::DailyTaskData,
         R"({"m_Stage":2,"m_TimeStamp":1772323200,"m_IsAllComplete":false,"m_StageTaskLists":[)"
         R"({"m_TaskEnum":0,"m_CardIndex":5,"m_TotalLists":[4,6,8],"m_CurCount":6,"m_LastCount":6},)"
         R"({"m_TaskEnum":1,"m_CardIndex":0,"m_TotalLists":[1,1,1],"m_CurCount":1,"m_LastCount":1},)"
         R"({"m_TaskEnum":2,"m_CardIndex":0,"m_TotalLists":[5,6,8],"m_CurCount":5,"m_LastCount":5}]})"},
        {GameDefine::PendingRewards, R"([{"occasion":1,"hints":1,"shuffles":1}])"},
        {"AdsModel",
         R"({"hasFirstRadsReward":true,"tchAd001Value":0.25,"tchAd02Value":0.5,"buyNoAds":false,"prevFbAdDate":""})"},
        {"com.nubo.sdk.model.save", R"({"uid":"MJ-A1B2","b_level":2,"b_play":2,"no_ads":false,"debug_mode":false})"}};
}

/// The mid-game contest, ended at midnight with the player in that place, ahead of and behind opponents with other
/// scores than theirs, so that no tie decides it.
std::string EndedContest(const Save& midGame, int place, int goal, RankStataType state)
{
    Json contest = ParseJson(std::get<std::string>(midGame.at(RankConst::RankDataKey)));
    Json rows = Json::array();
    for (Json row : contest["m_BotDataLists"]) {
        if (MemberOr(row, "m_NameId", 0) != RankBotData::SelfNameId)
            rows.push_back(row);
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row]["m_Score"] = 120 - 2 * int(row);
    const int score = 120 - 2 * (place - 1) + 1;
    rows.insert(rows.begin() + place - 1,
                Json{{"m_HeadId", 2}, {"m_NameId", RankBotData::SelfNameId}, {"m_Score", score}});
    contest["m_BotDataLists"] = rows;
    contest["m_Score"] = score;
    contest["m_EndTime"] = "2026-03-01T00:00:00Z";
    contest["m_BotScoreRefreshTime"] = "2026-02-28T23:00:00Z";
    contest["m_CardID"] = goal;
    contest["m_StateType"] = int(state);
    return ToJsonText(contest);
}

std::string TaskBoard(int stage, bool isDone, int matches, int wins)
{
    return Format(R"({"m_Stage":{0},"m_TimeStamp":1772323200,"m_IsAllComplete":{1},"m_StageTaskLists":[)"
                  R"({"m_TaskEnum":0,"m_CardIndex":5,"m_TotalLists":[4,6,8],"m_CurCount":{2},"m_LastCount":{2}},)"
                  R"({"m_TaskEnum":1,"m_CardIndex":0,"m_TotalLists":[1,1,1],"m_CurCount":1,"m_LastCount":1},)"
                  R"({"m_TaskEnum":2,"m_CardIndex":0,"m_TotalLists":[5,6,8],"m_CurCount":{3},"m_LastCount":{3}}]})",
                  stage, isDone ? "true" : "false", matches, wins);
}

/// Every state that pays, at the moment before it pays. States that don't exclude each other share a fixture.
struct Fixture {
    const char* name;
    Save (*changes)(const Save& midGame); ///< Laid over the mid-game save.
    /// What the sound twin's journey must hold at least: the proof that it reached and collected each paying state.
    std::vector<std::pair<std::string, int>> reached;
};

const Fixture Fixtures[] = {
    {"mid-game", [](const Save&) { return Save(); }, {{"sign-in day 4", 1}, {"task stage", 3}, {"main level", 31}}},
    {"contest ended 7th, month chest untaken, sign-in day 7, task stage 3 a win short, season's last level, two chests "
     "owed",
     [](const Save& midGame) {
         Json february = ParseJson(std::get<std::string>(midGame.at("DailyPuzzleMonthData_2026_2")));
         february["IsRewarded"] = false;
         return Save{{RankConst::RankDataKey, EndedContest(midGame, 7, 2, RankStataType::End)},
                     {"DailyPuzzleMonthData_2026_2", ToJsonText(february)},
                     {GameDefine::SignInData, R"({"m_IsUnlock":true,"m_CurDay":7,"m_LastTime":1772323200,)"
                                              R"("m_RewardDayLists":[1,2,3,4,5,6],"m_IsAllComplete":false})"},
                     {GameDefine::ThemeUnLockData, R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2]})"},
                     {GameDefine::DailyTaskData, TaskBoard(3, false, 8, 7)},
                     {"ActSaveData", R"({"m_Season":4,"m_State":1,"m_EndTime":"2026-03-04T12:00:00Z",)"
                                     R"("m_NextStartTime":"2026-03-04T12:00:00Z","m_CurLevel":90,"m_LevelGroupId":1})"},
                     {ActManager::Const::CollectMedalsList, "[10,11]"},
                     {GameDefine::PendingRewards,
                      R"([{"occasion":1,"hints":1,"shuffles":1},{"occasion":5,"hints":2,"shuffles":1}])"}};
     },
     {{"contest goal", 3},
      {"daily 2026_2 chest taken", 1},
      {"sign-in day 7", 1},
      {"theme tile 3", 1},
      {"task board done", 1},
      {"medal 12", 1},
      {"season 4 level", 91}}},
    {"contest ended 2nd, season 3 ended with the next due, task board finished",
     [](const Save& midGame) {
         return Save{{RankConst::RankDataKey, EndedContest(midGame, 2, 1, RankStataType::Ing)},
                     {GameDefine::DailyTaskData, TaskBoard(3, true, 8, 8)},
                     {"ActSaveData", R"({"m_Season":3,"m_State":3,"m_EndTime":"2026-02-28T12:00:00Z",)"
                                     R"("m_NextStartTime":"2026-02-28T12:00:00Z","m_CurLevel":40,"m_LevelGroupId":1})"},
                     {ActManager::Const::CollectMedalsList, "[7]"}};
     },
     {{"contest goal", 2}, {"task board done", 1}, {"season 4 level", 2}}},
    {"sign-in day 2 with day 1 claimed",
     [](const Save&) {
         return Save{{GameDefine::SignInData, R"({"m_IsUnlock":true,"m_CurDay":2,"m_LastTime":1772323200,)"
                                              R"("m_RewardDayLists":[1],"m_IsAllComplete":false})"}};
     },
     {{"sign-in day 2", 1}}},
};

/// What the game itself can write in a member: from `low` to `high`, in steps. A value one step past either end, or
/// between two steps, is one that can't be; where the game's reader declares the range (`isDeclared`), such a value
/// must be logged as one that doesn't read, so that the sweep and the game can't disagree unseen. A state member's
/// every other value is swept too.
struct Range {
    std::int64_t low;
    std::int64_t high;
    std::int64_t step = 1;
    bool isState = false;
    bool isDeclared = true;
};

/// The midnight that begins the day of the journeys, in Unix seconds, and a day.
constexpr std::int64_t Today = 1772323200, DaySeconds = 86400;

/// Each member's range, by record and member; a list's items are "*". Members without one are texts, dates, flags and
/// the props of a level's board, and those that the game reads up to the most that the type holds.
std::optional<Range> RangeOf(const std::string& key, const std::string& member)
{
    using Table = std::map<std::pair<std::string, std::string>, Range>;
    const int lastSeason = Shipped.seasons.empty() ? 0 : Shipped.seasons.back().m_SeasonId;
    int lastLevel = 0;
    for (const ActConfig& season : Shipped.seasons)
        lastLevel = std::max(lastLevel, season.m_LevelCount + 1); // The level past the last is the finished season's.
    const Table table{
        {{GameDefine::SignInData, "/m_CurDay"}, {.low = 1, .high = SignInModel::DayCount, .isState = true}},
        // Checked against the clock, not declared: a clock put back writes a later day.
        {{GameDefine::SignInData, "/m_LastTime"}, {.low = 0, .high = Today, .step = DaySeconds, .isDeclared = false}},
        {{GameDefine::SignInData, "/m_RewardDayLists/*"}, {1, SignInModel::DayCount}},
        {{GameDefine::DailyTaskData, "/m_Stage"}, {.low = 1, .high = TaskConst::StageCount, .isState = true}},
        // A clock put back deals a board on a later day than today's.
        {{GameDefine::DailyTaskData, "/m_TimeStamp"}, {0, std::numeric_limits<int>::max(), DaySeconds}},
        {{GameDefine::DailyTaskData, "/m_StageTaskLists/*/m_TaskEnum"},
         {.low = int(TaskEnum::Match), .high = int(TaskEnum::Success), .isState = true}},
        {{GameDefine::DailyTaskData, "/m_StageTaskLists/*/m_CardIndex"}, {0, CardConstant::OrdinaryFaceCount}},
        // The targets and counts read up to the most that an int holds; a count above its target is capped.
        {{GameDefine::DailyTaskData, "/m_StageTaskLists/*/m_TotalLists/*"}, {1, std::numeric_limits<int>::max()}},
        {{GameDefine::DailyTaskData, "/m_StageTaskLists/*/m_CurCount"}, {0, std::numeric_limits<int>::max()}},
        {{GameDefine::DailyTaskData, "/m_StageTaskLists/*/m_LastCount"}, {0, std::numeric_limits<int>::max()}},
        // A head or a name that today's tables lack is kept.
        {{RankConst::RankDataKey, "/m_BotDataLists/*/m_HeadId"}, {0, std::numeric_limits<int>::max()}},
        {{RankConst::RankDataKey, "/m_BotDataLists/*/m_NameId"},
         {RankBotData::SelfNameId, std::numeric_limits<int>::max()}},
        {{RankConst::RankDataKey, "/m_BotDataLists/*/m_Score"}, {0, std::numeric_limits<int>::max()}},
        {{RankConst::RankDataKey, "/m_Score"}, {0, std::numeric_limits<int>::max()}},
        {{RankConst::RankDataKey, "/m_CardID"}, {.low = 0, .high = RankConst::RankIconNum - 1, .isState = true}},
        {{RankConst::RankDataKey, "/m_StateType"},
         {.low = int(RankStataType::Lock), .high = int(RankStataType::End), .isState = true}},
        // The handicap is drawn even.
        {{RankConst::RankDataKey, "/m_RandomBotDif"}, {0, RankOpponents::MaxHandicap, 2}},
        // An owned theme is kept whatever today's table holds.
        {{GameDefine::ThemeUnLockData, "/m_BgLists/*"}, {0, std::numeric_limits<int>::max()}},
        {{GameDefine::ThemeUnLockData, "/m_TileLists/*"}, {0, std::numeric_limits<int>::max()}},
        {{"ActSaveData", "/m_Season"}, {.low = 0, .high = lastSeason, .isState = true}},
        {{"ActSaveData", "/m_State"},
         {.low = int(ActSaveData::State::Lock), .high = int(ActSaveData::State::TimeEnd), .isState = true}},
        {{"ActSaveData", "/m_CurLevel"}, {0, lastLevel}},
        {{"ActSaveData", "/m_LevelGroupId"},
         {*std::ranges::min_element(ActManager::Const::GroupIdList),
          *std::ranges::max_element(ActManager::Const::GroupIdList)}},
        {{ActManager::Const::CollectMedalsList, "/*"}, {int(TrophyType::Medals1), int(TrophyType::Medals12)}},
        {{GameDefine::PendingRewards, "/*/occasion"}, {int(GameMode::None), int(GameMode::Rank)}},
        {{GameDefine::PendingRewards, "/*/hints"}, {0, RewardInfo::MostOfAKindInAChest}},
        {{GameDefine::PendingRewards, "/*/shuffles"}, {0, RewardInfo::MostOfAKindInAChest}},
    };
    if (key.starts_with("DailyPuzzleMonthData_") && member == "/m_CompleteDayLists/*") {
        int year = 0, month = 0;
        std::sscanf(key.c_str(), "DailyPuzzleMonthData_%d_%d", &year, &month);
        return Range{1, DateTime::DaysInMonth(year, month)};
    }
    const auto found = table.find({key, member});
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

/// The pointer with each list's place made "*", as the tables name members.
std::string PatternOf(const Json::json_pointer& where)
{
    std::string pattern;
    for (Json::json_pointer rest = where; !rest.empty(); rest = rest.parent_pointer()) {
        const std::string& token = rest.back();
        const bool isPlace = !token.empty() && std::ranges::all_of(token, [](char c) { return std::isdigit(c); });
        pattern.insert(0, '/' + (isPlace ? std::string("*") : token));
    }
    return pattern;
}

/// One way of damaging a member or item.
struct Form {
    std::string name;
    std::optional<Json> value; ///< None: taken out of its object, or repeated in its list.
    std::string kind = name;   ///< For the figures: the name, or the kind of value put there.
};

constexpr std::string_view PastRange = "past its range", OffStep = "between two steps", Flipped = "a flag flipped",
                           OtherState = "another state's value", OneLower = "one lower", YearAhead = "a year ahead";

/// The same date-time text a year later, if it is one.
std::optional<std::string> YearAfter(const std::string& text)
{
    if (!DateTime::Parse(text) || text.size() < 4 || !std::all_of(text.begin(), text.begin() + 4, isdigit))
        return std::nullopt;
    return std::to_string(std::stoi(text.substr(0, 4)) + 1) + text.substr(4);
}

/// "x", null and removal; each other JSON kind in the sound value's place, -1 standing for a number; a flag flipped;
/// the numbers just past the member's range at either end, and one between two of its steps; a state member's every
/// other value, and another member's value one step lower; a date a year ahead; and a list's item repeated right
/// after itself, where no item may repeat.
std::vector<Form> FormsOf(const Json& sound, bool isInObject, bool isListItem, bool canRepeat,
                          const std::optional<Range>& range)
{
    std::vector<Form> forms{{"\"x\"", Json("x")}};
    if (!sound.is_null())
        forms.push_back({"null", Json()});
    if (isInObject)
        forms.push_back({"missing", std::nullopt});
    if (sound != Json(-1))
        forms.push_back({"-1", Json(-1)});
    if (!sound.is_array())
        forms.push_back({"[1]", Json::array({1})});
    if (sound != Json::object())
        forms.push_back({"{}", Json::object()});
    if (!sound.is_boolean())
        forms.push_back({"true", Json(true)});
    else
        forms.push_back({sound.get<bool>() ? "false" : "true", Json(!sound.get<bool>()), std::string(Flipped)});
    const auto number = [&](std::int64_t value, std::string_view kind) {
        forms.push_back({std::to_string(value), Json(value), std::string(kind)});
    };
    if (range && sound.is_number_integer()) {
        const std::int64_t value = sound.get<std::int64_t>();
        for (const std::int64_t past : {range->low - range->step, std::int64_t(range->high) + range->step}) {
            if (past != -1 && past < std::numeric_limits<int>::max())
                number(past, PastRange);
        }
        if (range->step > 1)
            number(value + 1 <= range->high ? value + 1 : value - 1, OffStep);
        if (range->isState) {
            for (std::int64_t other = range->low; other <= range->high; other += range->step) {
                if (other != value && other != -1)
                    number(other, OtherState);
            }
        } else if (value - range->step >= range->low && value - range->step != -1) {
            number(value - range->step, OneLower);
        }
        if (range->step == DaySeconds)
            number(value + 365 * DaySeconds, YearAhead);
    }
    if (sound.is_string()) {
        if (const std::optional<std::string> later = YearAfter(sound.get<std::string>()))
            forms.push_back(
                {ReplaceAll(ToJsonText(Json(*later)), " ", "\\u0020"), Json(*later), std::string(YearAhead)});
    }
    if (isListItem && !canRepeat)
        forms.push_back({"repeated", std::nullopt});
    return forms;
}

/// What one damaged member or item may cost: the holdings whose names begin so, those that may fall back to a floor,
/// and props up to its worth. A day that doesn't read may also open the next day early.
struct Excuse {
    std::vector<std::string> held;
    std::map<std::string, int> floors;
    Worth worth{0, 0};
    Worth early{0, 0}; ///< Props that it may pay before the twin is paid them, as a long absence would.

    void Add(const std::string& name, Worth value = {0, 0})
    {
        if (!name.empty())
            held.push_back(name);
        worth += value;
    }

    /// Both parts' worth, for two damaged at once.
    Excuse& operator+=(const Excuse& other)
    {
        held.insert(held.end(), other.held.begin(), other.held.end());
        for (const auto& [name, floor] : other.floors) {
            const auto [found, isNew] = floors.insert({name, floor});
            found->second = std::min(found->second, floor);
        }
        worth += other.worth;
        early += other.early;
        return *this;
    }
};

/// The damaged part, in its sound record.
struct Part {
    const std::string& key;
    const Json& record;
    const Json::json_pointer& where;

    const Json& Sound() const { return record[where]; }
    /// The place in its list of the item that the pointer names at that depth: `Place(1)` is 2 for
    /// "/m_StageTaskLists/2/m_CurCount".
    std::size_t Place(std::size_t depth) const
    {
        Json::json_pointer prefix = where;
        while (std::ranges::count(prefix.to_string(), '/') > int(depth) + 1)
            prefix = prefix.parent_pointer();
        return std::stoul(prefix.back());
    }
};

Excuse SignInDay(Excuse excuse, int day)
{
    const auto [props, theme] = Pays::SignInGift(day);
    excuse.Add("sign-in day " + std::to_string(day), props);
    excuse.Add(theme);
    return excuse;
}

/// A week whose days nothing tells claimed all seven, so that none is paid twice.
Excuse WholeWeek(const Json&)
{
    Excuse excuse;
    for (int day = 1; day <= SignInModel::DayCount; ++day)
        excuse = SignInDay(excuse, day);
    return excuse;
}

/// A current day that doesn't read is the last day claimed: a record whose day was reached but not claimed yet is one
/// that the game writes too. The count then runs a day behind, so one gift of that day or a later one comes after the
/// journey's end.
Excuse SignInLag(int day)
{
    Excuse excuse;
    for (int later = day; later <= SignInModel::DayCount; ++later) {
        const auto [props, theme] = Pays::SignInGift(later);
        excuse.Add("sign-in day " + std::to_string(later));
        excuse.Add(theme);
        excuse.worth = glm::max(excuse.worth, props);
    }
    return excuse;
}

Excuse ThemeItems(const Json& ids, const std::string& kind)
{
    Excuse excuse;
    for (const Json& id : ids) {
        if (id.is_number_integer() && id.get<int>() >= Pays::FreeThemes)
            excuse.Add("theme " + kind + ' ' + std::to_string(id.get<int>()));
    }
    return excuse;
}

/// A task's count that doesn't read can be no less than the last stage's target, so what it held above that is all it
/// may cost: its own count, and the current stage's chest if the journey can't finish the stage without it. The stage
/// and a finished board are kept.
Excuse TaskCounts(const Json& board, const std::vector<std::size_t>& tasks)
{
    Excuse excuse;
    const int stage = MemberOr(board, "m_Stage", 1);
    for (const std::size_t task : tasks) {
        const Json& info = board["m_StageTaskLists"][task];
        excuse.Add("task " + std::to_string(task) + " count");
        if (stage > 1 && info["m_CurCount"].get<int>() > info["m_TotalLists"][stage - 2].get<int>() &&
            !MemberOr(board, "m_IsAllComplete", false)) {
            excuse.floors["task stage"] = stage;
            excuse.floors["task board done"] = 0;
            excuse.worth = Pays::StageChest(stage);
        }
    }
    return excuse;
}

/// Where a contest has ended, its settlement's chest is what its rows are worth.
Excuse ContestRows(const Json& contest)
{
    Excuse excuse;
    excuse.Add("contest place");
    const Json& rows = contest["m_BotDataLists"];
    if (MemberOr(contest, "m_EndTime", std::string()) <= "2026-03-01T12:00:00Z") {
        for (std::size_t place = 0; place < rows.size(); ++place) {
            if (MemberOr(rows[place], "m_NameId", 0) == RankBotData::SelfNameId)
                excuse.worth = Pays::Settlement(int(place) + 1);
        }
    }
    return excuse;
}

/// What each member and item is worth, by record and member, where it is worth anything at all. Members not named are
/// derived from the others or are worth nothing to the player: a damage to them must cost nothing.
using ExcuseRule = Excuse (*)(const Part&);
const std::map<std::pair<std::string, std::string>, ExcuseRule> ExcuseRules{
    {{GameDefine::SignInData, "/m_CurDay"}, [](const Part& part) { return SignInLag(part.Sound().get<int>()); }},
    {{GameDefine::SignInData, "/m_LastTime"},
     [](const Part& part) {
         Excuse excuse; // The journey stays a day ahead from then on: any later day's gift may come a visit early.
         for (int next = part.record["m_CurDay"].get<int>() + 1; next <= SignInModel::DayCount; ++next)
             excuse.early = glm::max(excuse.early, Pays::SignInGift(next).first);
         return excuse;
     }},
    // Without the list, whether the current day was claimed can't be told: the safe reading counts it as claimed.
    {{GameDefine::SignInData, "/m_RewardDayLists"},
     [](const Part& part) {
         Excuse excuse;
         for (int day = 1; day <= part.record["m_CurDay"].get<int>(); ++day)
             excuse = SignInDay(excuse, day);
         return excuse;
     }},
    {{GameDefine::SignInData, "/m_RewardDayLists/*"},
     [](const Part& part) { return SignInDay({}, part.Sound().get<int>()); }},
    {{GameDefine::ThemeUnLockData, "/m_BgLists"}, [](const Part& part) { return ThemeItems(part.Sound(), "bg"); }},
    {{GameDefine::ThemeUnLockData, "/m_BgLists/*"},
     [](const Part& part) { return ThemeItems(Json::array({part.Sound()}), "bg"); }},
    {{GameDefine::ThemeUnLockData, "/m_TileLists"}, [](const Part& part) { return ThemeItems(part.Sound(), "tile"); }},
    {{GameDefine::ThemeUnLockData, "/m_TileLists/*"},
     [](const Part& part) { return ThemeItems(Json::array({part.Sound()}), "tile"); }},
    {{ActManager::Const::CollectMedalsList, "/*"},
     [](const Part& part) {
         Excuse excuse;
         excuse.Add("medal " + std::to_string(part.Sound().get<int>()));
         return excuse;
     }},
    {{"DailyPuzzleMonthData_*", "/m_CompleteDayLists"},
     [](const Part& part) {
         Excuse excuse;
         for (const Json& day : part.Sound())
             excuse.Add("daily " + part.key.substr(21) + " day " + std::to_string(day.get<int>()));
         return excuse;
     }},
    {{"DailyPuzzleMonthData_*", "/m_CompleteDayLists/*"},
     [](const Part& part) {
         Excuse excuse;
         excuse.Add("daily " + part.key.substr(21) + " day " + std::to_string(part.Sound().get<int>()));
         return excuse;
     }},
    {{"DailyPuzzleMonthData_*", "/IsRewarded"},
     [](const Part& part) {
         Excuse excuse;
         if (!part.Sound().get<bool>())
             excuse.Add("daily " + part.key.substr(21) + " chest taken", Pays::MonthChest());
         return excuse;
     }},
    {{"ActSaveData", "/m_Season"},
     [](const Part& part) {
         Excuse excuse; // That season's standing, and the medals still to come in it; not the next season.
         const int season = part.Sound().get<int>();
         excuse.Add("season " + std::to_string(season) + ' ');
         for (const int medal : Pays::MedalsFrom(season, part.record["m_CurLevel"].get<int>()))
             excuse.Add("medal " + std::to_string(medal));
         return excuse;
     }},
    {{"ActSaveData", "/m_CurLevel"},
     [](const Part& part) {
         Excuse excuse;
         const int season = part.record["m_Season"].get<int>();
         excuse.Add("season " + std::to_string(season) + " level");
         for (const int medal : Pays::MedalsFrom(season, part.Sound().get<int>()))
             excuse.Add("medal " + std::to_string(medal));
         return excuse;
     }},
    {{GameDefine::DailyTaskData, "/m_StageTaskLists"},
     [](const Part& part) {
         return TaskCounts(part.record, {0, 1, 2});
     }},
    {{GameDefine::DailyTaskData, "/m_StageTaskLists/*"},
     [](const Part& part) { return TaskCounts(part.record, {part.Place(1)}); }},
    {{GameDefine::DailyTaskData, "/m_StageTaskLists/*/m_CurCount"},
     [](const Part& part) { return TaskCounts(part.record, {part.Place(1)}); }},
    {{GameDefine::DailyTaskData, "/m_StageTaskLists/*/m_CardIndex"},
     [](const Part& part) {
         Excuse excuse; // The face that the count counts.
         excuse.Add("task " + std::to_string(part.Place(1)) + " count");
         return excuse;
     }},
    {{RankConst::RankDataKey, "/m_BotDataLists"}, [](const Part& part) { return ContestRows(part.record); }},
    {{RankConst::RankDataKey, "/m_CardID"},
     [](const Part&) {
         Excuse excuse;
         excuse.Add("contest goal");
         return excuse;
     }},
    {{GameDefine::PendingRewards, "/*"},
     [](const Part& part) {
         Excuse excuse;
         const Json& chest = part.record[part.Place(0)];
         excuse.worth = {MemberOr(chest, "hints", 0), MemberOr(chest, "shuffles", 0)};
         return excuse;
     }},
};

Excuse Excused(const Part& part)
{
    const std::string key = part.key.starts_with("DailyPuzzleMonthData_") ? "DailyPuzzleMonthData_*" : part.key;
    std::string pattern = PatternOf(part.where);
    // A member of an owed chest is worth the chest.
    if (key == GameDefine::PendingRewards)
        pattern = pattern.substr(0, 2);
    const auto rule = ExcuseRules.find({key, pattern});
    return rule == ExcuseRules.end() ? Excuse() : rule->second(part);
}

/// Damages that leave a record that the game itself writes in another state, so that no reading can tell it from a
/// sound one: each may cost what that state costs, by record, member and form (the value's kind or the value).
using StateRule = Excuse (*)(const Part& part, const Json& value);
extern const std::map<std::tuple<std::string, std::string, std::string>, StateRule> OtherStates;
const std::map<std::tuple<std::string, std::string, std::string>, StateRule> OtherStates{
    // An older release left a stage full and unpaid, which is paid by design: a lower stage whose every task is full
    // may pay the chests of the stages from it up to the sound one.
    {{GameDefine::DailyTaskData, "/m_Stage", std::string(OtherState)},
     [](const Part& part, const Json& value) {
         Excuse excuse;
         for (int stage = value.get<int>(); stage < part.Sound().get<int>(); ++stage) {
             const bool isFull = std::ranges::all_of(part.record["m_StageTaskLists"], [&](const Json& task) {
                 return task["m_CurCount"].get<int>() >= task["m_TotalLists"][stage - 1].get<int>();
             });
             if (isFull)
                 excuse.early += Pays::StageChest(stage);
         }
         // A stage above what its counts fill is as sound as a count one lower at that stage: the chests of the
         // stages between that the counts don't fill are lost.
         for (int stage = part.Sound().get<int>(); stage < value.get<int>(); ++stage) {
             const bool isFull = std::ranges::all_of(part.record["m_StageTaskLists"], [&](const Json& task) {
                 return task["m_CurCount"].get<int>() >= task["m_TotalLists"][stage - 1].get<int>();
             });
             if (!isFull)
                 excuse.worth += Pays::StageChest(stage);
         }
         return excuse;
     }},
    // A month whose every day is won may have its chest still to take.
    {{"DailyPuzzleMonthData_*", "/IsRewarded", std::string(Flipped)},
     [](const Part& part, const Json&) {
         Excuse excuse;
         int year = 0, month = 0;
         std::sscanf(part.key.c_str(), "DailyPuzzleMonthData_%d_%d", &year, &month);
         if (std::ssize(MemberOr(part.record, "m_CompleteDayLists", Json::array())) ==
             DateTime::DaysInMonth(year, month))
             excuse.early = Pays::MonthChest();
         return excuse;
     }},
    // The sign-in moves on a day with each day's visit, claimed or not: a later day with the same days claimed is a
    // player who came without claiming, who may claim the days between at once, and an earlier one is a day that
    // isn't here yet. From then on the journey keeps as many days ahead or behind.
    {{GameDefine::SignInData, "/m_CurDay", std::string(OtherState)},
     [](const Part& part, const Json& value) {
         const int sound = part.Sound().get<int>(), other = value.get<int>();
         std::vector<Worth> gifts;
         for (int day = std::min(sound, other) + 1; day <= SignInModel::DayCount; ++day)
             gifts.push_back(Pays::SignInGift(day).first);
         Worth most{0, 0};
         for (const auto component : {0, 1}) {
             std::ranges::sort(gifts, std::greater(), [&](const Worth& gift) { return gift[component]; });
             for (int day = 0; day < std::abs(other - sound) && day < std::ssize(gifts); ++day)
                 most[component] += gifts[day][component];
         }
         Excuse excuse;
         if (other > sound) {
             excuse.early = most;
         } else {
             excuse.worth = most;
             for (int day = other + 1; day <= SignInModel::DayCount; ++day) {
                 excuse.Add("sign-in day " + std::to_string(day));
                 excuse.Add(Pays::SignInGift(day).second);
             }
         }
         return excuse;
     }},
    // A season of another number is as sound, and leads on to its own next one: the standings and the medals of the
    // seasons between are what it costs.
    {{"ActSaveData", "/m_Season", std::string(OtherState)},
     [](const Part& part, const Json& value) {
         Excuse excuse;
         excuse.Add("season ");
         const int sound = part.Sound().get<int>(), other = value.get<int>();
         for (int season = std::min(sound, other); season <= std::max(sound, other) + 1; ++season) {
             for (const int medal : Pays::MedalsFrom(season, 1))
                 excuse.Add("medal " + std::to_string(medal));
         }
         return excuse;
     }},
    // A board dealt the day before is as sound, and a new one is dealt today: the board is what it costs, with the
    // chests of the stages still to come.
    {{GameDefine::DailyTaskData, "/m_TimeStamp", std::string(OneLower)},
     [](const Part& part, const Json&) {
         Excuse excuse;
         excuse.Add("task ");
         for (int stage = MemberOr(part.record, "m_Stage", 1); stage <= TaskConst::StageCount; ++stage)
             excuse.worth += Pays::StageChest(stage);
         return excuse;
     }},
    // A clock put back deals a board on a later day: then today's is dealt anew, as for the day before's.
    {{GameDefine::DailyTaskData, "/m_TimeStamp", std::string(YearAhead)},
     [](const Part& part, const Json& value) {
         return OtherStates.at({part.key, "/m_TimeStamp", std::string(OneLower)})(part, value);
     }},
    // An older release left the last stage full and unpaid, which is paid by design. A board in progress at its last
    // stage with its flag set is as sound as one all done with a count lowered, which is taken as done: that stage's
    // chest is lost.
    {{GameDefine::DailyTaskData, "/m_IsAllComplete", std::string(Flipped)},
     [](const Part& part, const Json&) {
         Excuse excuse;
         const int stage = MemberOr(part.record, "m_Stage", 1);
         const bool isFull = std::ranges::all_of(part.record["m_StageTaskLists"], [&](const Json& task) {
             return task["m_CurCount"].get<int>() >= task["m_TotalLists"][stage - 1].get<int>();
         });
         if (part.Sound().get<bool>() && isFull)
             excuse.early = Pays::StageChest(stage);
         if (!part.Sound().get<bool>() && stage == TaskConst::StageCount && !isFull)
             excuse.worth = Pays::StageChest(stage);
         return excuse;
     }},
    // The contest's score below the player's row's: the lower of the two is taken.
    {{RankConst::RankDataKey, "/m_Score", std::string(OneLower)},
     [](const Part&, const Json&) {
         Excuse excuse;
         excuse.Add("contest score");
         return excuse;
     }},
    // An opponent's score one lower is another contest as sound, which the player may end a place higher in; the
    // player's row's one lower than the contest's score is the lower of the two, which is taken.
    {{RankConst::RankDataKey, "/m_BotDataLists/*/m_Score", std::string(OneLower)},
     [](const Part& part, const Json&) {
         Excuse excuse;
         if (MemberOr(part.record["m_BotDataLists"][part.Place(1)], "m_NameId", 0) != RankBotData::SelfNameId) {
             excuse.Add("contest place");
             excuse.early = Pays::OnePlaceUp();
         } else {
             excuse.Add("contest score");
         }
         return excuse;
     }},
    // A clock put back writes a contest's end a year ahead, and the contest then runs on: its standing is what it
    // costs.
    {{RankConst::RankDataKey, "/m_EndTime", std::string(YearAhead)},
     [](const Part& part, const Json&) {
         Excuse excuse = ContestRows(part.record);
         excuse.Add("contest ");
         return excuse;
     }},
    // A contest not yet open whose rows read is one that the game deals before it opens.
    {{RankConst::RankDataKey, "/m_StateType", std::to_string(int(RankStataType::Lock))},
     [](const Part& part, const Json&) {
         Excuse excuse = ContestRows(part.record);
         excuse.Add("contest ");
         return excuse;
     }},
    // A clock put back writes a season's end a year ahead: that season runs on, and the next doesn't open.
    {{"ActSaveData", "/m_EndTime", std::string(YearAhead)},
     [](const Part& part, const Json&) {
         Excuse excuse;
         excuse.Add("season ");
         for (const int medal : Pays::MedalsFrom(part.record["m_Season"].get<int>(), 1))
             excuse.Add("medal " + std::to_string(medal));
         return excuse;
     }},
};

/// One member or item of a record damaged in one way, or two members of one record at once.
struct MemberDamage {
    std::string key;
    std::string where; ///< A JSON pointer, or two joined by "+", and the form.
    std::string value;
    Excuse excuse;
    std::string kind; ///< The form's kind, for the figures.
    /// Where the damaged value is one that the game's reader must log as one that doesn't read: the part as the log
    /// names it, "m_BotDataLists[3].m_HeadId".
    std::string unread;
    std::vector<std::string> kept; ///< Holdings that the damaged journey must still hold on each day.
};

/// The part as the reader's log names it: "/m_BotDataLists/3/m_HeadId" is "m_BotDataLists[3].m_HeadId".
std::string LoggedName(const Json::json_pointer& where)
{
    std::string name;
    for (Json::json_pointer rest = where; !rest.empty(); rest = rest.parent_pointer()) {
        const std::string& token = rest.back();
        const bool isPlace = !token.empty() && std::ranges::all_of(token, [](char c) { return std::isdigit(c); });
        name.insert(0, isPlace ? '[' + token + ']' : (rest.parent_pointer().empty() ? "" : ".") + token);
    }
    return name;
}

MemberDamage Damaged(const std::string& key, const Json& record, const Json::json_pointer& where, const Form& form)
{
    Json damaged = record;
    if (form.value) {
        damaged[where] = *form.value;
    } else if (form.name == "missing") {
        damaged[where.parent_pointer()].erase(where.back());
    } else {
        Json& list = damaged[where.parent_pointer()];
        list.insert(list.begin() + std::stoi(where.back()) + 1, record[where]);
    }
    const Part part{key, record, where};
    Excuse excuse = Excused(part);
    // A day claimed that repeats one before it reads as one that doesn't, which is the day of its own place.
    if (!form.value && form.name == "repeated" && key == GameDefine::SignInData)
        excuse = SignInDay(excuse, std::stoi(where.back()) + 2);
    for (const std::string& name : {form.kind, form.name}) {
        const std::string record = key.starts_with("DailyPuzzleMonthData_") ? "DailyPuzzleMonthData_*" : key;
        if (const auto state = OtherStates.find({record, PatternOf(where), name}); state != OtherStates.end())
            excuse += state->second(part, damaged[where]);
    }
    MemberDamage damage{key, where.to_string() + ' ' + form.name, ToJsonText(damaged), excuse, form.kind};
    const std::optional<Range> range = RangeOf(key, PatternOf(where));
    if (range && range->isDeclared && (form.kind == PastRange || form.kind == OffStep))
        damage.unread = LoggedName(where);
    return damage;
}

constexpr std::string_view BothUnread = "two members unread";

/// Pairs of members one of which follows from the other: with both unread, nothing tells what they held together, and
/// that is what the pair may cost beyond each one's own worth.
/// A season over at once loses its levels to come and their medals.
Excuse SeasonOver(const Json& season)
{
    Excuse excuse;
    const int number = season["m_Season"].get<int>();
    excuse.Add("season " + std::to_string(number) + " level");
    for (const int medal : Pays::MedalsFrom(number, season["m_CurLevel"].get<int>()))
        excuse.Add("medal " + std::to_string(medal));
    return excuse;
}

struct JointWorth {
    std::vector<std::string> held;
    Excuse (*costs)(const Json& record) = nullptr;
};
const std::map<std::tuple<std::string, std::string, std::string>, JointWorth> JointWorths{
    {{RankConst::RankDataKey, "/m_BotDataLists", "/m_Score"}, {{"contest score"}}},
    {{GameDefine::DailyTaskData, "/m_Stage", "/m_StageTaskLists"}, {{"task stage"}}},
    {{GameDefine::DailyTaskData, "/m_IsAllComplete", "/m_StageTaskLists"}, {{"task board done"}}},
    {{"DailyPuzzleMonthData_*", "/m_CompleteDayLists", "/IsAllComplete"}, {{"chest taken"}}},
    // Without the day and the days claimed, nothing tells which days are paid.
    {{GameDefine::SignInData, "/m_CurDay", "/m_RewardDayLists"}, {{}, WholeWeek}},
    // Without its end and the next start, nothing tells when a season ends: it is over at once.
    {{"ActSaveData", "/m_EndTime", "/m_NextStartTime"}, {{}, SeasonOver}},
    // Without its end and its last growth, nothing tells when a contest opened: it is over at once, and settled once
    // at the place it holds.
    {{RankConst::RankDataKey, "/m_EndTime", "/m_BotScoreRefreshTime"}, {{"contest "}, ContestRows}},
};

/// Two members of one record, each in a form that doesn't read: a number in a text's place, a text in the others'.
MemberDamage DamagedPair(const std::string& key, const Json& record, const Json::json_pointer& first,
                         const Json::json_pointer& second)
{
    Json damaged = record;
    Excuse excuse;
    for (const Json::json_pointer& member : {first, second}) {
        damaged[member] = record[member].is_string() ? Json(-1) : Json("x");
        excuse += Excused({key, record, member});
    }
    const bool isMonth = key.starts_with("DailyPuzzleMonthData_");
    for (const auto& [one, other] : {std::pair(first, second), std::pair(second, first)}) {
        const auto joint =
            JointWorths.find({isMonth ? "DailyPuzzleMonthData_*" : key, one.to_string(), other.to_string()});
        if (joint == JointWorths.end())
            continue;
        for (const std::string& name : joint->second.held)
            excuse.Add(isMonth ? "daily " + key.substr(21) + ' ' + name : name);
        if (joint->second.costs)
            excuse += joint->second.costs(record);
        if (isMonth && !MemberOr(record, "IsRewarded", true))
            excuse.worth += Pays::MonthChest(); // A month won whole whose chest is still to take.
    }
    return {key, first.to_string() + '+' + second.to_string() + " unread", ToJsonText(damaged), excuse,
            std::string(BothUnread)};
}

/// Each member and item of a record, at any depth, in each form; and each pair of members of each record in it.
void CollectDamages(const std::string& key, const Json& record, const Json::json_pointer& where,
                    std::vector<MemberDamage>& damages)
{
    const Json& json = record[where];
    const auto damage = [&](const Json::json_pointer& member) {
        const std::optional<Range> range = RangeOf(key, PatternOf(member));
        // Two chests of the same content may be owed.
        const bool canRepeat = key == GameDefine::PendingRewards && where.empty();
        for (const Form& form : FormsOf(record[member], json.is_object(), json.is_array(), canRepeat, range))
            damages.push_back(Damaged(key, record, member, form));
        CollectDamages(key, record, member, damages);
    };
    if (json.is_object()) {
        std::vector<Json::json_pointer> members;
        for (const auto& [name, value] : json.items()) {
            damage(where / name);
            members.push_back(where / name);
        }
        for (std::size_t first = 0; first < members.size(); ++first) {
            for (std::size_t second = first + 1; second < members.size(); ++second)
                damages.push_back(DamagedPair(key, record, members[first], members[second]));
        }
    } else if (json.is_array()) {
        for (std::size_t item = 0; item < json.size(); ++item)
            damage(where / item);
    }
}

/// The records that a fixture sweeps: those that it sets. The mid-game one sweeps every record of the save.
std::vector<MemberDamage> MemberDamages(const Save& save, const Save& swept)
{
    std::vector<MemberDamage> damages;
    for (const auto& [key, value] : save) {
        if (key.starts_with("DailyPuzzleMonthData_") && !key.starts_with("DailyPuzzleMonthData_2026"))
            continue; // This year's months stand for those before.
        if (!swept.empty() && !swept.contains(key))
            continue;
        const auto* text = std::get_if<std::string>(&value);
        const std::optional<Json> record = text ? TryParseJson(*text) : std::nullopt;
        if (record && record->is_structured() && !record->empty())
            CollectDamages(key, *record, Json::json_pointer(), damages);
    }
    return damages;
}

/// The cases that have been seen to cost more than themselves, which the short form always takes: the fixture, the
/// record, the member and the value put there ("missing" takes it out, "repeated" repeats the item).
struct Seen {
    std::string_view fixture;
    std::string key;
    std::string where;
    std::string form;
};

const Seen SeenCases[] = {
    {"sign-in day 2", GameDefine::SignInData, "/m_RewardDayLists/0", "repeated"},
    {"mid-game", GameDefine::SignInData, "/m_RewardDayLists/1", "-1"},
    {"contest ended 7th", GameDefine::SignInData, "/m_RewardDayLists/5", "\"x\""},
    {"contest ended 2nd", GameDefine::DailyTaskData, "/m_Stage", "4"},
    {"mid-game", GameDefine::DailyTaskData, "/m_Stage", "-1"},
    {"mid-game", GameDefine::DailyTaskData, "/m_StageTaskLists/0/m_LastCount", "-1"},
    {"mid-game", GameDefine::DailyTaskData, "/m_StageTaskLists/0/m_CardIndex", "99"},
    {"mid-game", GameDefine::DailyTaskData, "/m_StageTaskLists/2/m_TotalLists", "[5,6]"},
    {"mid-game", GameDefine::DailyTaskData, "/m_StageTaskLists", "missing"},
    {"mid-game", GameDefine::DailyTaskData, "/m_StageTaskLists", "null"},
    {"mid-game", RankConst::RankDataKey, "/m_BotDataLists/0/m_HeadId", "99"},
    {"mid-game", RankConst::RankDataKey, "/m_BotDataLists/0/m_Score", "-1"},
    {"mid-game", RankConst::RankDataKey, "/m_BotDataLists/0/m_NameId", "100000"},
    {"mid-game", RankConst::RankDataKey, "/m_Score", "-1"},
    {"mid-game", RankConst::RankDataKey, "/m_CardID", "-1"},
    {"mid-game", RankConst::RankDataKey, "/m_StateType", "7"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists/0/m_HeadId", "99"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists/0/m_Score", "-1"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists/0/m_NameId", "100000"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_Score", "-1"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_CardID", "-1"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_StateType", "7"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists", "\"x\""},
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists", "null"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists", "{}"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists", "missing"},
    {"contest ended 2nd", RankConst::RankDataKey, "/m_BotDataLists/10/m_NameId", "-1"},
    {"contest ended 2nd", RankConst::RankDataKey, "/m_BotDataLists/1", "repeated"},
    {"mid-game", GameDefine::ThemeUnLockData, "/m_BgLists/0", "-1"},
    {"mid-game", GameDefine::ThemeUnLockData, "/m_TileLists/1", "\"x\""},
    {"contest ended 7th", GameDefine::PendingRewards, "/1/hints", "-1"},
    {"contest ended 7th", "DailyPuzzleMonthData_2026_2", "/m_CompleteDayLists/0", "0"},
    {"contest ended 7th", "DailyPuzzleMonthData_2026_2", "/m_CompleteDayLists/27", "-1"},
    {"contest ended 7th", "DailyPuzzleMonthData_2026_2", "/m_CompleteDayLists/0", "repeated"},
    {"mid-game", "ActSaveData", "/m_LevelGroupId", "-1"},
    {"mid-game", "ActSaveData", "/m_State", "5"},
    {"mid-game", "ActSaveData", "/m_CurLevel", "\"x\""},
    {"contest ended 2nd", "ActSaveData", "/m_Season", "\"x\""},
    // A row that repeats the one above it stays in its place, and the player's place with it.
    {"mid-game", RankConst::RankDataKey, "/m_BotDataLists/2", "repeated"},
    // The player's row scored above the contest's score, and the contest's below the row's.
    {"contest ended 7th", RankConst::RankDataKey, "/m_BotDataLists/6/m_Score", "200"},
    {"contest ended 7th", RankConst::RankDataKey, "/m_Score", "40"},
    // A season's number that doesn't read, with none of its medals yet.
    {"mid-game", "ActSaveData", "/m_Season", "\"x\""},
    {"mid-game", "ActSaveData", "/m_Season", "99"},
    // A season's state that its level rules out.
    {"mid-game", "ActSaveData", "/m_State", "0"},
    {"mid-game", "ActSaveData", "/m_State", "2"},
    // The next season's start ten years after this one's end.
    {"contest ended 7th", "ActSaveData", "/m_NextStartTime", "\"2036-03-04T12:00:00Z\""},
    // Flags that their lists rule out: a month partly won, a week partly claimed, a task board at its second stage.
    {"mid-game", "DailyPuzzleMonthData_2026_1", "/IsAllComplete", "true"},
    {"mid-game", "DailyPuzzleMonthData_2026_3", "/IsAllComplete", "true"},
    {"mid-game", GameDefine::SignInData, "/m_IsAllComplete", "true"},
    {"contest ended 7th", GameDefine::SignInData, "/m_IsAllComplete", "true"},
    {"mid-game", GameDefine::DailyTaskData, "/m_IsAllComplete", "true"},
    // A task board at its last stage all done with a count short, and one in progress there with its flag set.
    {"contest ended 2nd", GameDefine::DailyTaskData, "/m_StageTaskLists/0/m_CurCount", "7"},
    {"owed", GameDefine::DailyTaskData, "/m_IsAllComplete", "true"},
};

/// Cases that change more than one member of a record, which the short form always takes too: the fixture, the record,
/// the members changed (whose worth the change may cost) and the change, which says what the player must still hold.
struct WholeCase {
    std::string_view fixture;
    std::string key;
    std::string_view what;
    std::vector<std::string> members;
    std::vector<std::string> (*change)(Json& record);
    /// What the change may cost beyond its members' worth, given the sound record.
    Excuse (*costs)(const Json& record) = nullptr;
};

const WholeCase WholeCases[] = {
    // A row bearing the name of the row above it; four such rows above the player.
    {"mid-game",
     RankConst::RankDataKey,
     "row 5 named as row 4",
     {"/m_BotDataLists/4/m_NameId"},
     [](Json& contest) {
         Json& rows = contest["m_BotDataLists"];
         rows[4]["m_NameId"] = rows[3]["m_NameId"];
         return std::vector<std::string>();
     }},
    {"contest ended 7th",
     RankConst::RankDataKey,
     "rows 2 to 5 named as row 1",
     {},
     [](Json& contest) {
         Json& rows = contest["m_BotDataLists"];
         for (int row = 1; row <= 4; ++row)
             rows[row]["m_NameId"] = rows[row - 1]["m_NameId"];
         return std::vector<std::string>();
     }},
    // A saved board whose contest count is more than the tiles of its face that it ever held.
    {"mid-game",
     GameDefine::LevelHistoryStr,
     "RankCardID 5, RankCardCount 90",
     {},
     [](Json& board) {
         board["RankCardID"] = 5;
         board["RankCardCount"] = 90;
         return std::vector<std::string>();
     }},
    // A season still marked running whose end passed while the game was closed, its number unread.
    {"contest ended 2nd",
     "ActSaveData",
     "running past its end, m_Season \"x\"",
     {"/m_Season"},
     [](Json& season) {
         season["m_State"] = int(ActSaveData::State::Ing);
         season["m_Season"] = "x";
         return std::vector<std::string>();
     }},
    {"contest ended 2nd",
     "ActSaveData",
     "running past its end, m_Season -1",
     {"/m_Season"},
     [](Json& season) {
         season["m_State"] = int(ActSaveData::State::Ing);
         season["m_Season"] = -1;
         return std::vector<std::string>();
     }},
    {"contest ended 2nd",
     "ActSaveData",
     "running past its end, m_Season 99",
     {"/m_Season"},
     [](Json& season) {
         season["m_State"] = int(ActSaveData::State::Ing);
         season["m_Season"] = 99;
         return std::vector<std::string>();
     }},
    // The sign-in's day and days claimed unread, with the week marked complete: a finished week pays nothing again,
    // and a week that wasn't, whose flag nothing now rules out, is taken as finished.
    {"mid-game",
     GameDefine::SignInData,
     "day and days unread, the week complete",
     {"/m_CurDay", "/m_RewardDayLists"},
     [](Json& signIn) {
         signIn["m_CurDay"] = "x";
         signIn["m_RewardDayLists"] = "x";
         signIn["m_IsAllComplete"] = true;
         return std::vector<std::string>();
     },
     WholeWeek},
    {"contest ended 7th",
     GameDefine::SignInData,
     "day and days unread, the week complete",
     {"/m_CurDay", "/m_RewardDayLists"},
     [](Json& signIn) {
         signIn["m_CurDay"] = "x";
         signIn["m_RewardDayLists"] = "x";
         signIn["m_IsAllComplete"] = true;
         return std::vector<std::string>();
     },
     WholeWeek},
    // Owned themes that today's table lacks, as a later release's are: kept in the store.
    {"mid-game",
     GameDefine::ThemeUnLockData,
     "themes past today's table owned",
     {},
     [](Json& themes) {
         themes["m_BgLists"].push_back(Shipped.bgThemes);
         themes["m_TileLists"].push_back(Shipped.tileThemes);
         return std::vector<std::string>{"theme bg " + std::to_string(Shipped.bgThemes),
                                         "theme tile " + std::to_string(Shipped.tileThemes)};
     }},
};

MemberDamage DamagedWhole(const WholeCase& whole, const Save& save)
{
    const Json record = ParseJson(std::get<std::string>(save.at(whole.key)));
    Json damaged = record;
    MemberDamage damage{.key = whole.key, .kept = whole.change(damaged)};
    damage.where = std::string(whole.what) + " whole";
    damage.value = ToJsonText(damaged);
    damage.kind = "a whole case";
    for (const std::string& member : whole.members)
        damage.excuse += Excused({whole.key, record, Json::json_pointer(member)});
    if (whole.costs)
        damage.excuse += whole.costs(record);
    return damage;
}

std::optional<MemberDamage> DamagedAsSeen(const Seen& seen, const Save& save)
{
    if (!save.contains(seen.key))
        return std::nullopt; // A month that the save doesn't hold yet.
    const Json record = ParseJson(std::get<std::string>(save.at(seen.key)));
    const Json::json_pointer where(seen.where);
    const bool isNamed = seen.form == "missing" || seen.form == "repeated";
    return Damaged(seen.key, record, where, {seen.form, isNamed ? std::nullopt : std::optional(ParseJson(seen.form))});
}

class DamagedMemberSoak : public DamagedSave {
protected:
    void SetUp() override
    {
        DamagedSave::SetUp();
        const Save midGame = MidGame(m_Rich);
        for (const auto& [key, value] : midGame)
            m_Rich[key] = value;
        m_MidGame = m_Rich;
        ASSERT_TRUE(StartWith({}));
        const SpriteAssets& sprites = DataManager::Instance()->Sprites();
        Shipped = {int(sprites.m_BgThemeLists.size()),
                   int(sprites.m_TileLists.size()),
                   int(sprites.m_PlayerHeadLists.size()),
                   DataManager::Instance()->GetBotNameListsCount(),
                   ActConfig::GetAllList(),
                   SignInModel::Instance().m_RewardInfoDics};
        Quit();
    }

    /// Makes the fixture's save the sound one, and says which records it sweeps.
    Save UseFixture(const Fixture& fixture)
    {
        m_Rich = m_MidGame;
        const Save changes = fixture.changes(m_MidGame);
        for (const auto& [key, value] : changes)
            m_Rich[key] = value;
        return changes;
    }

    /// The days of a journey, counted from the first: the next day and a week later.
    static constexpr std::array JourneyDays{0, 1, 7};

    /// What the player has at the end of each day of a journey, and the save at the end of its first.
    struct Trip {
        std::vector<Holdings> days;
        Save firstDaySave;
    };

    /// Starts on the sound save with that change and plays the journey on each of its days, saying what the player has
    /// at the end of each. Where the first day leaves the twin's save, the later days are the twin's.
    std::optional<Trip> Journey(Save changes, const Trip* twin = nullptr, std::size_t dayCount = JourneyDays.size())
    {
        Quit();
        fs::remove(m_Options.engine.folders.state / "analytics/service.jsonl"); // Those of earlier journeys.
        if (!StartWith(std::move(changes)))
            return std::nullopt;
        Trip trip;
        for (const int day : std::span(JourneyDays).first(dayCount)) {
            if (day > 0) {
                if (twin && trip.days.size() == 1 && SameGame(trip.firstDaySave, twin->firstDaySave) &&
                    trip.days[0] == twin->days[0]) {
                    trip.days = twin->days;
                    break;
                }
                if (twin && day == JourneyDays[1])
                    ++m_LaterDays;
                m_Options.engine.utcNow = m_SavedAt + std::chrono::days(day);
                if (!Start())
                    return std::nullopt;
            }
            if (!PlayDay())
                return std::nullopt;
            // What was spent on the boards was paid all the same.
            const std::vector<Json> spends = SentEvents("spend_virtual_currency");
            Quit();
            const Save save = ReadSave();
            Holdings holdings = HoldingsOf(save);
            for (const Json& spend : spends) {
                const Json& data = spend["data"];
                const bool isHint =
                    MemberOr(data, "virtual_currency_name", std::string()) == LowerCaseName(PropType::Hint);
                (isHint ? holdings.hints : holdings.shuffles) += MemberOr(data, "value", 0);
            }
            trip.days.push_back(holdings);
            if (day == 0)
                trip.firstDaySave = save;
        }
        return trip;
    }

    /// Whether two saves hold the same game, which then goes on alike: the keys that a start fetches anew aside.
    static bool SameGame(const Save& one, const Save& other)
    {
        const auto isFetched = [](const std::string& key) {
            return std::ranges::any_of(FetchedKeys, [&](auto start) { return key.starts_with(start); });
        };
        const auto kept = [&](const Save& save) {
            Save game;
            for (const auto& [key, value] : save) {
                if (!isFetched(key))
                    game.insert({key, value});
            }
            return game;
        };
        return kept(one) == kept(other);
    }

    /// A day of the journey from the start: collects what is offered, claims the day's gifts, wins a level, the daily
    /// puzzle and the season's level, and comes home.
    bool PlayDay()
    {
        TestPlayer player(Game());
        // The dialogs that open by themselves, the sign-in's among them: at the start, and on coming home, where a
        // season that has just opened shows its own.
        const auto collectDialogs = [&](Seconds wait) {
            Game().Wait(wait);
            for (int tries = 0; tries < 20 && Game().Panels().back() != "Prefabs/HomePanel"; ++tries) {
                if (Game().Panels().back() == "Prefabs/SignInDialog" && IsShown("SignInDialog/m_BtnGet"))
                    Game().Tap("SignInDialog/m_BtnGet");
                else
                    player.TapPlainestButton();
                Game().Wait(1s);
            }
        };
        collectDialogs(2s);
        // Every day that the sign-in lets the player claim.
        for (int day = 1; day <= SignInModel::DayCount; ++day) {
            if (!SignInModel::Instance().CanClaim(day))
                continue;
            UIManager::Instance()->ShowUI(UIPath::SignInDialog);
            if (TapWhenReady(Format("SignInDialog/day_{0}/m_BtnClick", day), 3s) &&
                TapWhenReady("SignInDialog/m_BtnGet", 3s))
                Game().Wait(1s);
            EXPECT_TRUE(ReturnHome()) << Join(Game().Panels(), ", ");
        }
        if (!TourFeatures())
            return false;
        EXPECT_TRUE(player.WinLevel());
        EXPECT_TRUE(player.ReachBoard());
        EXPECT_TRUE(ReturnHome()) << Join(Game().Panels(), ", ");
        // The chests of this month and the two before, and the daily puzzle.
        collectDialogs(1s);
        if (TapWhenReady("HomePanel/m_BtnDaily", 5s)) {
            Game().Wait(2s);
            for (const char* button :
                 {"DailyPuzzleUI/m_BtnRewardBox", "DailyPuzzleUI/m_BtnLeft", "DailyPuzzleUI/m_BtnRewardBox",
                  "DailyPuzzleUI/m_BtnLeft", "DailyPuzzleUI/m_BtnRewardBox", "DailyPuzzleUI/m_BtnRight",
                  "DailyPuzzleUI/m_BtnRight"}) {
                if (TapWhenReady(button, 2s))
                    Game().Wait(1s);
                for (int tries = 0; tries < 10 && Game().Panels().back() != "Prefabs/DailyPuzzleUI"; ++tries) {
                    player.TapPlainestButton();
                    Game().Wait(1s);
                }
            }
            if (TapWhenReady("DailyPuzzleUI/m_BtnPlay", 5s)) {
                EXPECT_TRUE(player.WinLevel());
                Game().Wait(5s);
            }
        }
        EXPECT_TRUE(ReturnHome()) << Join(Game().Panels(), ", ");
        // The season.
        collectDialogs(1s);
        if (TapWhenReady("HomePanel/m_ActHomeItem/m_Btn", 5s) && TapWhenReady("ActPanel/m_PlayBtn", 5s)) {
            EXPECT_TRUE(player.WinLevel());
            Game().Wait(5s);
        }
        EXPECT_TRUE(ReturnHome()) << Join(Game().Panels(), ", ");
        return true;
    }

    static Holdings HoldingsOf(const Save& save)
    {
        Holdings holdings;
        const auto number = [&](const std::string& key) {
            const auto value = save.find(key);
            if (value == save.end())
                return 0;
            if (const auto* integer = std::get_if<std::int64_t>(&value->second))
                return int(*integer);
            const auto* text = std::get_if<std::string>(&value->second);
            return text ? ParseExactNumber<int>(*text).value_or(0) : 0;
        };
        const auto record = [&](const std::string& key) {
            const auto value = save.find(key);
            const auto* text = value == save.end() ? nullptr : std::get_if<std::string>(&value->second);
            return text ? TryParseJson(*text).value_or(Json()) : Json();
        };
        const auto numbers = [](const Json& list) {
            std::vector<int> values;
            if (list.is_array()) {
                for (const Json& item : list)
                    if (item.is_number_integer())
                        values.push_back(item.get<int>());
            }
            return values;
        };
        holdings.hints = number(GameDefine::HintPropCount);
        holdings.shuffles = number(GameDefine::ShufflePropCount);
        for (const Json& chest : record(GameDefine::PendingRewards)) {
            holdings.hints += MemberOr(chest, "hints", 0);
            holdings.shuffles += MemberOr(chest, "shuffles", 0);
            ++holdings.owed;
        }
        std::map<std::string, int>& held = holdings.held;
        held["main level"] = number(GameDefine::CurrentLevel);

        const Json themes = record(GameDefine::ThemeUnLockData);
        for (const int id : numbers(MemberOr(themes, "m_BgLists", Json())))
            held["theme bg " + std::to_string(id)] = 1;
        for (const int id : numbers(MemberOr(themes, "m_TileLists", Json())))
            held["theme tile " + std::to_string(id)] = 1;
        for (const int day : numbers(MemberOr(record(GameDefine::SignInData), "m_RewardDayLists", Json())))
            held["sign-in day " + std::to_string(day)] = 1;
        for (const int medal : numbers(record(ActManager::Const::CollectMedalsList)))
            held["medal " + std::to_string(medal)] = 1;

        const Json contest = record(RankConst::RankDataKey);
        held["contest score"] = MemberOr(contest, "m_Score", 0);
        held["contest goal"] = MemberOr(contest, "m_CardID", 0);
        const Json rows = MemberOr(contest, "m_BotDataLists", Json::array());
        for (std::size_t place = 0; place < rows.size(); ++place) {
            if (MemberOr(rows[place], "m_NameId", 0) == RankBotData::SelfNameId)
                held["contest place"] = int(rows.size() - place);
        }

        const Json season = record("ActSaveData");
        held["season " + std::to_string(MemberOr(season, "m_Season", 0)) + " level"] =
            MemberOr(season, "m_CurLevel", 0);
        const Json board = record(GameDefine::DailyTaskData);
        held["task stage"] = MemberOr(board, "m_Stage", 0);
        held["task board done"] = MemberOr(board, "m_IsAllComplete", false);
        const Json tasks = MemberOr(board, "m_StageTaskLists", Json::array());
        for (std::size_t task = 0; task < tasks.size(); ++task)
            held["task " + std::to_string(task) + " count"] = MemberOr(tasks[task], "m_CurCount", 0);
        for (const auto& [key, value] : save) {
            if (!key.starts_with("DailyPuzzleMonthData_"))
                continue;
            const Json month = record(key);
            for (const int day : numbers(MemberOr(month, "m_CompleteDayLists", Json())))
                held["daily " + key.substr(21) + " day " + std::to_string(day)] = 1;
            if (MemberOr(month, "IsRewarded", false))
                held["daily " + key.substr(21) + " chest taken"] = 1;
        }
        return holdings;
    }

    /// The twin's journey reaches and collects each state that its fixture pays in.
    static void ExpectReached(const Fixture& fixture, const Holdings& twin)
    {
        for (const auto& [name, amount] : fixture.reached) {
            const auto held = twin.held.find(name);
            EXPECT_GE(held == twin.held.end() ? 0 : held->second, amount) << fixture.name << ": " << name;
        }
        EXPECT_EQ(twin.owed, 0) << fixture.name << ": chests are left owed";
    }

    /// Props that the damage pays beyond what the twin is paid.
    static std::vector<std::string> PaidTwice(const Excuse& excuse, const Holdings& twin, const Holdings& damaged)
    {
        std::vector<std::string> more;
        if (damaged.hints > twin.hints + excuse.early.x)
            more.push_back(Format("hints {0} paid, not {1}", damaged.hints, twin.hints));
        if (damaged.shuffles > twin.shuffles + excuse.early.y)
            more.push_back(Format("shuffles {0} paid, not {1}", damaged.shuffles, twin.shuffles));
        return more;
    }

    /// What the twin holds or is paid and the damaged journey not, beyond what the damaged part is worth.
    static std::vector<std::string> Lost(const Excuse& excuse, const Holdings& twin, const Holdings& damaged)
    {
        std::vector<std::string> lost;
        if (damaged.hints < twin.hints - excuse.worth.x)
            lost.push_back(Format("hints {0}, not {1}", damaged.hints, twin.hints));
        if (damaged.shuffles < twin.shuffles - excuse.worth.y)
            lost.push_back(Format("shuffles {0}, not {1}", damaged.shuffles, twin.shuffles));
        for (const auto& [name, amount] : twin.held) {
            if (std::ranges::any_of(excuse.held, [&](const std::string& each) { return name.starts_with(each); }))
                continue;
            const auto floor = excuse.floors.find(name);
            const int least = floor == excuse.floors.end() ? amount : std::min(amount, floor->second);
            const auto kept = damaged.held.find(name);
            if (const int left = kept == damaged.held.end() ? 0 : kept->second; left < least)
                lost.push_back(Format("{0} {1}, not {2}", name, left, amount));
        }
        return lost;
    }

    /// Plays the damage against its twin: on each day it may pay no more, and lose no more than its own worth. A value
    /// that the game's reader can't take must be logged as one that doesn't read.
    void Compare(const MemberDamage& damage, const Trip& twin, const char* fixture, std::size_t dayCount)
    {
        Log::Info("Damaged " + damage.key + damage.where);
        const std::optional<Trip> damaged = Journey({{damage.key, damage.value}}, &twin, dayCount);
        ASSERT_TRUE(damaged) << fixture << ": " << damage.key << damage.where;
        // The part, or the item of a list that holds it, which a record read whole leaves out.
        const auto isLoggedUnread = [&] {
            return std::ranges::any_of(m_Log.Lines(LogType::Error), [&](const std::string& line) {
                if (line.find('"' + damage.key + '"') == std::string::npos)
                    return false;
                if (line.find("unreadable") != std::string::npos)
                    return true;
                for (std::size_t end = damage.unread.size(); end != std::string::npos && end > 0;
                     end = damage.unread.find_last_of(".[", end - 1)) {
                    if (line.find(damage.unread.substr(0, end) + ',') != std::string::npos)
                        return true;
                }
                return false;
            });
        };
        EXPECT_TRUE(damage.unread.empty() || isLoggedUnread())
            << "BREAK " << fixture << " | " << damage.key << ' ' << damage.where << " | reads as sound";
        for (std::size_t day = 0; day < damaged->days.size(); ++day) {
            const Holdings& ours = damaged->days[day];
            const Holdings& theirs = twin.days[day];
            Excuse excuse = damage.excuse;
            // Once the journeys part, the boards dealt on the later days differ, and so do the counts of their faces.
            if (day > 0)
                excuse.held.insert(excuse.held.end(), {"contest score", "contest place", "task 0 count"});
            const std::vector<std::string> more = PaidTwice(excuse, theirs, ours);
            std::vector<std::string> lost = Lost(excuse, theirs, ours);
            for (const std::string& name : damage.kept) {
                if (!ours.held.contains(name))
                    lost.push_back(name + " dropped");
            }
            EXPECT_TRUE(more.empty() && lost.empty())
                << "BREAK " << fixture << " | " << damage.key << ' ' << damage.where << " | day " << JourneyDays[day]
                << " | paid twice: " << Join(more, ", ") << " | lost: " << Join(lost, ", ");
        }
    }

    Save m_MidGame;
    int m_LaterDays = 0; ///< Damaged journeys that left another save than the twin's, and so went on.
};

/// The parameter is a share of all damages of all fixtures. The short form takes a sample, in one share.
const int MemberShares = IsSoak() ? 40 : 1;

/// The short form's sample of a fixture's sweep: a few forms of the first member of each record, and its first pair.
bool IsSampled(const MemberDamage& damage, std::set<std::string>& records)
{
    const std::string member = damage.where.substr(0, damage.where.rfind(' '));
    const std::string form = damage.where.substr(member.size() + 1);
    if (damage.kind == BothUnread)
        return records.insert(damage.key + " pair").second;
    const bool isFirst = records.insert(damage.key).second || records.contains(damage.key + member);
    if (isFirst)
        records.insert(damage.key + member);
    return isFirst && (form == "\"x\"" || form == "-1" || form == "missing");
}

/// The members and items that the damages reach, the pairs, and the forms that they take.
struct Reach {
    std::set<std::string> members;
    std::set<std::string> pairs;
    std::set<std::string> forms;
};

void CountIn(const std::vector<MemberDamage>& damages, Reach& reach)
{
    for (const MemberDamage& damage : damages) {
        const std::size_t blank = damage.where.rfind(' ');
        (damage.kind == BothUnread ? reach.pairs : reach.members).insert(damage.key + damage.where.substr(0, blank));
        reach.forms.insert(damage.kind);
    }
}

TEST_P(DamagedMemberSoak, APartThatDoesNotReadCostsItsOwnWorthAlone)
{
    int index = 0, done = 0, damages = 0, members = 0, pairs = 0;
    std::set<std::string> forms;
    const auto isInShare = [&] { return index++ % MemberShares == GetParam(); };
    for (const Fixture& fixture : Fixtures) {
        const Save changes = UseFixture(fixture);
        const bool isMidGame = std::string_view(fixture.name) == "mid-game";
        const std::vector<MemberDamage> swept = MemberDamages(m_Rich, isMidGame ? Save() : changes);
        Reach reach;
        CountIn(swept, reach);
        forms.insert(reach.forms.begin(), reach.forms.end());
        damages += int(swept.size());
        members += int(reach.members.size());
        pairs += int(reach.pairs.size());

        std::vector<MemberDamage> taken;
        std::set<std::string> records;
        for (const MemberDamage& damage : swept) {
            if (IsSoak() ? isInShare() : IsSampled(damage, records))
                taken.push_back(damage);
        }
        // The short form's sample plays the first day alone; the fixed cases play every day.
        const std::size_t sampled = taken.size();
        for (const Seen& seen : SeenCases) {
            if (std::string_view(fixture.name).starts_with(seen.fixture) && (!IsSoak() || isInShare())) {
                if (std::optional<MemberDamage> damage = DamagedAsSeen(seen, m_Rich))
                    taken.push_back(std::move(*damage));
            }
        }
        for (const WholeCase& whole : WholeCases) {
            if (std::string_view(fixture.name).starts_with(whole.fixture) && (!IsSoak() || isInShare()))
                taken.push_back(DamagedWhole(whole, m_Rich));
        }
        if (taken.empty())
            continue;

        const std::optional<Trip> twin = Journey({});
        ASSERT_TRUE(twin) << fixture.name;
        ExpectReached(fixture, twin->days.front());
        for (std::size_t each = 0; each < taken.size(); ++each) {
            Compare(taken[each], *twin, fixture.name, IsSoak() || each >= sampled ? JourneyDays.size() : 1);
            ++done;
        }
    }
    ReportFigure("damaged member: fixtures", GetParam() == 0 ? std::ssize(Fixtures) : 0);
    ReportFigure("damaged member: members and items", GetParam() == 0 ? members : 0);
    ReportFigure("damaged member: pairs of members", GetParam() == 0 ? pairs : 0);
    ReportFigure("damaged member: forms", GetParam() == 0 ? std::ssize(forms) : 0);
    ReportFigure("damaged member: days of each journey", GetParam() == 0 ? std::ssize(JourneyDays) : 0);
    ReportFigure("damaged member: damages, each member or item in each form", GetParam() == 0 ? damages : 0);
    ReportFigure("damaged member: runs", done);
    ReportFigure("damaged member: runs that went on to the later days", m_LaterDays);
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedMemberSoak, testing::Range(0, MemberShares));

} // namespace
} // namespace mahjong
