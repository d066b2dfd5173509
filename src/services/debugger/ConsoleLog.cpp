/*
 * Keeps recent log lines in a bounded queue from which a reader asks for what is new since a given
 * number. Add writes and Since copies under one mutex, so a reader works on its own lines while
 * other threads go on logging.
 */
#include "services/debugger/ConsoleLog.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/debugger/DebuggerLook.h"
#include "services/util/Logging.h"

#include <algorithm>

namespace mahjong {
namespace {

constexpr std::size_t LongestLine = 1500; // Characters. The log file has the rest.

} // namespace

void ConsoleLog::Add(LogType type, std::string_view text)
{
    // The text is cut before the lock is taken, to hold it briefly. The time is read here too, so
    // lines from two threads may carry times slightly out of step with their numbers.
    Line line{.type = type, .time = Time::LocalNow(), .text = DebuggerLook::Shortened(text, LongestLine)};
    const std::lock_guard lock(m_Mutex);
    // Numbered under the lock, so the queue stays sorted by number, as the binary search in Since
    // requires.
    line.number = m_NextNumber++;
    if (m_Lines.size() == Capacity)
        m_Lines.pop_front();
    m_Lines.push_back(std::move(line));
}

ConsoleLog::News ConsoleLog::Since(std::uint64_t number) const
{
    const std::lock_guard lock(m_Mutex);
    const auto first = std::ranges::lower_bound(m_Lines, number, {}, &Line::number);
    // The numbers in the queue have no gaps, so the oldest follows from the count: with 1200 as
    // the next number and 1000 lines kept, it is 200.
    return {m_NextNumber - m_Lines.size(), {first, m_Lines.end()}};
}

void ConsoleLog::Clear()
{
    const std::lock_guard lock(m_Mutex);
    // The counter is kept, so a reader's position stays valid and Since reports the next number as
    // the oldest.
    m_Lines.clear();
}

void ConsoleLog::WriteSystemInfo()
{
    const Settings& app = AppSettings();
    const DeviceFacts& device = ThisDevice().Facts();
    LogInfo("System information:"
            "\n\tApp: {} {} ({})"
            "\n\tDevice: {} {}"
            "\n\tSystem: {}"
            "\n\tProcessors: {}, memory: {} MB"
            "\n\tScreen: {} x {}, {:.0f} dpi"
            "\n\tLocale: {}, time zone: {}"
            "\n\tNetwork: {}"
            "\n\tRunning for {:.0f} s, {} frames",
            app.ProductName(), app.Version(), app.BundleId(), device.brand, device.model, device.operatingSystem,
            device.processorCount, device.memoryMegabytes, Screen::Size().x, Screen::Size().y, Screen::DotsPerInch(),
            device.language.empty() ? "none" : device.Locale(), device.timeZone,
            ThisDevice().IsOnline() ? "online" : "offline", Time::Real().count(), Time::FrameCount());
}

} // namespace mahjong
