/// The device of a run without a window: it answers what it is told to and records what it was asked.
#pragma once

#include "platform/Device.h"

#include <atomic>

namespace mahjong {

class SilentDevice : public Device {
public:
    NetworkReachability Reachability() const override { return reachability; }
    std::vector<NetworkInterface> NetworkInterfaces() const override { return interfaces; }
    std::string CopyBuffer() const override { return copyBuffer; }
    void SetCopyBuffer(std::string_view text) override { copyBuffer = text; }
    bool CanRumble() const override { return canRumble; }
    void Rumble(std::vector<RumbleStep> steps) override { rumbles.push_back(std::move(steps)); }

    std::atomic<NetworkReachability> reachability = NetworkReachability::ViaLocalAreaNetwork;
    std::vector<NetworkInterface> interfaces;
    bool canRumble = true;
    bool opensAddresses = true; ///< Otherwise there is no program for them, and each is refused.

    std::string copyBuffer;
    std::vector<std::string> openedUrls;
    std::vector<std::vector<RumbleStep>> rumbles;

private:
    bool Launch(const std::string& url, const UnopenedAddress& /*shown*/) override
    {
        openedUrls.push_back(url);
        return opensAddresses;
    }
};

} // namespace mahjong
