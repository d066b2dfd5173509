/// Receives the attribution service's callbacks, and passes them on as records.
#pragma once

#include "core/Callback.h"
#include "foundation/util/Singleton.h"
#include "providers/AttributionProvider.h"
#include "services/attribution/AppsflyerConversionData.h"

#include <string>

namespace mahjong {

class NuboAppsflyerManagerV1 : public Singleton<NuboAppsflyerManagerV1> {
public:
    /// What the service is given to answer to.
    IAttributionService::Receiver Receiver();

    /// Tells `OnGetConversionResult` of a record that has been processed.
    void InvokeOnGetConversionData(const AppsflyerConversionData& data);

    Multicast<const AppsflyerConversionData&> OnGetConversionData;
    Multicast<const std::string&> OnGetConversionDataFailed;
    Multicast<const ValueMap&> OnAppOpenAttributionSubject;
    Multicast<const std::string&> OnAppOpenAttributionSubjectFailed;
    Multicast<const AppsflyerConversionData&> OnGetConversionResult;

private:
    void OnInit() override;
    void OnConversionDataSuccess(const std::string& raw);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& raw);
    void OnAppOpenAttributionFailure(const std::string& error);
};

} // namespace mahjong
