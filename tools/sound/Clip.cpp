#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace mahjong::sound {
namespace {

constexpr double HighestPeak = -1;    // dB of full scale, between the samples too
constexpr double SoftestEffect = -25; // dB, see Signal::Loudness
constexpr double LoudestEffect = -15; // Four effects can sound at once.
// dB over the whole loop, as finished game music is made: the game plays it at an eighth of full volume, under the
// effects.
constexpr double MusicLevel = -12;
constexpr double MusicLevelSpread = 1;
constexpr double LargestOffset = 0.002;
constexpr double LargestJump = 0.002; // What a step of a fiftieth of full scale leaves, see SharpestJoin.
constexpr double LargestStart = 0.02; // A fiftieth of full scale.
constexpr double ShortestLoop = 60;   // seconds

/// Repeated differencing leaves only the top of the spectrum, where a step shows. Only the join is looked at, where
/// the sound runs out into silence or, in a loop, into its own start: a stroke's attack is meant to be sharp.
double SharpestJoin(const Signal& signal, bool loops)
{
    constexpr std::ptrdiff_t Order = 12;
    const auto span = std::min(4 * Order, static_cast<std::ptrdiff_t>(signal.samples.size()));
    std::vector<float> join(signal.samples.end() - span, signal.samples.end());
    if (loops) {
        join.insert(join.end(), signal.samples.begin(), signal.samples.begin() + span);
    } else {
        join.insert(join.end(), Order, 0);
    }
    for (std::ptrdiff_t pass = 0; pass < Order; ++pass) {
        for (std::size_t i = 0; i + 1 < join.size(); ++i) {
            join[i] = (join[i + 1] - join[i]) / 2;
        }
        join.pop_back();
    }
    float sharpest = 0;
    for (const float value : join) {
        sharpest = std::max(sharpest, std::abs(value));
    }
    return sharpest;
}

std::optional<std::string> FindFault(const Signal& signal, bool loops)
{
    if (signal.samples.empty()) {
        return "it is silent";
    }
    if (loops && signal.samples.size() < signal.Index(ShortestLoop)) {
        return "it repeats too soon";
    }
    const double loudness = loops ? signal.Level() : signal.Loudness();
    if (loops ? std::abs(loudness - MusicLevel) > MusicLevelSpread
              : loudness < SoftestEffect || loudness > LoudestEffect) {
        return "its loudness of " + std::to_string(loudness) + " dB does not match the others";
    }
    if (signal.TruePeak(loops) > GainOf(HighestPeak)) {
        return "it is about to clip";
    }
    const double sum = std::accumulate(signal.samples.begin(), signal.samples.end(), 0.0);
    // Written so that a sample that is not a number fails too.
    if (!(std::abs(sum) <= LargestOffset * static_cast<double>(signal.samples.size()))) {
        return "it is not centred on zero";
    }
    if (!loops && std::abs(signal.samples.front()) > LargestStart) {
        return "it has a click";
    }
    if (SharpestJoin(signal, loops) > LargestJump) {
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
