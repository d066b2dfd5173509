#include "game/themes/ThemeModel.h"

#include "core/Format.h"
#include "core/Log.h"

#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace mahjong {

namespace {

/// Every player owns these of each kind from the start.
const std::vector<int> FreeThemes{0, 1, 2};

} // namespace

// A theme that today's table lacks is still owned, a later release's say: it is kept, and the dialog, which offers the
// table's themes, leaves it unused while the table lacks it.
constexpr auto ThemeRanges = std::to_array<JsonRange>({
    {.member = "m_BgLists", .min = 0, .items = JsonRange::Distinct},
    {.member = "m_TileLists", .min = 0, .items = JsonRange::Distinct},
});
MAHJONG_JSON_RECORD_RANGED(ThemeData, ThemeRanges, m_BgLists, m_TileLists)

namespace {

/// Each kind of theme stands alone, and each theme in it: one that doesn't read, or can't be, is left out, and the
/// free themes are owned whatever the list says.
void MendLists(ThemeData& data)
{
    for (auto [themes, name] :
         {std::pair(&data.m_BgLists, "backgrounds"), std::pair(&data.m_TileLists, "tile styles")}) {
        for (std::size_t place = 0; place < FreeThemes.size(); ++place) {
            const int free = FreeThemes[place];
            if (std::ranges::count(*themes, free) == 0) {
                Log::Warning(Format("The {0} of \"{1}\" lack the free theme {2}, which is owned", name,
                                    GameDefine::ThemeUnLockData, free));
                themes->insert(themes->begin() + std::ptrdiff_t(std::min(place, themes->size())), free);
            }
        }
    }
}

} // namespace

void ThemeModel::InitData()
{
    const ThemeData fresh{FreeThemes, FreeThemes};
    const auto mend = [](ThemeData& data) {
        MendLists(data);
        return true;
    };
    const std::optional<ThemeData> stored =
        PlayerPrefsUtil::GetValid<ThemeData>(GameDefine::ThemeUnLockData, mend, fresh);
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
