#include "foundation/audio/VibrateUtil.h"

#include "foundation/storage/SettingModule.h"
#include "platform/Device.h"

namespace mahjong::VibrateUtil {

namespace {

constexpr RumbleStep Selection{12ms, 0.35f};
constexpr RumbleStep LightImpact{20ms, 0.3f};
constexpr RumbleStep MediumImpact{40ms, 0.6f};
constexpr RumbleStep Pause{60ms, 0};

void VibrateByType(std::vector<RumbleStep> steps)
{
    if (SettingModule::Instance().VibrateState())
        ThisDevice().Rumble(std::move(steps));
}

} // namespace

void OnInit()
{
    // Stopping the motor wakes its driver, so that the first tap isn't the one that waits for it.
    ThisDevice().Rumble({});
}

void MahjongClickVibrate()
{
    VibrateByType({LightImpact});
}

void MahjongMatchVibrate()
{
    VibrateByType({Selection});
}

void MahjongNotClickVibrate()
{
    VibrateByType({MediumImpact});
}

void BtnClickVibrate()
{
    VibrateByType({LightImpact});
}

void Vibrate()
{
    VibrateByType({LightImpact, Pause, MediumImpact});
}

} // namespace mahjong::VibrateUtil
