/// The editor's level files. They are read from where the game would find them, the designer's own before the shipped
/// ones, and written to the designer's folder.
#pragma once

#include "rules/GameLevel.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace mahjong::LevelEditor {

/// The family of levels being edited. Stored as its number.
enum class Mode { Main, Act, Daily };

/// Its message is meant for the designer.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace LevelEditorTools {

/// The family's folder below the data folder. `index` is the A/B group.
std::string GetFilePath(Mode mode, int index);

/// None when no such level is stored. Throws `LevelFileError` when its group or its text is damaged.
std::optional<GameLevel> GetLevelDataByID(Mode mode, int id, int groupId);

/// Replaces the level's entry and nothing else, in one step. Throws `LevelFileError`, having changed nothing, when the
/// group can't be read or written.
void SaveLevelData(const GameLevel& data, Mode mode, int index);

} // namespace LevelEditorTools
} // namespace mahjong::LevelEditor
