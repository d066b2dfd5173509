#include "game/rank/RankOpponents.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace mahjong::RankOpponents {

namespace {

/// A range of matched pairs, both ends included. A pair scores two, so every score is even.
struct Pairs {
    int min;
    int max;

    int DrawScore(Random& random) const { return 2 * random.Range(min, max + 1); }
};

/// A table's value for the places after the previous band, up to and including `lastPlace`.
template <class Value>
struct Band {
    int lastPlace;
    Value value;
};

constexpr int Last = RankConst::RowCount;

constexpr Band<int> BaseCaps[] = {{1, 60},  {2, 58},  {3, 54},  {4, 46},  {5, 44},  {10, 40}, {15, 38},
                                  {20, 36}, {25, 34}, {30, 32}, {35, 30}, {40, 28}, {45, 26}, {Last, 24}};
constexpr int UpperCapAboveBase = 10;

constexpr Band<Pairs> OpeningScores[] = {{5, {4, 5}}, {45, {2, 5}}, {Last, {0, 1}}};
constexpr Band<Pairs> GainsPerHour[] = {{1, {7, 9}}, {3, {6, 8}}, {5, {5, 7}}, {25, {4, 6}}, {Last, {3, 5}}};
constexpr Band<Pairs> GainsPerLevel[] = {{1, {3, 4}}, {4, {2, 3}}, {5, {1, 2}}, {25, {1, 2}}, {Last, {0, 1}}};

/// Above its base cap an opponent follows the player, gaining this much less than the player did.
constexpr Band<Pairs> LagsBehindPlayer[] = {{5, {1, 1}}, {25, {1, 2}}, {Last, {2, 3}}};

template <class Value, std::size_t Count>
Value AtPlace(const Band<Value> (&table)[Count], int place)
{
    return std::ranges::lower_bound(table, std::min(place, Last), {}, &Band<Value>::lastPlace)->value;
}

/// Raises a score without passing the cap. One that is already there stays as it is.
void Raise(RankBotData& row, std::int64_t gain, int cap)
{
    if (!row.IsSelf() && row.m_Score < cap && gain > 0)
        row.m_Score = int(std::min<std::int64_t>(row.m_Score + gain, cap));
}

} // namespace

int MostScore(int handicap)
{
    return BaseCaps[0].value + UpperCapAboveBase - handicap;
}

std::vector<RankBotData> Draw(int nameCount, Random& random)
{
    if (nameCount < RankConst::RankBotNum)
        throw std::invalid_argument("the leaderboard has fewer names than opponents");
    std::vector<int> names(nameCount);
    std::iota(names.begin(), names.end(), 0);

    std::vector<RankBotData> rows;
    for (int i = 0; i < RankConst::RankBotNum; ++i) {
        std::swap(names[i], names[random.Range(i, nameCount)]);
        rows.push_back({.m_HeadId = random.Range(0, RankConst::BotHeadCount),
                        .m_NameId = names[i],
                        .m_Score = AtPlace(OpeningScores, i + 1).DrawScore(random)});
    }
    return rows;
}

int DrawHandicap(Random& random)
{
    return HandicapStep * random.Range(0, MaxHandicap / HandicapStep + 1);
}

void GrowForHours(std::vector<RankBotData>& rows, std::int64_t hours, int handicap, Random& random)
{
    int place = 0;
    for (RankBotData& row : rows) {
        ++place;
        Raise(row, hours * AtPlace(GainsPerHour, place).DrawScore(random), AtPlace(BaseCaps, place) - handicap);
    }
}

void GrowForLevel(std::vector<RankBotData>& rows, int playerScore, int handicap, Random& random)
{
    int place = 0;
    for (RankBotData& row : rows) {
        const int baseCap = AtPlace(BaseCaps, ++place) - handicap;
        const int gain = row.m_Score < baseCap ? AtPlace(GainsPerLevel, place).DrawScore(random)
                                               : playerScore - AtPlace(LagsBehindPlayer, place).DrawScore(random);
        Raise(row, gain, baseCap + UpperCapAboveBase);
    }
}

} // namespace mahjong::RankOpponents
