// Whatever another program, an older release or a bad disk has left under a key, the game starts and plays.
#include "core/Files.h"
#include "core/Strings.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/GameDefine.h"
#include "game/activity/ActManager.h"
#include "game/daily/DailyPuzzleMonthData.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"
#include "game/rating/RateController.h"
#include "platform/StoreFile.h"
#include "support/FakeBackend.h"
#include "support/Mutator.h"
#include "support/ProgressionTest.h"
#include "support/SentEvents.h"
#include "support/Soak.h"

#include <cmath>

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

private:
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

} // namespace
} // namespace mahjong
