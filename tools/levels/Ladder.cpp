#include "Ladder.h"

#include "Audit.h"
#include "Families.h"
#include "Likeness.h"
#include "Terraces.h"
#include "rules/LevelCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace mahjong::levels {
namespace {

constexpr int TriesForFamily = 40;
constexpr int MostFamiliesForLevel = 500;

/// The tiles of an ordinary level: the main ladder climbs until level 100, then rises and falls.
int UsualTiles(GameMode mode, int number)
{
    constexpr int Summit = 100;
    constexpr int Wavelength = 74; // Out of step with the hard levels and the traps.
    if (mode == GameMode::Act)
        return 48 + number * 2 / 3;
    if (mode == GameMode::Daily)
        return 80 + number % 7 * 7; // Level 1 is a Monday; the week builds up to its Saturday.
    if (number < Summit)
        return 50 + number * 7 / 10;
    return 104 + 18 * std::abs((number - Summit) % Wavelength - Wavelength / 2) / (Wavelength / 2);
}

Size ChooseSize(GameMode mode, int number, Random& random)
{
    const int usual = UsualTiles(mode, number);
    if (IsHardLevel(mode, number))
        return {std::min(usual + 24, MaxTileCount), usual < 86 ? 5 : 6};
    const int tiles = usual + random.Range(-3, 4);
    const int fewestLayers = tiles < 76 ? 3 : 4;
    return {tiles, fewestLayers + random.Range(0, 2)};
}

/// Turns tiles face down in mirrored pairs, so that the backs make a pattern.
void FlipTiles(CardPositions& cards, int pairs, Random& random)
{
    const auto [left, right] = std::ranges::minmax(cards, {}, &CardPosition::x);
    CardPositions leftHalf = cards;
    std::erase_if(leftHalf, [sum = left.x + right.x](const CardPosition& card) { return 2 * card.x >= sum; });
    random.Shuffle(leftHalf);
    for (const CardPosition& chosen : std::span(leftHalf).first(pairs)) {
        for (CardPosition& card : cards) {
            if (card.layer == chosen.layer && card.y == chosen.y &&
                (card.x == chosen.x || card.x == left.x + right.x - chosen.x))
                card.kind = CardType::Flip;
        }
    }
}

/// Activity levels take turns at the three kinds of target; a hard one must be cleared.
void SetActivityTarget(GameLevel& level, int number, Random& random)
{
    constexpr int OrdinaryFaces = CardConstant::CardTypeSize - 2;
    constexpr int FaceStride = 11; // Shares no factor with the number of faces, so none comes twice.
    const int tiles = int(level.cardList.size());
    if (number % 3 == 0 || IsHardLevel(GameMode::Act, number))
        return;
    if (number % 3 == 1) {
        level.targetType = 1 + number / 3 * FaceStride % OrdinaryFaces;
        level.targetCount = 2 * (2 + tiles / 24);
    } else {
        level.targetType = GameLevel::Flip;
        level.targetCount = 2 * (tiles / 12);
        FlipTiles(level.cardList, level.targetCount / 2, random);
    }
}

/// Deals out families like cards, so that each has its turn before any comes again.
class FamilyDeck {
public:
    explicit FamilyDeck(std::vector<Family> families) : m_Families(std::move(families)), m_Next(m_Families.size()) {}

    const Family& Draw(Random& random)
    {
        if (m_Next == m_Families.size()) {
            // Each half is shuffled by itself, which keeps the last family of a round from opening the next.
            std::span early = std::span(m_Families).first(m_Families.size() / 2);
            std::span late = std::span(m_Families).subspan(early.size());
            random.Shuffle(early);
            random.Shuffle(late);
            m_Next = 0;
        }
        return m_Families[m_Next++];
    }

private:
    std::vector<Family> m_Families;
    std::size_t m_Next;
};

class LadderMaker {
public:
    LadderMaker(const Ladder& ladder, const std::vector<Drawing>& figures, int deals)
        : m_Ladder(ladder), m_Deals(deals), m_Random(int(ladder.mode)), m_Deck(MixFamilies(figures))
    {
    }

    std::vector<GameLevel> Make()
    {
        for (const Drawing& drawing : m_Ladder.opening) {
            if (const Fault fault = TryAdd(drawing.Layers()))
                throw std::runtime_error(fmt::format("level {}: {}", drawing.name, *fault));
        }
        while (std::ssize(m_Levels) < m_Ladder.count)
            Generate();
        return std::move(m_Levels);
    }

private:
    static std::vector<Family> MixFamilies(const std::vector<Drawing>& figures)
    {
        // A geometric family has far more members than a figure has, so it gets a turn in each half of the deck.
        std::vector<Family> families = GeometricFamilies();
        std::ranges::transform(figures, std::back_inserter(families), FigureFamily);
        std::ranges::copy(GeometricFamilies(), std::back_inserter(families));
        return families;
    }

    int NextNumber() const { return int(m_Levels.size()) + 1; }

    /// How far back the next level is compared: over the first thousand main levels, or a year of daily ones.
    int Memory() const
    {
        constexpr int FirstLevels = 1000;
        constexpr int LaterMemory = 100;
        constexpr int Year = 366;
        if (m_Ladder.mode == GameMode::Daily)
            return Year;
        return NextNumber() <= FirstLevels ? FirstLevels : LaterMemory;
    }

    /// A family that cannot reach the size, or has nothing new to show at it, loses its turn.
    void Generate()
    {
        for (int turn = 0; turn < MostFamiliesForLevel; ++turn) {
            const Family& family = m_Deck.Draw(m_Random);
            for (int attempt = 0; attempt < TriesForFamily; ++attempt) {
                const Size size = ChooseSize(m_Ladder.mode, NextNumber(), m_Random);
                const Layer ground = family(m_Random);
                if (const auto layers = BuildTerraces(ground, size, m_Random); layers && !TryAdd(*layers))
                    return;
            }
        }
        throw std::runtime_error(fmt::format("no family gives a level {}", NextNumber()));
    }

    Fault TryAdd(const std::vector<Layer>& layers)
    {
        GameLevel level{
            .id = m_Ladder.firstId + NextNumber() - 1, .groupCount = int(layers.size()), .cardList = ToCards(layers)};
        if (level.groupCount > MaxLayerCount)
            return "it has too many layers";
        if (m_Ladder.mode == GameMode::Act)
            SetActivityTarget(level, NextNumber(), m_Random);
        if (Fault fault = AuditDesign(level, m_Ladder.mode, m_Levels.empty() ? nullptr : &m_Levels.back()))
            return fault;
        if (m_Likeness.IsFamiliar(level.cardList, Memory()))
            return "it is too much like an earlier level";
        if (Fault fault = AuditLevel(level, m_Ladder.mode, m_Deals))
            return fault;
        m_Likeness.Remember(level.cardList);
        m_Levels.push_back(std::move(level));
        return std::nullopt;
    }

    const Ladder& m_Ladder;
    int m_Deals;
    Random m_Random;
    FamilyDeck m_Deck;
    Likeness m_Likeness;
    std::vector<GameLevel> m_Levels;
};

} // namespace

std::vector<GameLevel> MakeLevels(const Ladder& ladder, const std::vector<Drawing>& figures, int deals)
{
    return LadderMaker(ladder, figures, deals).Make();
}

} // namespace mahjong::levels
