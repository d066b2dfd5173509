/// The activity's art table: the pictures and colours of each season, and the picture of each medal.
#pragma once

#include "engine/scene/Node.h"
#include "game/activity/ActConfig.h"

#include <map>
#include <vector>

namespace mahjong {

struct Sprite;

struct ActThemeConfig {
    int m_Season = 0;
    std::vector<const Sprite*> m_AtmosphereSprites; ///< Beside the map's path, in turn. Never empty.
    const Sprite* m_StartIcon = nullptr;
    Template m_HomeEffectObj;
    const Sprite* m_TitleBg = nullptr;
    const Sprite* m_TitleDec = nullptr;
    const Sprite* m_Bg = nullptr;
    const Sprite* m_ContentBg = nullptr;
    const Sprite* m_Picture = nullptr;
    Color m_TitleOutlineColor;
    Color m_TitleGradientTopColor;
    Color m_TitleGradientButtomColor;
};

struct TrophyConfig {
    TrophyType m_MedalsType = TrophyType::Medals1;
    int m_SeasonId = 0;
    const Sprite* m_Sprite = nullptr;        ///< On the map.
    const Sprite* m_CollectSprite = nullptr; ///< In the collection.
};

class ActSpriteFinder : public Component {
public:
    /// Fills the two lists.
    void Build();
    /// Indexes them. Throws when a season or a medal is listed twice.
    void Init();

    /// Null when the table has no such entry.
    const ActThemeConfig* GetActThemeConfig(int season) const;
    const TrophyConfig* GetTrophyConfig(TrophyType type) const;

private:
    std::vector<ActThemeConfig> m_ActThemeConfigList;
    std::vector<TrophyConfig> m_TrophyConfigList;
    std::map<int, const ActThemeConfig*> m_ActThemeConfigDic;
    std::map<TrophyType, const TrophyConfig*> m_TrophyListDic;
};

} // namespace mahjong
