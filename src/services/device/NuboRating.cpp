/*
 * Runs the store's review flow as a chain of callbacks, first the request and then the launch, and
 * opens a prepared feedback mail. A running flag lets one flow through at a time. Both success and
 * failure end in `EndFlow`, which clears the flag; a path that missed it would block every later
 * `ShowRating`. The mail is independent of the flow.
 */
#include "services/device/NuboRating.h"

#include "core/Strings.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "providers/Providers.h"
#include "services/identity/KVTConfig.h"
#include "services/remote/NuboSettings.h"
#include "services/util/Logging.h"

namespace mahjong {
namespace {

std::string StandardMailBody()
{
    const DeviceFacts& device = ThisDevice().Facts();
    return fmt::format("Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nGame: {}\n\n"
                       "Model: {}\n\nOS: {}\n\nUserId: {}\n\nVersion: {}\n\n________",
                       NuboSettings::Instance().ProductName, device.model, device.operatingSystem, KVTConfig::KVT_UID(),
                       KVTConfig::KVT_APP_VERSION());
}

} // namespace

void NuboRating::ShowRating()
{
    if (std::exchange(m_IsRunning, true))
        return;
    // If the request itself fails, its callback can't be counted on, so the flow is ended here.
    if (!RunGuarded(
            [this] { Providers::Instance().review->RequestReview(Bind(this, &NuboRating::OnReviewRequested)); }))
        EndFlow(false);
}

void NuboRating::OnReviewRequested(const std::string& error)
{
    if (!error.empty() && ShowLog)
        LogInfo("ReviewInfo Error: {}", error);
    const auto launch = [this] {
        Providers::Instance().review->LaunchReview(Bind(this, &NuboRating::OnReviewLaunched));
    };
    // After an error nothing is launched. The `||` also covers a launch that fails on the spot,
    // and both cases end the flow as unsuccessful.
    if (!error.empty() || !RunGuarded(launch))
        EndFlow(false);
}

void NuboRating::OnReviewLaunched(const std::string& error)
{
    if (!error.empty() && ShowLog)
        LogInfo("LaunchReview Error: {}", error);
    // An empty error text is how the provider's callback signals success.
    EndFlow(error.empty());
}

void NuboRating::EndFlow(bool isSuccess)
{
    if (ShowLog)
        LogInfo("Google Review flow ends, result: {}", FlagText(isSuccess));
    m_IsRunning = false;
}

void NuboRating::SetEmailFeedback(std::string_view address, std::string_view subject, std::string_view body)
{
    // Used only when the caller gives no subject. An empty body is likewise replaced, by the
    // standard one with the game, device and user details.
    const std::string standardSubject = "Some suggestions for improving " + NuboSettings::Instance().ProductName;

    // Escaped, an address can't add recipients or attachments. Mail programs want its "@" as it is.
    const std::string mailto = fmt::format("mailto:{}?subject={}&body={}", ReplaceAll(EscapeUrl(address), "%40", "@"),
                                           EscapeUrl(subject.empty() ? standardSubject : subject),
                                           EscapeUrl(body.empty() ? StandardMailBody() : std::string(body)));
    LogInfo("Send Emailto: {}", mailto);
    RunGuarded([&] { Providers::Instance().pages->OpenMail(mailto); });
}

} // namespace mahjong
