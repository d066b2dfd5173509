#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/JsonUtil.h"
#include "foundation/timing/TimeCenter.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/rank/RankManager.h"
#include "support/ProgressionTest.h"

namespace mahjong {
namespace {

using namespace std::chrono_literals;

class RankTest : public ProgressionTest {
protected:
    static RankManager& Contest() { return RankManager::Instance(); }

    /// Gives the opponents scores of 1000, 990, 980..., which are beyond every cap and so stay as they are.
    static void FixOpponents()
    {
        int score = 1010;
        for (RankBotData& row : Contest().m_RankData.m_BotDataLists)
            row.m_Score = row.IsSelf() ? 0 : score -= 10;
    }

    static int ScoreFor(int place) { return 1015 - 10 * place; }

    static void PlacePlayer(int place)
    {
        FixOpponents();
        Contest().GmSetScore(ScoreFor(place));
        Contest().GetBotDataLists();
    }

    /// Shows the dialog of a level that takes the player from one place to another.
    void ShowResult(int from, int to)
    {
        PlacePlayer(from);
        Contest().GmSetScore(ScoreFor(to));
        UIManager::Instance()->ShowUI(
            UIPath::RankResultDialog, [this] { ++m_WentOn; }, 4);
    }

    /// Stores the contest as it is given, lets it end and says what its end paid.
    Props PaidAtTheEnd(const Json& stored)
    {
        Store().SetString("RankDataKey", stored.dump());
        Contest().Destroy();
        const Props before = OwnedProps();
        Game().Skip(Day);
        Game().Wait(3s);
        EXPECT_TRUE(Game().IsOpen("RewardCollectDialog") || Game().IsOpen("RankStartDialog"));
        Kill();
        Boot();
        ReachHome();
        return OwnedProps() - before;
    }

    void OpenBoard()
    {
        ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnRank"));
        Game().Wait(3s);
    }

    int m_WentOn = 0;
};

TEST_F(RankTest, OpensAfterLevel25AndRunsUntilMidnight)
{
    BootAtHome(25);
    Contest().CompleteLevel(4);
    EXPECT_FALSE(Store().Has("RankDataKey"));
    EXPECT_EQ(Contest().GetTimeLeftString(), Localize("k_finish"));

    PlayerDataModule::Instance().SetCurrentLevel(26);
    Contest().CompleteLevel(4);
    Contest().CompleteLevel(6);
    Json record = Record("RankDataKey");
    EXPECT_EQ(record["m_Score"], 6) << "the win that opens the first contest is not counted";
    EXPECT_EQ(record["m_BotDataLists"][50].dump(), R"({"m_HeadId":0,"m_NameId":-1,"m_Score":6})");
    EXPECT_EQ(record["m_EndTime"], "2026-03-02T00:00:00Z");
    EXPECT_THAT(Contest().GetTimeLeftString(), testing::StartsWith("11:59:"));

    Game().Skip(12h);
    Contest().CompleteLevel(2);
    EXPECT_EQ(Record("RankDataKey")["m_Score"], 8) << "a win after the end still counts";
    EXPECT_TRUE(Contest().IsSettlementRank());
    EXPECT_EQ(Contest().GetTimeLeftString(), Localize("k_finish"));
}

TEST_F(RankTest, OpponentsGrowByWholeHoursOnly)
{
    BootAtHome(26);
    Contest().RefreshBotData();
    const Json grown = Record("RankDataKey");
    Game().Skip(59min);
    Contest().RefreshBotData();
    EXPECT_EQ(Record("RankDataKey"), grown);

    Game().Skip(2min);
    Contest().RefreshBotData();
    EXPECT_EQ(Contest().m_RankData.m_BotScoreRefreshTime.ToString("HH:mm"), "13:01");
    EXPECT_EQ(Contest().GetBotDataLists()[Contest().GetSelfBotDataIndex()].m_Score, 0);
}

TEST_F(RankTest, PaysTheFirstFivePlacesOnceAndMovesToTheNextGoal)
{
    BootAtHome(26);
    const std::pair<int, Props> cases[] = {{1, {2, 2}}, {2, {2, 1}}, {3, {1, 1}}, {5, {1, 0}}, {6, {0, 0}}};
    int goal = 0;
    for (const auto& [place, prize] : cases) {
        SCOPED_TRACE(place);
        const Props before = OwnedProps();
        const std::string title = Contest().GetRankName();
        PlacePlayer(place);
        Game().Skip(Day);
        ASSERT_TRUE(WaitForPanel(place <= 5 ? "RewardCollectDialog" : "RankStartDialog"));
        if (place <= 5) {
            EXPECT_EQ(TextOf("RewardCollectDialog/m_LabelRank"), title);
        }

        Kill();
        Boot();
        ReachHome();
        EXPECT_EQ(OwnedProps() - before, prize);
        EXPECT_EQ(Contest().GetRankCardIconId(), ++goal % 5);
        EXPECT_EQ(Contest().m_RankData.m_Score, 0);
    }
}

TEST_F(RankTest, AValueThatCannotBeCostsItselfAloneAndNeverRaisesThePlayer)
{
    BootAtHome(26);
    Contest().GmSetScore(40);
    const Json sound = Record("RankDataKey");
    const int place =
        int(std::ranges::find(sound["m_BotDataLists"], -1, [](const Json& row) { return row["m_NameId"].get<int>(); }) -
            sound["m_BotDataLists"].begin());
    const std::string selfRow = "/m_BotDataLists/" + std::to_string(place);
    const std::string damages[] = {
        R"({"op": "remove", "path": "/m_BotDataLists/3"})",
        R"({"op": "replace", "path": "/m_BotDataLists/3/m_NameId", "value": 100000})",
        R"({"op": "replace", "path": "/m_BotDataLists/3/m_HeadId", "value": 99})",
        R"({"op": "replace", "path": "/m_BotDataLists/3/m_Score", "value": -1})",
        R"({"op": "replace", "path": ")" + selfRow + R"(/m_NameId", "value": 7})",
        R"({"op": "replace", "path": "/m_Score", "value": -1})",
        R"({"op": "replace", "path": "/m_CardID", "value": 5})",
        R"({"op": "replace", "path": "/m_CardID", "value": -1})",
        R"({"op": "replace", "path": "/m_StateType", "value": 7})",
    };
    for (const std::string& damage : damages) {
        m_Log.Clear();
        Store().SetString("RankDataKey", sound.patch(Json::array({ParseJson(damage)})).dump());
        Contest().Destroy();
        const RankData& contest = Contest().m_RankData;
        EXPECT_EQ(Contest().GetRankStata(), RankStataType::Ing) << damage;
        EXPECT_EQ(contest.m_Score, 40) << damage;
        ASSERT_EQ(std::ssize(contest.m_BotDataLists), RankConst::RowCount) << damage;
        EXPECT_GE(Contest().GetSelfBotDataIndex(), place) << damage;
        EXPECT_EQ(std::ranges::count_if(contest.m_BotDataLists, &RankBotData::IsSelf), 1) << damage;
    }

    // An opponent's member that can't be read is a new row's, and the contest goes on.
    Store().SetString("RankDataKey", sound
                                         .patch(ParseJson(R"([{"op": "replace", "path": "/m_BotDataLists/3/m_NameId",
                                                               "value": "y"}])"))
                                         .dump());
    Contest().Destroy();
    EXPECT_EQ(Contest().GetRankStata(), RankStataType::Ing);
    EXPECT_EQ(Contest().m_RankData.m_Score, 40);
    EXPECT_EQ(Contest().m_RankData.m_BotDataLists.at(3).m_NameId, 0);
    EXPECT_TRUE(m_Log.Contains("RankData.m_BotDataLists[3].m_NameId, which keeps its default"));

    // The rows are places: one that doesn't read keeps its place as a new opponent, or as the player when no other
    // row is. The player's score is held by the contest and by the player's row, and one that doesn't read is the
    // other. Rows that don't read at all are new opponents.
    const int player =
        int(std::ranges::find(sound["m_BotDataLists"], -1, [](const Json& row) { return row["m_NameId"].get<int>(); }) -
            sound["m_BotDataLists"].begin());
    const int opponent = player == 3 ? 4 : 3;
    for (const std::string& place :
         {"/m_BotDataLists/" + std::to_string(opponent), "/m_BotDataLists/" + std::to_string(player),
          std::string("/m_Score"), "/m_BotDataLists/" + std::to_string(player) + "/m_Score",
          std::string("/m_BotDataLists")}) {
        Json damaged = sound;
        damaged[Json::json_pointer(place)] = "x";
        Store().SetString("RankDataKey", damaged.dump());
        Contest().Destroy();
        const RankData& contest = Contest().m_RankData;
        EXPECT_EQ(Contest().GetRankStata(), RankStataType::Ing) << place;
        EXPECT_EQ(contest.m_Score, 40) << place;
        ASSERT_EQ(std::ssize(contest.m_BotDataLists), RankConst::RowCount) << place;
        const auto self = std::ranges::find_if(contest.m_BotDataLists, &RankBotData::IsSelf);
        ASSERT_NE(self, contest.m_BotDataLists.end()) << place;
        EXPECT_EQ(self->m_Score, 40) << place;
        if (place != "/m_BotDataLists") {
            EXPECT_EQ(self - contest.m_BotDataLists.begin(), player) << place;
            // A new opponent's row, with the score of the row before it, which keeps it in its place.
            const int scoreFrom = place.ends_with(std::to_string(opponent)) ? opponent - 1 : opponent;
            EXPECT_EQ(contest.m_BotDataLists.at(opponent).m_Score,
                      sound["m_BotDataLists"][scoreFrom]["m_Score"].get<int>())
                << place;
        }
    }

    // The player's row is known by its name alone; when that doesn't read, it is the one row that isn't known. Two
    // such rows leave the player's row unknown: the player goes on in a place no better than before.
    const int self = player;
    for (const bool isAlone : {true, false}) {
        Json damaged = sound;
        damaged["m_BotDataLists"][self]["m_NameId"] = "y";
        if (!isAlone)
            damaged["m_BotDataLists"][self == 0 ? 1 : 0]["m_NameId"] = "z";
        Store().SetString("RankDataKey", damaged.dump());
        Contest().Destroy();
        EXPECT_EQ(Contest().GetRankStata(), RankStataType::Ing) << isAlone;
        EXPECT_EQ(Contest().m_RankData.m_Score, 40);
        if (isAlone) {
            EXPECT_TRUE(Contest().m_RankData.m_BotDataLists.at(self).IsSelf());
        }
        EXPECT_EQ(std::ranges::count_if(Contest().m_RankData.m_BotDataLists, &RankBotData::IsSelf), 1) << isAlone;
        EXPECT_GE(Contest().GetSelfBotDataIndex(), self) << isAlone;
    }
}

/// The handicap is drawn even: an odd one doesn't read, and the contest goes on with none, which leaves the opponents
/// their highest caps.
TEST_F(RankTest, AnOddHandicapDoesNotRead)
{
    BootAtHome(26);
    PlacePlayer(7);
    Contest().SaveData();
    const Json sound = Record("RankDataKey");
    for (const int handicap : {1, 5, 9}) {
        SCOPED_TRACE(handicap);
        Json damaged = sound;
        damaged["m_RandomBotDif"] = handicap;
        m_Log.Clear();
        Store().SetString("RankDataKey", damaged.dump());
        Contest().Destroy();
        EXPECT_EQ(Contest().m_RankData.m_RandomBotDif, 0);
        EXPECT_TRUE(m_Log.Contains("RankData.m_RandomBotDif"));
        damaged["m_RandomBotDif"] = 0;
        EXPECT_TRUE(Record("RankDataKey") == damaged) << "written back, and nothing else changes";
    }
}

/// A row of the stored contest, or its score, that doesn't read or is missing keeps its place on the board: the player
/// climbs past it no sooner than past the sound row, and the contest's score and the player's row stand for each
/// other.
TEST_F(RankTest, ARowThatDoesNotReadKeepsItsPlaceAndTheScoreItsPlayer)
{
    BootAtHome(26);
    PlacePlayer(6);
    Contest().SaveData();
    const Json sound = Record("RankDataKey");
    ASSERT_EQ(sound["m_BotDataLists"][5]["m_NameId"], RankBotData::SelfNameId);
    const char* damages[] = {
        R"({"op": "replace", "path": "/m_BotDataLists/0", "value": "x"})",
        R"({"op": "replace", "path": "/m_BotDataLists/0", "value": null})",
        R"({"op": "replace", "path": "/m_BotDataLists/0", "value": [1, 2, 3]})",
        R"({"op": "replace", "path": "/m_BotDataLists/2/m_Score", "value": "x"})",
        R"({"op": "replace", "path": "/m_BotDataLists/4/m_Score", "value": null})",
        R"({"op": "remove", "path": "/m_BotDataLists/4/m_Score"})",
        R"({"op": "replace", "path": "/m_BotDataLists/6", "value": "x"})",
        R"({"op": "replace", "path": "/m_BotDataLists/6/m_Score", "value": "x"})",
        R"({"op": "replace", "path": "/m_BotDataLists/50", "value": "x"})",
        R"({"op": "remove", "path": "/m_Score"})",
        R"({"op": "replace", "path": "/m_Score", "value": null})",
        R"({"op": "remove", "path": "/m_BotDataLists/5/m_Score"})",
        R"({"op": "replace", "path": "/m_BotDataLists/5/m_Score", "value": "40"})",
        R"({"op": "remove", "path": "/m_BotDataLists/5/m_NameId"})",
        // Rows that read as the player's: an opponent's name read as the player's, and the player's row twice.
        R"({"op": "replace", "path": "/m_BotDataLists/2/m_NameId", "value": -1})",
        R"({"op": "replace", "path": "/m_BotDataLists/10/m_NameId", "value": -1})",
        R"({"op": "copy", "from": "/m_BotDataLists/5", "path": "/m_BotDataLists/6"})",
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        Store().SetString("RankDataKey", sound.patch(Json::array({ParseJson(damage)})).dump());
        Contest().Destroy();
        ASSERT_EQ(Contest().GetRankStata(), RankStataType::Ing);
        EXPECT_EQ(Contest().m_RankData.m_Score, ScoreFor(6));
        const std::vector<RankBotData>& rows = Contest().GetBotDataLists();
        EXPECT_EQ(Contest().GetSelfBotDataIndex(), 5);
        EXPECT_EQ(rows.at(5).m_Score, ScoreFor(6));
    }

    // So the end pays the damaged contest no more than the sound one.
    Store().SetString("RankDataKey", sound.patch(Json::array({ParseJson(damages[0])})).dump());
    Contest().Destroy();
    const Props before = OwnedProps();
    Game().Skip(Day);
    ASSERT_TRUE(WaitForPanel("RankStartDialog"));
    EXPECT_EQ(OwnedProps(), before);
}

/// A row that repeats the row above it, by its name or whole, is a row whose name didn't read: it keeps its place as an
/// opponent's, so the player stays where the sound board has them, one row or several, above or below the player, and
/// the end pays what the sound contest's would.
TEST_F(RankTest, ARowThatRepeatsTheOneAboveKeepsItsPlace)
{
    BootAtHome(26);
    for (const int place : {2, 7, 20}) {
        SCOPED_TRACE(place);
        const int self = place - 1;
        PlacePlayer(place);
        Contest().SaveData();
        const Json sound = Record("RankDataKey");
        // Each row of a damage, top down, takes the name of the row above it as the store now holds it, or all of it;
        // or a copy of the row above it is put in before it, which makes the board longer than a contest's.
        enum class Repeat { ByName, Whole, PutInTwice };
        const auto damage = [&](std::vector<int> rows, Repeat repeat) {
            Json damaged = sound;
            for (const int row : rows) {
                Json& list = damaged["m_BotDataLists"];
                if (repeat == Repeat::PutInTwice)
                    list.insert(list.begin() + row, Json(list[row - 1]));
                else if (repeat == Repeat::Whole)
                    list[row] = Json(list[row - 1]);
                else
                    list[row]["m_NameId"] = Json(list[row - 1]["m_NameId"]);
            }
            return damaged;
        };
        // Rows other than the player's, and the player's row itself.
        std::vector<std::vector<int>> damages{{1, 2, 3, 4}, {self + 1}, {self + 1, self + 2}, {50}, {self}};
        if (self >= 2)
            damages.insert(damages.end(), {{self - 1}, {self - 1, self + 1}, {1}});
        for (std::vector<int>& rows : damages) {
            if (rows != std::vector{self})
                std::erase(rows, self);
        }
        for (const Repeat repeat : {Repeat::ByName, Repeat::Whole, Repeat::PutInTwice}) {
            for (const std::vector<int>& rows : damages) {
                SCOPED_TRACE(::testing::PrintToString(rows) + " repeated " + std::to_string(int(repeat)));
                Store().SetString("RankDataKey", damage(rows, repeat).dump());
                Contest().Destroy();
                const std::vector<RankBotData>& board = Contest().GetBotDataLists();
                ASSERT_EQ(std::ssize(board), RankConst::RowCount);
                EXPECT_EQ(std::ranges::count_if(board, &RankBotData::IsSelf), 1);
                EXPECT_EQ(Contest().m_RankData.m_Score, ScoreFor(place));
                EXPECT_EQ(board.at(Contest().GetSelfBotDataIndex()).m_Score, ScoreFor(place));
                EXPECT_EQ(Contest().GetSelfBotDataIndex(), self);
                std::vector<int> names;
                for (const RankBotData& row : board)
                    names.push_back(row.m_NameId);
                std::ranges::sort(names);
                EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "two rows bear one name";
            }
        }

        // The end pays the damaged contest what it pays the sound one.
        const Props paid = PaidAtTheEnd(sound);
        PlacePlayer(place);
        Contest().SaveData();
        const Json twin = Record("RankDataKey");
        Json damaged = twin;
        for (const int row : {1, 2, 3, 4}) {
            if (row != self)
                damaged["m_BotDataLists"][row] = Json(damaged["m_BotDataLists"][row - 1]);
        }
        EXPECT_EQ(PaidAtTheEnd(damaged), paid);
    }
}

/// A member mended from the others is written back, so that the next read finds the contest sound: the player's score
/// taken from the player's row too.
TEST_F(RankTest, AMendedContestIsWrittenBackAndASoundOneNever)
{
    BootAtHome(26);
    PlacePlayer(7);
    Contest().SaveData();
    const Json sound = Record("RankDataKey");
    for (const char* member : {"/m_Score", "/m_BotDataLists/6/m_Score", "/m_EndTime", "/m_CardID"}) {
        SCOPED_TRACE(member);
        Json damaged = sound;
        damaged[Json::json_pointer(member)] = "x";
        Store().SetString("RankDataKey", damaged.dump());
        Contest().Destroy();
        EXPECT_EQ(Contest().m_RankData.m_Score, ScoreFor(7));
        const Json stored = Record("RankDataKey");
        EXPECT_EQ(stored["m_Score"], ScoreFor(7));
        EXPECT_EQ(stored["m_BotDataLists"][6]["m_Score"], ScoreFor(7));
        const auto reread = JsonUtil::ReadStoredRecord<RankData>(stored.dump());
        ASSERT_TRUE(reread);
        EXPECT_TRUE(reread->unread.IsEmpty()) << "the next read finds it whole";
    }

    const std::string text = sound.dump(2);
    Store().SetString("RankDataKey", text);
    Contest().Destroy();
    EXPECT_EQ(Contest().m_RankData.m_Score, ScoreFor(7));
    EXPECT_EQ(Store().GetString("RankDataKey"), text) << "a sound contest is left as it was stored";
}

/// Today's tables of heads and names may lack what a later release, or a player's own copy of a table, gave: such a
/// head or name is kept in the store and left unused, the row in its place, shown with the first head or name.
TEST_F(RankTest, AHeadOrNameThatTodaysTablesLackIsKeptAndLeftUnused)
{
    BootAtHome(26);
    PlacePlayer(7);
    Contest().SaveData();
    Json stored = Record("RankDataKey");
    const int self = Contest().GetSelfBotDataIndex();
    const int opponent = self == 3 ? 4 : 3;
    const int head = int(DataManager::Instance()->Sprites().m_PlayerHeadLists.size()) + 2;
    const int name = DataManager::Instance()->GetBotNameListsCount() + 2;
    stored["m_BotDataLists"][self]["m_HeadId"] = head;
    stored["m_BotDataLists"][opponent]["m_NameId"] = name;
    stored["m_BotDataLists"][opponent]["m_HeadId"] = head + 1;
    const std::string text = stored.dump();
    Store().SetString("RankDataKey", text);
    Contest().Destroy();
    const RankData& contest = Contest().m_RankData;
    EXPECT_EQ(Contest().GetSelfBotDataIndex(), self);
    EXPECT_EQ(contest.m_BotDataLists.at(opponent).m_NameId, name);
    EXPECT_EQ(contest.m_BotDataLists.at(self).m_HeadId, head);
    EXPECT_EQ(contest.m_BotDataLists.at(opponent).m_HeadId, head + 1);
    EXPECT_EQ(Store().GetString("RankDataKey"), text) << "what the tables lack stays in the store";

    OpenBoard();
    EXPECT_TRUE(Game().IsOpen("RankPanel"));
}

/// Where no row bears the player's name, a row whose name today's table lacks may be the player's as much as one whose
/// name doesn't read: the contest holds the player once, so where that row is the only one, it is the player's. An
/// opponent's name that the table lacks stays in the store.
TEST_F(RankTest, WhereNoRowIsThePlayersTheOneWhoseNameTheTableLacksIs)
{
    BootAtHome(26);
    const int lacking = DataManager::Instance()->GetBotNameListsCount() + 2;
    Contest().SaveData();
    const std::string drawn = Store().GetString("RankDataKey");
    for (const int place : {2, 7, 20}) {
        for (const RankStataType state : {RankStataType::Ing, RankStataType::End}) {
            SCOPED_TRACE(::testing::Message() << "place " << place << ", state " << int(state));
            Store().SetString("RankDataKey", drawn);
            Contest().Destroy();
            PlacePlayer(place);
            Contest().m_RankData.m_StateType = state;
            if (state == RankStataType::End) // The game marks a contest over once its end has passed.
                Contest().m_RankData.m_EndTime = Contest().m_RankData.m_EndTime.AddDays(-1);
            Contest().SaveData();
            const Json sound = Record("RankDataKey");
            const int self = place - 1, opponent = place == 2 ? 4 : 0;
            for (const bool isOpponentLacking : {false, true}) {
                Json damaged = sound;
                damaged["m_BotDataLists"][self]["m_NameId"] = lacking;
                if (isOpponentLacking)
                    damaged["m_BotDataLists"][opponent]["m_NameId"] = lacking + 1;
                Store().SetString("RankDataKey", damaged.dump());
                Contest().Destroy();
                const RankData& contest = Contest().m_RankData;
                EXPECT_EQ(Contest().GetRankStata(), state);
                EXPECT_EQ(std::ranges::count_if(contest.m_BotDataLists, &RankBotData::IsSelf), 1);
                if (isOpponentLacking) {
                    // Two rows either of which may be the player's: the player goes on no higher than either.
                    EXPECT_GE(Contest().GetSelfBotDataIndex(), self);
                    EXPECT_EQ(std::ranges::count(contest.m_BotDataLists, lacking + 1, &RankBotData::m_NameId), 1);
                } else {
                    EXPECT_EQ(Contest().GetSelfBotDataIndex(), self);
                    EXPECT_EQ(contest.m_BotDataLists.at(self).m_Score, ScoreFor(place));
                }
            }
        }
    }

    // So the end of a contest with the player 2nd pays what the sound one does.
    Store().SetString("RankDataKey", drawn);
    Contest().Destroy();
    PlacePlayer(2);
    Contest().m_RankData.m_StateType = RankStataType::Ing;
    Contest().SaveData();
    const Json sound = Record("RankDataKey");
    Json damaged = sound;
    damaged["m_BotDataLists"][1]["m_NameId"] = lacking;
    const Props paid = PaidAtTheEnd(damaged);
    EXPECT_EQ(paid, PaidAtTheEnd(sound));
    EXPECT_EQ(paid, (Props{2, 1}));
}

/// Rows that don't read at all leave nothing to tell how strong the opponents were, nor, with them, the state or the
/// handicap: the new opponents are as strong as any the contest could have held, so a win takes the player past them
/// no sooner than past the sound ones, and the end pays no more.
TEST_F(RankTest, NewOpponentsForRowsThatDoNotReadAreNoWeakerThanTheSoundOnes)
{
    BootAtHome(26);
    for (const int handicap : {0, 6, 10}) {
        // The strongest contest that the game can hold: the first five at their places' upper caps, the player 6th.
        Contest().GmSetScore(40);
        std::vector<RankBotData>& rows = Contest().m_RankData.m_BotDataLists;
        std::ranges::stable_partition(rows, [](const RankBotData& row) { return !row.IsSelf(); });
        std::rotate(rows.begin() + 5, rows.end() - 1, rows.end());
        const int caps[] = {70, 68, 64, 56, 54};
        for (int place = 0; place < RankConst::RowCount; ++place) {
            if (!rows[place].IsSelf())
                rows[place].m_Score = place < 5 ? caps[place] - handicap : 40 - handicap;
        }
        Contest().m_RankData.m_RandomBotDif = handicap;
        Contest().SaveData();
        const Json sound = Record("RankDataKey");
        ASSERT_EQ(sound["m_BotDataLists"][5]["m_NameId"], RankBotData::SelfNameId);

        // Stores the contest, wins a level of 30 and lets the contest end.
        const auto paid = [&](const Json& stored) {
            Store().SetString("RankDataKey", stored.dump());
            Contest().Destroy();
            const Props before = OwnedProps();
            Contest().CompleteLevel(30);
            Contest().OpenResultRefreshData(30);
            Game().Skip(Day);
            Game().Wait(3s);
            Kill();
            Boot();
            ReachHome();
            return OwnedProps() - before;
        };
        const Props soundPaid = paid(sound);
        for (const std::vector<std::string>& members : std::initializer_list<std::vector<std::string>>{
                 {"/m_BotDataLists"}, {"/m_BotDataLists", "/m_StateType"}, {"/m_BotDataLists", "/m_RandomBotDif"}}) {
            SCOPED_TRACE(::testing::Message() << "handicap " << handicap << ", " << members.back());
            Json damaged = sound;
            for (const std::string& member : members)
                damaged[Json::json_pointer(member)] = "x";
            const Props damagedPaid = paid(damaged);
            EXPECT_LE(damagedPaid.x, soundPaid.x);
            EXPECT_LE(damagedPaid.y, soundPaid.y);
        }
    }
}

/// A board that has lost rows can't tell where they stood: each is taken to have stood just above the player, where
/// the player climbs past it no sooner than past the sound row.
TEST_F(RankTest, ARowMissingFromTheBoardIsTakenToBeAboveThePlayer)
{
    BootAtHome(26);
    for (const int place : {2, 7, 20}) {
        SCOPED_TRACE(place);
        const int self = place - 1;
        PlacePlayer(place);
        Contest().SaveData();
        const Json sound = Record("RankDataKey");
        for (const std::vector<int>& rows : std::initializer_list<std::vector<int>>{
                 {0}, {self - 1}, {self + 1}, {50}, {0, 50}, {self - 1, self + 1}, {0, 1, 2, 3}}) {
            if (std::ranges::count(rows, self) > 0)
                continue;
            SCOPED_TRACE(::testing::PrintToString(rows));
            Json damaged = sound;
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                damaged["m_BotDataLists"].erase(std::size_t(*row));
            Store().SetString("RankDataKey", damaged.dump());
            Contest().Destroy();
            const std::vector<RankBotData>& board = Contest().GetBotDataLists();
            ASSERT_EQ(std::ssize(board), RankConst::RowCount);
            EXPECT_EQ(Contest().GetSelfBotDataIndex(),
                      self + std::ranges::count_if(rows, [&](int row) { return row > self; }));
            EXPECT_EQ(board.at(Contest().GetSelfBotDataIndex()).m_Score, ScoreFor(place));
        }
    }
}

/// The player's score is stored twice, by the contest and by the player's row. Where the two disagree, neither follows
/// from the other: the lower counts, and the log names both, so the end pays no more than for either reading.
TEST_F(RankTest, WhereThePlayersTwoScoresDisagreeTheLowerCounts)
{
    BootAtHome(26);
    for (const int place : {2, 7, 20}) {
        SCOPED_TRACE(place);
        const int self = place - 1;
        const std::string row = "/m_BotDataLists/" + std::to_string(self) + "/m_Score";
        const struct {
            std::string member;
            int score;
            int counts; ///< The score that counts.
        } damages[] = {
            {row, 2000, ScoreFor(place)},
            {"/m_Score", 2000, ScoreFor(place)},
            {row, ScoreFor(place + 3), ScoreFor(place + 3)},
            {"/m_Score", ScoreFor(place + 3), ScoreFor(place + 3)},
        };
        for (const auto& [member, score, counts] : damages) {
            SCOPED_TRACE(member + " " + std::to_string(score));
            PlacePlayer(place);
            Contest().SaveData();
            Json damaged = Record("RankDataKey");
            damaged[Json::json_pointer(member)] = score;
            m_Log.Clear();
            Store().SetString("RankDataKey", damaged.dump());
            Contest().Destroy();
            EXPECT_EQ(Contest().m_RankData.m_Score, counts);
            const std::vector<RankBotData>& board = Contest().GetBotDataLists();
            EXPECT_EQ(board.at(Contest().GetSelfBotDataIndex()).m_Score, counts);
            EXPECT_EQ(Contest().GetSelfBotDataIndex(), counts == ScoreFor(place) ? self : self + 3);
            EXPECT_TRUE(m_Log.Contains(std::to_string(ScoreFor(place)))) << "the log names both";
            EXPECT_TRUE(m_Log.Contains(std::to_string(score))) << "the log names both";
            EXPECT_EQ(Record("RankDataKey")["m_Score"], counts) << "what counts is stored";
        }

        // An ended contest pays for the place of the lower, as its sound twin does.
        PlacePlayer(place);
        Contest().SaveData();
        const Props paid = PaidAtTheEnd(Record("RankDataKey"));
        PlacePlayer(place);
        Contest().SaveData();
        Json damaged = Record("RankDataKey");
        damaged[Json::json_pointer(row)] = 2000;
        EXPECT_EQ(PaidAtTheEnd(damaged), paid);
    }
}

/// The game marks a contest over only once its end has passed, and its end follows from the midnight that opened it.
/// A stored state that the end rules out is taken from the end; where neither time reads, the contest is over, and is
/// settled once, by the place it holds, where its sound twin, ended or running, pays that place too.
TEST_F(RankTest, AStateOrEndThatTheOtherMembersRuleOutIsTakenFromThem)
{
    BootAtHome(26);
    // The contest with the player in that place, as stored now.
    const auto sound = [&](int place, bool isEnded, bool isGrownAfterEnd) {
        PlacePlayer(place);
        if (isEnded) {
            // As the game leaves a contest that ended while it was closed: still marked running. Or marked over, as a
            // level won after the end leaves it, with its opponents grown since.
            RankData& contest = Contest().m_RankData;
            contest.m_EndTime = contest.m_EndTime.AddDays(-1);
            contest.m_BotScoreRefreshTime = isGrownAfterEnd ? TimeCenter::Instance().UTCNow() : contest.m_EndTime - 1h;
            if (isGrownAfterEnd)
                contest.m_StateType = RankStataType::End;
        }
        Contest().SaveData();
        return Record("RankDataKey");
    };
    const struct {
        const char* name;
        std::vector<std::pair<const char*, Json>> damage;
        bool isRunning; ///< What the damage is laid on.
        bool isGrownAfterEnd = false;
    } damages[] = {
        {"stored as over", {{"/m_StateType", int(RankStataType::End)}}, true},
        {"neither time reads", {{"/m_EndTime", "x"}, {"/m_BotScoreRefreshTime", "x"}}, true},
        {"neither time reads", {{"/m_EndTime", "x"}, {"/m_BotScoreRefreshTime", "x"}}, false},
        {"neither time reads", {{"/m_EndTime", "x"}, {"/m_BotScoreRefreshTime", "x"}}, false, true},
        {"the end doesn't read", {{"/m_EndTime", "x"}}, false, true},
    };
    for (const int place : {2, 7}) {
        for (const auto& [name, damage, isRunning, isGrownAfterEnd] : damages) {
            SCOPED_TRACE(std::to_string(place) + (isRunning ? " running, " : " ended, ") + name);
            const Props paid = PaidAtTheEnd(sound(place, !isRunning, isGrownAfterEnd));

            Json damaged = sound(place, !isRunning, isGrownAfterEnd);
            for (const auto& [member, value] : damage)
                damaged[Json::json_pointer(member)] = value;
            m_Log.Clear();
            Store().SetString("RankDataKey", damaged.dump());
            Contest().Destroy();
            const bool isTimeRead = damaged["m_EndTime"] != "x";
            EXPECT_EQ(Contest().IsEnd(), !isRunning || !isTimeRead);
            EXPECT_EQ(Contest().m_RankData.m_Score, ScoreFor(place));
            EXPECT_EQ(Contest().GetSelfBotDataIndex(), place - 1);
            EXPECT_TRUE(m_Log.Contains("The contest"));
            EXPECT_EQ(PaidAtTheEnd(damaged), paid) << "paid once, for the same place";
        }
    }
}

TEST_F(RankTest, TheBoardPinsThePlayerByTheirPlainNameAndLeadsHomeOrIntoALevel)
{
    Store().SetString("PlayerName", "<b>Mei</b>");
    BootAtHome(26);
    PlacePlayer(51);
    OpenBoard();
    EXPECT_EQ(TextOf("m_SelfRankItem/m_LabelNum"), "50+");
    const Text& name = *Game().Find("m_SelfRankItem/m_LabelName")->Get<Text>();
    EXPECT_EQ(name.GetText(), "<b>Mei</b>");
    EXPECT_FALSE(name.Settings().richText);

    Game().Back();
    EXPECT_FALSE(Game().IsOpen("RankPanel"));
    ReachHome();

    OpenBoard();
    Game().Tap("RankPanel/m_SelfRankItem");
    Game().Wait(3s);
    EXPECT_FALSE(Game().IsOpen("RankPanel"));
    EXPECT_TRUE(TestPlayer(Game()).ReachBoard(5s));
}

/// A line break can only come from a store made by hand, since the name dialog takes no control characters; the name
/// is still drawn on one line, each break of every kind shown as a blank (a CR LF as one), and it is stored as it was.
TEST_F(RankTest, AStoredNameWithLineBreaksIsDrawnOnOneLine)
{
    const std::string stored = "Mei\nLi\rAnn\r\nLee\vJo\fKim\u0085Wu\u2028Ng\u2029Al";
    Store().SetString("PlayerName", stored);
    BootAtHome(26);
    const auto expectOneLine = [this](const Node* label) {
        ASSERT_TRUE(label && label->IsActiveInScene());
        Text& name = *label->Get<Text>();
        EXPECT_EQ(name.GetText(), "Mei Li Ann Lee Jo Kim Wu Ng Al");
        EXPECT_EQ(name.Layout().lines.size(), 1u);
    };
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSet"));
    Game().Wait(0.6s);
    expectOneLine(Game().Find("SettingHomeDialog/m_LabelName"));
    ReachHome();

    PlacePlayer(3);
    OpenBoard();
    expectOneLine(Game().Find("RankPanel/m_SelfRankItem/m_LabelName"));
    const Node* row = Game().Find("RankPanel/m_ListRank/" + std::to_string(Contest().GetSelfBotDataIndex()));
    ASSERT_TRUE(row);
    expectOneLine(row->FindDescendant("m_LabelName"));
    EXPECT_EQ(PlayerDataModule::Instance().PlayerName(), stored);
}

/// The widest names that the name dialog takes, twelve of the broadest letters or twelve Chinese characters, and a
/// stored one longer than it takes. Each keeps to one line wherever it is drawn, narrowing as far as 70%, and past that
/// it is cut with an ellipsis.
TEST_F(RankTest, TheLongestNamesFitTheirRowsOnOneLine)
{
    constexpr float Narrowest = 0.7f;
    // What a name's label shows: one line, readable, and cut only when it can't narrow enough.
    const auto expectReadable = [](Text& name) {
        const TextLayout& layout = name.Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_GE(layout.fontSize, 36);
        EXPECT_GE(layout.narrowing, Narrowest - 1e-4f);
        TextSettings uncut = name.Settings();
        uncut.ellipsis = false;
        uncut.narrowest = Narrowest;
        const Rect box = name.Owner().LocalRect();
        const bool fitsWhole = LayOutText(name.GetText(), uncut, box).lines.at(0).box.Width() <= box.Width() + 0.1f;
        EXPECT_EQ(layout.isCut, !fitsWhole) << "an ellipsis stands for what doesn't fit, and only for that";
    };
    // Where the ink of a row's name lies, and what else the row shows beside it.
    const auto expectFits = [&](const std::string& rowPath) {
        SCOPED_TRACE(rowPath);
        const Node* row = Game().Find(rowPath);
        ASSERT_TRUE(row && row->IsActiveInScene());
        Text& name = *Ref(row->FindDescendant("m_LabelName"))->Get<Text>();
        EXPECT_EQ(name.GetText(), PlayerDataModule::Instance().PlayerName());
        expectReadable(name);
        // Less half a pixel, for the rounding where the name's box meets the goal picture's.
        const Rect ink = name.Owner().WorldTransform().Bounds(name.Layout().lines[0].box).Grown({-0.5f, -0.5f});
        const Rect card = Ref(row->FindDescendant("m_ImgBg"))->WorldRect();
        EXPECT_EQ(ink.Intersection(card), ink) << "the name runs off its card";
        for (const char* other : {"m_ImgHead", "m_ImgIcon", "m_ImgScoreBg", "m_ImgReward", "play"}) {
            const Node* node = row->FindDescendant(other);
            if (node && node->IsActiveInScene()) {
                EXPECT_FALSE(ink.Overlaps(node->WorldRect())) << "the name runs into " << other;
            }
        }
    };
    const auto inkOf = [](Text& text) { return text.Owner().WorldTransform().Bounds(text.Layout().lines.at(0).box); };
    struct Name {
        std::string text;
        bool isTyped; ///< Else it is stored as it is, longer than the name dialog takes.
    };
    const Name names[] = {{"WWWWWWWWWWWW", true},
                          {"MMMMMMMMMMMM", true},
                          {"麒麟鑫龘鬱齉鸞饕餮鑾瀟灑", true},
                          {"ǄǄǄǄǄǄǄǄǄǄǄǄ", true},
                          {std::string(40, 'W'), false}};
    for (const auto& [locale, window] : {std::pair("en_US", Vec2(405, 720)),
                                         {"zh_CN", Vec2(1080, 1920)},
                                         {"en_US", Vec2(720, 1680)},
                                         {"zh_CN", Vec2(1440, 1920)}}) {
        SCOPED_TRACE(locale);
        m_Device->facts.SetLocale(locale);
        m_Options.engine.screenSize = window;
        BootAtHome(26);
        for (const auto& [name, isTyped] : names) {
            SCOPED_TRACE(name);
            if (!isTyped)
                PlayerDataModule::Instance().SetPlayerName(name);
            ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnSet"));
            Game().Wait(0.6s);
            if (isTyped) {
                ASSERT_TRUE(TapWhenReady("SettingHomeDialog/m_BtnName"));
                Game().Wait(0.6s);
                Game().Tap("PlayerNameDialog/m_InputPlayerName");
                Game().Type(name);
                // What is typed shows on one line inside its box, as much of it around the caret as fits.
                Text& typed = *Ref(Game().Find("PlayerNameDialog/m_InputPlayerName/text"))->Get<Text>();
                ASSERT_EQ(typed.Layout().lines.size(), 1u);
                const Rect box = Ref(Game().Find("PlayerNameDialog/m_InputPlayerName"))->WorldRect();
                EXPECT_EQ(inkOf(typed).Intersection(box), inkOf(typed));
                ASSERT_TRUE(TapWhenReady("PlayerNameDialog/m_BtnConfirm"));
                Game().Wait(0.6s);
            }
            ASSERT_EQ(PlayerDataModule::Instance().PlayerName(), name);
            // The settings show it on one line too, inside its field and clear of the pencil.
            Text& shown = *Ref(Game().Find("SettingHomeDialog/m_LabelName"))->Get<Text>();
            EXPECT_EQ(shown.GetText(), name);
            expectReadable(shown);
            const Rect field = Ref(Game().Find("SettingHomeDialog/m_BtnName"))->WorldRect();
            EXPECT_EQ(inkOf(shown).Intersection(field), inkOf(shown));
            EXPECT_FALSE(inkOf(shown).Overlaps(Ref(Game().Find("SettingHomeDialog/pencil"))->WorldRect()));
            ReachHome();

            PlacePlayer(3);
            OpenBoard();
            expectFits("RankPanel/m_SelfRankItem");
            expectFits("RankPanel/m_ListRank/" + std::to_string(Contest().GetSelfBotDataIndex()));
            Game().Back();
            ReachHome();

            ShowResult(12, 3);
            Game().Wait(0.5s);
            expectFits("RankResultDialog/m_SelfItem");
            Game().Wait(3s);
            expectFits("RankResultDialog/m_ScrollRect/" + std::to_string(Contest().GetSelfBotDataIndex()));
            Game().Back();
            ReachHome();
        }
        Quit();
    }
}

TEST_F(RankTest, TheBoardSettlesAContestThatEndsWhileItIsOpen)
{
    BootAtHome(26);
    OpenBoard();
    for (const char* button : {"RankStartDialog/m_BtnClose", "RankStartDialog/m_BtnPlay"}) {
        EXPECT_TRUE(Game().IsOpen("RankPanel"));
        Game().Skip(Day);
        ASSERT_TRUE(WaitForPanel("RankStartDialog"));
        EXPECT_EQ(TextOf("RankPanel/m_LabelTitle"), Contest().GetRankName());
        ASSERT_TRUE(TapWhenReady(button));
        Game().Wait(0.5s);
    }
    EXPECT_THAT(Game().Panels(), testing::ElementsAre("Prefabs/GamePanel"));
}

TEST_F(RankTest, ANewContestLeadsFromHomeIntoALevelUnlessAnotherDialogIsOpen)
{
    BootAtHome(26);
    const auto playNextContest = [this] {
        PlacePlayer(51);
        Game().Skip(Day);
        ASSERT_TRUE(TapWhenReady("RankStartDialog/m_BtnPlay"));
        Game().Wait(3s);
    };
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnTask"));
    playNextContest();
    EXPECT_THAT(Game().Panels(), testing::ElementsAre("Prefabs/HomePanel", "Prefabs/TaskDialog"));

    ReachHome();
    m_Log.Clear();
    playNextContest();
    EXPECT_THAT(Game().Panels(), testing::ElementsAre("Prefabs/GamePanel"));
    EXPECT_THAT(m_Log.Lines(LogType::Error), testing::IsEmpty());
}

TEST_F(RankTest, TheResultDialogClimbsBeforeItLetsThePlayerGoOn)
{
    BootAtHome(26);
    for (const auto& [from, to] : {std::pair(51, 2), {12, 7}, {2, 1}, {51, 50}}) {
        SCOPED_TRACE(from);
        m_WentOn = 0;
        ShowResult(from, to);
        Game().Wait(0.5s);
        EXPECT_EQ(TextOf("m_SelfItem/m_LabelNum"), from == 51 ? "51+" : std::to_string(from));
        EXPECT_EQ(IsShown("m_SelfItem/m_ImgTou"), from <= 3);
        Game().Back();
        EXPECT_EQ(m_WentOn, 0);

        Game().Wait(0.1s * (from - to) + 1s);
        EXPECT_EQ(TextOf("m_SelfItem/m_LabelNum"), std::to_string(to));
        EXPECT_EQ(IsShown("m_SelfItem/m_ImgTou"), to <= 3);
        const Node& cell = *Game().Find("m_ScrollRect/" + std::to_string(to - 1));
        EXPECT_LT(glm::distance(Game().PointOf(cell), Game().PointOf(*Game().Find("m_SelfItem"))), 1);

        Game().Wait(1s);
        Game().Back();
        EXPECT_EQ(m_WentOn, 1);
        Game().Wait(1s);
    }
}

TEST_F(RankTest, AResultAfterTheEndGoesOnThroughTheChestAndTheStartDialog)
{
    BootAtHome(26);
    OpenBoard();
    UIManager::Instance()->CloseUI(UIPath::RankPanel); // No other screen is left to notice the end.
    ShowResult(4, 4);
    EXPECT_FALSE(IsShown("m_SelfItem"));
    Game().Skip(Day);
    Game().Wait(1.5s);

    ASSERT_TRUE(TapWhenReady("RankResultDialog/m_BtnNext"));
    ASSERT_TRUE(TapWhenReady("RewardCollectDialog/m_BtnCollect"));
    ASSERT_TRUE(WaitForPanel("RankStartDialog"));
    Game().Wait(1s);
    EXPECT_EQ(m_WentOn, 0);
    Game().Back();
    EXPECT_EQ(m_WentOn, 1);
}

} // namespace
} // namespace mahjong
