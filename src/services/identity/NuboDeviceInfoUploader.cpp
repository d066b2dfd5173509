/*
 * Sends the device record to the backend and tells those who asked when it has arrived. Upload
 * decides between sending now, waiting for the login and a timed retry. Send builds the record and
 * skips it when its JSON equals the last one accepted. OnSuccess and OnFailure end the request and
 * then deal with the asks that came in during it. m_IsOnRequesting keeps a second request from
 * starting until then.
 */
#include "services/identity/NuboDeviceInfoUploader.h"

#include "core/Json.h"
#include "platform/Device.h"
#include "services/identity/BackendRequests.h"
#include "services/identity/KVTConfig.h"
#include "services/identity/ServerConst.h"
#include "services/util/NuboLog.h"

#include <algorithm>
#include <cmath>

namespace mahjong {
namespace {

/// Only uploads that are asked for again and again while offline come this far.
constexpr Seconds LongestRetryDelay = 10min;

/// Without these the backend can't tell whose record it is.
bool IsLoggedIn()
{
    return !KVTConfig::KVT_UID().empty() && !KVTConfig::KVT_AUTH_TOKEN().empty();
}

} // namespace

void NuboDeviceInfoUploader::Upload(Action onSuccess)
{
    if (!ServerConst::HasBackend())
        return;
    if (m_IsOnRequesting) {
        // Kept apart from the event because the running request may carry an older record, and its
        // success must not be reported to these callers.
        m_AskedMeanwhile.push_back(std::move(onSuccess));
        return;
    }
    // Added before the login is checked, so the callback stays in the event and is served by the
    // upload that follows the login.
    OnUploadSuccessEvent.Add(std::move(onSuccess));
    if (!IsLoggedIn())
        Nubo::Log::I(LOG_TAG, "The device info waits for the login");
    else if (ThisDevice().IsOnline() && !KVTConfig::FIREBASE_PUSH_TOKEN().empty())
        Send();
    else
        ScheduleRetry();
}

void NuboDeviceInfoUploader::SetPushNotificationEnabled(bool isEnabled)
{
    m_IsPushServiceEnabled = isEnabled;
    Upload();
}

// Checks the login but neither the network nor the push token, so a retry goes out even if the
// push token is still missing.
void NuboDeviceInfoUploader::Send()
{
    // A retry that finds no login leaves the upload to the login's answer.
    if (m_IsOnRequesting || !IsLoggedIn())
        return;
    DeviceData record = DeviceData::Current(m_IsPushServiceEnabled);
    std::string body = ToJsonText(record);
    if (body == m_UploadedBody) {
        Nubo::Log::I(LOG_TAG, "The device info is up to date");
        m_RetryTimes = 0;
        // The event is emptied before it is raised, so a listener that calls Upload again adds to
        // a new list and not to the one being run.
        std::exchange(OnUploadSuccessEvent, {}).Raise();
        return;
    }
    m_IsOnRequesting = true;
    Nubo::Log::I(LOG_TAG, "On sending device info...");
    // The body was made before the record is moved away, and travels with the callback so that
    // OnSuccess remembers the text of this very record.
    std::make_shared<DeviceInfoUploadRequest>(std::move(record))
        ->SetSuccessCallBack(Bind(this, [this, body = std::move(body)] { OnSuccess(body); }))
        .SetFailCallBack(Bind(this, &NuboDeviceInfoUploader::OnFailure))
        .Send();
}

void NuboDeviceInfoUploader::OnSuccess(std::string body)
{
    m_RetryTimes = 0;
    // Has to be cleared before the Send below, which returns at once while it is set.
    m_IsOnRequesting = false;
    m_UploadedBody = std::move(body);
    Nubo::Log::I(LOG_TAG, "Upload success!");
    // Taken out first, so that the later asks go into an empty event and wait for their own
    // upload.
    const Multicast<> listeners = std::exchange(OnUploadSuccessEvent, {});
    if (TakeOverLaterAsks())
        Send();
    listeners.Raise();
}

void NuboDeviceInfoUploader::OnFailure()
{
    m_IsOnRequesting = false;
    // Starting from zero, five failures are each followed by a retry, and the sixth gives up.
    if (m_RetryTimes < MAX_RETRY_TIMES) {
        TakeOverLaterAsks();
        ScheduleRetry();
        return;
    }
    Nubo::Log::E(LOG_TAG, "Upload failed,reach max failed times: {0}", MAX_RETRY_TIMES);
    OnUploadSuccessEvent.Clear();
    // Those who asked during the failed request weren't part of it, so they get a request of their
    // own after the old listeners are dropped.
    if (TakeOverLaterAsks())
        Send();
}

bool NuboDeviceInfoUploader::TakeOverLaterAsks()
{
    const std::vector<Action> asked = std::exchange(m_AskedMeanwhile, {});
    for (const Action& onSuccess : asked)
        OnUploadSuccessEvent.Add(onSuccess);
    // Counts asks, not callbacks: an Upload without a callback also calls for another look at the
    // record.
    return !asked.empty();
}

void NuboDeviceInfoUploader::ScheduleRetry()
{
    // The power uses the count before it is raised, so the waits are 1, 2, 4, 8 and 16 seconds.
    // From the eleventh on, 1024 seconds would be due and the limit of 600 holds.
    const Seconds delay = std::min(Seconds(std::pow(BASE_RETRY_DELAY, m_RetryTimes++)), LongestRetryDelay);
    Nubo::Log::I(LOG_TAG, "Upload device ino will retry after {0} seconds, retry: {1}", delay.count(), m_RetryTimes);
    SpawnAfter(delay, Bind(this, &NuboDeviceInfoUploader::Send));
}

} // namespace mahjong
