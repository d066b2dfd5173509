/*
 * Turns a string of purpose flags into four ad and analytics consents. UpdateDmaStatus drives it:
 * text that isn't made of flags gives the non-EEA record at once; otherwise the flags are matched
 * against the rules, and the outcome goes to the analytics provider and, packed into four digits,
 * to ReportResult. That compares it with the last result in the preferences, so a repeated answer
 * sends no second event.
 */
#include "services/consent/GoogleDMAHelper.h"

#include "core/Strings.h"
#include "platform/KeyValueStore.h"
#include "providers/Providers.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/consent/NuboConsent.h"
#include "services/util/Utilities.h"

#include <algorithm>

namespace mahjong {

DmaEvent::DmaEvent(std::string_view purpose, std::string_view result)
    : TrackingEvent("dma_gg", {{"purpose", purpose}, {"result", result}}, EventSetting::FirebaseAndNubo())
{
}

namespace GoogleDMAHelper {
namespace {

constexpr std::string_view ResultKey = "DmaResult";
// This order fixes both which rule belongs to which consent and which digit the consent gets in
// the result.
constexpr std::array KindsInRuleOrder = {ConsentType::AdStorage, ConsentType::AnalyticsStorage,
                                         ConsentType::AdPersonalization, ConsentType::AdUserData};

bool IsSatisfied(std::string_view rule, const Purposes& purposes)
{
    if (rule.empty() || rule == "0")
        return true;
    return std::ranges::all_of(NuboSDKUtils::SplitFields(rule, '&'), [&](const std::string& piece) {
        // A piece that isn't a number becomes 0 and fails the range check, so a malformed rule
        // denies.
        const int number = ParseNumber<int>(piece).value_or(0);
        return number >= 1 && number <= std::ssize(purposes) && purposes[number - 1];
    });
}

} // namespace

std::string DmaResult()
{
    return Prefs().GetString(ResultKey);
}

ConsentData UpdateDmaStatus(std::string_view value, std::string_view mapRule, bool enableCountryCheck)
{
    if (!IsUserInEeaCountry(value, enableCountryCheck)) {
        LogInfo("{} --- GoogleDMAHelper:: User is not at EEA countries, purposes: {}", NuboConsent::Tag, value);
        // Stored without an event, but a later EEA result will differ from it and so be tracked
        // again.
        Prefs().SetString(ResultKey, "not_eea");
        return NotEea();
    }

    Purposes purposes{};
    std::string purposeText(value);
    // Missing flags at the end count as refused and extra ones are cut: "1011" becomes
    // "10110000000".
    purposeText.resize(purposes.size(), '0');
    std::ranges::transform(purposeText, purposes.begin(), [](char flag) { return flag == '1'; });

    const ConsentMap consents = ApplyPurposesRules(purposes, mapRule);
    const std::string result = ApplyGoogleMapRule(consents);
    LogInfo("{} --- GoogleDMAHelper::SetDMAStatus - status:{}  result: {}  rule:{}", NuboConsent::Tag, purposeText,
            result, mapRule);
    Analytics::Guarded([&] { Providers::Instance().analytics->SetConsent(consents); });
    ReportResult(purposeText, result);
    return {true, consents};
}

// With the default rules, "10110000000" grants the first three consents, as purposes 1, 3 and 4
// are set, and denies the last because 7 isn't, which gives "1110".
ConsentMap ApplyPurposesRules(const Purposes& purposes, std::string_view mapRules)
{
    const auto rules =
        NuboSDKUtils::SplitFields(ReplaceAll(mapRules.empty() ? DefaultMapRules : mapRules, " ", ""), ',');
    ConsentMap consents;
    for (std::size_t i = 0; i < KindsInRuleOrder.size(); ++i) {
        // The count is tested first, which also keeps the index inside the list.
        const bool isGranted = rules.size() == KindsInRuleOrder.size() && IsSatisfied(rules[i], purposes);
        consents[KindsInRuleOrder[i]] = isGranted ? ConsentStatus::Granted : ConsentStatus::Denied;
    }
    return consents;
}

std::string ApplyGoogleMapRule(const ConsentMap& consents)
{
    std::string result;
    for (const ConsentType kind : KindsInRuleOrder)
        result += consents.contains(kind) && consents.at(kind) == ConsentStatus::Granted ? '1' : '0';
    return result;
}

bool IsUserInEeaCountry(std::string_view value, bool /*enableCountryCheck*/)
{
    return !value.empty() && value.find_first_not_of("01") == value.npos;
}

ConsentData NotEea()
{
    return {};
}

void ReportResult(std::string_view purposeStr, std::string_view result)
{
    if (DmaResult() == result)
        return;
    Prefs().SetString(ResultKey, result);
    Analytics::TrackEvent(std::make_shared<DmaEvent>(purposeStr, result));
}

} // namespace GoogleDMAHelper
} // namespace mahjong
