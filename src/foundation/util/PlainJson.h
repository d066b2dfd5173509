/// A small, forgiving JSON reader and writer over untyped values. Stored records use `JsonUtil` instead.
///
/// The reader accepts stray commas, drops unknown escapes and ignores whatever follows the first value.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

namespace PlainJson {

/// Read as one of: empty (null), `bool`, `double`, `std::string`, `List`, `Table`. The writer also takes a `char`, a C
/// string (a null one is written as null), any other number, a `TextTable` and a vector of numbers or texts.
using Value = std::any;
using List = std::vector<Value>;
using Table = std::map<std::string, Value>;
using TextTable = std::map<std::string, std::string>;

/// Containers nested deeper are refused, reading and writing.
inline constexpr int MostDepth = 128;

/// Null for a malformed text, which `lastDecodeSuccessful` tells from the text "null".
Value jsonDecode(std::string_view text);

/// None when the value, or one inside it, is of a kind that can't be written.
std::optional<std::string> jsonEncode(const Value& value);

/// About the latest read.
bool lastDecodeSuccessful();
int getLastErrorIndex(); ///< The byte at which it failed, or -1.
std::string getLastErrorSnippet();

} // namespace PlainJson

namespace PlainJsonExtensions {

std::optional<std::string> toJson(const PlainJson::Table& table);
std::optional<std::string> toJson(const PlainJson::List& list);
std::optional<PlainJson::List> arrayListFromJson(std::string_view text);
std::optional<PlainJson::Table> hashtableFromJson(std::string_view text);

} // namespace PlainJsonExtensions

} // namespace mahjong
