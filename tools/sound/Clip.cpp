#include "Clip.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace mahjong::sound {
namespace {

constexpr double HighestPeak = -1;    // dB of full scale
constexpr double SoftestEffect = -25; // dB, see Signal::Loudness
constexpr double LoudestEffect = -15; // Four effects can sound at once.
constexpr double SoftestMusic = -12;  // The game plays music at an eighth of full volume.
constexpr double LargestOffset = 0.002;
constexpr double LargestJump = 0.002; // What a step of a fiftieth of full scale leaves, see SharpestJump.
constexpr double ShortestLoop = 60;   // seconds

/// Repeated differencing leaves only the top of the spectrum, where no instrument plays and every click does.
/// The signal is heard as the player hears it: between silences, or running into its own start.
double SharpestJump(Signal signal, bool loops)
{
    constexpr std::ptrdiff_t Order = 12;
    std::vector<float>& samples = signal.samples;
    if (loops) {
        const std::vector<float> start(samples.begin(), samples.begin() + Order);
        samples.insert(samples.end(), start.begin(), start.end());
    } else {
        samples.insert(samples.begin(), Order, 0);
        samples.insert(samples.end(), Order, 0);
    }
    for (std::ptrdiff_t pass = 0; pass < Order; ++pass) {
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            samples[i] = (samples[i + 1] - samples[i]) / 2;
        }
        samples.pop_back();
    }
    return signal.Peak();
}

std::optional<std::string> FindFault(const Signal& signal, bool loops)
{
    if (loops && signal.samples.size() < signal.Index(ShortestLoop)) {
        return "it repeats too soon";
    }
    const double loudness = signal.Loudness();
    if (loops ? loudness < SoftestMusic : loudness < SoftestEffect || loudness > LoudestEffect) {
        return "its loudness of " + std::to_string(loudness) + " dB does not match the others";
    }
    if (signal.Peak() > GainOf(HighestPeak)) {
        return "it is about to clip";
    }
    const double sum = std::accumulate(signal.samples.begin(), signal.samples.end(), 0.0);
    // Written so that a sample that is not a number fails too.
    if (!(std::abs(sum) <= LargestOffset * static_cast<double>(signal.samples.size()))) {
        return "it is not centred on zero";
    }
    if (SharpestJump(signal, loops) > LargestJump) {
        return loops ? "it has a click or a seam" : "it has a click";
    }
    return std::nullopt;
}

/// Appends the low `size` bytes of a number, least significant first.
void Put(std::string& bytes, std::size_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

} // namespace

std::optional<std::string> FindFault(const Clip& clip)
{
    for (const Signal& channel : clip.channels) {
        if (auto fault = FindFault(channel, clip.loops)) {
            return fault;
        }
    }
    return std::nullopt;
}

void WriteWav(const Clip& clip, const std::filesystem::path& file)
{
    constexpr std::size_t Pcm = 1;
    constexpr std::size_t FormatSize = 16;
    constexpr std::size_t HeaderRest = 36;
    const auto rate = static_cast<std::size_t>(clip.channels.front().rate);
    const std::size_t frames = clip.channels.front().samples.size();
    const std::size_t frameSize = sizeof(std::int16_t) * clip.channels.size();

    std::string bytes = "RIFF";
    Put(bytes, HeaderRest + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, FormatSize, 4);
    Put(bytes, Pcm, 2);
    Put(bytes, clip.channels.size(), 2);
    Put(bytes, rate, 4);
    Put(bytes, rate * frameSize, 4);
    Put(bytes, frameSize, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, frames * frameSize, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Signal& channel : clip.channels) {
            Put(bytes, static_cast<std::uint16_t>(std::lround(channel.samples[i] * INT16_MAX)), 2);
        }
    }

    std::ofstream stream;
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(file, std::ios::binary);
    stream << bytes;
    stream.close();
}

} // namespace mahjong::sound
