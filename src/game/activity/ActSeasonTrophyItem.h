/// A shelf of the medals collected in one season, under the season's name.
#pragma once

#include "game/activity/ActSpriteFinder.h"

#include <vector>

namespace mahjong {

class HorizontalLayout;
class Text;

class ActSeasonTrophyItem : public Component {
public:
    /// Adds a row for each season with a medal, in the order in which their first medals were won.
    static std::vector<Ref<ActSeasonTrophyItem>> AddCollected(Node& parent, float width);

    void Build();
    void InitUI(int season, const std::vector<TrophyConfig>& medals, float width);

private:
    void AddMedal(const Sprite* picture);

    Ref<Text> m_Title;
    Ref<HorizontalLayout> m_HorizontalLayoutGroup; ///< On the medals' parent.
};

} // namespace mahjong
