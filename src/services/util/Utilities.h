/// Small things that several parts of the service layer lean on.
#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"
#include "providers/ValueMap.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

namespace Foundation {

/// An exception goes to `onError` and to the log, and no further.
void SafeRun(const Action& action, const Callback<const std::exception&>& onError = {});

} // namespace Foundation

namespace DictionaryUtil {

/// Absent values are left out.
TextMap ToStringDictionary(const ValueMap& map);

} // namespace DictionaryUtil

namespace NuboSDKUtils {

/// On equal keys `other` wins.
ValueMap MergeDictionary(ValueMap source, const ValueMap& other);

/// The pieces between separators, empty ones included: there is always at least one.
std::vector<std::string> SplitFields(std::string_view text, char separator);

} // namespace NuboSDKUtils

template <std::derived_from<Component> T>
T& Hide(T& component)
{
    component.SetActive(false);
    return component;
}

} // namespace mahjong
