/*
 * Passes the request to quit to the engine, and opens the Android store page through the device.
 */
#include "foundation/util/NativeUtil.h"

#include "engine/Engine.h"
#include "foundation/util/InternationalizationDefine.h"
#include "platform/Device.h"

namespace mahjong {

void NativeUtil::ApplicationExit()
{
    RequestQuit();
}

void NativeUtil::GotoStore()
{
    ThisDevice().OpenUrl(InternationalizationDefine::PlayStore());
}

} // namespace mahjong
