#include "services/identity/DeviceUtil.h"

#include "platform/Device.h"
#include "providers/Providers.h"
#include "services/util/Logging.h"
#include "services/util/Utilities.h"

#include <mutex>

namespace mahjong::DeviceUtil {
namespace {

struct Known : Singleton<Known> {
    std::mutex mutex;
    DeviceInfo info{.countryCode = ThisDevice().Facts().region};
    std::atomic<bool> isComplete = false;
};

/// Throws for a text that is too short, keeping the parts that it did have.
void TakeParts(std::string_view text, Known& known)
{
    const auto parts = NuboSDKUtils::SplitFields(text, '$');
    const std::lock_guard lock(known.mutex);
    known.info.brand = parts.at(0);
    known.info.language = parts.at(1);
    known.info.model = parts.at(2);
    known.info.timezone = parts.at(4);
    known.info.locale = parts.at(5);
    known.info.countryCode = parts.at(6);
    known.isComplete = true;
}

} // namespace

bool GetDeviceInfo()
{
    Known& known = Known::Instance();
    if (known.isComplete)
        return true;
    Log::Info("[SDK] --- GetAndroidDeviceInfo:: com.nubo.g3d2android.g3d2android: getDeviceInfo<string>");
    TryOrLog(LogType::Error, "GetDeviceInfo failed: ", [&] {
        const std::string text = Providers::Instance().deviceInfo->GetDeviceInfo();
        LogInfo("GetDeviceInfo:{}", text);
        if (!text.empty())
            TakeParts(text, known);
    });
    return known.isComplete;
}

DeviceInfo KnownDeviceInfo()
{
    Known& known = Known::Instance();
    const std::lock_guard lock(known.mutex);
    return known.info;
}

int GetAndroidOSVersionInt()
{
    int level = 0;
    RunGuarded([&] { level = Providers::Instance().deviceInfo->ApiLevel(); });
    return level;
}

} // namespace mahjong::DeviceUtil
