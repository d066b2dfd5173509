/*
 * Reads and writes single levels inside group files that hold several. Both directions go through
 * ReadGroup, which picks the file by level id and the folder by mode and group index. Saving reads
 * the whole group, changes one entry and replaces the file.
 */
#include "editor/LevelEditorTools.h"

#include "core/Files.h"
#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "platform/Folders.h"
#include "rules/LevelDataGroup.h"

namespace mahjong::LevelEditor::LevelEditorTools {
namespace {

std::string ResourceFolder(Mode mode, int index)
{
    // Daily levels have one folder, so the index has no effect there.
    return Format(mode == Mode::Main  ? "Levels/Main_{0}/"
                  : mode == Mode::Act ? "Levels/Act_{0}/"
                                      : "Levels/Daily/",
                  index);
}

/// A group that does not exist yet is an empty one.
LevelDataGroup ReadGroup(Mode mode, int id, int index)
{
    const std::string name = LevelDataGroup::FileNameOf(id);
    const auto file = Resources::FindFile(ResourceFolder(mode, index) + name);
    if (!file)
        return {};
    // A file that is found but can't be read is parsed as empty text, so it passes through the
    // same check as a damaged one.
    if (auto group = LevelDataGroup::Parse(ReadFile(*file).value_or("")))
        return std::move(*group);
    throw LevelFileError(Format("无法读取{0}", name));
}

} // namespace

std::string GetFilePath(Mode mode, int index)
{
    return "Assets/Resources/" + ResourceFolder(mode, index);
}

std::optional<GameLevel> GetLevelDataByID(Mode mode, int id, int groupId)
{
    const std::string text = ReadGroup(mode, id, groupId).TextOf(id);
    if (text.empty())
        return std::nullopt;
    if (auto level = GameLevel::Parse(text))
        return level;
    throw LevelFileError(Format("Level {0}数据损坏", id));
}

void SaveLevelData(const GameLevel& data, Mode mode, int index)
{
    // Reading first keeps the group's other levels, and a throw here comes before anything is
    // written.
    LevelDataGroup group = ReadGroup(mode, data.id, index);
    group.Put(data.id, data.ToJson());

    const std::string name = LevelDataGroup::FileNameOf(data.id);
    if (const auto error = ReplaceFile(AppFolders().data / GetFilePath(mode, index) / name, group.ToJson()))
        throw LevelFileError(Format("无法写入{0}: {1}", name, error.message()));
}

} // namespace mahjong::LevelEditor::LevelEditorTools
