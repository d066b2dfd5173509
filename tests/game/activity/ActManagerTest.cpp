/*
 * Checks how the seasonal activity keeps, repairs and moves on its record. A test writes the
 * record to the preferences as text, the manager reads it and writes back what it had to correct,
 * and CheckActivitie then starts or ends seasons as the wall clock is skipped forward. The manager
 * is a single instance that reads the record when first used, so a test either stores its text
 * before the first call to Activity() or calls InitSaveData after storing. Expected dates count
 * from the test clock's start, noon UTC on 1 March 2026.
 */
#include "game/activity/ActManager.h"

#include "core/Format.h"
#include "core/Json.h"
#include "engine/text/Localization.h"
#include "foundation/events/EventManager.h"
#include "game/activity/ActPlayerPrefsUtil.h"
#include "game/data/PlayerDataModule.h"
#include "support/EngineTest.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace mahjong {
namespace {

using State = ActSaveData::State;
using testing::ElementsAre;
using enum TrophyType;

class ActManagerTest : public EngineTest {
protected:
    // Level 16 is the first at which a season opens, so tests start with the activity available
    // and lower the level where they need it locked.
    ActManagerTest() { PlayerDataModule::Instance().SetCurrentLevel(16); }

    static ActManager& Activity() { return ActManager::Instance(); }
    static const ActSaveData& Record() { return Activity().GetSaveData(); }

    static void Store(int season, State state, std::string_view end, int level)
    {
        // Only the numbered braces are filled in; the record's own outer braces stay as they are.
        // The end is used twice, since the next season starts when this one ends.
        Prefs().SetString("ActSaveData", Format(R"({"m_Season":{0},"m_State":{1},"m_EndTime":"{2}",)"
                                                R"("m_NextStartTime":"{2}","m_CurLevel":{3},"m_LevelGroupId":1})",
                                                season, int(state), end, level));
    }

    /// The record with its members as given, a text that doesn't read say; the next start is the end unless given.
    static void StoreRecord(Json season, Json state, Json end, Json level, std::optional<Json> next = std::nullopt)
    {
        Prefs().SetString("ActSaveData", ToJsonText({{"m_Season", season},
                                                     {"m_State", state},
                                                     {"m_EndTime", end},
                                                     {"m_NextStartTime", next.value_or(end)},
                                                     {"m_CurLevel", level},
                                                     {"m_LevelGroupId", 1}}));
    }

    // Counted from the manager's present time, so it must be called again after a Skip: an end
    // worked out before it would lie in the wrong place.
    static DateTime In(Seconds span) { return ActManager::GetNowTime() + span; }

    void Skip(Seconds span) { Host().SkipWallClock(span); }

    /// The season and its state at each check: now, the next day and a week later.
    std::vector<std::pair<int, State>> ChecksOnToAWeekLater()
    {
        std::vector<std::pair<int, State>> seasons;
        // The skips add up, 0 h, 24 h and 144 h, to exactly 7 days. A season that begins at the
        // first check therefore reaches its end at the last one. The clock isn't put back, so each
        // call leaves it a week further on.
        for (const Seconds away : {0h, 24h, 6 * 24h}) {
            Skip(away);
            Activity().CheckActivitie();
            seasons.emplace_back(Activity().GetSeason(), Record().m_State);
        }
        return seasons;
    }
};

TEST_F(ActManagerTest, ANewPlayerGetsTheLastSeasonForSevenDaysFromLevel16AndNothingAfterIt)
{
    int changes = 0;
    EventManager::Instance().RegisterEvent(EventName::ActivitieStateChange, [&](const EventInfo&) { ++changes; });
    PlayerDataModule::Instance().SetCurrentLevel(15);
    Activity().CheckActivitie();
    // Below the opening level the record exists but is locked: state 0, level 0 and the default
    // date, which has no zone mark.
    EXPECT_EQ(Prefs().GetString("ActSaveData"),
              R"({"m_Season":4,"m_State":0,"m_EndTime":"0001-01-01T00:00:00",)"
              R"("m_NextStartTime":"0001-01-01T00:00:00","m_CurLevel":0,"m_LevelGroupId":1})");

    PlayerDataModule::Instance().SetCurrentLevel(16);
    Activity().CheckActivitie();
    Activity().CheckActivitie();
    EXPECT_EQ(Prefs().GetString("ActSaveData"),
              R"({"m_Season":4,"m_State":1,"m_EndTime":"2026-03-08T12:00:00Z",)"
              R"("m_NextStartTime":"2026-03-08T12:00:00Z","m_CurLevel":1,"m_LevelGroupId":1})");
    // Starting a season also notes its level group as used, which is what later draws are made
    // from.
    EXPECT_EQ(Prefs().GetString("UseLevelGroupIdList"), "1");

    // The clock now stands exactly on the end, and that moment already counts as over.
    Skip(7 * 24h);
    Activity().CheckActivitie();
    EXPECT_EQ(Record().m_State, State::TimeEnd);
    EXPECT_FALSE(Activity().IsShowItem());
    Skip(30 * 24h);
    Activity().CheckActivitie();
    EXPECT_EQ(Record().m_State, State::TimeEnd);
    // Five checks over the whole run announce one change between them.
    EXPECT_EQ(changes, 1);
}

TEST_F(ActManagerTest, TheNextSeasonWaitsForItsStartAndBeginsClean)
{
    Store(2, State::Finish, "2026-03-01T13:00:00Z", 91);
    Prefs().SetString("ActHistoryData", "the last season's board");
    EXPECT_EQ(Activity().GetSeason(), 2);

    // It is now 13:00 on 2 March, a day after season 3 could have begun. Its seven days count from
    // the check that starts it, so it ends on 9 March and not on the 8th. A player who comes back
    // late still gets a full season.
    Skip(25h);
    Activity().CheckActivitie();
    EXPECT_EQ(Activity().GetSeason(), 3);
    EXPECT_EQ(Activity().GetCurLevel(), 1);
    EXPECT_EQ(Record().m_EndTime, DateTime(2026, 3, 9, 13));
    EXPECT_EQ(Prefs().GetString("ActHistoryData"), "");
}

TEST_F(ActManagerTest, SeasonZeroIsTheFirst)
{
    Store(0, State::Ing, "2026-03-02T12:00:00Z", 20);
    EXPECT_EQ(Activity().GetActName(), Localize("k_summer_day"));
    // A record with season 0 behaves as season 1: it has that season's name and first medal, and
    // season 2 follows it.
    EXPECT_EQ(Activity().GetActRewardInfo(20)->m_MedalsType, Medals1);
    Skip(24h);
    Activity().CheckActivitie();
    EXPECT_EQ(Activity().GetSeason(), 2);
}

TEST_F(ActManagerTest, WinsAwardEachMedalOnceEvenAfterTheEndTime)
{
    // Standing at level 20 earns nothing; the medal comes with the win that leaves it. Season 4
    // has medals 10 to 12, as each season has three in a row: 1 to 3, 4 to 6, 7 to 9, 10 to 12.
    Activity().TestGoLevel(20);
    EXPECT_THAT(Activity().GetCollectedMedalsList(), ElementsAre());
    Activity().AddProgress(1);
    EXPECT_EQ(Prefs().GetString("CollectMedalsList"), "[10]");

    Activity().TestGoLevel(90);
    // Eight days on, the season's seven are over, but no check has run to close it, so the win
    // still counts and takes the level to 91, one past the last. The restart shows that the medals
    // and the state were saved, with 10 listed once.
    Skip(8 * 24h);
    Activity().AddProgress(1);
    Restart();
    EXPECT_THAT(Activity().GetCollectedMedalsList(), ElementsAre(Medals10, Medals11, Medals12));
    EXPECT_EQ(Record().m_State, State::Finish);
    EXPECT_EQ(Activity().GetCurLevel(), 91);
}

TEST_F(ActManagerTest, CountsDownInDaysAndThenInSeconds)
{
    Store(4, State::Ing, "2026-03-03T17:10:00Z", 1);
    // From noon on 1 March to 17:10 on 3 March is 2 days, 5 hours and 10 minutes; the minutes are
    // dropped while days are left. Taking 50:05:55 from those 53:10:00 leaves 03:04:05, and the
    // last skip brings it to zero, which reads as finished.
    EXPECT_EQ(Activity().GetTimeLeftString(), Localize("k_day_time", 2, 5));
    Skip(50h + 5min + 55s);
    EXPECT_EQ(Activity().GetTimeLeftString(), "03:04:05");
    Skip(3h + 4min + 5s);
    EXPECT_EQ(Activity().GetTimeLeftString(), Localize("k_finish"));
}

TEST_F(ActManagerTest, TheSeasonIsAnnouncedOnceOnEachDayThatItRuns)
{
    EXPECT_TRUE(Activity().CanShowDialog());
    Activity().SetDialogShowed();
    EXPECT_EQ(Prefs().GetString("ActShowDialog"), "5250765218427387904");
    // The calendar day counts, not 24 hours: 11 hours after noon it is still the same day, and one
    // hour more is midnight, when the dialog may show again. A week later the season is over, so a
    // new day no longer helps.
    Skip(11h);
    EXPECT_FALSE(Activity().CanShowDialog());
    Skip(1h);
    EXPECT_TRUE(Activity().CanShowDialog());
    Skip(7 * 24h);
    EXPECT_FALSE(Activity().CanShowDialog());
}

TEST_F(ActManagerTest, ARecordOfWhichNothingIsLeftIsReplacedAndLeavesTheMedalsAlone)
{
    PlayerDataModule::Instance().SetCurrentLevel(1);
    Prefs().SetString("CollectMedalsList", "[11,99,0,2,11]");
    // Broken text, the wrong kind of value, an empty record and seasons outside the range all
    // leave nothing to build on. With the player at level 1, the new record is season 4, still
    // locked.
    for (const char* text : {"{", "[]", "{}", R"({"m_Season":5})", R"({"m_Season":-1})"}) {
        SCOPED_TRACE(text);
        m_Log.Clear();
        Prefs().SetString("ActSaveData", text);
        Activity().InitSaveData();
        EXPECT_TRUE(m_Log.Contains("ActSaveData"));
        EXPECT_THAT(Prefs().GetString("ActSaveData"), testing::StartsWith(R"({"m_Season":4,"m_State":0,)"));
    }
    // 99 and 0 are no medals and the second 11 is a repeat; the others keep their order.
    EXPECT_THAT(Activity().GetCollectedMedalsList(), ElementsAre(Medals11, Medals2));
    EXPECT_EQ(Prefs().GetString("CollectMedalsList"), "[11,2]") << "written back without what can't be";

    // A value that can't be is one that doesn't read: it follows from the rest, which stands.
    const std::tuple<const char*, State, int> kept[] = {
        {R"({"m_Season":2,"m_State":7,"m_CurLevel":5})", State::Ing, 5},
        {R"({"m_Season":2,"m_State":1,"m_CurLevel":91})", State::Finish, 91},
        {R"({"m_Season":2,"m_State":1,"m_CurLevel":92})", State::Ing, 1},
        {R"({"m_Season":2,"m_State":1,"m_CurLevel":-3})", State::Ing, 1},
        {R"({"m_Season":2,"m_State":1,"m_CurLevel":"x"})", State::Ing, 1},
        {R"({"m_Season":2,"m_State":1,"m_CurLevel":5,"m_LevelGroupId":9})", State::Ing, 5},
        {R"({"m_Season":2,"m_State":1,"m_CurLevel":5,"m_LevelGroupId":-1})", State::Ing, 5},
    };
    for (const auto& [text, state, level] : kept) {
        SCOPED_TRACE(text);
        Prefs().SetString("ActSaveData", text);
        Activity().InitSaveData();
        EXPECT_EQ(Activity().GetSeason(), 2);
        EXPECT_EQ(Record().m_State, state);
        EXPECT_EQ(Record().m_CurLevel, level);
        EXPECT_EQ(Record().m_LevelGroupId, 1);
        EXPECT_THAT(Prefs().GetString("ActSaveData"), testing::StartsWith(R"({"m_Season":2,)"));
    }

    // A member that can't be read is one that the record lacks, and the rest of it stands.
    Prefs().SetString("ActSaveData", R"({"m_Season":2,"m_EndTime":"soon"})");
    Activity().InitSaveData();
    EXPECT_EQ(Activity().GetSeason(), 2);
    EXPECT_TRUE(m_Log.Contains(R"("ActSaveData" is read without ActSaveData.m_EndTime)"));
    // The medals are still 11 and 2 in both of the next records. At level 3 this season can't have
    // given one yet, so the 11 tells nothing. At level 60 it must have, and 11 belongs to season
    // 4.
    Prefs().SetString("ActSaveData", R"({"m_Season":"x","m_State":2,"m_CurLevel":3})");
    Activity().InitSaveData();
    EXPECT_EQ(Activity().GetSeason(), 3) << "the one before a new player's, which opens next";
    EXPECT_EQ(Record().m_CurLevel, 3);
    Prefs().SetString("ActSaveData",
                      R"({"m_Season":"x","m_State":1,"m_EndTime":"2026-03-02T12:00:00Z","m_CurLevel":60})");
    Activity().InitSaveData();
    EXPECT_EQ(Activity().GetSeason(), 4) << "that of the last medal, which its level has passed";
    Prefs().SetString("CollectMedalsList", R"([11,"x",2])");
    EXPECT_THAT(Activity().GetCollectedMedalsList(), ElementsAre(Medals11, Medals2));
    Prefs().SetString("CollectMedalsList", "[ 12, 1 ]");
    EXPECT_THAT(Activity().GetCollectedMedalsList(), ElementsAre(Medals12, Medals1));
    EXPECT_EQ(Prefs().GetString("CollectMedalsList"), "[ 12, 1 ]") << "a sound list is never written";

    // A list that reads as null counts as empty, so the medal added becomes its only entry.
    Prefs().SetString("CollectMedalsList", "null");
    Activity().AddCollectMedals(Medals3);
    EXPECT_EQ(Prefs().GetString("CollectMedalsList"), "[3]");
}

TEST_F(ActManagerTest, TheStateIsOneThatTheLevelAndTheEndAllow)
{
    // A season with a level to play runs until its end, which the check then finds; one whose every level is won is
    // finished, and one that hasn't begun has no level. Each state is stored at each kind of level, before its end and
    // after it, and season 3 goes on as the state that the level allows would.
    using enum State;
    struct Case {
        int level;
        bool isOver;               ///< Whether the end has passed.
        std::array<State, 4> read; ///< As each state stored is read.
        int season, levelAfterCheck;
    };
    // The columns follow the numbers of the states: Lock 0, Ing 1, Finish 2, TimeEnd 3. A running
    // season whose end has passed is still read as running; the single check after it closes it
    // and opens season 4 at level 1. A won season stays until its end.
    const Case cases[] = {
        {0, false, {Lock, Lock, Lock, Lock}, 3, 1},
        {0, true, {Lock, Lock, Lock, Lock}, 3, 1},
        {1, false, {Ing, Ing, Ing, Ing}, 3, 1},
        {1, true, {Ing, Ing, Ing, TimeEnd}, 4, 1},
        {40, false, {Ing, Ing, Ing, Ing}, 3, 40},
        {40, true, {Ing, Ing, Ing, TimeEnd}, 4, 1},
        {90, false, {Ing, Ing, Ing, Ing}, 3, 90},
        {90, true, {Ing, Ing, Ing, TimeEnd}, 4, 1},
        {91, false, {Finish, Finish, Finish, Finish}, 3, 91},
        {91, true, {Finish, Finish, Finish, Finish}, 4, 1},
    };
    Prefs().SetString("CollectMedalsList", "[7]");
    // Creates the manager before any record is stored, so that the InitSaveData in the loop is
    // what reads each one.
    Activity();
    for (const Case& each : cases) {
        for (const State stored : {Lock, Ing, Finish, TimeEnd}) {
            SCOPED_TRACE(
                Format("level {0}, {1}, stored as {2}", each.level, each.isOver ? "over" : "running", int(stored)));
            StoreRecord(3, int(stored), In(each.isOver ? -1h : 2h), each.level);
            Activity().InitSaveData();
            EXPECT_EQ(Record().m_State, each.read[int(stored)]);
            EXPECT_EQ(Record().m_CurLevel, each.level);
            // The corrected state must be in the preferences too, not just in memory, or the next
            // start would have to correct it again.
            EXPECT_EQ(ParseJson(Prefs().GetString("ActSaveData"))["m_State"], int(each.read[int(stored)]));
            Activity().CheckActivitie();
            EXPECT_EQ(Activity().GetSeason(), each.season);
            EXPECT_EQ(Activity().GetCurLevel(), each.levelAfterCheck);
        }
    }
}

TEST_F(ActManagerTest, ASeasonWhoseNumberDoesNotReadIsNeverTheLastUnlessItsMedalsSaySo)
{
    // Season 3 at level 15 has no medal of its own yet, so nothing tells its number but that it comes after the last
    // season with a medal: it is taken as at most the one before a new player's, as an ended one is, and season 4
    // follows it. Past the level of a medal, the medal tells it.
    using enum State;
    using Seasons = std::vector<std::pair<int, State>>;
    // overNow: season 4 starts at the first check and reaches its seven days at the last.
    // runningToday: season 3 has two hours left, season 4 starts a day later and is still running
    // at the last check. lastOne: season 4 ends within the day and nothing follows.
    const Seasons overNow{{4, Ing}, {4, Ing}, {4, TimeEnd}}, runningToday{{3, Ing}, {4, Ing}, {4, Ing}},
        lastOne{{4, Ing}, {4, TimeEnd}, {4, TimeEnd}};
    struct Case {
        const char* name;
        Json state;
        Seconds end;
        Json level;
        const char* medals;
        Seasons seasons;
        bool isEndRead = true;
    };
    // Medal 4 is of season 2, 7 of season 3 and 10 of season 4. At level 15 the first medal, at
    // level 20, isn't won yet, so a 10 in the list doesn't make this season 4; at level 40 it
    // does.
    const Case cases[] = {
        {"running past its end", 1, -1h, 15, "[]", overNow},
        {"running past its end, medals of seasons 2 and 4", 1, -1h, 15, "[4,10]", overNow},
        {"running past its end, a medal of season 2", 1, -1h, 15, "[4]", overNow},
        {"running", 1, 2h, 15, "[]", runningToday},
        {"running, medals of seasons 2 and 4", 1, 2h, 15, "[4,10]", runningToday},
        {"running, a medal of season 2", 1, 2h, 15, "[4]", runningToday},
        {"running past its medal", 1, 2h, 40, "[7]", runningToday},
        {"season 4 running past its medal", 1, 2h, 40, "[4,10]", lastOne},
        {"time ended", 3, -1h, 15, "[]", overNow},
        {"finished", 2, -1h, 91, "[7,8,9]", overNow},
        // Two members at once.
        {"running past its end, its state unread", "x", -1h, 15, "[]", overNow},
        {"running, its level unread", 1, 2h, "x", "[4,10]", runningToday},
        {"running past its end, its end unread", 1, -1h, 15, "[4,10]", overNow, false},
    };
    Activity();
    // A number that is no number, one below the range and one above it must all come out alike.
    for (const Json& number : {Json("x"), Json(-1), Json(99)}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(Format("{0}: {1}", ToJsonText(number), each.name));
            Prefs().SetString("CollectMedalsList", each.medals);
            // The next start is given on its own, so when the end is the unreadable "soon" there
            // is still a date from which the end can follow.
            StoreRecord(number, each.state, each.isEndRead ? Json(In(each.end)) : Json("soon"), each.level,
                        Json(In(each.end)));
            Activity().InitSaveData();
            EXPECT_EQ(ChecksOnToAWeekLater(), each.seasons);
        }
    }
}

TEST_F(ActManagerTest, TheNextSeasonStartsAtTheEndOfTheLast)
{
    // The rest between two seasons is none, so a next start that isn't the end follows from the end.
    using enum State;
    using Seasons = std::vector<std::pair<int, State>>;
    // Season 3 has two hours to run in both, so the first check still finds it, played or won, and
    // season 4 is there the next day.
    const Seasons endsTomorrow{{3, Ing}, {4, Ing}, {4, Ing}}, wonEndsTomorrow{{3, Finish}, {4, Ing}, {4, Ing}};
    const DateTime later(2036, 3, 14, 12, 0, 0, DateTimeKind::Utc);
    struct Case {
        const char* name;
        Json state;
        int level;
        Seconds end;
        std::optional<DateTime> next;
        Seasons seasons;
    };
    // If a next start ten years on were kept, season 4 would not open at the second check; if one
    // before the end were kept, season 4 could open while season 3 still has two hours left.
    const Case cases[] = {
        {"running, the next ten years on", 1, 15, 2h, later, endsTomorrow},
        {"running, the next before its end", 1, 15, 2h, DateTime(2026, 2, 1), endsTomorrow},
        {"won, the next ten years on", 2, 91, 2h, later, wonEndsTomorrow},
        {"won, the next before its end", 2, 91, 2h, DateTime(2026, 2, 1), wonEndsTomorrow},
        {"time ended, the next ten years on", 3, 15, -1h, later, {{4, Ing}, {4, Ing}, {4, TimeEnd}}},
        {"its state unread, the next ten years on", "x", 15, 2h, later, endsTomorrow},
    };
    Activity();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StoreRecord(3, each.state, In(each.end), each.level, Json(*each.next));
        Activity().InitSaveData();
        EXPECT_EQ(Record().m_NextStartTime, Record().m_EndTime);
        EXPECT_EQ(ParseJson(Prefs().GetString("ActSaveData"))["m_NextStartTime"], Json(Record().m_EndTime));
        EXPECT_EQ(ChecksOnToAWeekLater(), each.seasons);
    }
}

TEST_F(ActManagerTest, LevelGroupsComeInCyclesThatNeverRepeatAGroupBackToBack)
{
    constexpr int Groups[] = {1, 2, 3};
    // No group has the number 0, so the first draw has nothing to clash with.
    int previous = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
        for (std::size_t season = 0; season < std::size(Groups); ++season) {
            // The draw only picks; the group counts as used once SaveLevelGroupId is called, so
            // the two go in this order for each season.
            const int group = ActManager::RandomLevelGroupId(Groups);
            ActManager::SaveLevelGroupId(group, Groups);
            EXPECT_NE(group, std::exchange(previous, group));
        }
        // After three seasons the list holds each group exactly once, so a full list must be
        // cleared when the next cycle starts. The comparison above also covers that border: a
        // cycle that ended with 1 can't be followed by 1.
        EXPECT_THAT(ActPlayerPrefsUtil::GetIntList("UseLevelGroupIdList"), testing::UnorderedElementsAre(1, 2, 3));
    }
}

TEST_F(ActManagerTest, AFlagThatIsAbsentOrUnreadableIsTheDefaultAndStaysSo)
{
    EXPECT_TRUE(ActPlayerPrefsUtil::GetBool("absent", true));
    // Reading with a default must not store the default.
    EXPECT_FALSE(Prefs().Has("absent"));
    Prefs().SetFloat("infinite", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(ActPlayerPrefsUtil::GetBool("infinite", true));
    Prefs().SetInt("one", 1);
    EXPECT_TRUE(ActPlayerPrefsUtil::GetBool("one", false));
}

TEST_F(ActManagerTest, PackedDatesKeepTheirKindAndFallBackWhenDamaged)
{
    const DateTime fallback(2000, 1, 1);
    for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified}) {
        // The seven ticks are far below a second, so the date survives only if it is packed at
        // full precision. Comparing the ISO texts also compares the kind.
        const DateTime date = DateTime(2026, 3, 8, 10, 15, 0, kind) + Ticks(7);
        ActPlayerPrefsUtil::SetDateTime("date", date);
        EXPECT_EQ(ActPlayerPrefsUtil::GetDateTime("date", fallback).ToIso(), date.ToIso());
    }
    // An empty text counts as no date and is passed over silently; the others are logged under
    // their key. The third has too many digits for 64 bits, while the last fits but still gives no
    // date.
    for (const std::string text : {"", "2026-03-08", "99999999999999999999", "4611686018427387903"}) {
        m_Log.Clear();
        Prefs().SetString("date", text);
        EXPECT_EQ(ActPlayerPrefsUtil::GetDateTime("date", fallback), fallback) << text;
        EXPECT_EQ(m_Log.Contains(R"("date")"), !text.empty()) << text;
    }
}

} // namespace
} // namespace mahjong
