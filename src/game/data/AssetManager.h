/// Resources by path: the text of a level in its group, and pictures and templates that are looked for only once.
#pragma once

#include "foundation/util/Singleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class Texture;
struct AudioClip;
struct Sprite;

namespace AssetConst {

inline constexpr const char* CardBackGroundRoot = "Background/";
inline constexpr const char* CardThemeRoot = "CardIcon/";

} // namespace AssetConst

class AssetManager : public Singleton<AssetManager> {
public:
    /// The text of level `id` (from 1) in the group at `path`, a level that the game plays (`GameLevel::IsPlayable`);
    /// empty when the group is missing, damaged or too short, or its level is no such one. A group of the editor's
    /// that doesn't read, or whose level doesn't, is named in the log with the level, and the shipped one is read in
    /// its place. A shipped one that is missing or damaged also stops the run (`StopRun`).
    std::string LoadLevelData(std::string_view path, int id) const;

    // Each gives null for a missing resource, and remembers that too.
    const Sprite* LoadSprite(std::string_view path);
    const Texture* LoadTexture2D(std::string_view path);
    const Template* LoadGameObject(std::string_view path);

    /// A `Sprite`, `Texture`, `AudioClip` or `Template`, looked for anew each time.
    template <class T>
    const T* LoadObject(std::string_view path) const;

    /// Every `Sprite` of an atlas, or every `AudioClip` in a folder.
    template <class T>
    std::vector<const T*> LoadObjectAll(std::string_view path) const;

private:
    template <class T>
    using Table = std::map<std::string, const T*, std::less<>>;

    template <class T>
    const T* LoadOnce(Table<T>& table, std::string_view path);

    Table<Sprite> m_SpriteDics;
    Table<Texture> m_TextureDics;
    Table<Template> m_ObjDics;
};

} // namespace mahjong
