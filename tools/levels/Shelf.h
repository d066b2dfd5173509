/// All the levels that ship, and the group files that hold them a hundred at a time.
#pragma once

#include "rules/GameLevel.h"

#include <filesystem>
#include <map>
#include <string>

namespace mahjong::levels {

/// Levels by id.
using Folder = std::map<int, GameLevel>;
/// Folders by name: "Main_1", "Daily", "Act_1".
using Shelf = std::map<std::string, Folder>;

/// Generates every ladder from the drawings in `sources`. Like all here, it throws on a fault.
Shelf MakeShelf(const std::filesystem::path& sources, int deals);

/// Puts the levels of `overrides`/<folder>/LevelDataGroup_<n>.asset in the place of the generated ones. They must play
/// well; how they look is the designer's business.
void ApplyOverrides(Shelf& shelf, const std::filesystem::path& overrides);

/// The levels of a folder of group files. An empty entry is no level.
Folder ReadFolder(const std::filesystem::path& folder);

void WriteShelf(const Shelf& shelf, const std::filesystem::path& output);

} // namespace mahjong::levels
