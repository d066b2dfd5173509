/*
 * Spaces out the loaders' retries with a growing delay that starts once the device is online, and
 * turns a hex text into a colour.
 */
#include "services/ads/mediation/MaxAdHelper.h"

#include "core/Strings.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "services/util/Logging.h"
#include "services/util/Timers.h"

#include <algorithm>
#include <charconv>

namespace mahjong::MaxAdHelper {
namespace {

Seconds GetRetryDelaySeconds(int retryCount)
{
    constexpr Seconds Longest = 64s;
    // Counts 5, 6 and 7 give 32, 64 and 64 s.
    return MathUtils::DoublingDelay(std::max(retryCount, 1), Longest);
}

// Takes the handler by value, since the routine has to own it across the waits.
Routine BackOff(int retryCount, Action reloadHandler)
{
    while (IsNetworkNotReachable())
        co_await Wait(OfflineStep);
    co_await WaitSecondsAsync(GetRetryDelaySeconds(retryCount), true);
    reloadHandler();
}

} // namespace

bool IsNetworkNotReachable()
{
    return !ThisDevice().IsOnline();
}

Suspension WaitSecondsAsync(Seconds delay, bool ignoreTimeScale)
{
    // Cuts toward zero: 1.9 s waits 1 s.
    const Seconds whole = std::chrono::duration_cast<std::chrono::seconds>(delay);
    return ignoreTimeScale ? WaitReal(whole) : Wait(whole);
}

void ReloadByRetryCount(int retryCount, Action reloadHandler)
{
    Spawn(BackOff(retryCount, std::move(reloadHandler)));
}

Color HexToColor(std::string_view hexString)
{
    constexpr std::size_t FewestDigits = 6;
    const std::string digits = ReplaceAll(hexString, "#", "");
    if (digits.size() < FewestDigits)
        return Color::Clear();

    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // The end check rejects a text such as "12345G", where parsing stops early; a value beyond 32
    // bits is reported as an error.
    if (const auto [stop, error] = std::from_chars(digits.data(), end, bits, 16); error != std::errc() || stop != end) {
        LogError("{} --- Not a colour: {}", LogTag, hexString);
        return Color::Clear();
    }
    // The lowest byte is red: "336699" gives red 0.6, green 0.4, blue 0.2 and alpha 0.
    const auto byte = [bits](int index) { return float(bits >> 8 * index & 0xff) / 255; };
    return {byte(0), byte(1), byte(2), byte(3)};
}

} // namespace mahjong::MaxAdHelper
