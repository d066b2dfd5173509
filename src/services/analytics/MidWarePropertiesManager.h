/// Takes user properties and identities to the sinks that want them. One that fails keeps nothing from the others.
#pragma once

#include "services/analytics/AbstractEventDriver.h"

#include <string_view>

namespace mahjong {

class CustomEventDriverManager;

class MidWarePropertiesManager {
public:
    /// Whether the own agent gets an identity as a property too.
    enum class OwnProperty { No, Yes };

    /// The sinks must outlive it.
    MidWarePropertiesManager(AbstractEventDriver& own, AbstractEventDriver& service, CustomEventDriverManager& custom);

    void ReportProperty(std::string_view key, std::string_view value) const;
    void ReportUid(std::string_view uid) const;

    /// To the setter for it, and as a property too.
    void ReportIdentity(std::string_view key, std::string_view id, AbstractEventDriver::IdentitySetter set,
                        OwnProperty ownProperty) const;

private:
    AbstractEventDriver& m_Own;
    AbstractEventDriver& m_Service;
    CustomEventDriverManager& m_Custom;
};

} // namespace mahjong
