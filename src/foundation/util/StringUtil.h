/// Checks on text, and its width on screen. Positions and lengths count UTF-16 code units.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mahjong::StringUtil {

/// Whether the regular expression matches somewhere in a text that is not empty.
bool QuickValidate(std::string_view expression, std::string_view value);
bool IsNumberID(std::string_view text);

/// All the matches, joined; "未知" when either argument is empty.
std::string FiltrationString(std::string_view expression, std::string_view value);
std::string ReplaceString(std::string_view source, std::string_view expression, std::string_view replacement);

/// Masks the piece at `start`, wherever it occurs, with one `mask` for each of its units.
std::string GetRepleseStr(std::string_view input, int start, int length, std::string_view mask);

/// Display width: 2 for "?" and for what lies outside ASCII, else 1.
int StringLength(std::string_view text);

/// Cuts the text once it is `width` wide, and adds "..." when it has more than half that many units.
std::string ClipString(std::string_view text, int width);

/// Overlapping occurrences count too.
int GetStrCount(std::string_view text, std::string_view symbol);
int GetLastIndexOf(std::string_view source, std::string_view sought); ///< -1 when it is not there.

/// The bytes as UTF-8 text, trimmed.
std::string ByteToString(std::span<const std::uint8_t> bytes);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

} // namespace mahjong::StringUtil
