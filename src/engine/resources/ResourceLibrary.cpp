/*
 * Turns resource paths into files, sprites and clips, and remembers the results. A lookup searches
 * the user's folder before the shipped one, and shipped files are checked against m_Shipped while
 * the user's own are not. Atlas reads an atlas's JSON on first use, or the constructor does so for
 * all listed ones when decoding ahead, and registers its pages with m_Pages, which decodes their
 * pixels later. Sprites and clips stay in maps whose entries don't move, so pointers to them can
 * be handed out.
 */
#include "engine/resources/ResourceLibrary.h"

#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "engine/Engine.h"

#include <fmt/format.h>

#include <algorithm>

namespace mahjong {
namespace {

namespace fs = std::filesystem;

// An absolute path would replace the folder it is appended to, and ".." could climb out of it.
// Even "a/../b" is refused, though it would stay inside.
bool StaysInside(std::string_view path)
{
    const fs::path parts(path);
    return path.find('\0') == path.npos && parts.is_relative() && std::ranges::count(parts, fs::path("..")) == 0;
}

Vec2 PairOf(const Json& record, const char* first, const char* second)
{
    return {record.at(first).get<float>(), record.at(second).get<float>()};
}

/// Of the page's sharpest sprite.
float TexelsPerUnit(const Json& sprites, std::size_t page)
{
    // A sprite with "w" 200 and "width" 100 gives 2. The result only guides decoding ahead;
    // drawing passes BitmapFor a density of its own.
    float most = 0;
    for (const Json& sprite : sprites) {
        if (const Vec2 widths = PairOf(sprite, "w", "width"); sprite.at("page") == page)
            most = std::max(most, widths.x / widths.y);
    }
    return most;
}

Sprite ReadSprite(std::string path, const Json& record, const Texture& page)
{
    // The record counts from the page's top left corner, so the bottom edge has the larger v. On a
    // page of 1000 by 500, x 100, y 100, w 200 and h 100 give uvBottomLeft (0.1, 0.4) and
    // uvTopRight (0.3, 0.2).
    const Vec2 topLeft = PairOf(record, "x", "y") / page.Size();
    const Vec2 bottomRight = topLeft + PairOf(record, "w", "h") / page.Size();
    const auto border = record.at("border").get<std::array<float, 4>>();
    return {.name = std::move(path),
            .texture = &page,
            .uvBottomLeft = {topLeft.x, bottomRight.y},
            .uvTopRight = {bottomRight.x, topLeft.y},
            .size = PairOf(record, "width", "height"),
            .border = {border[0], border[1], border[2], border[3]}};
}

} // namespace

ResourceLibrary::ResourceLibrary(Folders folders, bool decodesAhead)
    : m_Folders(std::move(folders)), m_Shipped(m_Folders.resources), m_Pages(decodesAhead)
{
    // Atlases are then read one by one, when Atlas is first asked for them.
    if (!decodesAhead)
        return;

    // Those that the build put there: what else lies in the folder is none of the game's business.
    for (const std::string& path : m_Shipped.Listed("Art", ".json")) {
        if (const std::string name = fs::path(path).stem().string(); !m_Atlases.contains(name))
            m_Atlases[name] = ReadAtlas(name);
    }
}

std::optional<fs::path> ResourceLibrary::FindFile(std::string_view path) const
{
    const std::vector<fs::path> files = FindFiles(path);
    return files.empty() ? std::nullopt : std::optional(files.front());
}

std::vector<fs::path> ResourceLibrary::FindFiles(std::string_view path) const
{
    std::vector<fs::path> files;
    if (!StaysInside(path))
        return files;
    // The order matters: FindFile takes the first, and ReadAtlas falls back from the first to the
    // second.
    for (const fs::path& folder : {m_Folders.UserResources(), m_Folders.resources}) {
        if (std::error_code missing; fs::is_regular_file(folder / path, missing))
            files.push_back(folder / path);
    }
    return files;
}

std::optional<fs::path> ResourceLibrary::FindCheckedFile(std::string_view path)
{
    const std::optional<fs::path> file = FindFile(path);
    // The user's own file is returned unchecked. A path without any file goes on to the check,
    // which is where a missing shipped file comes to light.
    if (file && *file != m_Folders.resources / path)
        return file;
    // Hashed aside, as a font or the music is too big to hash within a frame: the run stops a frame or so after it
    // first needs the file, in the frame itself on virtual time, which waits for every worker.
    const auto check = [&shipped = m_Shipped, path = std::string(path)] {
        // The caller has usually gone on by the time this runs, so the exception can't reach it
        // and is handed to StopRun.
        try {
            shipped.CheckWhole(path);
        } catch (const Resources::DamagedResource&) {
            StopRun(std::current_exception());
        }
    };
    // Another thread can afford to hash in place, and so never calls Reader, which may be creating
    // the worker.
    if (IsMainThread())
        Reader().Post(check);
    else
        check();
    return file;
}

const ResourceLibrary::Table<Sprite>& ResourceLibrary::Atlas(std::string_view name)
{
    if (const auto known = m_Atlases.find(name); known != m_Atlases.end())
        return known->second;
    // The entry is made before reading, so an atlas that doesn't exist or fails stays as an empty
    // table and isn't looked for again.
    Table<Sprite>& atlas = m_Atlases[std::string(name)];
    try {
        atlas = ReadAtlas(std::string(name));
    } catch (const Resources::DamagedResource&) {
        StopRun(std::current_exception());
    }
    return atlas;
}

ResourceLibrary::Table<Sprite> ResourceLibrary::ReadAtlas(const std::string& name)
{
    // A shipped atlas is as the build left it, pages too. The player's own, which nothing makes, gives way to the
    // shipped one when it doesn't read.
    const std::string path = fmt::format("Art/{}.json", name);
    // FindFiles merely leaves out a file that isn't there, so the loop below would not notice a
    // missing shipped atlas.
    if (StaysInside(path))
        m_Shipped.CheckPresent(path);
    for (const fs::path& file : FindFiles(path)) {
        const bool isShipped = file == m_Folders.resources / path;
        const std::string text = ReadFile(file).value_or("");
        if (isShipped)
            m_Shipped.Check(path, text);
        try {
            return ReadAtlas(name, file, text, isShipped);
        } catch (const Resources::DamagedResource&) {
            // DamagedResource is itself a std::exception; without this handler the next one would
            // wrap it in a second message.
            throw;
        } catch (const std::exception& error) {
            if (isShipped)
                throw Resources::DamagedResource(file, error.what());
            Log::Error(Resources::DamagedResource(file, error.what()).what());
        }
    }
    return {};
}

ResourceLibrary::Table<Sprite> ResourceLibrary::ReadAtlas(const std::string& name, const fs::path& file,
                                                          const std::string& text, bool isShipped)
{
    const Json atlas = ParseJson(text);
    const Json& records = atlas.at("sprites");

    std::vector<const Texture*> pages;
    for (const Json& page : atlas.at("pages")) {
        const std::string pageFile = page.at("file").get<std::string>();
        if (isShipped)
            m_Shipped.CheckPresent("Art/" + pageFile);
        // Pages are sought beside their own JSON file, so a user's atlas uses the user's pages.
        // pages.size() is still this page's index here, the number that records give as "page".
        pages.push_back(&m_Pages.Add(file.parent_path() / pageFile, PairOf(page, "width", "height"),
                                     TexelsPerUnit(records, pages.size()), isShipped));
    }
    Table<Sprite> sprites;
    // A page number beyond the list makes at() throw, and the whole atlas then counts as
    // unreadable.
    for (const auto& [key, record] : records.items())
        sprites[key] = ReadSprite(name + '/' + key, record, *pages.at(record.at("page").get<std::size_t>()));
    return sprites;
}

const AudioClip* ResourceLibrary::Clip(std::string_view path)
{
    // A missing clip leaves an empty entry, so the file is searched for only the first time.
    const auto [entry, isNew] = m_Clips.try_emplace(std::string(path));
    if (const auto file = isNew ? FindCheckedFile(entry->first + ".wav") : std::nullopt)
        entry->second = AudioClip::Open(*file);
    return entry->second ? &*entry->second : nullptr;
}

Worker& ResourceLibrary::Reader()
{
    // Made on first use. As the last member it is destroyed first, ahead of m_Shipped, which the
    // posted checks refer to.
    return m_Reader ? *m_Reader : m_Reader.emplace();
}

} // namespace mahjong
