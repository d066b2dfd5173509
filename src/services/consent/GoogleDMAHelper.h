/// Maps the purposes that the player has consented to onto the analytics service's four kinds of consent.
#pragma once

#include "services/analytics/TrackingEvent.h"
#include "services/consent/ConsentData.h"

#include <array>
#include <string>
#include <string_view>

namespace mahjong {

/// Sent when the mapping's result has changed.
class DmaEvent : public TrackingEvent {
public:
    DmaEvent(std::string_view purpose, std::string_view result);
};

namespace GoogleDMAHelper {

using Purposes = std::array<bool, 11>;

/// What ad storage, analytics storage, ad personalisation and ad user data each need: purposes, counted from 1 and
/// joined by "&", or 0 for nothing.
inline constexpr std::string_view DefaultMapRules = "1,0,3&4,1&7";

/// The last result, which is stored.
std::string DmaResult();

/// `value` has a "0" or a "1" for each purpose. Anything else means that the player is outside the EEA.
ConsentData UpdateDmaStatus(std::string_view value, std::string_view mapRule, bool enableCountryCheck);

/// Rules that are not four in number deny everything.
ConsentMap ApplyPurposesRules(const Purposes& purposes, std::string_view mapRules);

/// A "0" or a "1" for each kind, in the order of the rules.
std::string ApplyGoogleMapRule(const ConsentMap& consents);

bool IsUserInEeaCountry(std::string_view value, bool enableCountryCheck);
ConsentData NotEea();
void ReportResult(std::string_view purposeStr, std::string_view result);

} // namespace GoogleDMAHelper
} // namespace mahjong
