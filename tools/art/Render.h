/// Rasterises a drawing with rsvg-convert, keeping each result under the hash of what was drawn.
#pragma once

#include "Picture.h"
#include "Source.h"

#include <filesystem>

namespace mahjong::art {
/// Several bakers may share one `cacheFolder` at the same time.
Picture Render(const Drawing& drawing, const std::filesystem::path& cacheFolder);
} // namespace mahjong::art
