/*
 * Turns the raw strings and dates of a profile into five integers and passes them to the mediation
 * service in a single call. Each helper handles one field and falls back to a fixed number when
 * its input is unusable, so a segment is sent for every key that is listed, even for an empty
 * profile.
 */
#include "services/ads/mediation/MaxSegmentsManager.h"

#include "core/Strings.h"
#include "engine/Time.h"
#include "providers/AdProviders.h"
#include "services/util/Logging.h"

#include <algorithm>
#include <array>
#include <limits>

namespace mahjong::MaxSegmentsManager {
namespace {

// Must stay sorted, because GetLTValue searches it by bisection.
constexpr std::array LtDays{0, 1, 2, 3, 4, 5, 6, 14, 30, 60, 90, 120, 180};

/// The five digits after the two of the year.
int GetBuildNumber(std::string_view text)
{
    // "20240115" gives 24011; text under eight characters gives 0.
    constexpr std::size_t Shortest = 8;
    return text.size() < Shortest ? 0 : ParseNumber<int>(text.substr(2, 5)).value_or(0);
}

int GetOSVersionInt(std::string_view text)
{
    // "17.4.1" becomes 1741 and then 11741. Unreadable text gives 10000, and the cap keeps the
    // addition from overflowing.
    constexpr int Base = 10000;
    const int version = ParseNumber<int>(ReplaceAll(text, ".", "")).value_or(0);
    return std::min(version, std::numeric_limits<int>::max() - Base) + Base;
}

int GetLTValue(DateTime firstInstallDate)
{
    const auto days = std::chrono::duration_cast<std::chrono::days>(Time::UtcNow() - firstInstallDate).count();
    // Rounds up to the next listed day: 7 days give 14, and 14 stays 14. Past 180 there is no such
    // entry, so the last one is used.
    const auto bucket = std::ranges::lower_bound(LtDays, days);
    return bucket == LtDays.end() ? LtDays.back() : *bucket;
}

int GetConnectionValue(std::string_view status)
{
    constexpr std::pair<std::string_view, int> Codes[] = {{"wifi", 1},         {"mobile", 2},   {"ethernet", 3},
                                                          {"bluetooth", 4},    {"wifi-vpn", 9}, {"mobile-vpn", 10},
                                                          {"ethernet-vpn", 11}};
    for (const auto& [name, code] : Codes) {
        if (EqualsIgnoringCase(name, status))
            return code;
    }
    return 0;
}

int GetFBAdRevenuePreviousValue(DateTime date)
{
    // The profile's default date of 1970 is long past and so gives 0.
    constexpr std::chrono::days Recently(3);
    return Time::UtcNow() - date < Recently ? 1 : 0;
}

AudienceSegment GetSegment(SegmentKey key, int value)
{
    return {int(key), {value}};
}

} // namespace

void Apply(const MaxSegmentsProfile& profile, IMediationService& mediation)
{
    const int build = GetBuildNumber(profile.buildNumberStr);
    const int system = GetOSVersionInt(profile.osVersionStr);
    const int lifetime = GetLTValue(profile.firstInstallDate);
    const int connection = GetConnectionValue(profile.networkStatus);
    const int hasPaid = GetFBAdRevenuePreviousValue(profile.previousFbAdRevenueDate);
    mediation.SetSegments({GetSegment(SegmentKey::BuildNumber, build), GetSegment(SegmentKey::OSVersion, system),
                           GetSegment(SegmentKey::LT, lifetime), GetSegment(SegmentKey::Connection, connection),
                           GetSegment(SegmentKey::FBAdPreviousRevenue, hasPaid)});
    LogInfo("[ADS] Segments: build {}, OS {}, lifetime {}, connection {}", build, system, lifetime, connection);
}

} // namespace mahjong::MaxSegmentsManager
