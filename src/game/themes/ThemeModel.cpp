#include "game/themes/ThemeModel.h"

#include "core/Format.h"
#include "core/Log.h"

#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/data/DataManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace mahjong {

namespace {

std::int64_t LastBackground()
{
    return std::ssize(DataManager::Instance()->Sprites().m_BgThemeLists) - 1;
}

std::int64_t LastTileStyle()
{
    return std::ssize(DataManager::Instance()->Sprites().m_TileLists) - 1;
}

/// Every player owns these of each kind from the start.
const std::vector<int> FreeThemes{0, 1, 2};

} // namespace

constexpr auto ThemeRanges = std::to_array<JsonRange>({
    {.member = "m_BgLists", .min = 0, .items = JsonRange::Distinct, .maxOf = LastBackground},
    {.member = "m_TileLists", .min = 0, .items = JsonRange::Distinct, .maxOf = LastTileStyle},
});
MAHJONG_JSON_RECORD_RANGED(ThemeData, ThemeRanges, m_BgLists, m_TileLists)

namespace {

/// Each kind of theme stands alone, and each theme in it: one that doesn't read, or can't be, is left out, and the
/// free themes are owned whatever the list says. Returns whether the lists were whole.
bool MendLists(ThemeData& data)
{
    bool isWhole = true;
    for (auto [themes, name] :
         {std::pair(&data.m_BgLists, "backgrounds"), std::pair(&data.m_TileLists, "tile styles")}) {
        for (std::size_t place = 0; place < FreeThemes.size(); ++place) {
            const int free = FreeThemes[place];
            if (std::ranges::count(*themes, free) == 0) {
                Log::Warning(Format("The {0} of \"{1}\" lack the free theme {2}, which is owned", name,
                                    GameDefine::ThemeUnLockData, free));
                themes->insert(themes->begin() + std::ptrdiff_t(std::min(place, themes->size())), free);
                isWhole = false;
            }
        }
    }
    return isWhole;
}

} // namespace

void ThemeModel::InitData()
{
    const ThemeData fresh{FreeThemes, FreeThemes};
    bool isWhole = true;
    const auto mend = [&](ThemeData& data, const UnreadParts& unread) {
        isWhole = MendLists(data) && unread.IsEmpty();
        return true;
    };
    const std::optional<ThemeData> stored =
        PlayerPrefsUtil::GetValid<ThemeData>(GameDefine::ThemeUnLockData, mend, fresh);
    m_ThemeData = stored.value_or(fresh);
    if (!stored || !isWhole)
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
