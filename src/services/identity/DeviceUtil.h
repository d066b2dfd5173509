/// Facts about the device, as the backend wants them.
#pragma once

#include <string>

namespace mahjong::DeviceUtil {

struct DeviceInfo {
    std::string brand;
    std::string language;
    std::string model;
    std::string timezone;
    std::string locale;
    std::string countryCode;
};

/// Asks the system, until that has once succeeded. True when the information is complete.
bool GetDeviceInfo();

/// What has been learnt so far. May be read from any thread.
DeviceInfo KnownDeviceInfo();

/// The platform's API level; 0 when it can't be had.
int GetAndroidOSVersionInt();

} // namespace mahjong::DeviceUtil
