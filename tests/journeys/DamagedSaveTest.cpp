// Whatever another program, an older release or a bad disk has left under a key, the game starts and plays.
#include "core/Files.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/GameDefine.h"
#include "game/activity/ActManager.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"
#include "game/rank/RankData.h"
#include "game/rating/RateController.h"
#include "game/signin/SignInModel.h"
#include "platform/StoreFile.h"
#include "support/FakeBackend.h"
#include "support/Mutator.h"
#include "support/ProgressionTest.h"
#include "support/SentEvents.h"
#include "support/Soak.h"

#include <cmath>
#include <set>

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
                    {GameDefine::PendingRewards, R"([{"occasion":1,"hints":1,"shuffles":1}])"}};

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

private:
    FakeBackend m_Backend;
    DateTime m_SavedAt;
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

/// What a player has after a journey: the props owned and owed, and what the records hold, each with an amount that
/// must not go down. "contest place" is counted from the bottom, so that a better place is more.
struct Holdings {
    int hints = 0;
    int shuffles = 0;
    std::map<std::string, int> held;
};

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

/// One member or item of a record made "x", or another value of a kind that it can't be.
struct MemberDamage {
    std::string key;
    std::string where; ///< A JSON pointer.
    std::string value;
    std::vector<std::string> excused; ///< What the journey may lose: holdings whose names begin so.
};

Json Unreadable(const Json& sound)
{
    return sound.is_string() ? Json::array({"x"}) : Json("x");
}

/// What a damaged part may cost: itself, and no more.
std::vector<std::string> Excused(const std::string& key, const Json::json_pointer& where, const Json& record)
{
    const std::string path = where.to_string();
    const Json& sound = record[where];
    const auto item = [&](const std::string& list, const std::string& name) -> std::vector<std::string> {
        if (path == list)
            return {name};
        if (path.starts_with(list + '/') && sound.is_number())
            return {name + std::to_string(sound.get<int>())};
        return {};
    };
    if (key == GameDefine::ThemeUnLockData)
        return path.starts_with("/m_BgLists") ? item("/m_BgLists", "theme bg ") : item("/m_TileLists", "theme tile ");
    if (key == GameDefine::SignInData) {
        if (path == "/m_CurDay")
            return {"sign-in day " + std::to_string(record["m_CurDay"].get<int>())};
        // A day claimed that doesn't read can't be told from the days not yet claimed, which then count as claimed.
        std::vector<std::string> days = item("/m_RewardDayLists", "sign-in day ");
        for (int day = 1; !days.empty() && day <= record["m_CurDay"].get<int>(); ++day) {
            if (std::ranges::count(record["m_RewardDayLists"], Json(day)) == 0)
                days.push_back("sign-in day " + std::to_string(day));
        }
        return days;
    }
    if (key == ActManager::Const::CollectMedalsList)
        return path.empty() ? std::vector<std::string>{"medal "} : item("", "medal ");
    if (key.starts_with("DailyPuzzleMonthData_"))
        return item("/m_CompleteDayLists", "daily " + key.substr(21) + " day ");
    if (key == "ActSaveData" && (path == "/m_CurLevel" || path == "/m_Season"))
        return {"season "};
    // A task's count that doesn't read is the last stage's target: what it held above that is lost with it, and may
    // keep the journey from finishing the stage.
    if (key == GameDefine::DailyTaskData && path.starts_with("/m_StageTaskLists")) {
        const int stage = record["m_Stage"].get<int>();
        const auto isAboveLastStage = [&](const Json& task) {
            return stage > 1 && task["m_CurCount"].get<int>() > task["m_TotalLists"][stage - 2].get<int>();
        };
        const Json& tasks = record["m_StageTaskLists"];
        for (std::size_t place = 0; place < tasks.size(); ++place) {
            const std::string task = "/m_StageTaskLists/" + std::to_string(place);
            if ((path == "/m_StageTaskLists" || path == task || path == task + "/m_CurCount") &&
                isAboveLastStage(tasks[place]))
                return {"task stage"};
        }
    }
    return {};
}

/// The sample in the short form: the first member of each record, and those that have been seen to cost more than
/// themselves.
bool IsSampled(const std::string& key, const std::string& where)
{
    static const std::set<std::pair<std::string, std::string>> seen{
        {GameDefine::SignInData, "/m_CurDay"},
        {GameDefine::SignInData, "/m_LastTime"},
        {GameDefine::SignInData, "/m_RewardDayLists/1"},
        {RankConst::RankDataKey, "/m_BotDataLists/0"},
        {RankConst::RankDataKey, "/m_Score"},
        {RankConst::RankDataKey, "/m_EndTime"},
        {RankConst::RankDataKey, "/m_StateType"},
        {GameDefine::ThemeUnLockData, "/m_BgLists [\"x\"]"},
        {"ActSaveData", "/m_State"},
        {"ActSaveData", "/m_EndTime"},
        {"DailyPuzzleMonthData_2026_2", "/IsRewarded"},
        {GameDefine::DailyTaskData, "/m_Stage"},
        {GameDefine::DailyTaskData, "/m_TimeStamp"},
        {GameDefine::DailyTaskData, "/m_StageTaskLists/1"},
        {GameDefine::SignInData, "/m_RewardDayLists missing"},
        {RankConst::RankDataKey, "/m_Score missing"},
        {RankConst::RankDataKey, "/m_BotDataLists/2 null"},
        {"DailyPuzzleMonthData_2026_2", "/IsRewarded missing"},
        {"LevelHistoryStr", "/RankCardCount missing"}};
    return seen.contains({key, where});
}

void CollectDamages(const std::string& key, const Json& record, const Json& json, const Json::json_pointer& where,
                    std::vector<MemberDamage>& damages)
{
    if (!json.is_structured())
        return;
    for (const auto& [name, value] : json.items()) {
        const Json::json_pointer member = where / name;
        Json damaged = record;
        damaged[member] = Unreadable(value);
        damages.push_back({key, member.to_string(), ToJsonText(damaged), Excused(key, member, record)});
        if (value.is_array() && value.size() > 1 && !value.front().is_structured()) {
            damaged[member] = Json::array({"x"});
            damages.push_back(
                {key, member.to_string() + " [\"x\"]", ToJsonText(damaged), Excused(key, member, record)});
        }
        // The long form also makes it null, and takes a member out altogether: a record read by hand may lack one.
        if (IsSoak() || IsSampled(key, member.to_string() + " null")) {
            damaged[member] = nullptr;
            damages.push_back({key, member.to_string() + " null", ToJsonText(damaged), Excused(key, member, record)});
        }
        if (json.is_object() && (IsSoak() || IsSampled(key, member.to_string() + " missing"))) {
            damaged = record;
            damaged[where].erase(name);
            damages.push_back(
                {key, member.to_string() + " missing", ToJsonText(damaged), Excused(key, member, record)});
        }
        CollectDamages(key, record, value, member, damages);
    }
}

/// Each part of each stored record, at any depth, damaged alone.
std::vector<MemberDamage> MemberDamages(const Save& save)
{
    std::vector<MemberDamage> damages;
    for (const auto& [key, value] : save) {
        if (key.starts_with("DailyPuzzleMonthData_") && !key.starts_with("DailyPuzzleMonthData_2026"))
            continue; // This year's months stand for those before.
        const auto* text = std::get_if<std::string>(&value);
        const std::optional<Json> record = text ? TryParseJson(*text) : std::nullopt;
        if (record && record->is_structured() && !record->empty())
            CollectDamages(key, *record, *record, Json::json_pointer(), damages);
    }
    return damages;
}

class DamagedMemberSoak : public DamagedSave {
protected:
    void SetUp() override
    {
        DamagedSave::SetUp();
        const Save midGame = MidGame(m_Rich);
        for (const auto& [key, value] : midGame)
            m_Rich[key] = value;
    }

    /// Starts on the mid-game save with that change, plays the journey and says what the player then has.
    std::optional<Holdings> Journey(Save changes)
    {
        if (!StartWith(std::move(changes)))
            return std::nullopt;
        TestPlayer player(Game());
        // The dialogs that open by themselves, the sign-in's among them.
        Game().Wait(2s);
        for (int tries = 0; tries < 20 && Game().Panels().back() != "Prefabs/HomePanel"; ++tries) {
            if (Game().Panels().back() == "Prefabs/SignInDialog" && IsShown("SignInDialog/m_BtnGet"))
                Game().Tap("SignInDialog/m_BtnGet");
            else
                player.TapPlainestButton();
            Game().Wait(1s);
        }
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
            return std::nullopt;
        EXPECT_TRUE(player.WinLevel());
        EXPECT_TRUE(player.ReachBoard());
        EXPECT_TRUE(ReturnHome()) << Join(Game().Panels(), ", ");
        // The daily puzzle, and the chests of this month and the last.
        if (TapWhenReady("HomePanel/m_BtnDaily", 5s)) {
            for (const char* button : {"DailyPuzzleUI/m_BtnRewardBox", "DailyPuzzleUI/m_BtnLeft",
                                       "DailyPuzzleUI/m_BtnRewardBox", "DailyPuzzleUI/m_BtnRight"}) {
                if (IsShown(button))
                    Game().Tap(button);
                Game().Wait(1s);
                if (Game().Panels().back() != "Prefabs/DailyPuzzleUI")
                    player.TapPlainestButton();
                Game().Wait(1s);
            }
            if (TapWhenReady("DailyPuzzleUI/m_BtnPlay", 5s)) {
                EXPECT_TRUE(player.WinLevel());
                Game().Wait(5s);
            }
        }
        EXPECT_TRUE(ReturnHome()) << Join(Game().Panels(), ", ");
        // The season.
        if (TapWhenReady("HomePanel/m_ActHomeItem/m_Btn", 5s) && TapWhenReady("ActPanel/m_PlayBtn", 5s)) {
            EXPECT_TRUE(player.WinLevel());
            Game().Wait(5s);
        }
        EXPECT_TRUE(ReturnHome()) << Join(Game().Panels(), ", ");
        Quit();
        return HoldingsOf(ReadSave());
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
        const Json rows = MemberOr(contest, "m_BotDataLists", Json::array());
        for (std::size_t place = 0; place < rows.size(); ++place) {
            if (MemberOr(rows[place], "m_NameId", 0) == RankBotData::SelfNameId)
                held["contest place"] = int(rows.size() - place);
        }

        const Json season = record("ActSaveData");
        held["season " + std::to_string(MemberOr(season, "m_Season", 0)) + " level"] =
            MemberOr(season, "m_CurLevel", 0);
        held["task stage"] = MemberOr(record(GameDefine::DailyTaskData), "m_Stage", 0);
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

    static void ExpectNoMoreThanItself(const MemberDamage& damage, const Holdings& twin, const Holdings& damaged)
    {
        EXPECT_LE(damaged.hints, twin.hints) << "hints";
        EXPECT_LE(damaged.shuffles, twin.shuffles) << "shuffles";
        for (const auto& [name, amount] : twin.held) {
            if (std::ranges::any_of(damage.excused, [&](const std::string& each) { return name.starts_with(each); }))
                continue;
            const auto kept = damaged.held.find(name);
            EXPECT_GE(kept == damaged.held.end() ? 0 : kept->second, amount) << name << " is lost";
        }
    }
};

/// The parameter is a share of all damages. The short form takes a sample, in one share.
const int MemberShares = IsSoak() ? 12 : 1;

TEST_P(DamagedMemberSoak, APartThatDoesNotReadCostsItselfAlone)
{
    const std::optional<Holdings> twin = Journey({});
    ASSERT_TRUE(twin);
    int index = 0, done = 0;
    std::set<std::string> records;
    for (const MemberDamage& damage : MemberDamages(m_Rich)) {
        const bool isFirstOfRecord = records.insert(damage.key).second;
        if (index++ % MemberShares != GetParam() ||
            (!IsSoak() && !isFirstOfRecord && !IsSampled(damage.key, damage.where)))
            continue;
        SCOPED_TRACE(damage.key + damage.where);
        Log::Info("Damaged " + damage.key + damage.where);
        const std::optional<Holdings> damaged = Journey({{damage.key, damage.value}});
        ASSERT_TRUE(damaged);
        ExpectNoMoreThanItself(damage, *twin, *damaged);
        ++done;
    }
    ReportFigure("damaged member: records", GetParam() == 0 ? std::ssize(records) : 0);
    ReportFigure("damaged member: members and items", GetParam() == 0 ? index : 0);
    ReportFigure("damaged member: runs", done);
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedMemberSoak, testing::Range(0, MemberShares));

} // namespace
} // namespace mahjong
