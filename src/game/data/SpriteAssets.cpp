/*
 * Reads and writes the art tables as JSON, and finds the sprite for a link or a tile value when it
 * is asked for. A loaded table holds only paths; converting a link to a sprite pointer is what
 * calls on Resources.
 */
#include "game/data/SpriteAssets.h"

#include "core/Json.h"
#include "engine/resources/Resources.h"
#include "rules/CardConstant.h"

namespace mahjong {

namespace {

const Sprite* FaceIn(const std::vector<SpriteLink>& faces, int index)
{
    return index >= 0 && index < int(faces.size()) ? static_cast<const Sprite*>(faces[index]) : nullptr;
}

} // namespace

SpriteLink::operator const Sprite*() const
{
    return path.empty() ? nullptr : Resources::LoadSprite(path);
}

const Sprite* CardTheme::Face(int value) const
{
    // The ranges are tested from the highest down because each test has only a lower bound: 203
    // would pass the flower test too. Here it gives index 203 - 201 = 2; 205 gives 4, which FaceIn
    // answers with null if the list holds four.
    if (value >= CardConstant::SeasonPictures.front())
        return FaceIn(m_SeasonCardLists, value - CardConstant::SeasonPictures.front());
    if (value >= CardConstant::FlowerPictures.front())
        return FaceIn(m_FlowerCardLists, value - CardConstant::FlowerPictures.front());
    return value > 0 && value <= CardConstant::OrdinaryFaceCount ? FaceIn(m_NormalCardLists, value - 1) : nullptr;
}

void to_json(Json& json, const SpriteLink& link)
{
    json = link.path;
}

void from_json(const Json& json, SpriteLink& link)
{
    ReadJson(json, link.path);
}

MAHJONG_JSON_RECORD(BgTheme, Background, Kuang, Center, Preview)
MAHJONG_JSON_RECORD(CardTheme, m_NormalCardLists, m_FlowerCardLists, m_SeasonCardLists, m_Back, m_Mask, m_ShadowBack,
                    m_ShadowFront, m_RankCardLists)
MAHJONG_JSON_RECORD(DailyMonthSprite, m_IconOff, m_Icon, m_IconDi, m_IconLine)
MAHJONG_JSON_RECORD(SpriteAssets, m_BgThemeLists, m_TileLists, m_DailyMonthLists, m_PlayerHeadLists, m_RankIconLists,
                    m_RankGameIconLists)
MAHJONG_JSON_RECORD(RankBotNameGroup, m_BotNameLists)

} // namespace mahjong
