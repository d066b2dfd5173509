/// The analytics events that the running game, and earlier runs in its folder, have sent to the local service.
#pragma once

#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "engine/Engine.h"
#include "engine/Worker.h"
#include "platform/Folders.h"

namespace mahjong {

/// Those whose name begins so, oldest first: objects with a "name" and maybe "data".
inline std::vector<Json> SentEvents(std::string_view prefix = {})
{
    Worker::DrainAll();
    std::vector<Json> events;
    for (const std::string& line : Split(ReadFile(AppFolders().state / "analytics/service.jsonl").value_or(""), '\n')) {
        Json record = ParseJson(line);
        if (record["type"] == "event" && record["name"].get<std::string>().starts_with(prefix))
            events.push_back(std::move(record));
    }
    return events;
}

/// The rest of their names, joined by blanks.
inline std::string SentEventNames(std::string_view prefix)
{
    std::vector<std::string> names;
    for (const Json& event : SentEvents(prefix))
        names.push_back(event["name"].get<std::string>().substr(prefix.size()));
    return Join(names, " ");
}

} // namespace mahjong
