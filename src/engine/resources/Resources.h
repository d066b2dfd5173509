/// What shipped with the game, by path. A path is relative and stays inside the resources: one with ".." finds nothing.
/// Main thread only.
#pragma once

#include "core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "platform/Sound.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong::Resources {

/// The sprite "<atlas>/<name>". Cheap: its pixels are read when it is first drawn. A missing one is null, and is logged
/// as an error the first time.
const Sprite* LoadSprite(std::string_view path);

/// The same without the error, for art that may well not exist.
const Sprite* FindSprite(std::string_view path);

/// Whether the sprite exists, without asking for its pixels.
bool HasSprite(std::string_view path);

/// Every sprite of an atlas, in the order of their names.
std::vector<const Sprite*> LoadSprites(std::string_view atlas);

/// The file at a path with its extension, "Levels/Daily/LevelDataGroup_1.asset": the user's own (see
/// `Folders::UserResources`) if there is one, else the shipped one. None, and no log line, when neither exists.
std::optional<std::filesystem::path> FindFile(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);

/// As `FindFile`, for a file that something else reads by its path, such as a font. A shipped one that is missing or
/// not as the build left it stops the run (`StopRun`), soon after: it is hashed off the main thread.
std::optional<std::filesystem::path> FindCheckedFile(std::string_view path);

/// Both files at a path, those that exist: the user's own first, then the shipped one. For what must be read whole,
/// whose shipped copy stands in for a user's that doesn't read.
std::vector<std::filesystem::path> FindFiles(std::string_view path);

/// A shipped file that is missing or doesn't read. The message names it.
class DamagedResource : public std::runtime_error {
public:
    DamagedResource(const std::filesystem::path& file, std::string_view why);

    /// For the player, who can do nothing about it but install the game again: what is wrong first, the file last.
    const std::string& Advice() const { return m_Advice; }

private:
    std::string m_Advice;
};

/// Reads a file that is of use only whole, such as a table that the game takes as it is: `read` gets its text, and
/// throws when that doesn't read. The user's own copy comes first; one that doesn't read is named in the log, and the
/// shipped file is read in its place. Throws `DamagedResource` when that is missing, is not the file that the build
/// left there, or doesn't read either.
void ReadWhole(std::string_view path, const std::function<void(const std::string& text)>& read);

template <class T, class Read>
T ReadWhole(std::string_view path, Read read)
{
    std::optional<T> value;
    ReadWhole(path, [&](const std::string& text) { value = read(text); });
    return std::move(*value);
}

/// Reads off the main thread, and answers on it in a later frame.
void LoadTextAsync(std::string_view path, Callback<std::optional<std::string>> done);

/// The clip at a path without extension, "Sounds/btn_click". It lasts for the run; null when there is none.
const AudioClip* LoadAudioClip(std::string_view path);

/// Gives a template its path, "Prefabs/HomePanel", in place of any that has it already.
void AddTemplate(std::string path, Template build);

/// Null when there is none.
const Template* LoadTemplate(std::string_view path);

/// Answers in the next frame.
void LoadTemplateAsync(std::string_view path, Callback<const Template*> done);

/// Builds the template on a new child of `parent`, named after the last part of the path. Null, and an error in the
/// log, when there is no such template.
Node* Instantiate(std::string_view path, Node& parent);

} // namespace mahjong::Resources
