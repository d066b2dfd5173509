/// Asks for privacy consent, and turns the answer into a status code and a consent record.
#pragma once

#include "core/Callback.h"
#include "providers/ConsentProvider.h"
#include "services/consent/ConsentData.h"

#include <string_view>

namespace mahjong::NuboConsent {

inline constexpr std::string_view Version = "1.0.9";
inline constexpr std::string_view Tag = "[NuboConsent]";

namespace StatusCode = ConsentStatusCode;
namespace DebugGeography = ConsentDebugGeography;

/// `onGdprResult` gets a `StatusCode`, if the library answers at all. `onConsentResult` gets the record then, and at
/// every later refresh. A `debugGeography` of -1 means the EEA.
void StartConsent(Callback<int> onGdprResult, Callback<const ConsentData&> onConsentResult,
                  std::string_view testDeviceId, int debugGeography, std::string_view dmaMapRule,
                  bool enableCountryCheck);

/// Works the record out anew from the purposes that the library keeps.
void RefreshConsentData();

} // namespace mahjong::NuboConsent
