/// Which backgrounds and tile styles the player may choose: three of each at first, and those that sign-in awards.
#pragma once

#include "core/JsonFwd.h"
#include "foundation/util/Singleton.h"

#include <vector>

namespace mahjong {

/// The two kinds of theme, as `UnlockTheme` and the dialog that announces one take them.
namespace ThemeState {

inline constexpr int Background = 1;
inline constexpr int Tile = 2;

} // namespace ThemeState

/// Theme numbers in the order they were unlocked, each once.
struct ThemeData {
    std::vector<int> m_BgLists;
    std::vector<int> m_TileLists;
};

MAHJONG_DECLARE_JSON(ThemeData);

class ThemeModel : public Singleton<ThemeModel> {
public:
    /// Reads the stored record, or stores that of a first run.
    void InitData();

    /// Unlocks a theme and announces it, even one that was unlocked before.
    void UnlockTheme(int themeState, int id);

    void SaveData() const;

    ThemeData m_ThemeData;
};

} // namespace mahjong
