/// The game's one door to analytics, with an operation for each event. Until analytics is ready, loading and privacy
/// steps wait in a queue and everything else is dropped.
#pragma once

#include "core/Format.h"
#include "foundation/util/Singleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

enum class PropType;

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // Start-up.
    void LoadingLogEvent(int step) { SendStep(Format("zelv_loading_{0}", step)); }
    void PrivacyLogEvent(int step) { SendStep(Format("zelv_privacy_{0}", step)); }
    void AbFirstAdsEnableLogEvent(bool state) { Send(Format("zelv_remote_first_ads_enable_{0}", state ? 1 : 2)); }
    void AbLevelResumeRandomLogEvent(std::int64_t group) { Send(Format("ab_level_resume_random_{0}", group)); }

    // Levels.
    void GuideLogEvent(int type, bool isBegin)
    {
        Send(Format("zelv_guide_{0}_{1}", type, isBegin ? "begin" : "complete"));
    }
    void GuideTapLogEvent(int type, bool first) { Send(Format("zelv_guide_{0}_tap_{1}", type, first ? 1 : 2)); }
    void LevelStartLogEvent(int level, std::string_view levelCategory, std::string_view startType);
    /// `duration` is in milliseconds. A win also counts towards the player's `BPlay` and `BLevel`.
    void LevelEndLogEvent(int level, std::string_view levelCategory, bool isSuccess, int duration, int score,
                          int remainBlock, int dragCount, bool isQuit);
    void FailActiveLogEvent(bool active) { Send(active ? "no_more_matches" : "no_more_matches_close"); }
    void FailRestartLogEvent() { Send("no_more_matches_restart"); }
    void FailUseShuffleLogEvent() { Send("no_more_matches_shuffle"); }
    void ShowBannerLogEvent() { Send("show_banner"); }

    // Props. `name` is "hint" or "shuffle", and `total` the new balance.
    void UseItemLogEvent(std::string_view name, int num, int total, int level);
    void AdGetItemLogEvent(std::string_view name, int num, int total, int level);
    void LevelSuccessGetItemLogEvent(std::string_view name, int num, int total, int level);
    void ItemAdClickLogEvent(PropType prop);
    void FreeItemActiveLogEvent(bool active, PropType prop);
    /// 0: a level's chest was shown; 1: it was doubled; 2: it was claimed as it is.
    void RewardCollectLogEvent(int index);

    // Themes, settings and help.
    void ThemeClickActiveLogEvent(bool active) { Send(active ? "click_theme" : "close_theme"); }
    void ChangeBackgroundLogEvent();
    void ChangeTileLogEvent();
    void SetClickActiveLogEvent(bool active) { Send(active ? "click_set" : "close_set"); }
    void MusicActiveLogEvent(bool active) { Send(active ? "open_music" : "close_music"); }
    void SoundActiveLogEvent(bool active) { Send(active ? "open_sound" : "close_sound"); }
    void VibrationActiveLogEvent(bool active) { Send(active ? "open_vibration" : "close_vibration"); }
    void HighlightActiveLogEvent(bool active) { Send(active ? "open_highlight" : "close_highlight"); }
    void LensActiveLogEvent(bool active) { Send(active ? "open_Lens" : "close_Lens"); }
    void ClickSetRestartLogEvent() { Send("set_restart"); }
    void HowToPlayActiveLogEvent(bool active) { Send(active ? "open_howtoplay" : "close_howtoplay"); }

    // The home screen.
    void HomeClickTheme() { Send("zelv_home_theme"); }
    void HomeClickDaily() { Send("zelv_home_daily"); }
    void HomeClickSet() { Send("zelv_home_set"); }
    void HomeClickActivity() { Send("zelv_home_activity"); }

    // Daily puzzles.
    void DailyBackHome() { Send("zelv_daily_back_home"); }
    void DailyClickReward() { Send("zelv_daily_reward_tap"); }
    void DailyRewardOneGet() { Send("zelv_daily_reward_get"); }
    void DailyRewardDoubleGet() { Send("zelv_daily_reward_double"); }
    void DailyGetTrophy() { Send("zelv_daily_trophy_get"); }
    void DailyClickTrophy() { Send("zelv_daily_trophy"); }
    void DailyTrophyBack() { Send("zelv_daily_trophy_back"); }

    // Seasons.
    void ActivityBackHome() { Send("zelv_activity_back_home"); }
    void ActivityClickTrophy() { Send("zelv_activity_trophy"); }
    void ActivityTrophyBack() { Send("zelv_activity_trophy_back"); }
    void ActivityRewardGet() { Send("zelv_activity_reward_get"); }

    // The review prompt.
    void OpenRate() { Send("zelv_rate_open"); }
    void FiveRate() { Send("zelv_rate_five"); }
    void FourRate() { Send("zelv_rate_four"); }
    void OtherRate() { Send("zelv_rate_else"); }
    void CloseRate() { Send("zelv_no_rate_close"); }
    void SendEmailRate() { Send("zelv_rate_send"); }

    // Tasks and sign-in.
    void OpenTask() { Send("zelv_task_open"); }
    void CompleteTaskState(int step) { Send(Format("zelv_task_stage{0}_end", step)); }
    void TaskDoubleReward(int step) { Send(Format("zelv_task_stage{0}_double", step)); }
    void FirstOpenSign() { Send("zelv_sign_first_open"); }
    void OpenSign() { Send("zelv_sign_open"); }
    void GetSignReward(int day) { Send(Format("zelv_sign_stage{0}_get", day)); }
    void GetDoubleSignReward(int day) { Send(Format("zelv_sign_stage{0}_double", day)); }

    // The leaderboard.
    void OpenRank() { Send("zelv_rank_start"); }
    void RankResultScore();  ///< At most once a contest.
    void RankGift(int gift); ///< At most once a contest for each place.

private:
    void Send(const std::string& name);
    void SendStep(std::string name);
    void CountWin(int level, std::string_view levelCategory);

    std::vector<std::string> m_PreLoadingEventLists; ///< Steps that came before analytics was ready, oldest first.
};

} // namespace mahjong
