/*
 * Implements Device for a Linux desktop with kernel interface lists, SDL and xdg-open. Two jobs
 * outlast the call that starts them and depend on Update being called regularly: rumble patterns,
 * which it moves on step by step, and opener processes, which it reaps and whose failures it
 * reports. Reachability is cached behind a mutex.
 */
#include "core/Log.h"
#include "platform/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

namespace mahjong {
namespace {

/// Callers ask every frame, and asking the kernel is slow.
constexpr auto ReachabilityLifetime = 1s;

// Visits each address, so an interface with several comes up several times. The list is freed at
// the end, so a visitor must copy what it wants to keep. If the list can't be had, nothing is
// visited.
template <class Visitor>
void ForEachAddress(Visitor visit)
{
    ifaddrs* addresses = nullptr;
    if (getifaddrs(&addresses) != 0)
        return;
    for (const ifaddrs* address = addresses; address; address = address->ifa_next) {
        if (address->ifa_addr)
            visit(*address);
    }
    freeifaddrs(addresses);
}

NetworkReachability ProbeNetwork()
{
    auto best = NetworkReachability::NotReachable;
    ForEachAddress([&](const ifaddrs& address) {
        const int family = address.ifa_addr->sa_family;
        const bool isLive = (address.ifa_flags & IFF_RUNNING) && !(address.ifa_flags & IFF_LOOPBACK);
        if (!isLive || (family != AF_INET && family != AF_INET6))
            return;
        // Linux names mobile broadband interfaces with "ww", as in wwan0; wlan0 doesn't match and
        // counts as local.
        const bool isModem = std::string_view(address.ifa_name).starts_with("ww");
        // The best connection wins, so this relies on the order of the enumerators.
        best = std::max(best, isModem ? NetworkReachability::ViaCarrierDataNetwork
                                      : NetworkReachability::ViaLocalAreaNetwork);
    });
    return best;
}

class SystemDevice final : public Device {
public:
    SystemDevice() { facts = DeviceFacts::Detect(); }

    NetworkReachability Reachability() const override
    {
        // Held during the probe too, so threads that ask together wait for one answer and don't
        // each ask the kernel.
        const std::lock_guard guard(m_NetworkMutex);
        if (const auto now = std::chrono::steady_clock::now(); now >= m_NextProbe) {
            m_Reachability = ProbeNetwork();
            m_NextProbe = now + ReachabilityLifetime;
        }
        return m_Reachability;
    }

    std::vector<NetworkInterface> NetworkInterfaces() const override
    {
        std::vector<NetworkInterface> interfaces;
        ForEachAddress([&](const ifaddrs& address) {
            // Packet addresses carry the hardware address, where the IP families don't.
            if (address.ifa_addr->sa_family != AF_PACKET)
                return;
            const auto& link = *reinterpret_cast<const sockaddr_ll*>(address.ifa_addr);
            // A loopback gets an empty address. The cap keeps the read inside sll_addr, whatever
            // length is reported. Bytes 0, 26 and 43 come out as "001A2B".
            const auto length =
                address.ifa_flags & IFF_LOOPBACK ? 0 : std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
            interfaces.push_back(
                {address.ifa_name, fmt::format("{:02X}", fmt::join(link.sll_addr, link.sll_addr + length, ""))});
        });
        return interfaces;
    }

    std::string CopyBuffer() const override
    {
        // The text belongs to the caller and must be released with SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetCopyBuffer(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }

    float ScreenDpi() const override
    {
        float dpi = 0;
        return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
    }

    bool CanRumble() const override { return Motor() != nullptr; }

    void Rumble(std::vector<RumbleStep> steps) override
    {
        // A new pattern replaces the one that is playing.
        m_Steps.assign(steps.begin(), steps.end());
        PlayStep();
    }

    void Update(Seconds elapsed) override
    {
        std::erase_if(m_Children, [this](const Child& child) {
            int status = 0;
            // WNOHANG returns at once: 0 while the child runs, its id when it has ended, and -1
            // when there is nothing to wait for. The last two drop it from the list.
            const pid_t ended = waitpid(child.id, &status, WNOHANG);
            // The opener says that it found no program for the address, or that the program failed.
            if (ended == child.id && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
                Log::Warning(fmt::format("xdg-open ended with {}", WEXITSTATUS(status)));
                ReportUnopened(child.shown);
            }
            return ended != 0;
        });
        // A step of 50 ms with updates every 16 ms ends at the fourth. One update ends one step at
        // most, and time left over isn't taken from the next.
        if (!m_Steps.empty() && (m_Steps.front().duration -= elapsed) <= 0s) {
            m_Steps.pop_front();
            PlayStep();
        }
    }

private:
    bool Launch(const std::string& url, const UnopenedAddress& shown) override
    {
        // The scheme has been checked, so the address can't be taken for an option.
        const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
        pid_t child = 0;
        // The error comes back as the result, not in errno. Success means only that the program
        // started; Update learns how it ended.
        const int error =
            posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ);
        if (error != 0) {
            Log::Warning(fmt::format("Can't run xdg-open: {}", std::strerror(error)));
            return false;
        }
        m_Children.push_back({child, shown});
        return true;
    }

    /// The nearest thing that a desktop has to a vibrator is a game pad. SDL closes it when the window goes.
    static SDL_Joystick* Motor()
    {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            // A pad that is already open is looked up first, because each SDL_JoystickOpen would
            // add to its reference count.
            SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
            if (!pad)
                pad = SDL_JoystickOpen(index);
            if (pad && SDL_JoystickHasRumble(pad))
                return pad;
        }
        return nullptr;
    }

    void PlayStep()
    {
        const RumbleStep step = m_Steps.empty() ? RumbleStep{} : m_Steps.front();
        // Scales to SDL's 16 bits: 0.5 gives 32767.
        const auto strength = Uint16(std::clamp(step.strength, 0.0f, 1.0f) * 0xffff);
        // A negative duration is raised to zero before the unsigned cast, which would make it
        // huge. 0.25 s becomes 250. A new rumble replaces the one before it.
        if (SDL_Joystick* pad = Motor())
            SDL_JoystickRumble(pad, strength, strength, Uint32(std::max(step.duration, Seconds(0)) / 1ms));
    }

    // Guards the two fields below and nothing else. They are mutable because a const query
    // refreshes them.
    mutable std::mutex m_NetworkMutex;
    mutable std::chrono::steady_clock::time_point m_NextProbe;
    mutable NetworkReachability m_Reachability = NetworkReachability::NotReachable;

    std::deque<RumbleStep> m_Steps; ///< The first is playing.
    struct Child {
        pid_t id = 0;
        UnopenedAddress shown;
    };
    std::vector<Child> m_Children; ///< Still to be reaped.
};

} // namespace

std::unique_ptr<Device> MakeSystemDevice()
{
    return std::make_unique<SystemDevice>();
}

} // namespace mahjong
