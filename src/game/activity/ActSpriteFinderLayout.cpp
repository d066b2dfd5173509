/*
 * Fills the art table from numbered sprite paths. Themes come from the outline colours and medals
 * from the rewards in the season configs, so the two lists can cover different seasons.
 */
#include "core/Format.h"
#include "engine/resources/Resources.h"
#include "game/activity/ActSpriteFinder.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

/// By season: sea blue, chestnut, fir green and lacquer red.
constexpr Color TitleOutlines[] = {Color::Hex(0x0f3f73), Color::Hex(0x5e1c06), Color::Hex(0x07301a),
                                   Color::Hex(0x4a0a08)};
constexpr int DecorationsInSeason = 3;

// PathOf("icon", 2) gives "seasons/icon_2".
std::string PathOf(std::string_view name, int number)
{
    return Format("seasons/{0}_{1}", name, number);
}

ActThemeConfig ThemeOf(int season)
{
    const auto art = [season](std::string_view name) { return Resources::LoadSprite(PathOf(name, season)); };
    ActThemeConfig theme;
    theme.m_Season = season;
    // The index is added behind the season: season 2 loads seasons/deco_2_0 to seasons/deco_2_2.
    for (int index = 0; index < DecorationsInSeason; ++index)
        theme.m_AtmosphereSprites.push_back(Resources::LoadSprite(Format("{0}_{1}", PathOf("deco", season), index)));
    theme.m_StartIcon = art("icon");
    // The function is kept in the theme beyond this call, so it captures the season by value.
    theme.m_HomeEffectObj = [season](Node& root) {
        Skin::AddPicture(root, "picture", PathOf("icon", season), {0, 0, 224});
        Skin::AddDrift(root, "drift", PathOf("particle", season), {0, 20, 200, 180}).SetScale(0.8f);
    };
    theme.m_TitleBg = art("title_bg");
    theme.m_TitleDec = art("title_dec");
    theme.m_Bg = art("bg");
    theme.m_ContentBg = art("content_bg");
    theme.m_Picture = art("picture");
    // Seasons count from 1 and the array from 0, so season 4 takes entry 3.
    theme.m_TitleOutlineColor = TitleOutlines[season - 1];
    theme.m_TitleGradientTopColor = Color::Hex(0xfffef6);
    theme.m_TitleGradientButtomColor = Color::Hex(0xffdf8a);
    return theme;
}

} // namespace

void ActSpriteFinder::Build()
{
    // The length of the colour array sets how many themes there are; a further season needs a
    // colour there to get one.
    for (int season = 1; season <= std::ssize(TitleOutlines); ++season)
        m_ActThemeConfigList.push_back(ThemeOf(season));

    for (const ActConfig& season : ActConfig::GetAllList()) {
        for (const ActRewardInfo& reward : season.m_ActRewardInfoList) {
            // The number in the path is the medal's enum value, not its season. One sprite serves
            // both the map and the collection.
            const Sprite* medal = Resources::LoadSprite(PathOf("medal", int(reward.m_MedalsType)));
            m_TrophyConfigList.push_back({reward.m_MedalsType, season.m_SeasonId, medal, medal});
        }
    }
}

} // namespace mahjong
