/*
 * Passes each call on to the game's drivers and answers what they ask in return. Calls go through
 * ForEachDriver, which works on a copy of the list and catches a failure driver by driver. Prepare
 * gives the drivers this object as their proxy. What they report through it goes back into the
 * Analytics functions, and so may come round to this class again.
 */
#include "services/analytics/CustomEventDriverManager.h"

#include "engine/Engine.h"
#include "services/analytics/Analytics.h"
#include "services/identity/KVTConfig.h"
#include "services/remote/NuboSettings.h"
#include "services/util/Logging.h"

#include <algorithm>

namespace mahjong {

CustomEventDriverManager::CustomEventDriverManager(const std::shared_ptr<IAnalyticDelegate>& analyticDelegate)
{
    // Without a delegate the list starts empty, and drivers can still be added later.
    if (analyticDelegate) {
        for (const auto& driver : analyticDelegate->CustomEventDrivers())
            AddCustomDriver(driver);
    }
}

void CustomEventDriverManager::AddCustomDriver(std::shared_ptr<CustomEventDriver> driver)
{
    const std::lock_guard lock(m_Mutex);
    // Compares pointers, so two objects of the same class are both held. A null driver is dropped.
    if (driver && std::ranges::count(m_Drivers, driver) == 0)
        m_Drivers.push_back(std::move(driver));
}

// The lock covers only the copying. Drivers are then called without it, so one that reports a
// property from inside a call can re-enter this class without a deadlock. The copied pointers also
// keep the drivers alive meanwhile.
CustomEventDriverManager::Drivers CustomEventDriverManager::CurrentDrivers()
{
    const std::lock_guard lock(m_Mutex);
    return m_Drivers;
}

void CustomEventDriverManager::ForEachDriver(const std::function<void(CustomEventDriver&)>& action)
{
    for (const auto& driver : CurrentDrivers())
        TryOrLog(LogType::Error, "", [&] { action(*driver); });
}

void CustomEventDriverManager::Prepare()
{
    // The drivers may keep this reference, so the manager must outlive their use of it.
    ForEachDriver([this](CustomEventDriver& driver) { driver.Prepare(*this); });
}

Routine CustomEventDriverManager::Initialize()
{
    // The copy lives as long as the coroutine. A driver added while another is starting can't
    // disturb the loop, but isn't started by this run either.
    const Drivers drivers = CurrentDrivers();
    for (const auto& driver : drivers) {
        // Inside the loop, so that a driver whose start throws doesn't keep the next from
        // starting.
        try {
            co_await driver->InitializeAsync();
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

void CustomEventDriverManager::AddEvent(const TrackingEventPtr& event)
{
    ForEachDriver([&](CustomEventDriver& driver) { driver.AddEvent(event); });
}

void CustomEventDriverManager::AddProperty(std::string_view key, std::string_view value)
{
    ForEachDriver([&](CustomEventDriver& driver) { driver.AddProperty(key, value); });
}

// The member pointer chooses the setter, so one loop serves every kind of identity;
// &AbstractEventDriver::SetUid, for example, hands out the uid.
void CustomEventDriverManager::SetIdentity(AbstractEventDriver::IdentitySetter set, std::string_view id)
{
    ForEachDriver([&](CustomEventDriver& driver) { (driver.*set)(id); });
}

void CustomEventDriverManager::SetConsentData(const ConsentData& data)
{
    ForEachDriver([&](CustomEventDriver& driver) { driver.SetConsentData(data); });
}

void CustomEventDriverManager::TransmitFCMTokenReceived(const std::string& token)
{
    ForEachDriver([&](CustomEventDriver& driver) { driver.TransmitFCMTokenReceived(token); });
}

std::string CustomEventDriverManager::UID() const
{
    return KVTConfig::KVT_UID();
}

std::string CustomEventDriverManager::DeviceId() const
{
    return KVTConfig::KVT_DEVICE_ID();
}

std::string CustomEventDriverManager::FirebaseId() const
{
    return KVTConfig::FIREBASE_ID();
}

std::string CustomEventDriverManager::FbAppId() const
{
    return NuboSettings::Instance().KVTSetting.FacebookAppId();
}

DateTime CustomEventDriverManager::FirstOpenDate() const
{
    return KVTConfig::GetFirstOpenDate();
}

void CustomEventDriverManager::ReportUserProperty(std::string_view key, std::string_view value)
{
    Analytics::SetUserProperty(key, value);
}

void CustomEventDriverManager::ReportAppsFlyerId(std::string_view id)
{
    Analytics::SetAppsflyerId(id);
    // The text behind the view may be gone by the time the main thread runs this, so the lambda
    // owns a copy.
    RunOnMainThread([id = std::string(id)] { KVTConfig::SetAPPSFLYER_ID(id); });
}

void CustomEventDriverManager::ReportAdjustDeviceId(std::string_view id)
{
    Analytics::SetAdjustDeviceId(id);
    RunOnMainThread([id = std::string(id)] { KVTConfig::SetADJUST_DEVICE_ID(id); });
}

} // namespace mahjong
