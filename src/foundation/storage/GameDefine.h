/// The keys that the game stores under. Saves in players' hands depend on their exact spelling.
#pragma once

namespace mahjong::GameDefine {

// Each constant's text equals its name, except that `DailyPuzzleMonthData` adds two places to
// fill. The name may be changed freely in code, but the text may not: under a new text the old
// value is no longer found, reads as the default and stays behind under the old key.
inline constexpr const char* CurrentDate = "CurrentDate";
inline constexpr const char* AppFirstOpen = "AppFirstOpen";

// The five switches.
inline constexpr const char* AudioEffectState = "AudioEffectState";
inline constexpr const char* AudioMusicState = "AudioMusicState";
inline constexpr const char* VibrateState = "VibrateState";
// `SettingModule` keeps this switch as `HightLightState`. It starts off, as does `AutoFitState`,
// while sound effects, music and vibration start on.
inline constexpr const char* LightState = "LightState";
inline constexpr const char* AutoFitState = "AutoFitState";

// The player's state.
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* CurrentGameMode = "CurrentGameMode";
inline constexpr const char* CurrentPageMode = "CurrentPageMode";
inline constexpr const char* CurrentStyle = "CurrentStyle";
inline constexpr const char* BackgroundTheme = "BackgroundTheme";
inline constexpr const char* GameGuideStep = "GameGuideStep";
// Not the same key as `GameGuideStep`: the two are separate entries, and deleting one leaves the
// other.
inline constexpr const char* IsGameGuideStep = "IsGameGuideStep";
inline constexpr const char* HintPropCount = "HintPropCount";
inline constexpr const char* ShufflePropCount = "ShufflePropCount";
// The spelling `Activte` is part of the stored key, so it has to stay as it is.
inline constexpr const char* CurrentActivteDate = "CurrentActivteDate";
inline constexpr const char* PrivacyConfirm = "PrivacyConfirm";
inline constexpr const char* ThemeRedPoint = "ThemeRedPoint";
inline constexpr const char* UserDataBPlay = "UserDataBPlay";
inline constexpr const char* UserDataBLevel = "UserDataBLevel";
inline constexpr const char* UserIsNoAds = "UserIsNoAds";
inline constexpr const char* PlayerName = "PlayerName";
inline constexpr const char* PlayerHeadID = "PlayerHeadID";
inline constexpr const char* ShowPlayerHeadPoint = "ShowPlayerHeadPoint";
inline constexpr const char* RankScore = "RankScore";
// Five keys written out in full, not a pattern to fill as `DailyPuzzleMonthData` is. A further one
// needs its own constant.
inline constexpr const char* RankGift1 = "RankGift1";
inline constexpr const char* RankGift2 = "RankGift2";
inline constexpr const char* RankGift3 = "RankGift3";
inline constexpr const char* RankGift4 = "RankGift4";
inline constexpr const char* RankGift5 = "RankGift5";
inline constexpr const char* PendingRewards = "PendingRewards";

// Saved boards.
inline constexpr const char* LevelHistoryStr = "LevelHistoryStr";
inline constexpr const char* FirstLevelSaveData = "FirstLevelSaveData";
inline constexpr const char* DailyPuzzleHistoryData = "DailyPuzzleHistoryData";
inline constexpr const char* ActHistoryData = "ActHistoryData";

// Records of the progression features.
inline constexpr const char* DailyPuzzleMonthData = "DailyPuzzleMonthData_{0}_{1}"; ///< Year, month.
// A plain key again, used as it stands, unlike the pattern above it.
inline constexpr const char* DailyTaskData = "DailyTaskData";
inline constexpr const char* LastOpenRateTime = "LastOpenRateTime";
inline constexpr const char* PlayerIsRate = "PlayerIsRate";
inline constexpr const char* SignInData = "SignInData";
inline constexpr const char* SignInShowDialog = "SignInShowDialog";
inline constexpr const char* ThemeUnLockData = "ThemeUnLockData";

} // namespace mahjong::GameDefine
