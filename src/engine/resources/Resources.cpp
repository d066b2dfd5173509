/*
 * The free functions through which the game reaches the current ResourceLibrary. Sprite paths are
 * split into atlas and name, texts are read anew on each call, and templates live in the library's
 * table. The asynchronous variants copy their path and bring the answer back through
 * RunOnMainThread. ReadWhole adds the fallback from a user's file to the shipped one.
 */
#include "engine/resources/Resources.h"

#include "core/Files.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/resources/ResourceLibrary.h"

#include <fmt/format.h>

namespace mahjong::Resources {

const Sprite* FindSprite(std::string_view path)
{
    // The last slash divides, so "UI/Icons/star" is "star" in the atlas "UI/Icons".
    const auto slash = path.rfind('/');
    if (slash == path.npos)
        return nullptr;
    const auto& atlas = ResourceLibrary::Current().Atlas(path.substr(0, slash));
    const auto sprite = atlas.find(path.substr(slash + 1));
    if (sprite == atlas.end())
        return nullptr;
    // Marks the page for decoding ahead. HasSprite and LoadSprites leave this out.
    AtlasPages::Expect(*sprite->second.texture);
    return &sprite->second;
}

bool HasSprite(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash != path.npos &&
           ResourceLibrary::Current().Atlas(path.substr(0, slash)).contains(path.substr(slash + 1));
}

const Sprite* LoadSprite(std::string_view path)
{
    const Sprite* sprite = FindSprite(path);
    // emplace succeeds only for a path that isn't in the set yet, which keeps a sprite asked for
    // every frame from filling the log.
    if (!sprite && ResourceLibrary::Current().reportedSprites.emplace(path).second)
        Log::Error(fmt::format("Missing sprite \"{}\"", path));
    return sprite;
}

std::vector<const Sprite*> LoadSprites(std::string_view atlas)
{
    std::vector<const Sprite*> sprites;
    for (const auto& [name, sprite] : ResourceLibrary::Current().Atlas(atlas))
        sprites.push_back(&sprite);
    return sprites;
}

std::optional<std::filesystem::path> FindFile(std::string_view path)
{
    return ResourceLibrary::Current().FindFile(path);
}

std::optional<std::filesystem::path> FindCheckedFile(std::string_view path)
{
    return ResourceLibrary::Current().FindCheckedFile(path);
}

std::vector<std::filesystem::path> FindFiles(std::string_view path)
{
    return ResourceLibrary::Current().FindFiles(path);
}

std::optional<std::string> LoadText(std::string_view path)
{
    const auto file = FindFile(path);
    return file ? ReadFile(*file) : std::nullopt;
}

DamagedResource::DamagedResource(const std::filesystem::path& file, std::string_view why)
    : std::runtime_error(fmt::format("The resource {} is missing or damaged: {}", file.string(), why)),
      m_Advice(fmt::format("A file of the game is missing or damaged: {}.\n\nInstall the game again.\n\nThe file is {}",
                           why, file.string()))
{
}

void ReadWhole(std::string_view path, const std::function<void(const std::string& text)>& read)
{
    const std::filesystem::path shipped = AppFolders().resources / path;
    for (const std::filesystem::path& file : FindFiles(path)) {
        const std::string text = ReadFile(file).value_or("");
        // Stands outside the try block, so what it throws reaches the caller as it is, without
        // being wrapped again.
        if (file == shipped)
            ResourceLibrary::Current().Shipped().Check(path, text);
        try {
            // May run a second time, on the shipped text, after throwing on the user's; it must
            // cope with whatever the first attempt left behind.
            read(text);
            return;
        } catch (const std::exception& error) {
            if (file == shipped)
                throw DamagedResource(file, error.what());
            Log::Error(DamagedResource(file, error.what()).what());
        }
    }
    // Reached when there is no file at all, and also when the user's copy failed and no shipped
    // one exists.
    throw DamagedResource(shipped, "there is no such file");
}

void LoadTextAsync(std::string_view path, Callback<std::optional<std::string>> done)
{
    ResourceLibrary::Current().Reader().Post([path = std::string(path), done = std::move(done)]() mutable {
        // The text is read while this inner action is being built, on the reader's thread; only
        // `done` runs on the main thread.
        RunOnMainThread([text = LoadText(path), done = std::move(done)] { done(text); });
    });
}

const AudioClip* LoadAudioClip(std::string_view path)
{
    return ResourceLibrary::Current().Clip(path);
}

void AddTemplate(std::string path, Template build)
{
    // Assigns in place, so a pointer that LoadTemplate gave out earlier now leads to the new
    // template.
    ResourceLibrary::Current().templates[std::move(path)] = std::move(build);
}

const Template* LoadTemplate(std::string_view path)
{
    const auto& templates = ResourceLibrary::Current().templates;
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

void LoadTemplateAsync(std::string_view path, Callback<const Template*> done)
{
    // The lookup waits until the action runs, so a template added in the meantime is found.
    RunOnMainThread([path = std::string(path), done = std::move(done)] { done(LoadTemplate(path)); });
}

Node* Instantiate(std::string_view path, Node& parent)
{
    // "Prefabs/HomePanel" names the node "HomePanel". Without a slash, npos + 1 wraps to 0 and the
    // whole path is the name.
    if (const Template* build = LoadTemplate(path))
        return &mahjong::Instantiate(*build, parent, std::string(path.substr(path.rfind('/') + 1)));
    Log::Error(fmt::format("Missing template \"{}\"", path));
    return nullptr;
}

} // namespace mahjong::Resources
