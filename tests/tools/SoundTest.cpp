#include "sound/Clip.h"
#include "sound/Instruments.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace mahjong::sound {
namespace {

using testing::HasSubstr;

constexpr int Rate = 8000;

std::string FaultOf(const Signal& signal, bool loops = false)
{
    return FindFault({"test", {signal}, loops}).value_or("none");
}

TEST(Sound, AnEffectMustBeLevelAndFreeOfClicks)
{
    const Signal good = Instruments{Rate}.Bar(Pitch("A3")).Scale(0.2);
    EXPECT_EQ(FaultOf(good), "none");
    EXPECT_THAT(FaultOf(Signal(good).Scale(0.1)), HasSubstr("loudness"));
    EXPECT_THAT(FaultOf(Signal(good).Scale(3)), HasSubstr("loudness"));

    Signal cutShort = good;
    cutShort.samples.resize(good.Index(0.051));
    EXPECT_THAT(FaultOf(cutShort), HasSubstr("click"));
    Signal spiked = good;
    spiked.samples[good.Index(0.3)] = 1;
    EXPECT_THAT(FaultOf(spiked), HasSubstr("clip"));
}

TEST(Sound, ALoopMustRunIntoItsOwnStart)
{
    const auto tone = [](double seconds) {
        Signal signal(Rate, seconds);
        for (std::size_t i = 0; i < signal.samples.size(); ++i)
            signal.samples[i] = float(0.5 * std::cos(2 * std::numbers::pi * 100 * double(i) / Rate));
        return signal;
    };
    EXPECT_EQ(FaultOf(tone(60), true), "none");
    EXPECT_THAT(FaultOf(tone(60.005), true), HasSubstr("seam"));
}

} // namespace
} // namespace mahjong::sound
