/// The stored record of the season that is running, or that ran last.
#pragma once

#include "core/DateTime.h"
#include "core/JsonFwd.h"

#include <string>

namespace mahjong {

struct ActSaveData {
    enum class State {
        Lock = 0,    ///< The player has not come far enough for a first season.
        Ing = 1,     ///< Running, as far as the last check knew.
        Finish = 2,  ///< Every level is won.
        TimeEnd = 3, ///< The time ran out.
    };

    int m_Season = 0; ///< Read it with `Season()`.
    State m_State = State::Lock;
    DateTime m_EndTime;
    DateTime m_NextStartTime; ///< The next season opens at the first check from then on.
    int m_CurLevel = 0;       ///< The next level to play, from 1; one past the last once all are won.
    int m_LevelGroupId = 1;   ///< Names the folder that the season's levels come from.

    /// A stored 0 stands for the first season.
    int Season() const { return m_Season == 0 ? 1 : m_Season; }
    bool IsOver() const { return m_State == State::Finish || m_State == State::TimeEnd; }

    /// Whether the game could have written it.
    bool IsValid() const;

    /// Stores it and makes it the manager's record.
    void Save() const;
    std::string ToLogString() const;
};

MAHJONG_DECLARE_JSON(ActSaveData);

} // namespace mahjong
