#include "Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace mahjong::sound {
namespace {

constexpr int Channels = 16;
constexpr int Drums = 9;            // General MIDI keeps this channel for percussion.
constexpr double BendRange = 2;     // Semitones either way, as a synthesiser starts.
constexpr double BendStep = 0.005;  // Seconds between two bend messages.
constexpr double ReleaseTime = 1.5; // Seconds that a note may sound after its key is let go.

enum class Kind { Program, Off, Bend, On }; // The order of the events that fall on one sample.

struct Event {
    std::size_t frame;
    Kind kind;
    int channel;
    int value;
    int velocity = 0;
};

/// Which channel each note plays on. A bent note gets a channel to itself, since a bend moves every note of its
/// channel; the others share one for each program.
class ChannelPlan {
public:
    /// Returns the channel, and whether its program must change first.
    std::pair<int, bool> Take(const Note& note)
    {
        const double until = note.at + note.seconds + ReleaseTime;
        const bool bends = !note.bend.empty();
        int chosen = -1;
        for (int channel = 0; channel < Channels && chosen < 0 && !bends; ++channel) {
            const State& state = m_States[channel];
            if (channel != Drums && state.program == note.program && state.bentUntil <= note.at)
                chosen = channel;
        }
        for (int channel = 0; channel < Channels && chosen < 0; ++channel) {
            const State& state = m_States[channel];
            if (channel != Drums && state.busyUntil <= note.at)
                chosen = channel;
        }
        if (chosen < 0)
            throw std::runtime_error("too many bent notes sound at once");
        State& state = m_States[chosen];
        const bool changes = state.program != note.program;
        state.program = note.program;
        state.busyUntil = std::max(state.busyUntil, until);
        if (bends)
            state.bentUntil = until;
        return {chosen, changes};
    }

private:
    struct State {
        int program = -1;
        double busyUntil = 0;
        double bentUntil = 0;
    };
    std::array<State, Channels> m_States{};
};

int BendValue(double semitones)
{
    constexpr int Centre = 8192;
    return std::clamp(Centre + static_cast<int>(std::lround(semitones / BendRange * Centre)), 0, 2 * Centre - 1);
}

std::vector<Event> EventsOf(const std::vector<Note>& notes, const Signal& timing)
{
    std::vector<Event> events;
    ChannelPlan plan;
    for (const Note& note : notes) {
        const auto [channel, changes] = plan.Take(note);
        const std::size_t start = timing.Index(note.at);
        if (changes)
            events.push_back({start, Kind::Program, channel, note.program});
        if (!note.bend.empty()) {
            const double last = note.bend.back().at;
            for (double time = 0; time <= last + BendStep / 2; time += BendStep) {
                const auto next = std::ranges::find_if(note.bend, [time](const BendPoint& p) { return p.at >= time; });
                double semitones = next == note.bend.end() ? note.bend.back().semitones : next->semitones;
                if (next != note.bend.begin() && next != note.bend.end()) {
                    const BendPoint& previous = *(next - 1);
                    semitones =
                        std::lerp(previous.semitones, next->semitones, (time - previous.at) / (next->at - previous.at));
                }
                events.push_back({timing.Index(note.at + time), Kind::Bend, channel, BendValue(semitones)});
            }
            // Whatever plays on this channel next starts on its key.
            events.push_back({timing.Index(note.at + note.seconds), Kind::Bend, channel, BendValue(0)});
        }
        events.push_back({start, Kind::On, channel, note.key, note.velocity});
        events.push_back({timing.Index(note.at + note.seconds), Kind::Off, channel, note.key});
    }
    std::ranges::stable_sort(events, [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.kind < b.kind;
    });
    return events;
}

template <auto Delete>
struct Deleter {
    template <typename T>
    void operator()(T* object) const
    {
        Delete(object);
    }
};

void Check(int result, const std::string& what)
{
    if (result == FLUID_FAILED)
        throw std::runtime_error("the synthesiser could not " + what);
}

} // namespace

Signal PlaySampled(const std::filesystem::path& font, int rate, const std::vector<Note>& notes, double seconds)
{
    // Warnings about the font's own quirks would only fill the build's log.
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);

    const std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings(new_fluid_settings());
    Check(fluid_settings_setnum(settings.get(), "synth.sample-rate", rate), "take the sample rate");
    // The room is ours to add, so that its echoes can be folded round a loop.
    Check(fluid_settings_setint(settings.get(), "synth.reverb.active", 0), "leave out its reverb");
    Check(fluid_settings_setint(settings.get(), "synth.chorus.active", 0), "leave out its chorus");
    Check(fluid_settings_setint(settings.get(), "synth.cpu-cores", 1), "run on one thread");
    const std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>> synth(new_fluid_synth(settings.get()));
    if (!synth)
        throw std::runtime_error("the synthesiser could not start");
    const int fontId = fluid_synth_sfload(synth.get(), font.c_str(), 0);
    Check(fontId, "read the sound font " + font.string());

    Signal mix(rate, seconds);
    std::vector<float> left(mix.samples.size());
    std::vector<float> right(mix.samples.size());
    std::size_t done = 0;
    const auto renderTo = [&](std::size_t frame) {
        frame = std::min(frame, mix.samples.size());
        while (done < frame) {
            const auto count = static_cast<int>(std::min<std::size_t>(frame - done, 4096));
            Check(fluid_synth_write_float(synth.get(), count, left.data(), static_cast<int>(done), 1, right.data(),
                                          static_cast<int>(done), 1),
                  "play");
            done += static_cast<std::size_t>(count);
        }
    };
    for (const Event& event : EventsOf(notes, mix)) {
        renderTo(event.frame);
        switch (event.kind) {
        case Kind::Program:
            Check(fluid_synth_program_select(synth.get(), event.channel, fontId, 0, event.value),
                  "find program " + std::to_string(event.value) + " in the sound font");
            break;
        case Kind::Off:
            // Fails only for a note that has rung out already, or been taken back by the same key.
            fluid_synth_noteoff(synth.get(), event.channel, event.value);
            break;
        case Kind::Bend:
            Check(fluid_synth_pitch_bend(synth.get(), event.channel, event.value), "bend a note");
            break;
        case Kind::On:
            Check(fluid_synth_noteon(synth.get(), event.channel, event.value, event.velocity), "play a note");
            break;
        }
    }
    renderTo(mix.samples.size());
    for (std::size_t i = 0; i < mix.samples.size(); ++i)
        mix.samples[i] = (left[i] + right[i]) / 2;
    return mix;
}

} // namespace mahjong::sound
