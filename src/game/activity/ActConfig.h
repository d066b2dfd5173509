/// The table of seasons: what each is called, how many levels it has and which of them award a medal.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mahjong {

/// A medal. Season `s` awards 3s - 2 to 3s. Stored as its number.
enum class TrophyType {
    Medals1 = 1,
    Medals2,
    Medals3,
    Medals4,
    Medals5,
    Medals6,
    Medals7,
    Medals8,
    Medals9,
    Medals10,
    Medals11,
    Medals12,
};

struct ActRewardInfo {
    int m_Level = 0; ///< Winning this level awards the medal.
    TrophyType m_MedalsType = TrophyType::Medals1;
};

struct ActConfig {
    int m_SeasonId = 0; ///< From 1.
    std::string m_SeasonName;
    std::string m_SeasonFullName; ///< For use in a sentence.
    int m_LevelCount = 0;
    std::vector<ActRewardInfo> m_ActRewardInfoList; ///< In level order.

    /// Built once in a run, with its names in the language of that moment.
    static const std::vector<ActConfig>& GetAllList();
    static const ActConfig* GetActConfig(int season); ///< Null when there is no such season.
    static const ActConfig& GetEndActConfig();
    static bool IsRewardLevel(int season, int level);

    std::optional<ActRewardInfo> FindActRewardInfo(int level) const;
};

} // namespace mahjong
