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

} // namespace

bool GameLevel::IsTargetCard(int face, CardType kind) const
{
    return IsFlipTarget() ? kind == CardType::Flip : IsValueTarget() && face == targetType;
}

bool GameLevel::IsPlayable() const
{
    if (cardList.empty() || cardList.size() > MaxCardCount || cardList.size() % 2 != 0 || groupCount > MaxGroupCount ||
        !IsTargetType(targetType))
        return false;
    // A flip or face goal of no tiles would be reached by the first pair taken.
    if ((IsFlipTarget() || IsValueTarget()) && targetCount < 1)
        return false;
    if (!std::ranges::all_of(cardList, [&](const auto& card) { return card.layer >= 0 && card.layer < groupCount; }))
        return false;
    CardPositions sorted = cardList;
    std::ranges::sort(sorted, {}, [](const CardPosition& card) { return std::tuple(card.layer, card.x, card.y); });
    return std::ranges::adjacent_find(sorted, IsSamePlace) == sorted.end();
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
