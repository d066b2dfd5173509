/*
 * Runs the start-up in a fixed order, then shows notices as toasts for as long as the game runs.
 * `OnStart` prepares the local data first, because the service layer is configured from it, and
 * pays pending rewards last. The service layer answers through callbacks, which report the loading
 * steps from 100 up. A failed remote fetch schedules another with a growing delay, and a
 * successful one resets that delay. `m_IsRemote` keeps later successes from being reported again.
 */
#include "game/startup/GameManager.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/resources/Resources.h"
#include "engine/text/Localization.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/VibrateUtil.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/storage/SettingModule.h"
#include "foundation/timing/TimeCenter.h"
#include "foundation/util/DebugManager.h"
#include "foundation/util/LanguageController.h"
#include "game/data/DataManager.h"
#include "game/data/PendingRewards.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/reporting/GameAnalyticDelegate.h"
#include "game/reporting/RemoteConfigManager.h"
#include "game/startup/MessagePanel.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "services/NuboSDK.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr int FramesPerSecond = 60;
constexpr int MostBackOffDoublings = 6; ///< 64 s.
constexpr Seconds AddressHold = 6s;     ///< Time to copy an address down.

// The loading steps that follow the service layer's answers.
constexpr int ServicesStartedStep = 100;
constexpr int AnalyticsReadyStep = 101;
constexpr int AdsReadyStep = 102;
constexpr int RemoteFetchedStep = 103;

void ReportStep(int step)
{
    AnalyticsManager::Instance().LoadingLogEvent(step);
}

// Puts the action off until the next frame, so that it runs outside the callback that asked for
// it.
Routine DelayActionToNextFrame(Action action)
{
    co_await NextFrame();
    action();
}

void UpdateTargetFrameRate()
{
    Time::SetTargetFrameRate(FramesPerSecond);
}

void OnDeeplinkCallback(std::string_view link)
{
    Log::Info(link);
}

/// Folds the counter that earlier releases kept under `oldKey` into the one under `key`.
void MergeOldCounter(const char* oldKey, const char* key)
{
    const int old = PlayerPrefsUtil::GetInt(oldKey);
    // Zero or less means that there is nothing to carry over, and both keys are left alone.
    if (old <= 0)
        return;
    // The larger count wins and the two are not added: 12 under the old key and 9 under the new
    // one give 12. The new value is written before the old key goes, so a stop in between loses
    // nothing.
    PlayerPrefsUtil::SetInt(key, std::max(old, PlayerPrefsUtil::GetInt(key)));
    PlayerPrefsUtil::DeleteKey(oldKey);
}

} // namespace

void GameManager::OnStart()
{
    UpdateTargetFrameRate();
    InitData();
    InitSDK();
    CalculateAutoRecordLevel();
    PendingRewards::PayAll();
}

void GameManager::OnUpdate()
{
    // Any notice other than `CannotSave` is told as a store that was started afresh.
    if (const auto notice = Prefs().TakeNotice())
        ShowMessage(Localize(notice == StoreNotice::CannotSave ? "k_store_cannot_save" : "k_store_started_afresh"));
    // Without a browser or a mail program a link would do nothing that the player sees: the address is theirs to
    // copy down, and so stays for longer.
    if (const auto unopened = ThisDevice().TakeUnopened()) {
        ShowMessage(Localize(unopened->isMail ? "k_link_no_mail_program" : "k_link_no_browser", unopened->address),
                    AddressHold);
    }
}

void GameManager::InitData()
{
    // The position in this list is the step number in the reports: step 0 comes before the first
    // part and steps 1 to 8 follow the eight parts. Adding, removing or moving an entry changes
    // what the later numbers mean. `LoadData` comes last, after player data, settings and time.
    const Action parts[] = {
        [] { LanguageController::Instance().RefreshLanguage(); },
        [] { VibrateUtil::OnInit(); },
        [] { PlayerDataModule::Instance().Init(); },
        [] { SettingModule::Instance().Init(); },
        nullptr, // The tweens come ready with the scene, but reports still count their step.
        [] { TimeCenter::Instance().Init(); },
        [] { AudioManager::Instance()->AddAudioComponent(); },
        [] { DataManager::Instance()->LoadData(); },
    };
    int step = 0;
    ReportStep(step);
    for (const Action& prepare : parts) {
        prepare();
        ReportStep(++step);
    }
}

void GameManager::InitSDK()
{
    // Registered before `Init`, so that an answer that comes while it still runs is not missed.
    NuboSDK::Callbacks::Ads::OnAdsInitComplete().Add(Bind(this, &GameManager::OnAdsInitComplete));
    NuboSDK::Callbacks::SDK::OnFirebaseReady().Add(Bind(this, &GameManager::OnFirebaseReady));
    NuboSDK::Callbacks::Remote::OnRemoteFetchComplete().Add(Bind(this, &GameManager::OnRemoteFetchComplete));

    // The configuration's current values go along as defaults, for use until a fetch has brought
    // others.
    ValueMap remoteDefaults;
    for (const auto& [key, value] : RemoteConfigManager::Instance().m_RemoteConfigDics)
        remoteDefaults.Set(key, value);
    const bool isTestMode = DebugManager::Instance().IsTestMode();
    // `IsNoAds` is read here once, so `PlayerDataModule` must have been initialised by `InitData`
    // before this.
    NuboSDK::Init(NuboSDKInitConfig::Builder()
                      .SetDebugMode(isTestMode)
                      .SetEnableDebugLogEvent(isTestMode)
                      .SetIsBuyNoAds(PlayerDataModule::Instance().IsNoAds())
                      .SetOnAdjustDeeplinkCallback(&OnDeeplinkCallback)
                      .SetDefaultRemoteData(std::move(remoteDefaults))
                      .SetCustomAnalyticDelegate(std::make_shared<GameAnalyticDelegate>())
                      .Build(),
                  Bind(this, &GameManager::OnSDKInitComplete));
}

// Works out no level, whatever the name says: it only moves two old counters to their present
// keys.
void GameManager::CalculateAutoRecordLevel()
{
    MergeOldCounter("BPlay", GameDefine::UserDataBPlay);
    MergeOldCounter("BLevel", GameDefine::UserDataBLevel);
}

void GameManager::OnSDKInitComplete(bool success)
{
    // A failure is logged and step 100 stays unreported; nothing here starts the service layer
    // again.
    if (!success)
        return Log::Error("----- SDK init failed");
    Log::Info("----- NuboSDK init success");
    ReportStep(ServicesStartedStep);
}

void GameManager::OnFirebaseReady(bool success)
{
    if (success)
        StartRoutine(DelayActionToNextFrame([] { ReportStep(AnalyticsReadyStep); }));
}

void GameManager::OnAdsInitComplete()
{
    ReportStep(AdsReadyStep);
    // Once is enough: the handler takes itself off, so that the step is not reported a second
    // time.
    NuboSDK::Callbacks::Ads::OnAdsInitComplete().Remove(Bind(this, &GameManager::OnAdsInitComplete));
}

void GameManager::OnRemoteFetchComplete(bool success)
{
    if (!success)
        return RetryFetchRemoteConfig();
    m_RemoteRetryTimes = 0;
    // Every success ends the run of failures, but only the first one in a run of the game gets
    // past this line.
    if (std::exchange(m_IsRemote, true))
        return;
    ReportStep(RemoteFetchedStep);
    AnalyticsManager::Instance().AbFirstAdsEnableLogEvent(RemoteConfigManager::Instance().GetRemoteFirstAdsEnable());
}

void GameManager::RetryFetchRemoteConfig()
{
    // Counted up before use, so the waits are 2, 4, 8, 16, 32 and 64 s, and 64 s from then on. The
    // cap also keeps the shift below within range.
    m_RemoteRetryTimes = std::min(m_RemoteRetryTimes + 1, MostBackOffDoublings);
    Invoke(&NuboSDK::FetchAllRemote, Seconds(1 << m_RemoteRetryTimes));
}

void GameManager::ShowMessage(std::string_view text, Seconds hold)
{
    // The toast becomes a sibling of this node, under the same parent. If it cannot be created,
    // the message is dropped.
    if (Node* toast = Resources::Instantiate(MessagePanel::Path, *Owner().Parent()))
        toast->Get<MessagePanel>()->Show(text, hold);
}

} // namespace mahjong
