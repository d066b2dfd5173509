/// The ways in which a player can say what they think: the store's review flow, and a prepared mail.
#pragma once

#include "foundation/util/Singleton.h"

#include <string>
#include <string_view>

namespace mahjong {

class NuboRating : public Singleton<NuboRating> {
public:
    /// Does nothing while a flow is running.
    void ShowRating();

    static void SetEmailFeedback(std::string_view address, std::string_view subject, std::string_view body);

    /// Whether the flow's outcome is logged.
    bool ShowLog = false;

private:
    void OnReviewRequested(const std::string& error);
    void OnReviewLaunched(const std::string& error);
    void EndFlow(bool isSuccess);

    bool m_IsRunning = false;
};

} // namespace mahjong
