/*
 * Boots, stops and restarts the whole game on one folder, and waits for its panels and buttons.
 * The store file has one user at a time: the running game, or an offline store that `Store` opens
 * while no game runs and `Boot` closes. The wall clock passes from run to run through the options,
 * where `Quit` saves it.
 */
#include "support/GameTest.h"

#include "core/Json.h"
#include "core/Strings.h"
#include "engine/Time.h"
#include "platform/Sound.h"

namespace mahjong {

namespace fs = std::filesystem;

GameTest::GameTest()
    : m_Options{{.folders = Folders::Under(m_Folder.Path()),
                 .device = m_Device,
                 .seed = 1,
                 .utcNow = DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)}}
{
    m_Options.engine.settings = LoadSettings(m_Options.engine.folders);
}

GameTest::~GameTest()
{
    // The game goes first, so that exceptions from its shutdown are in the log when it is checked.
    m_Driver.reset();
    EXPECT_THAT(m_Log.Lines(LogType::Exception), testing::IsEmpty());
}

KeyValueStore& GameTest::Store()
{
    if (m_Driver)
        return Prefs();
    // Opened at the first request and then kept, so that several writes before a boot go to the
    // same store.
    return m_OfflineStore ? *m_OfflineStore : m_OfflineStore.emplace(m_Options.engine.folders.StoreFile());
}

void GameTest::OverrideSettings(std::string_view json)
{
    m_Options.engine.settings.Overlay(ParseJson(json));
}

void GameTest::Boot()
{
    // Closes the offline store before the game opens the same file. References from an earlier
    // `Store()` end here.
    m_OfflineStore.reset();
    m_Driver.emplace(m_Options);
}

void GameTest::Quit()
{
    // The clock has to be read while the game still runs.
    if (m_Driver)
        m_Options.engine.utcNow = Time::UtcNow();
    m_Driver.reset();
}

void GameTest::Kill()
{
    // The game can't really be killed in this process, so what it writes on its way out is undone.
    const fs::path data = m_Options.engine.folders.data, snapshot = m_Folder / "snapshot";
    // Copied before `Quit`, whose writes are then thrown away together with the folder. The rename
    // puts the copy in its place.
    fs::copy(data, snapshot, fs::copy_options::recursive);
    Quit();
    fs::remove_all(data);
    fs::rename(snapshot, data);
}

void GameTest::Restart(Seconds away)
{
    Quit();
    // Relies on `utcNow` being set, as the constructor does; `value()` throws on an empty one.
    m_Options.engine.utcNow = m_Options.engine.utcNow.value() + away;
    Boot();
}

testing::AssertionResult GameTest::WaitForPanel(std::string_view panel, Seconds limit)
{
    if (Game().WaitUntil([&] { return Game().IsOpen(panel); }, limit))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << panel << " did not open; open are: " << Join(Game().Panels(), ", ");
}

testing::AssertionResult GameTest::TapWhenReady(std::string_view path, Seconds limit)
{
    // Holds the button's center from the latest check. Two checks in a row must find it within one
    // unit of the same place, so a panel that is still sliding in isn't tapped.
    std::optional<Vec2> center;
    const auto isAtRest = [&] {
        // A path with a slash counts only while its panel is open; one without a slash is sought
        // among all reachable buttons.
        const auto buttons = Game().IsOpen(path.substr(0, path.find('/'))) || path.find('/') == path.npos
                                 ? Game().Buttons()
                                 : std::vector<ReachableButton>();
        // A longer path, "TaskDialog/task_2/m_BtnPlay", picks one of a panel's buttons of the same name.
        const Node* picked = std::ranges::count(path, '/') > 1 ? Game().Find(path) : nullptr;
        // Buttons of the same name differ by position, so a picked node is matched by name and by
        // a center less than one unit away.
        const auto button = std::ranges::find_if(buttons, [&](const ReachableButton& each) {
            return picked ? each.name == picked->Name() && glm::distance(each.center, Game().PointOf(*picked)) < 1
                          : each.path == path;
        });
        // A button that can't be reached resets the center to none, and the wait for two equal
        // places begins anew.
        const auto last = std::exchange(center, button == buttons.end() ? std::nullopt : std::optional(button->center));
        return last && center && glm::distance(*last, *center) < 1;
    };
    if (!Game().WaitUntil(isAtRest, limit))
        return testing::AssertionFailure() << path << " can't be reached; open are: " << Join(Game().Panels(), ", ");
    Game().Tap(*center);
    return testing::AssertionSuccess();
}

std::vector<std::string>& GameTest::PlayedSounds()
{
    return dynamic_cast<SilentSound&>(Game().Host().Sound()).played;
}

} // namespace mahjong
