/*
 * Decides after a won level whether to ask for a rating, to count towards the store's review, or
 * to do nothing. ShowRate tries these cases in order and hides the mask in each. Five stars come
 * back through OpenSystemRate, which sets the flag that turns later calls into counting. The time
 * of the last prompt and the final mark are stored in the preferences, but the count is not.
 */
#include "game/rating/RateController.h"

#include "core/Strings.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/timing/TimeManager.h"
#include "foundation/timing/TimestampUtility.h"
#include "game/level/GameController.h"
#include "game/reporting/RemoteConfigManager.h"
#include "services/NuboSDK.h"

namespace mahjong {

namespace {

// Compared with the next level: the win of level 5 passes 6 and is the first that can prompt.
constexpr int LastLevelWithoutPrompt = 5;
constexpr Seconds PromptWait = 0.66s;
constexpr Seconds DelayedPromptWait = 1.1s;

/// The success dialog may be gone by now, and its mask with it.
void Hide(const Ref<Node>& mask)
{
    if (mask)
        mask->SetActive(false);
}

} // namespace

void RateController::ShowRate(int level, bool delayed, Ref<Node> mask)
{
    if (IsRateComplete() || level <= LastLevelWithoutPrompt ||
        !RemoteConfigManager::Instance().GetInAppViewIsLaunch()) {
        Hide(mask);
    } else if (isSystemRate) {
        Hide(mask);
        CountTowardsSystemRate();
    } else if (IsAllowOpenRate()) {
        TimeManager::Instance().WaitForAction(delayed ? DelayedPromptWait : PromptWait, [mask] {
            Hide(mask);
            UIManager::Instance()->ShowUI(UIPath::RateDialog);
        });
        // Stored as soon as the prompt is scheduled, before the dialog opens.
        SetRateOpenTime();
    } else {
        Hide(mask);
    }
}

void RateController::CountTowardsSystemRate()
{
    // With an interval of 3, three calls count and the fourth makes the request. An interval of 0
    // makes it on the first call.
    if (systemRateIntervalLevel < RemoteConfigManager::Instance().GetInAppReviewInterval()) {
        ++systemRateIntervalLevel;
        return;
    }
    systemRateIntervalLevel = 0;
    isSystemRate = false;
    // Stored before the request, so the mark does not depend on what the player does there.
    SetRateState();
    NuboSDK::ShowRating();
}

void RateController::OpenSystemRate()
{
    systemRateIntervalLevel = 0;
    isSystemRate = true;
    // This call already counts as the first one if the checks in ShowRate let it through.
    ShowRate(GameController::Instance()->LevelID(), false, nullptr);
}

bool RateController::IsRateComplete() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::PlayerIsRate, false);
}

void RateController::SetRateState()
{
    PlayerPrefsUtil::SetBool(GameDefine::PlayerIsRate, true);
}

bool RateController::IsAllowOpenRate() const
{
    const std::string stored = PlayerPrefsUtil::GetString(GameDefine::LastOpenRateTime);
    const auto lastAsked = ParseExactNumber<std::int64_t>(stored);
    // A missing or unreadable record allows the prompt, and only the unreadable one is logged.
    if (!lastAsked) {
        if (!stored.empty())
            PlayerPrefsUtil::detail::LogIgnoredRecord(GameDefine::LastOpenRateTime);
        return true;
    }
    const Ticks since = TimestampUtility::GetUniversalDataTime() - DateTime::FromUnixSeconds(*lastAsked);
    // With a setting of 3 days, the prompt is allowed again from 72 hours on.
    return since / std::chrono::days(1) >= RemoteConfigManager::Instance().GetAgainRateDay();
}

void RateController::SetRateOpenTime()
{
    PlayerPrefsUtil::SetString(GameDefine::LastOpenRateTime,
                               std::to_string(TimestampUtility::GetCurrentUTCTimestamp()));
}

} // namespace mahjong
