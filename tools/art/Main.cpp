/// mahjong-bake-art: renders the SVG files of one atlas and writes its pages, its index and a dependency file.
#include "Packing.h"
#include "Render.h"
#include "Source.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace mahjong::art {
namespace {
namespace fs = std::filesystem;

// Keeps the drawing beside its pixels, because the index needs the name, size and border of the
// one and the pixel size of the other.
struct Sprite {
    Drawing drawing;
    Picture picture;
};

// std::endl flushes, so a full disk shows in the stream's state here instead of being lost in the
// destructor.
void WriteText(const fs::path& file, const std::string& text)
{
    if (!(std::ofstream(file) << text << std::endl))
        throw std::runtime_error("cannot write " + file.string());
}

// Adds every file that ReadDrawings reports to filesRead, which later becomes the dependency list.
// One SVG file can yield several sprites.
std::vector<Sprite> RenderAll(std::span<char*> files, const fs::path& cacheFolder, std::set<fs::path>& filesRead)
{
    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (const std::string file : files) {
        try {
            for (const Drawing& drawing : ReadDrawings(file, filesRead)) {
                // Names must be unique across all files of the atlas, since they are the keys of
                // the index, where a second sprite would replace the first.
                if (!names.insert(drawing.name).second)
                    throw std::runtime_error("the atlas already has a sprite " + drawing.name);
                sprites.push_back({drawing, Render(drawing, cacheFolder)});
                sprites.back().picture.BleedColour();
            }
        } catch (const std::exception& error) {
            // Puts the source file in front of the message, as the errors from inside don't have
            // to name it.
            throw std::runtime_error(file + ": " + error.what());
        }
    }
    return sprites;
}

// Works with parallel lists: sizes, packing.places and sprites share their order, so place i
// belongs to sprite i. Nothing may be sorted or skipped between packing and pasting.
void WriteAtlas(const std::vector<Sprite>& sprites, const fs::path& indexFile)
{
    std::vector<Size> sizes;
    for (const Sprite& sprite : sprites)
        sizes.push_back({sprite.picture.Width(), sprite.picture.Height()});
    const Packing packing = Pack(sizes);

    std::vector<Picture> pages;
    for (const Size& size : packing.pages)
        pages.emplace_back(size.width, size.height);

    // The ordered kind keeps keys as inserted, so the index follows the order of the sources.
    nlohmann::ordered_json index{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& [drawing, picture] = sprites[i];
        const auto& [page, x, y] = packing.places[i];
        pages[static_cast<std::size_t>(page)].PasteExtruded(picture, x, y, Margin);
        // "w" and "h" are the rendered pixels on the page, while "width" and "height" are the
        // drawing's own size.
        index["sprites"][drawing.name] = {{"page", page},
                                          {"x", x},
                                          {"y", y},
                                          {"w", picture.Width()},
                                          {"h", picture.Height()},
                                          {"width", drawing.width},
                                          {"height", drawing.height},
                                          {"border", drawing.border}};
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // For "out/tiles.json" the first page is "tiles_0.png" in the same folder. The index
        // stores only the bare name, so the folder can be moved as a whole.
        const std::string file = indexFile.stem().string() + "_" + std::to_string(i) + ".png";
        pages[i].Save(indexFile.parent_path() / file);
        index["pages"].push_back({{"file", file}, {"width", pages[i].Width()}, {"height", pages[i].Height()}});
    }
    WriteText(indexFile, index.dump());
}

/// In the syntax of make, which lets the build see the files that the sources include.
void WriteDependencies(const fs::path& file, const fs::path& target, const std::set<fs::path>& sources)
{
    const auto escaped = [](const fs::path& path) {
        std::string text;
        for (const char c : path.string())
            text += c == ' ' ? std::string("\\ ") : std::string(1, c);
        return text;
    };
    std::string rule = escaped(target) + ":";
    for (const fs::path& source : sources)
        rule += " " + escaped(source);
    WriteText(file, rule);
}

void Bake(const fs::path& indexFile, const fs::path& dependencyFile, const fs::path& cacheFolder,
          std::span<char*> files)
{
    fs::create_directories(cacheFolder);
    fs::create_directories(indexFile.parent_path());
    std::set<fs::path> filesRead;
    // RenderAll fills filesRead, so the dependencies can only be written after this line.
    WriteAtlas(RenderAll(files, cacheFolder, filesRead), indexFile);
    WriteDependencies(dependencyFile, indexFile, filesRead);
}
} // namespace
} // namespace mahjong::art

int main(int argc, char** argv)
{
    // The index of the first SVG in argv, after the program's name and three paths. With exactly
    // those given the list is empty, and that is accepted.
    constexpr int FirstSource = 4;
    if (argc < FirstSource) {
        std::cerr << "usage: mahjong-bake-art FOLDER/ATLAS.json DEPENDENCY_FILE CACHE_FOLDER SVG...\n";
        return 2;
    }
    try {
        mahjong::art::Bake(argv[1], argv[2], argv[3], {argv + FirstSource, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        // Any failure ends with a non-zero status, which makes the build stop; 2 is kept for wrong
        // usage.
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
