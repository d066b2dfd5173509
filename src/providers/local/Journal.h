/// Files of JSON lines, capped in size and written off the caller's thread. Each line has a "time" and a "type".
#pragma once

#include "core/DateTime.h"
#include "core/Files.h"
#include "engine/Worker.h"
#include "providers/ValueMap.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mahjong {

class Journal {
public:
    /// A line's "data": values, or the text of a JSON object.
    using Data = std::variant<ValueMap, std::string>;

    explicit Journal(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// Adds a line to "<file>.jsonl". From any thread. `file` and `type` are literals.
    void Append(std::string_view file, std::string_view type, ValueMap fields = {}, Data data = {});

private:
    struct Line {
        std::string_view file;
        std::string_view type;
        DateTime time;
        ValueMap fields;
        Data data;

        std::string ToText() const;
    };

    void WriteWaitingLines();

    const std::filesystem::path m_Folder;
    std::mutex m_Mutex;
    std::vector<Line> m_Waiting;
    std::map<std::string_view, CappedFile> m_Files; ///< The worker's alone.
    Worker m_Worker;
};

} // namespace mahjong
