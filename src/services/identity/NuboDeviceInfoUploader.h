/// Uploads the device record, one request at a time, with a few retries. The record goes out only once the backend has
/// given the player a uid and an access token, and once in a run unless it changes.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class NuboDeviceInfoUploader : public Singleton<NuboDeviceInfoUploader> {
public:
    static constexpr std::string_view LOG_TAG = "[SDK][DEVICE_INFO]";
    static constexpr int MAX_RETRY_TIMES = 5;
    static constexpr double BASE_RETRY_DELAY = 2; ///< Raised to the number of retries so far, it gives seconds.

    /// Sends now if the network, the uid, the access token and the push token are there, and otherwise after a short
    /// wait; without a uid or an access token it waits for the login, which asks again. Asked for during a request, it
    /// follows that one if the record has changed meanwhile. A record that has already been uploaded in this run counts
    /// as a success at once. Does nothing without a backend.
    void Upload(Action onSuccess = {});

    void SetPushNotificationEnabled(bool isEnabled);
    bool IsOnRequesting() const { return m_IsOnRequesting; }

    /// Emptied after a success, and when the uploader gives up.
    Multicast<> OnUploadSuccessEvent;

private:
    void Send();
    void OnSuccess(std::string body);
    void OnFailure();
    void ScheduleRetry();

    /// Makes those who asked during the request wait for the next one. False when nobody did.
    bool TakeOverLaterAsks();

    int m_RetryTimes = 0;
    bool m_IsPushServiceEnabled = false;
    bool m_IsOnRequesting = false;
    std::vector<Action> m_AskedMeanwhile;      ///< An entry, empty or not, for each `Upload` during the request.
    std::optional<std::string> m_UploadedBody; ///< Of the last record that the backend took in this run.
};

} // namespace mahjong
