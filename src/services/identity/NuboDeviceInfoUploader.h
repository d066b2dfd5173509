/// Uploads the device record, one request at a time, with a few retries.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"

#include <string_view>
#include <vector>

namespace mahjong {

class NuboDeviceInfoUploader : public Singleton<NuboDeviceInfoUploader> {
public:
    static constexpr std::string_view LOG_TAG = "[SDK][DEVICE_INFO]";
    static constexpr int MAX_RETRY_TIMES = 5;
    static constexpr double BASE_RETRY_DELAY = 2; ///< Raised to the number of retries so far, it gives seconds.

    /// Sends now if the network, the uid and the push token are there, and otherwise after a short wait. Asked for
    /// during a request, it follows that one, whose record is already out of date. Does nothing without a backend.
    void Upload(Action onSuccess = {});

    void SetPushNotificationEnabled(bool isEnabled);
    bool IsOnRequesting() const { return m_IsOnRequesting; }

    /// Emptied after a success, and when the uploader gives up.
    Multicast<> OnUploadSuccessEvent;

private:
    void Send();
    void OnSuccess();
    void OnFailure();
    void ScheduleRetry();

    /// Makes those who asked during the request wait for the next one. False when nobody did.
    bool TakeOverLaterAsks();

    int m_RetryTimes = 0;
    bool m_IsPushServiceEnabled = false;
    bool m_IsOnRequesting = false;
    std::vector<Action> m_AskedMeanwhile; ///< An entry, empty or not, for each `Upload` during the request.
};

} // namespace mahjong
