/// What the game can learn about the machine it runs on, and the few things it can ask of it.
#pragma once

#include "core/Seconds.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mahjong {

/// What does not change during a run. The initial values are those of the silent device.
struct DeviceFacts {
    std::string brand = "Generic";
    std::string model = "Headless";
    std::string operatingSystem = "Linux";
    std::string language = "en";  ///< ISO 639, lower case; empty when the locale names none.
    std::string region = "US";    ///< ISO 3166, upper case; empty when the locale names none.
    std::string timeZone = "UTC"; ///< As in "Asia/Shanghai".
    std::string uniqueId = "0123456789abcdef0123456789abcdef"; ///< Stable, and of no use outside this game.
    int memoryMegabytes = 4096;
    int processorCount = 4;

    /// "zh_CN", or the language alone when there is no region.
    std::string Locale() const { return region.empty() ? language : language + '_' + region; }

    /// Takes language and region from a locale's name, such as "zh_CN.UTF-8". "C" and "POSIX" name neither.
    void SetLocale(std::string_view name);

    /// Reads this machine and the environment.
    static DeviceFacts Detect();
};

/// An address that no program here could open, written as a player would copy it down.
struct UnopenedAddress {
    std::string address; ///< A web address, the path of a page, or a mailbox.
    bool isMail = false;

    bool operator==(const UnopenedAddress&) const = default;
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct NetworkInterface {
    std::string name;
    std::string hardwareAddress; ///< Upper-case hexadecimal without separators; empty when it has none.
};

struct RumbleStep {
    Seconds duration{0};
    float strength = 0; ///< From 0, a pause, to 1.

    bool operator==(const RumbleStep&) const = default;
};

/// Facts, properties and the network may be read from any thread; the rest belongs to the main thread.
class Device {
public:
    using Properties = std::map<std::string, std::string, std::less<>>;

    virtual ~Device() = default;

    const DeviceFacts& Facts() const { return facts; }

    /// The value given with `--property NAME=VALUE`; empty when there is none.
    std::string SystemProperty(std::string_view name) const;

    virtual NetworkReachability Reachability() const = 0;
    bool IsOnline() const { return Reachability() != NetworkReachability::NotReachable; }
    virtual std::vector<NetworkInterface> NetworkInterfaces() const = 0;

    /// Hands an http, https, mailto or market address to the user's program for it, never through a shell. False for
    /// any other address, and when there is no such program.
    bool OpenUrl(std::string_view url);
    /// The last address that was handed on and that no program opened: it was missing, or it failed later. Once.
    std::optional<UnopenedAddress> TakeUnopened() { return std::exchange(m_Unopened, std::nullopt); }

    virtual std::string CopyBuffer() const = 0;
    virtual void SetCopyBuffer(std::string_view text) = 0;

    /// Dots per inch; 0 when the screen does not say.
    virtual float ScreenDpi() const { return 0; }

    virtual bool CanRumble() const = 0;

    /// Plays the steps in turn, in place of any that are playing, and returns at once. No steps stops the rumble.
    virtual void Rumble(std::vector<RumbleStep> steps) = 0;

    /// Called every frame.
    virtual void Update(Seconds /*elapsed*/) {}

    DeviceFacts facts;     ///< Set before the engine starts.
    Properties properties; ///< Set before the engine starts.

protected:
    /// For a program that ends in failure after `Launch` has returned.
    void ReportUnopened(UnopenedAddress address) { m_Unopened = std::move(address); }

private:
    /// Starts the program for `url`; false when there is none. `shown` is what to tell the player if it fails later.
    virtual bool Launch(const std::string& url, const UnopenedAddress& shown) = 0;

    std::optional<UnopenedAddress> m_Unopened;
};

/// The real machine. Its copy buffer and rumble need an open window.
std::unique_ptr<Device> MakeSystemDevice();

} // namespace mahjong
