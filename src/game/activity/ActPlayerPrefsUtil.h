/// Typed access to the key-value store for the activity and the sign-in. It differs from `PlayerPrefsUtil` in two
/// things: date-times are packed into one number, and reading a flag never writes.
#pragma once

#include "foundation/storage/PlayerPrefsUtil.h"

namespace mahjong::ActPlayerPrefsUtil {

using PlayerPrefsUtil::Clear, PlayerPrefsUtil::DeleteKey, PlayerPrefsUtil::Exists;
using PlayerPrefsUtil::Get, PlayerPrefsUtil::GetValid, PlayerPrefsUtil::GetValidList, PlayerPrefsUtil::Set;
using PlayerPrefsUtil::GetDecimal, PlayerPrefsUtil::SetDecimal;
using PlayerPrefsUtil::GetDouble, PlayerPrefsUtil::SetDouble;
using PlayerPrefsUtil::GetEnum, PlayerPrefsUtil::SetEnum;
using PlayerPrefsUtil::GetFloat, PlayerPrefsUtil::SetFloat;
using PlayerPrefsUtil::GetInt, PlayerPrefsUtil::SetInt;
using PlayerPrefsUtil::GetIntList, PlayerPrefsUtil::SetIntList;
using PlayerPrefsUtil::GetString, PlayerPrefsUtil::SetString;
using PlayerPrefsUtil::GetStringList, PlayerPrefsUtil::SetStringList;
using PlayerPrefsUtil::SetBool;

bool GetBool(std::string_view key, bool fallback = false);

/// Stored as a signed 64-bit number in decimal: the ticks since the year 1, with the kind in the top two bits. The
/// forms without a date-time use the game clock's now.
DateTime GetDateTime(std::string_view key, DateTime fallback);
DateTime GetDateTime(std::string_view key);
void SetDateTime(std::string_view key, DateTime value);
void SetDateTime(std::string_view key);

} // namespace mahjong::ActPlayerPrefsUtil
