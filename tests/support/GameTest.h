/// The whole game under a `Driver`, in a folder of its own. A logged exception fails the test.
///
///     Store().SetInt("UserDataLevel", 12);
///     Boot();
///     ASSERT_TRUE(WaitForPanel("HomePanel"));
///     Game().Tap("HomePanel/m_BtnLevel");
#pragma once

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/SilentDevice.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mahjong {

class GameTest : public testing::Test {
protected:
    /// Until they are changed: the shipped settings, 1080 x 1920, English, seed 1, and 2026-03-01 12:00 UTC.
    GameTest();
    ~GameTest() override;

    /// The game's store, whether the game runs or not. Ask anew after it has started or stopped.
    KeyValueStore& Store();

    /// Lays a JSON object over the settings, from the next boot on.
    void OverrideSettings(std::string_view json);

    /// Starts the game with `m_Options`, and runs its first frame.
    void Boot();

    /// Stop the game in good order, or as kill -9 would between two frames. The wall clock stays where it was.
    void Quit();
    void Kill();

    /// `Quit` and `Boot`, with the wall clock `away` further on.
    void Restart(Seconds away = 0s);

    Driver& Game() { return m_Driver.value(); }

    /// Until the panel, "HomePanel" say, is open and visible. The failure names those that are.
    testing::AssertionResult WaitForPanel(std::string_view panel, Seconds limit = 30s);

    /// Waits until a finger can reach the button, "HomePanel/m_BtnLevel" say, and it is at rest; then taps it.
    testing::AssertionResult TapWhenReady(std::string_view path, Seconds limit = 30s);

    std::vector<std::string>& PlayedSounds();

    TempFolder m_Folder;
    CapturedLog m_Log;
    std::shared_ptr<SilentDevice> m_Device = std::make_shared<SilentDevice>();
    ApplicationOptions m_Options;

private:
    std::optional<KeyValueStore> m_OfflineStore;
    std::optional<Driver> m_Driver;
};

} // namespace mahjong
