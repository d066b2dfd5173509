/*
 * Makes the ladders of levels from drawings, lays the overrides over them, and reads and writes
 * the group files. A Shelf passes from MakeShelf through ApplyOverrides to WriteShelf, while
 * ReadFolder loads overrides and baked levels alike. FileNameOf and EntryOf tie an id to its
 * place: WriteShelf sorts levels into files by the one, and ReadGroup turns down a level that
 * either contradicts. Faults found here go to Fail, which throws with the path in front.
 */
#include "Shelf.h"

#include "Audit.h"
#include "Ladder.h"
#include "core/Files.h"
#include "rules/LevelConstant.h"
#include "rules/LevelDataGroup.h"

#include <fmt/core.h>

#include <sstream>

namespace mahjong::levels {
namespace {

namespace fs = std::filesystem;

constexpr int FirstActivityId = 10001;
constexpr int ActivityLevelCount = 90;

[[noreturn]] void Fail(const fs::path& path, std::string_view reason)
{
    throw std::runtime_error(fmt::format("{}: {}", path.string(), reason));
}

std::vector<Drawing> DrawingsIn(const fs::path& file)
{
    const auto text = ReadFile(file);
    if (!text)
        Fail(file, "cannot be read");
    std::istringstream stream(*text);
    return ReadDrawings(stream);
}

// Goes by the prefix alone, so Main_2 is accepted as readily as Main_1.
GameMode ModeOf(const fs::path& folder)
{
    const std::string name = folder.filename();
    if (name == "Daily")
        return GameMode::Daily;
    if (!name.starts_with("Main_") && !name.starts_with("Act_"))
        Fail(folder, "the folders of levels are Main_<n>, Daily and Act_<n>");
    return name.starts_with("Main_") ? GameMode::Main : GameMode::Act;
}

void ReadGroup(const fs::path& file, Folder& levels)
{
    const auto texts = LevelDataGroup::Parse(ReadFile(file).value_or("")).value_or(LevelDataGroup()).m_LevelDataLists;
    if (texts.empty())
        Fail(file, "is not a group of levels");
    for (std::size_t entry = 0; entry < texts.size(); ++entry) {
        if (texts[entry].empty())
            continue;
        const auto level = GameLevel::Parse(texts[entry]);
        // The id must be positive before EntryOf and FileNameOf are asked about it. As entry and
        // file name both have to fit, no id can turn up twice in one folder.
        if (!level || level->id < 1 || LevelDataGroup::EntryOf(level->id) != entry ||
            file.filename() != LevelDataGroup::FileNameOf(level->id))
            Fail(file, fmt::format("entry {} is not the level that belongs there", entry));
        levels[level->id] = *level;
    }
}

} // namespace

Shelf MakeShelf(const fs::path& sources, int deals)
{
    const std::vector<Drawing> figures = DrawingsIn(sources / "figures.txt");
    const std::map<std::string, Ladder> ladders{
        {"Main_1", {GameMode::Main, 1, LevelConstant::Main_1_LevelCount, DrawingsIn(sources / "opening.txt")}},
        {"Daily", {GameMode::Daily, 1, LevelConstant::Daily_LevelCount}},
        {"Act_1", {GameMode::Act, FirstActivityId, ActivityLevelCount}},
    };
    Shelf shelf;
    for (const auto& [name, ladder] : ladders) {
        for (GameLevel& level : MakeLevels(ladder, figures, deals))
            shelf[name].emplace(level.id, std::move(level));
    }
    return shelf;
}

void ApplyOverrides(Shelf& shelf, const fs::path& overrides)
{
    if (!fs::exists(overrides))
        return;
    for (const fs::path& folder : fs::directory_iterator(overrides)) {
        const GameMode mode = ModeOf(folder);
        for (const auto& [id, level] : ReadFolder(folder)) {
            // Audited with ThoroughDeals, whatever number of deals the generated levels were tried
            // with.
            if (const Fault fault = AuditLevel(level, mode, ThoroughDeals))
                Fail(folder, fmt::format("level {}: {}", id, *fault));
            // Adds the folder or the id if no ladder made it, so an override can extend the shelf
            // as well as replace a level.
            shelf[folder.filename()][id] = level;
        }
    }
}

Folder ReadFolder(const fs::path& folder)
{
    Folder levels;
    for (const fs::path& file : fs::directory_iterator(folder))
        ReadGroup(file, levels);
    return levels;
}

void WriteShelf(const Shelf& shelf, const fs::path& output)
{
    for (const auto& [name, levels] : shelf) {
        std::map<std::string, LevelDataGroup> groups;
        // One file holds many levels, so they are gathered by file name first and each file is
        // written once.
        for (const auto& [id, level] : levels)
            groups[LevelDataGroup::FileNameOf(id)].Put(id, level.ToJson());

        fs::create_directories(output / name);
        for (const auto& [fileName, group] : groups) {
            const fs::path file = output / name / fileName;
            // Without the flush, text still in the buffer would be written by the destructor,
            // where a full disk goes unnoticed.
            if (!(std::ofstream(file) << group.ToJson() << std::flush))
                Fail(file, "cannot be written");
        }
    }
}

} // namespace mahjong::levels
