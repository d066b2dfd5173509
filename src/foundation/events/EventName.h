/// The names sent over the event bus. They carry no value unless one is named.
#pragma once

namespace mahjong::EventName {

inline constexpr const char* EVENT_REFRESH_CARDGROUP_ANI_COMPLETE = "EVENT_REFRESH_CARDGROUP_ANI_COMPLETE";
inline constexpr const char* EVENT_USE_HINT_OR_SHUFFLE = "EVENT_USE_HINT_OR_SHUFFLE";
inline constexpr const char* EVENT_GAME_OVER = "EVENT_GAME_OVER"; ///< bool: the level was won.
inline constexpr const char* EVENT_GAME_REVIVE = "EVENT_GAME_REVIVE";
inline constexpr const char* EVENT_FIND_MATCH_PAIR = "EVENT_FIND_MATCH_PAIR"; ///< int: the face.
inline constexpr const char* UI_UPDATE_PLAY_RED_POINT = "UI_UPDATE_PLAY_RED_POINT";
inline constexpr const char* Success_Event_Rewrad_Close = "Success_Event_Rewrad_Close";
inline constexpr const char* Complete_Daily_Day_Level = "Complete_Daily_Day_Level";
inline constexpr const char* SCENE_CHANGED = "SCENE_CHANGED";
inline constexpr const char* ActivitieStateChange = "ActivitieStateChange";

} // namespace mahjong::EventName
