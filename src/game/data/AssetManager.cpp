#include "game/data/AssetManager.h"

#include "core/Format.h"
#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "platform/Folders.h"
#include "rules/GameLevel.h"
#include "rules/LevelDataGroup.h"

#include <algorithm>

namespace mahjong {

std::string AssetManager::LoadLevelData(std::string_view path, int id) const
{
    // A group is read whole, and the level asked for with it. One of the player's own that doesn't read, or whose
    // level isn't one that the game plays, gives way to the shipped one. A shipped one that is missing or damaged is
    // a damaged installation, which stops the game at the end of the frame as a damaged table stops it at start; until
    // then it holds no levels.
    try {
        return Resources::ReadWhole<std::string>(std::string(path) + ".asset", [id](const std::string& text) {
            const std::optional<LevelDataGroup> group = LevelDataGroup::Parse(text);
            if (!group)
                throw JsonError("it is no object with a list of texts");
            std::string level = id >= 1 ? group->TextOf(id) : "";
            if (const auto read = GameLevel::Parse(level); !read || !read->IsPlayable())
                throw JsonError(Format("its level {0} is missing or is no level that the game plays", id));
            return level;
        });
    } catch (const Resources::DamagedResource&) {
        StopRun(std::current_exception());
        return "";
    }
}

template <>
const Sprite* AssetManager::LoadObject(std::string_view path) const
{
    return Resources::FindSprite(path);
}

template <>
const Texture* AssetManager::LoadObject(std::string_view path) const
{
    const Sprite* sprite = Resources::FindSprite(path);
    return sprite ? sprite->texture : nullptr;
}

template <>
const AudioClip* AssetManager::LoadObject(std::string_view path) const
{
    return Resources::LoadAudioClip(path);
}

template <>
const Template* AssetManager::LoadObject(std::string_view path) const
{
    return Resources::LoadTemplate(path);
}

template <>
std::vector<const Sprite*> AssetManager::LoadObjectAll(std::string_view path) const
{
    return Resources::LoadSprites(path);
}

template <>
std::vector<const AudioClip*> AssetManager::LoadObjectAll(std::string_view path) const
{
    std::vector<const AudioClip*> clips;
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(AppFolders().resources / path, missing)) {
        if (const AudioClip* clip = Resources::LoadAudioClip((path / file.path().stem()).string()))
            clips.push_back(clip);
    }
    std::ranges::sort(clips, {}, &AudioClip::name);
    return clips;
}

template <class T>
const T* AssetManager::LoadOnce(Table<T>& table, std::string_view path)
{
    auto known = table.find(path);
    if (known == table.end())
        known = table.emplace(path, LoadObject<T>(path)).first;
    return known->second;
}

const Sprite* AssetManager::LoadSprite(std::string_view path)
{
    return LoadOnce(m_SpriteDics, path);
}

const Texture* AssetManager::LoadTexture2D(std::string_view path)
{
    return LoadOnce(m_TextureDics, path);
}

const Template* AssetManager::LoadGameObject(std::string_view path)
{
    return LoadOnce(m_ObjDics, path);
}

} // namespace mahjong
