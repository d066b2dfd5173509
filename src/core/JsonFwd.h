/// The JSON value type, by name only, for headers that just pass one along. Objects keep their members' order.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace mahjong {

using Json = nlohmann::ordered_json;

class JsonReading;

} // namespace mahjong

/// Declares that a record can be written as JSON and read back; `MAHJONG_JSON_RECORD` in a source file defines how.
#define MAHJONG_DECLARE_JSON(Type)                                                                                     \
    void to_json(::mahjong::Json& json, const Type& record);                                                           \
    void from_json(const ::mahjong::Json& json, Type& record);                                                         \
    void ReadJsonRecord(const ::mahjong::Json& json, Type& record, ::mahjong::JsonReading& reading)
