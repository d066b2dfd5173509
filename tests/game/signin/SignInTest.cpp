#include "core/Format.h"
#include "engine/ui/Image.h"
#include "game/signin/SignInModel.h"
#include "game/themes/ThemeModel.h"
#include "support/ProgressionTest.h"

namespace mahjong {
namespace {

class SignInTest : public ProgressionTest {
protected:
    static SignInModel& SignIn() { return SignInModel::Instance(); }

    int DayAfter(int daysAway)
    {
        Game().Skip(Day * daysAway);
        SignIn().RefreshData();
        return Record("SignInData")["m_CurDay"];
    }

    /// Every day that the dialog offers, collected.
    void ClaimAll()
    {
        for (int day = 1; day <= SignInModel::DayCount; ++day) {
            if (!IsShown("HomePanel/m_BtnSign") || !SignIn().CanClaim(day))
                continue;
            ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSign"));
            ASSERT_TRUE(TapWhenReady(Format("SignInDialog/day_{0}/m_BtnClick", day)));
            ASSERT_TRUE(TapWhenReady("SignInDialog/m_BtnGet"));
            Game().Wait(1s);
            if (Game().IsOpen("SignCollectDialog")) {
                ASSERT_TRUE(TapWhenReady("SignCollectDialog/m_BtnCollect"));
                Game().Wait(2s);
            }
            ReachHome();
        }
    }

    /// What the player holds after a journey from a stored record: starting at level 5 on 2026-03-10 at 12:00, the
    /// day after the record's day was reached, claiming every day that the dialog offers, and coming back the next day
    /// and a week later to do the same. The props gained, and the themes owned.
    std::pair<Props, std::string> Journey(const std::string& stored)
    {
        Quit();
        Store().DeleteAll();
        TestPlayer::Prepare(Store(), SignInModel::FirstLevel);
        Store().SetString("SignInData", stored);
        m_Options.engine.utcNow = DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);
        Boot();
        ReachHome();
        const Props before = OwnedProps();
        for (const Seconds away : {Seconds(0), Day, 7 * Day}) {
            if (away > 0s) {
                Restart(away);
                ReachHome();
            }
            ClaimAll();
        }
        Restart();
        ReachHome();
        return {OwnedProps() - before, Store().GetString("ThemeUnLockData")};
    }

    /// A record as the game writes it, whose day was reached the day before the journey.
    static std::string Stored(const char* isUnlock, const char* day, const std::string& claimed, const char* isDone)
    {
        return Format(R"({"m_IsUnlock":{0},"m_CurDay":{1},"m_LastTime":1773014400,"m_RewardDayLists":{2},)"
                      R"("m_IsAllComplete":{3}})",
                      isUnlock, day, claimed, isDone);
    }

    static std::string Days(int first, int last)
    {
        Json days = Json::array();
        for (int day = first; day <= last; ++day)
            days.push_back(day);
        return days.dump();
    }
};

TEST_F(SignInTest, StartsAtLevel5AndMovesOneDayForEachNewDate)
{
    BootAtHome(4);
    EXPECT_EQ(
        Store().GetString("SignInData"),
        R"({"m_IsUnlock":false,"m_CurDay":1,"m_LastTime":1772323200,"m_RewardDayLists":[],"m_IsAllComplete":false})");
    EXPECT_EQ(DayAfter(2), 1);
    EXPECT_FALSE(SignIn().CanShowDialog());

    PlayerDataModule::Instance().SetCurrentLevel(5);
    for (const auto& [daysAway, day] :
         {std::pair(2, 1), {0, 1}, {5, 2}, {-1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 7}})
        EXPECT_EQ(DayAfter(daysAway), day);
}

TEST_F(SignInTest, OpensByItselfOnceADayWhileAGiftWaits)
{
    TestPlayer::Prepare(Store(), 5);
    Boot();
    ASSERT_TRUE(TapWhenReady("SignInDialog/m_BtnClose"));
    EXPECT_FALSE(SignIn().CanShowDialog());
    EXPECT_TRUE(SignIn().IsShowRed());
    Game().Skip(Day);
    EXPECT_TRUE(SignIn().CanShowDialog());
}

TEST_F(SignInTest, ClaimsAMissedDayOnceAndNoFutureOne)
{
    BootAtHome(5);
    DayAfter(1);
    const Props before = OwnedProps();
    const auto claim = [this](const std::string& day) {
        ASSERT_TRUE(TapWhenReady("SignInDialog/" + day + "/m_BtnClick"));
        Game().Tap("SignInDialog/m_BtnGet");
        Game().Wait(0.5s);
    };

    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSign"));
    claim("day_3");
    EXPECT_TRUE(IsShown("m_BtnGet/off"));
    claim("day_1");
    EXPECT_TRUE(Game().IsOpen("SignCollectDialog"));

    Kill();
    Boot();
    ReachHome();
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSign"));
    claim("day_1");
    EXPECT_EQ(Record("SignInData")["m_RewardDayLists"], Json::array({1}));
    EXPECT_EQ(OwnedProps() - before, Props(1, 0));
}

TEST_F(SignInTest, AThemeIsUnlockedOnceAndAnnouncedEachTime)
{
    BootAtHome(4);
    for (int time = 0; time < 2; ++time) {
        ThemeModel::Instance().UnlockTheme(ThemeState::Background, 3);
        EXPECT_TRUE(Game().IsOpen("ThemeCollectDialog"));
        ReachHome();
    }
    EXPECT_EQ(Store().GetString("ThemeUnLockData"), R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2]})");
}

TEST_F(SignInTest, NoGiftsWordsRunIntoAnotherPicture)
{
    BootAtHome(5);
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSign"));
    Game().Wait(1s);
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };

    for (int day = 1; day <= SignInModel::DayCount; ++day) {
        SCOPED_TRACE(day);
        const Node* gift = Game().Find(Format("SignInDialog/day_{0}/m_BtnClick/gift", day));
        ASSERT_TRUE(gift);
        for (Text* label : gift->GetAllInChildren<Text>()) {
            for (const TextLine& line : label->Layout().lines) {
                const Rect words = label->Owner().WorldTransform().Bounds(line.box);
                for (const Image* picture : gift->GetAllInChildren<Image>()) {
                    // A count stands on the corner of its own picture.
                    const bool itsOwn = picture->Owner().Parent() == label->Owner().Parent();
                    EXPECT_TRUE(itsOwn || !overlap(words, picture->Owner().WorldRect())) << label->GetText();
                }
            }
        }
    }
}

TEST_F(SignInTest, AValueThatCannotBeCostsItselfAloneAndTheFreeThemesAreAlwaysOwned)
{
    BootAtHome(4);
    // A record that says neither day, nor anything else, is a new player's. A day that can't be, or one claimed twice,
    // is one that doesn't read, and a day claimed says that the count has begun; so is a theme that can't be, while
    // one past today's last is kept. The free themes are owned whatever a list says.
    const std::tuple<const char*, const char*, const char*> damages[] = {
        {"SignInData", "{", nullptr},
        {"SignInData", R"({"m_CurDay":8})", nullptr},
        {"SignInData", R"({"m_CurDay":2,"m_RewardDayLists":[1,1]})",
         R"({"m_IsUnlock":true,"m_CurDay":2,"m_LastTime":1772323200,"m_RewardDayLists":[1,2],"m_IsAllComplete":false})"},
        {"SignInData", R"({"m_CurDay":4,"m_RewardDayLists":[1,-1,3]})",
         R"({"m_IsUnlock":true,"m_CurDay":4,"m_LastTime":1772323200,"m_RewardDayLists":[1,3,2],"m_IsAllComplete":false})"},
        {"ThemeUnLockData", R"({"m_BgLists":[],"m_TileLists":[0]})", R"({"m_BgLists":[0,1,2],"m_TileLists":[0,1,2]})"},
        {"ThemeUnLockData", R"({"m_BgLists":[0,4],"m_TileLists":[0]})",
         R"({"m_BgLists":[0,1,2,4],"m_TileLists":[0,1,2]})"},
        {"ThemeUnLockData", R"({"m_BgLists":[-1,1,2,3],"m_TileLists":[0,"x",2,3]})",
         R"({"m_BgLists":[0,1,2,3],"m_TileLists":[0,1,2,3]})"},
        {"ThemeUnLockData", R"({"m_BgLists":["x"],"m_TileLists":[0,1,2,3,3]})",
         R"({"m_BgLists":[0,1,2],"m_TileLists":[0,1,2,3]})"},
    };
    for (const auto& [key, text, mended] : damages) {
        const std::string fresh = Store().GetString(key);
        m_Log.Clear();
        Store().SetString(key, text);
        ThemeModel::Instance().InitData();
        SignIn().InitData();
        EXPECT_EQ(Store().GetString(key), mended ? mended : fresh) << text;
        EXPECT_TRUE(m_Log.Contains(key)) << text;
    }

    // A member that can't be read costs itself alone, and the rest of the record stands. The days claimed that can't
    // be read are all those up to the current day, so that none is paid twice.
    Store().SetString("SignInData", R"({"m_CurDay":2,"m_RewardDayLists":null})");
    SignIn().InitData();
    EXPECT_EQ(SignIn().m_SignData.m_CurDay, 2);
    EXPECT_EQ(SignIn().m_SignData.m_RewardDayLists, (std::vector{1, 2}));
    EXPECT_TRUE(m_Log.Contains(R"("SignInData" is read without SignInData.m_RewardDayLists)"));

    // A day that can't be read is any day up to the current one that isn't claimed otherwise: they all count as
    // claimed, so that none is paid twice. A theme list that can't be read is a new player's.
    for (const auto& [text, claimed] : {std::pair(R"({"m_CurDay":2,"m_RewardDayLists":[1,"x"]})", std::vector{1, 2}),
                                        {R"({"m_CurDay":4,"m_RewardDayLists":[1,"x",4]})", {1, 4, 2, 3}},
                                        {R"({"m_CurDay":5,"m_RewardDayLists":[2,"x",1,3]})", {2, 1, 3, 4, 5}}}) {
        m_Log.Clear();
        Store().SetString("SignInData", text);
        SignIn().InitData();
        EXPECT_EQ(SignIn().m_SignData.m_RewardDayLists, claimed) << text;
        EXPECT_TRUE(m_Log.Contains("SignInData.m_RewardDayLists[1]")) << text;
        for (int day = 1; day <= SignInModel::DayCount; ++day)
            EXPECT_FALSE(SignIn().CanClaim(day)) << text << " " << day;
    }

    // The current day follows from the days claimed, and a time that can't be read brings no day forward: no day is
    // paid twice or early.
    Store().SetString("SignInData",
                      R"({"m_IsUnlock":true,"m_CurDay":"x","m_LastTime":"x","m_RewardDayLists":[1,2,3]})");
    SignIn().InitData();
    EXPECT_EQ(SignIn().m_SignData.m_CurDay, 3);
    EXPECT_EQ(SignIn().m_SignData.m_RewardDayLists, (std::vector{1, 2, 3}));
    EXPECT_FALSE(SignIn().CanClaim(4));

    // So does a current day that can't be one, and a list of days claimed that is missing counts as one that can't be
    // read.
    for (const char* text : {R"({"m_IsUnlock":true,"m_CurDay":99,"m_LastTime":1772323200,"m_RewardDayLists":[1,2,3]})",
                             R"({"m_IsUnlock":true,"m_CurDay":-1,"m_LastTime":1772323200,"m_RewardDayLists":[1,2,3]})",
                             R"({"m_IsUnlock":true,"m_CurDay":"4","m_LastTime":1772323200,"m_RewardDayLists":[1,2,3]})",
                             R"({"m_IsUnlock":true,"m_CurDay":4,"m_LastTime":1772323200,"m_IsAllComplete":false})"}) {
        Store().SetString("SignInData", text);
        SignIn().InitData();
        for (int day = 1; day <= 3; ++day)
            EXPECT_FALSE(SignIn().CanClaim(day)) << text << " " << day;
        EXPECT_GE(SignIn().m_SignData.m_CurDay, 3) << text;
    }

    Store().SetString("ThemeUnLockData", R"({"m_BgLists":[0,1,2,3],"m_TileLists":"x"})");
    ThemeModel::Instance().InitData();
    EXPECT_EQ(ThemeModel::Instance().m_ThemeData.m_BgLists, (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(ThemeModel::Instance().m_ThemeData.m_TileLists, (std::vector{0, 1, 2}));
    EXPECT_TRUE(m_Log.Contains("ThemeData.m_TileLists"));
}

/// Whether the week is done follows from the days claimed, set as the seventh is: a flag that they rule out pays as
/// the sound record would, on each day of the week, with or without the day's gift claimed, and so it does with a
/// second member damaged too. A record that says nothing of the days but that the week is done claimed all seven.
TEST_F(SignInTest, TheWeekIsDoneWhenItsDaysAreClaimedWhateverTheFlagSays)
{
    std::vector<std::pair<std::string, std::string>> twins; // The damaged record, and the sound one.
    for (int day = 1; day <= SignInModel::DayCount; ++day) {
        for (const int claimed : {day - 1, day}) {
            const bool isDone = claimed == SignInModel::DayCount;
            twins.emplace_back(
                Stored("true", std::to_string(day).c_str(), Days(1, claimed), isDone ? "false" : "true"),
                Stored("true", std::to_string(day).c_str(), Days(1, claimed), isDone ? "true" : "false"));
        }
    }
    // A current day that doesn't read, or is below a day claimed, is the last day claimed.
    twins.emplace_back(Stored("true", "\"x\"", "[1,2,3]", "true"), Stored("true", "3", "[1,2,3]", "false"));
    twins.emplace_back(Stored("true", "2", "[1,2,3]", "false"), Stored("true", "3", "[1,2,3]", "false"));
    twins.emplace_back(Stored("true", "1", "[4]", "true"), Stored("true", "4", "[4]", "false"));
    const std::string soundDay4 = Stored("true", "4", "[1,2,3]", "false");
    for (const std::string& damaged :
         {Stored("true", "4", "[1,\"x\",3]", "true"), Stored("true", "4", "[1,2,2,3]", "true"),
          Stored("false", "4", "[1,2,3]", "true"), Stored("false", "4", "[1,2,3]", "false")})
        twins.emplace_back(damaged, soundDay4);
    const std::string done = Stored("true", "7", Days(1, 7), "true");
    for (const std::string& damaged :
         {Stored("true", "\"x\"", "\"x\"", "true"), Stored("true", "4", "\"x\"", "true"),
          Stored("true", "\"x\"", "null", "true"),
          std::string(R"({"m_IsUnlock":true,"m_LastTime":1773014400,"m_IsAllComplete":true})")})
        twins.emplace_back(damaged, done);
    BootAtHome(4);
    for (const auto& [damaged, sound] : twins) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(Journey(damaged), Journey(sound));
    }

    // As it is read, so it is stored.
    PlayerDataModule::Instance().SetCurrentLevel(4);
    Store().SetString("SignInData", Stored("true", "3", "[1,2,3]", "true"));
    SignIn().InitData();
    EXPECT_EQ(Store().GetString("SignInData"), Stored("true", "3", "[1,2,3]", "false"));
}

/// Only a record of which nothing is left is a new player's: one that says the sign-in has started, and nothing of
/// its days, pays no day that may have been paid. One that says it hasn't started has claimed nothing.
TEST_F(SignInTest, ARecordThatSaysNothingOfItsDaysPaysNoDayTwice)
{
    BootAtHome(4);
    const auto [nothing, themes] = Journey(Stored("true", "7", Days(1, 7), "true"));
    for (const std::string& damaged :
         {Stored("true", "\"x\"", "\"x\"", "false"), Stored("true", "0", "null", "\"x\"")}) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(Journey(damaged), std::pair(nothing, themes));
    }
    const auto unbegun = Journey(Stored("false", "1", "[]", "false"));
    EXPECT_EQ(Journey(Stored("false", "\"x\"", "\"x\"", "false")), unbegun);
    EXPECT_EQ(Journey(Stored("false", "1", "\"x\"", "false")), unbegun);
}

} // namespace
} // namespace mahjong
