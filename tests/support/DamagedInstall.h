/// A copy of the shipped resources as a bad disk or a bad build would leave them: links to the real ones but for one
/// file, which holds other bytes or is missing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mahjong {

/// Makes the copy in `folder`, and returns it. `file` is relative to the resources.
std::filesystem::path DamagedCopy(const std::filesystem::path& shipped, const std::filesystem::path& folder,
                                  const std::filesystem::path& file, const std::optional<std::string>& bytes);

} // namespace mahjong
