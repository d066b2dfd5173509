/// The outside service that finds out which campaign an install came from.
#pragma once

#include "core/Callback.h"
#include "providers/ValueMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

class IAttributionService {
public:
    /// Each gets a JSON object's text, or the reason for the failure.
    struct Receiver {
        Callback<const std::string&> onConversionData;
        Callback<const std::string&> onConversionDataFailed;
        Callback<const std::string&> onAppOpenAttribution;
        Callback<const std::string&> onAppOpenAttributionFailed;
    };

    struct AdRevenue {
        std::string monetisationNetwork;
        std::string mediationNetwork;
        std::string currency;
        double revenue = 0;
    };

    struct Consent {
        std::optional<bool> isGdprSubject;
        std::optional<bool> dataUsage;
        std::optional<bool> adPersonalization;
        std::optional<bool> adStorage;

        bool operator==(const Consent&) const = default;
    };

    virtual ~IAttributionService() = default;

    virtual void Initialize(std::string_view devKey, std::string_view appId, Receiver receiver) = 0;
    virtual void SetAdditionalData(const TextMap& data) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0; ///< The id is a secret.
    virtual void SetDebug(bool isDebug) = 0;
    virtual void Start() = 0;

    /// Empty while the service has none.
    virtual std::string AttributionId() = 0;

    virtual void SetConsent(const Consent& consent) = 0;
    virtual void SetUninstallToken(std::string_view pushToken) = 0;

    /// These two may be called from any thread.
    virtual void SendEvent(std::string_view name, const TextMap& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) = 0;
};

} // namespace mahjong
