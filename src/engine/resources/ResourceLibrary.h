/// What engine/resources/Resources.h has found so far, kept for the run.
#pragma once

#include "engine/EnginePart.h"
#include "engine/resources/AtlasPages.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ShippedFiles.h"
#include "platform/Folders.h"

#include <map>
#include <set>

namespace mahjong {

class ResourceLibrary : public EnginePart<ResourceLibrary> {
public:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    /// To decode ahead, it reads every atlas's table of contents at once. Throws `Resources::DamagedResource` when the
    /// list of shipped files, or a shipped atlas that it reads, is missing or damaged.
    ResourceLibrary(Folders folders, bool decodesAhead);

    /// From any thread.
    std::optional<std::filesystem::path> FindFile(std::string_view path) const;
    std::vector<std::filesystem::path> FindFiles(std::string_view path) const;
    /// As `FindFile`, for a file that something else reads by its path. A shipped one that is missing or not as the
    /// build left it stops the run (`StopRun`) once it has been read aside.
    std::optional<std::filesystem::path> FindCheckedFile(std::string_view path);

    /// Sprites by their names in the atlas; none when there is no such atlas. A shipped one that is missing or damaged
    /// stops the run (`StopRun`).
    const Table<Sprite>& Atlas(std::string_view name);
    const AudioClip* Clip(std::string_view path);
    AtlasPages& Pages() { return m_Pages; }
    const ShippedFiles& Shipped() const { return m_Shipped; }
    Worker& Reader();

    Table<Template> templates;
    std::set<std::string, std::less<>> reportedSprites; ///< Those that were logged as missing.

private:
    Table<Sprite> ReadAtlas(const std::string& name);
    Table<Sprite> ReadAtlas(const std::string& name, const std::filesystem::path& file, const std::string& text,
                            bool isShipped);

    const Folders m_Folders;
    const ShippedFiles m_Shipped;
    AtlasPages m_Pages;
    Table<Table<Sprite>> m_Atlases;
    Table<std::optional<AudioClip>> m_Clips;
    std::optional<Worker> m_Reader;
};

} // namespace mahjong
