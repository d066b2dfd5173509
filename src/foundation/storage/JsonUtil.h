/// Records to JSON text and back, for callers that would rather have nothing than an exception.
#pragma once

#include "core/Json.h"
#include "core/Log.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mahjong::JsonUtil {

/// Compact text; the empty text when the value can't be written.
template <class T>
std::string SerializeObjToJson(const T& value)
{
    try {
        return ToJsonText(Json(value));
    } catch (const std::exception&) {
        return {};
    }
}

namespace detail {

std::string RecordLabel(std::string_view name);

} // namespace detail

/// A stored record as read, with the parts of it that didn't read or that it lacks.
template <class T>
struct StoredRecord {
    T record;
    UnreadPartsOf<T> unread;
    Json stored; ///< The text as it was stored.

    /// Whether the record must be written back to stand as it is now read: some part of it didn't read or is
    /// missing, or its owner has mended it since, so that what was stored doesn't hold it. They are compared as JSON,
    /// so the blanks and the order of the members don't count, nor members that the record doesn't know (a later
    /// release's, which stay until the record is next saved), and a sound record read again and again is never
    /// written.
    bool IsToBeWrittenBack() const
    {
        if (!unread.IsEmpty())
            return true;
        try {
            return !HoldsJson(stored, Json(record));
        } catch (const std::exception&) {
            return true;
        }
    }
};

/// None for the empty text and for null. None too, with an error in the log, for a text that is not JSON or not a
/// `T` at all. The read starts from `fresh`, a new record of its kind: a member that doesn't read, or holds a value
/// outside its range, keeps its value there, an item that doesn't read is left out of its list, and the log names
/// each. `name`, a key say, is for the log. `given`, if any, is handed to the bounds that need what the record doesn't
/// hold (`JsonReading::Give`). `range`, if any, is what the game writes in a list stored on its own, for its items.
template <class T, class Given = std::nullptr_t>
std::optional<StoredRecord<T>> ReadStoredRecord(std::string_view text, std::string_view name = {}, T fresh = T(),
                                                const Given& given = nullptr, const JsonRange* range = nullptr)
{
    if (text.empty())
        return std::nullopt;
    try {
        Json json = ParseJson(text);
        if (json.is_null())
            return std::nullopt;
        StoredRecord<T> stored{std::move(fresh)};
        JsonReading reading = JsonReading::Logged(detail::RecordLabel(name));
        if constexpr (!std::is_null_pointer_v<Given>)
            reading.Give(given);
        if (range)
            reading.Within(*range);
        ReadJson(json, stored.record, reading.Collect(stored.unread));
        stored.stored = std::move(json);
        return stored;
    } catch (const std::exception& error) {
        Log::Error(detail::RecordLabel(name) + " is unreadable: " + error.what());
        return std::nullopt;
    }
}

/// As `ReadStoredRecord`, the record alone.
template <class T>
std::optional<T> DeserializeJsonToObj(std::string_view text, std::string_view name = {}, T fresh = T())
{
    std::optional<StoredRecord<T>> stored = ReadStoredRecord(text, name, std::move(fresh));
    return stored ? std::optional<T>(std::move(stored->record)) : std::nullopt;
}

/// The file is replaced in one step. A failure is logged and leaves the old file.
bool WriteJsonStrToFile(const std::filesystem::path& path, std::string_view json);

} // namespace mahjong::JsonUtil
