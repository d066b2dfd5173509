#include "rules/GameLevel.h"

#include "core/Json.h"

#include <algorithm>
#include <tuple>

namespace mahjong {
namespace {

/// Far beyond any real layout, and small enough that arithmetic on positions cannot overflow.
constexpr int MaxCoordinate = 10'000;
constexpr std::size_t MaxCardCount = 2'000;

int ReadNumber(const Json& json, int low, int high)
{
    int number = 0;
    ReadJson(json, number);
    if (number < low || number > high)
        throw JsonError("a tile of a level has a number out of range");
    return number;
}

/// Tiles in pairs, each on one of the layers and in a place of its own, and a goal of a kind that a level may have.
bool HasPlayableLayout(const GameLevel& level)
{
    const CardPositions& cards = level.cardList;
    if (cards.empty() || cards.size() > MaxCardCount || cards.size() % 2 != 0 ||
        level.groupCount > GameLevel::MaxGroupCount || !GameLevel::IsTargetType(level.targetType))
        return false;
    if (!std::ranges::all_of(cards, [&](const auto& card) { return card.layer >= 0 && card.layer < level.groupCount; }))
        return false;
    CardPositions sorted = cards;
    std::ranges::sort(sorted, {}, [](const CardPosition& card) { return std::tuple(card.layer, card.x, card.y); });
    return std::ranges::adjacent_find(sorted, IsSamePlace) == sorted.end();
}

} // namespace

bool GameLevel::IsTargetCard(int face, CardType kind) const
{
    return IsFlipTarget() ? kind == CardType::Flip : IsValueTarget() && face == targetType;
}

bool GameLevel::IsPlayable() const
{
    return HasPlayableLayout(*this) && HasReachableGoal();
}

bool GameLevel::HasReachableGoal() const
{
    // A goal of no tiles would be reached by the first pair taken, and one of more than the level holds never: the
    // board would show it unreached until it is cleared. The deal gives a face goal as many tiles as it counts.
    if (IsValueTarget())
        return targetCount >= 2 && targetCount % 2 == 0 && targetCount <= std::ssize(cardList);
    return !IsFlipTarget() || (targetCount >= 1 && targetCount <= GetCardCount(*this, CardType::Flip));
}

bool GameLevel::IsPlayableBoard(std::span<const int> faces, int found) const
{
    if (!HasPlayableLayout(*this) || faces.size() != cardList.size())
        return false;
    if (!IsFlipTarget() && !IsValueTarget())
        return true;
    // A board is cleared from the store in the frame that reaches its goal; this one would be won again as it lands.
    const int held = IsFlipTarget() ? GetCardCount(*this, CardType::Flip) : int(std::ranges::count(faces, targetType));
    return found >= 0 && found < targetCount && targetCount - found <= held;
}

GameLevel GameLevel::PlayedIn(GameMode mode) const
{
    GameLevel played = *this;
    if (!HasGoalIn(mode)) {
        played.targetType = All;
        played.targetCount = 0;
    }
    return played;
}

int GetCardCount(const GameLevel& level, CardType kind)
{
    return int(std::ranges::count(level.cardList, kind, &CardPosition::kind));
}

int GameLevel::TopLayer() const
{
    return cardList.empty() ? 0 : std::ranges::max(cardList, {}, &CardPosition::layer).layer;
}

std::string GameLevel::ToJson() const
{
    return ToJsonText(*this);
}

std::optional<GameLevel> GameLevel::Parse(std::string_view text)
{
    try {
        return ParseJson(text).get<GameLevel>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void to_json(Json& json, const CardPosition& card)
{
    json = Json::array_t{card.x, card.y, card.layer, static_cast<int>(card.kind)};
}

void from_json(const Json& json, CardPosition& card)
{
    if (!json.is_array() || json.size() < 3)
        throw JsonError("a tile of a level is not [x, y, layer] or [x, y, layer, kind]");
    const auto coordinate = [&](std::size_t i) { return ReadNumber(json[i], -MaxCoordinate, MaxCoordinate); };
    const int kind = json.size() > 3 ? ReadNumber(json[3], 0, static_cast<int>(CardType::AutoTrigger)) : 0;
    card = {coordinate(0), coordinate(1), coordinate(2), static_cast<CardType>(kind)};
}

MAHJONG_JSON_RECORD(GameLevel, id, groupCount, cardList, targetType, targetCount)

} // namespace mahjong
