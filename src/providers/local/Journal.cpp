/*
 * Callers queue lines under a mutex, and a worker turns them into text and appends them to their
 * files. Formatting and disk access happen outside the lock, so a slow disk does not hold up
 * Append.
 */
#include "providers/local/Journal.h"

#include "core/Json.h"
#include "engine/Time.h"

namespace mahjong {
namespace {

constexpr std::uintmax_t MostBytesPerFile = 1 << 20;

} // namespace

void Journal::Append(std::string_view file, std::string_view type, ValueMap fields, Data data)
{
    Line line{file, type, Time::UtcNow(), std::move(fields), std::move(data)};
    std::unique_lock lock(m_Mutex);
    m_Waiting.push_back(std::move(line));
    // Only the line that ends an empty queue posts a write; lines added before that write runs go
    // out with it.
    const bool isFirst = m_Waiting.size() == 1;
    lock.unlock();
    if (isFirst)
        m_Worker.Post([this] { WriteWaitingLines(); });
}

std::string Journal::Line::ToText() const
{
    Json line{{"time", time}, {"type", type}};
    // Fields are merged after "time" and "type", so a field with either name would replace it.
    line.update(fields.ToJson());
    const auto* values = std::get_if<ValueMap>(&data);
    // A text that does not parse becomes null, which counts as empty, and the line is written
    // without "data".
    const Json object = values ? values->ToJson() : TryParseJson(std::get<std::string>(data)).value_or(Json());
    if (!object.empty())
        line["data"] = object;
    return ToJsonText(line);
}

void Journal::WriteWaitingLines()
{
    std::unique_lock lock(m_Mutex);
    const std::vector<Line> lines = std::exchange(m_Waiting, {});
    lock.unlock();

    // A failure is not logged: the crash reporter hears the log, and would write about it here again.
    for (const Line& line : lines) {
        const auto path = m_Folder / (std::string(line.file) + ".jsonl");
        m_Files.try_emplace(line.file, path, MostBytesPerFile).first->second.AppendLine(line.ToText());
    }
}

} // namespace mahjong
