#include "game/themes/ThemeModel.h"

#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/data/DataManager.h"

#include <algorithm>

namespace mahjong {

MAHJONG_JSON_RECORD(ThemeData, m_BgLists, m_TileLists)

namespace {

bool IsValidList(const std::vector<int>& themes, std::ptrdiff_t themeCount)
{
    return !themes.empty() && std::ranges::all_of(themes, [=](int id) { return id >= 0 && id < themeCount; });
}

bool IsValid(const ThemeData& data)
{
    const SpriteAssets& art = DataManager::Instance()->Sprites();
    return IsValidList(data.m_BgLists, std::ssize(art.m_BgThemeLists)) &&
           IsValidList(data.m_TileLists, std::ssize(art.m_TileLists));
}

} // namespace

void ThemeModel::InitData()
{
    const ThemeData fresh{{0, 1, 2}, {0, 1, 2}};
    const auto stored = PlayerPrefsUtil::GetValid<ThemeData>(GameDefine::ThemeUnLockData, IsValid, fresh);
    m_ThemeData = stored.value_or(fresh);
    if (!stored)
        SaveData();
}

void ThemeModel::UnlockTheme(int themeState, int id)
{
    std::vector<int>& themes = themeState == ThemeState::Background ? m_ThemeData.m_BgLists : m_ThemeData.m_TileLists;
    if (std::ranges::find(themes, id) == themes.end())
        themes.push_back(id);
    SaveData();
    UIManager::Instance()->ShowUI(UIPath::ThemeCollectDialog, themeState, id);
}

void ThemeModel::SaveData() const
{
    PlayerPrefsUtil::Set(GameDefine::ThemeUnLockData, m_ThemeData);
}

} // namespace mahjong
