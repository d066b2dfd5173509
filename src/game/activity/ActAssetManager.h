/// Keeps the activity's art table for the whole run.
#pragma once

#include "game/activity/ActMonoSingleton.h"
#include "game/activity/ActSpriteFinder.h"

namespace mahjong {

class ActAssetManager : public ActMonoSingleton<ActAssetManager> {
public:
    const ActSpriteFinder& GetActSpriteFinder() const { return *m_SpriteFinder; }

    /// Of the stored season; null when it has no art.
    const ActThemeConfig* GetCurActThemeConfig() const;
    /// The medal as the map shows it; null when it has no art.
    const Sprite* GetMedalSprite(TrophyType medal) const;

protected:
    void OnInit() override;

private:
    Ref<ActSpriteFinder> m_SpriteFinder;
};

} // namespace mahjong
