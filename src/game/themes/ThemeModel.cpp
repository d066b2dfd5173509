#include "game/themes/ThemeModel.h"

#include "core/Format.h"
#include "core/Log.h"

#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/data/DataManager.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace mahjong {

MAHJONG_JSON_RECORD(ThemeData, m_BgLists, m_TileLists)

namespace {

bool IsValidList(const std::vector<int>& themes, std::ptrdiff_t themeCount)
{
    return !themes.empty() && std::ranges::all_of(themes, [=](int id) { return id >= 0 && id < themeCount; });
}

/// Each kind of theme stands alone: a list that holds what can't be, or nothing at all since none of its items read,
/// is a new player's, and the other list is kept.
bool MendLists(ThemeData& data, const ThemeData& fresh)
{
    const SpriteAssets& art = DataManager::Instance()->Sprites();
    bool isWhole = true;
    for (auto [themes, freshThemes, count, name] :
         {std::tuple(&data.m_BgLists, &fresh.m_BgLists, std::ssize(art.m_BgThemeLists), "backgrounds"),
          std::tuple(&data.m_TileLists, &fresh.m_TileLists, std::ssize(art.m_TileLists), "tile styles")}) {
        if (!IsValidList(*themes, count)) {
            Log::Error(Format("The {0} of \"{1}\" hold what can't be; a new player's count instead", name,
                              GameDefine::ThemeUnLockData));
            *themes = *freshThemes;
            isWhole = false;
        }
    }
    return isWhole;
}

} // namespace

void ThemeModel::InitData()
{
    const ThemeData fresh{{0, 1, 2}, {0, 1, 2}};
    std::optional<ThemeData> stored;
    if (const std::string text = PlayerPrefsUtil::GetString(GameDefine::ThemeUnLockData); !text.empty()) {
        stored = JsonUtil::DeserializeJsonToObj<ThemeData>(text, GameDefine::ThemeUnLockData, fresh);
        if (!stored)
            PlayerPrefsUtil::detail::LogIgnoredRecord(GameDefine::ThemeUnLockData);
    }
    const bool isWhole = stored && MendLists(*stored, fresh);
    m_ThemeData = stored.value_or(fresh);
    if (!isWhole)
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
