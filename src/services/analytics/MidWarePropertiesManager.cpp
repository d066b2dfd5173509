/*
 * Offers each value to the own agent, the analytics service and the game's drivers, in that order.
 * The first two are guarded one by one; the drivers need no guard here, since their manager
 * catches failures for each of them.
 */
#include "services/analytics/MidWarePropertiesManager.h"

#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/CustomEventDriverManager.h"

namespace mahjong {

using Analytics::Guarded;

MidWarePropertiesManager::MidWarePropertiesManager(AbstractEventDriver& own, AbstractEventDriver& service,
                                                   CustomEventDriverManager& custom)
    : m_Own(own), m_Service(service), m_Custom(custom)
{
}

void MidWarePropertiesManager::ReportProperty(std::string_view key, std::string_view value) const
{
    Guarded([&] { m_Own.AddProperty(key, value); });
    Guarded([&] { m_Service.AddProperty(key, value); });
    m_Custom.AddProperty(key, value);
}

void MidWarePropertiesManager::ReportUid(std::string_view uid) const
{
    Guarded([&] { m_Own.SetUid(uid); });
    Guarded([&] { m_Service.SetUid(uid); });
    m_Custom.SetIdentity(&AbstractEventDriver::SetUid, uid);
}

// The agent and the drivers get the id through the given setter, while the analytics service gets
// it only as a property. With OwnProperty::No the agent isn't sent the property.
void MidWarePropertiesManager::ReportIdentity(std::string_view key, std::string_view id,
                                              AbstractEventDriver::IdentitySetter set, OwnProperty ownProperty) const
{
    Guarded([&] { (m_Own.*set)(id); });
    if (ownProperty == OwnProperty::Yes)
        Guarded([&] { m_Own.AddProperty(key, id); });
    Guarded([&] { m_Service.AddProperty(key, id); });
    m_Custom.SetIdentity(set, id);
    m_Custom.AddProperty(key, id);
}

} // namespace mahjong
