/// Starts the game: prepares the managers in their order, starts the service layer and keeps remote configuration
/// fetched. It also shows every screen's toasts.
#pragma once

#include "core/Seconds.h"
#include "foundation/util/Singleton.h"

#include <string_view>

namespace mahjong {

class GameManager : public Component, public SceneInstance<GameManager> {
public:
    /// Shows finished text, already translated, for 1.7 s: `hold` and the 0.7 s that it takes to come and go.
    void ShowMessage(std::string_view text, Seconds hold = 1s);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void InitData();
    void InitSDK();
    void CalculateAutoRecordLevel();

    void OnSDKInitComplete(bool success);
    void OnFirebaseReady(bool success);
    void OnAdsInitComplete();
    void OnRemoteFetchComplete(bool success);
    void RetryFetchRemoteConfig();

    int m_RemoteRetryTimes = 0; ///< Failed fetches in a row.
    bool m_IsRemote = false;    ///< A fetch has succeeded in this run.
};

} // namespace mahjong
