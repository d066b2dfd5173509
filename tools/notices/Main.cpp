/// Writes the licences that ship with the game, and fails rather than write an incomplete one.
#include "Notices.h"
#include "core/Files.h"

#include <fmt/core.h>

#include <exception>

int main(int argc, char** argv)
try {
    using namespace mahjong;
    // The program's own name counts too, so 4 means OUTPUT, LIBRARIES and a single work.
    if (argc < 4) {
        fmt::print(stderr, "usage: mahjong-bake-notices OUTPUT LIBRARIES TITLE|PACKAGE|COPYRIGHT|ITEM...\n");
        return 2;
    }
    const std::optional<std::string> libraries = ReadFile(argv[2]);
    if (!libraries)
        throw std::runtime_error(fmt::format("{} can't be read", argv[2]));
    const std::vector<std::string> entries(argv + 3, argv + argc);
    const std::string text = notices::Gather(notices::ParseWorks(entries), *libraries);
    // Gather throws rather than return part of a text, so a run that fails before this line leaves
    // an earlier OUTPUT as it was.
    if (const std::error_code error = ReplaceFile(argv[1], text))
        throw std::runtime_error(fmt::format("{} can't be written: {}", argv[1], error.message()));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "mahjong-bake-notices: {}\n", error.what());
    return 1;
}
