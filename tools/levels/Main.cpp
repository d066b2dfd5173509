/// Generates and checks every level of the game, or draws a contact sheet of baked ones.
#include "ContactSheet.h"
#include "Shelf.h"

#include <fmt/core.h>

// Exits with 0 on success, 2 on a wrong command line and 1 when the body throws a std::exception,
// such as std::stoi's for an argument that doesn't begin with a number.
int main(int argc, char** argv)
try {
    using namespace mahjong::levels;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "bake") {
        const std::filesystem::path sources = arguments[1];
        const int deals = std::stoi(arguments[3]);
        Shelf shelf = MakeShelf(sources, deals);
        // Comes before WriteShelf, so that an override which fails its audit stops the run before
        // a level is written.
        ApplyOverrides(shelf, sources / "override");
        WriteShelf(shelf, arguments[2]);
    } else if (arguments.size() == 4 && arguments[0] == "sheet") {
        fmt::print("{}", ContactSheet(ReadFolder(arguments[1]), std::stoi(arguments[2]), std::stoi(arguments[3])));
    } else {
        fmt::print(stderr, "usage: mahjong-bake-levels bake SOURCES OUTPUT_FOLDER TRIAL_DEALS\n"
                           "       mahjong-bake-levels sheet BAKED_FOLDER FIRST_ID COUNT > sheet.svg\n");
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "mahjong-bake-levels: {}\n", error.what());
    return 1;
}
