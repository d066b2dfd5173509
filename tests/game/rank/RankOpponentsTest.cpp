/*
 * Checks how the contest's opponents are drawn and how their scores grow with time and with the
 * player's wins. Growth is random, so a case compares the set of all scores seen over many draws
 * with the exact set allowed; the fixed seed makes each run repeat.
 */
#include "game/rank/RankOpponents.h"

#include <gtest/gtest.h>

#include <set>

namespace mahjong {
namespace {

using Scores = std::set<int>;

/// Every score that an opponent at that place ends with, over many draws.
template <class Grow>
Scores Outcomes(int place, int score, Grow grow)
{
    Random random(1);
    Scores seen;
    // A hundred draws give each of the few possible scores ample chance to turn up; one that is
    // missing fails the comparison just as a surplus one does.
    for (int draw = 0; draw < 100; ++draw) {
        std::vector<RankBotData> rows(RankConst::RowCount, {.m_Score = score});
        grow(rows, random);
        // Places count from 1, rows from 0.
        seen.insert(rows[place - 1].m_Score);
    }
    return seen;
}

TEST(RankOpponents, AreDrawnWithDistinctNamesAndOpeningScoresByRow)
{
    Random random(1);
    std::array<Scores, 3> opening;
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<RankBotData> rows = RankOpponents::Draw(50, random);
        std::set<int> names;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            names.insert(rows[i].m_NameId);
            // The two comparisons add up to the band: rows 0 to 4 give 0, rows 5 to 44 give 1, and
            // the rest give 2.
            opening[(i >= 5) + (i >= 45)].insert(rows[i].m_Score);
        }
        EXPECT_EQ(names.size(), 50u);
    }
    EXPECT_EQ(opening, (std::array{Scores{8, 10}, Scores{4, 6, 8, 10}, Scores{0, 2}}));
}

struct Growth {
    int place;
    int score;
    int amount; ///< Hours, or the player's score.
    int handicap;
    Scores outcomes;
};

TEST(RankOpponents, GrowWithTheHoursUpToTheBaseCap)
{
    // Place 25 gains 16, 20 or 24 in two hours: one rate of 8, 10 or 12 is drawn and multiplied,
    // as hourly draws would also give 18 and 22. A handicap of 10 lowers the first place's cap
    // from 60 to 50. Two thousand million hours must reach the cap without overflowing.
    const Growth cases[] = {
        {1, 0, 1, 0, {14, 16, 18}},  {3, 0, 1, 0, {12, 14, 16}}, {4, 0, 1, 0, {10, 12, 14}},
        {25, 0, 2, 0, {16, 20, 24}}, {26, 0, 1, 0, {6, 8, 10}},  {1, 49, 2, 0, {60}},
        {1, 0, 24, 10, {50}},        {51, 0, 24, 10, {14}},      {10, 0, 24, 0, {40}},
        {11, 0, 24, 0, {38}},        {5, 50, 24, 0, {50}},       {2, 0, 2'000'000'000, 0, {58}},
    };
    for (const Growth& c : cases) {
        const auto grow = [&](auto& rows, Random& random) {
            RankOpponents::GrowForHours(rows, c.amount, c.handicap, random);
        };
        EXPECT_EQ(Outcomes(c.place, c.score, grow), c.outcomes) << "place " << c.place << ", score " << c.score;
    }
}

TEST(RankOpponents, AnswerAWonLevelUpToTheUpperCap)
{
    // The first place, at its base cap of 60, moves on to 62 when the player has 4 but stays when
    // the player has 2. A score already too high, such as 50 at place 51, is not lowered.
    const Growth cases[] = {
        {1, 0, 4, 0, {6, 8}}, {4, 0, 4, 0, {4, 6}},   {5, 0, 4, 0, {2, 4}},     {26, 0, 4, 0, {0, 2}},
        {1, 60, 4, 0, {62}},  {1, 60, 2, 0, {60}},    {6, 40, 6, 0, {42, 44}},  {6, 40, 2, 0, {40}},
        {1, 58, 8, 10, {60}}, {51, 22, 20, 10, {24}}, {30, 32, 6, 0, {32, 34}}, {51, 50, 8, 0, {50}},
    };
    for (const Growth& c : cases) {
        const auto grow = [&](auto& rows, Random& random) {
            RankOpponents::GrowForLevel(rows, c.amount, c.handicap, random);
        };
        EXPECT_EQ(Outcomes(c.place, c.score, grow), c.outcomes) << "place " << c.place << ", score " << c.score;
    }
}

} // namespace
} // namespace mahjong
