/// The three built-in analytics sinks.
#pragma once

#include "services/analytics/AbstractEventDriver.h"

namespace mahjong {

/// The publisher's own agent.
class NuboEventDriver final : public AbstractEventDriver {
    // Private here, like the other overrides, so callers go through AbstractEventDriver.
    void FlushTrackingEvent(const ITrackingEvent& event) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void ReportUid(std::string_view uid) override;
    void ReportDeviceId(std::string_view id) override;
    void ReportAdjustId(std::string_view id) override;
    void ReportAppsflyerId(std::string_view id) override;
    void ReportGoogleAdId(std::string_view id) override;
    void ReportAndroidId(std::string_view id) override;
    void ReportIDFV(std::string_view id) override;
    // Goes to the agent's ad id, as the Google one does.
    void ReportIDFA(std::string_view id) override;
};

/// The analytics service.
class FirebaseEventDriver final : public AbstractEventDriver {
    void FlushTrackingEvent(const ITrackingEvent& event) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    // The only identity with a setter of its own here. MidWarePropertiesManager sends the others
    // to this sink as plain properties.
    void ReportUid(std::string_view uid) override;
};

/// The social network, which takes events only.
class FBEventDriver final : public AbstractEventDriver {
    // Looks at the event's interfaces to choose between spent credits, a purchase and an ordinary
    // event.
    void FlushTrackingEvent(const ITrackingEvent& event) override;
    // A property that gets this far ends here, without a log line or a record.
    void SetUserProperty(std::string_view, std::string_view) override {}
};

} // namespace mahjong
