/// Merges the translations into one table for each language, or checks that they have every key that the code uses.
#include "Tables.h"
#include "core/Files.h"

#include <fmt/core.h>

#include <set>

namespace mahjong::texts {
namespace {

namespace fs = std::filesystem;

/// The files below a folder with one of the extensions, in the order of their names.
std::set<fs::path> FilesIn(const fs::path& folder, const std::set<fs::path>& extensions)
{
    // Directory iteration has no fixed order; the sorted set gives the same reports on each run
    // and settles which of two files claims a shared key first.
    std::set<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (extensions.contains(file.extension()))
            files.insert(file);
    }
    return files;
}

bool ReadSources(const fs::path& folder, Tables& tables)
{
    // One bad file doesn't end the loop, so a single run reports the faults of them all.
    bool isSound = true;
    for (const fs::path& file : FilesIn(folder, {".json"})) {
        std::vector<std::string> faults;
        try {
            faults = tables.Add(file.filename(), ReadFile(file).value());
        } catch (const std::exception& error) {
            // An exception, such as a JSON syntax error, counts as this file's only fault.
            faults = {error.what()};
        }
        for (const std::string& fault : faults)
            fmt::print(stderr, "{}: {}\n", file.string(), fault);
        isSound = isSound && faults.empty();
    }
    return isSound;
}

bool CheckCode(const fs::path& folder, const Tables& tables)
{
    // Stays false after the first missing key, while the search goes on to list the rest.
    bool isComplete = true;
    for (const fs::path& file : FilesIn(folder, {".cpp", ".h"})) {
        for (const std::string& key : tables.MissingKeys(ReadFile(file).value())) {
            fmt::print(stderr, "{}: {} has no text\n", file.string(), key);
            isComplete = false;
        }
    }
    return isComplete;
}

void WriteTables(const fs::path& folder, const Tables& tables)
{
    for (const std::string language : Languages) {
        const fs::path file = folder / (language + ".json");
        // A true error code means failure. The throw ends the run through main's handler, and a
        // language written earlier in the loop keeps its new table.
        if (const std::error_code error = ReplaceFile(file, tables.ToJson(language)))
            throw std::system_error(error, file);
    }
}

} // namespace
} // namespace mahjong::texts

int main(int argc, char** argv)
try {
    using namespace mahjong::texts;
    // The program's name and three arguments make 4; with any other count the command stays empty
    // and falls into the usage text, which exits with 2 instead of 1.
    const std::string_view command = argc == 4 ? argv[1] : "";
    if (command != "bake" && command != "check") {
        fmt::print(stderr, "usage: mahjong-bake-texts bake TEXTS OUTPUT_FOLDER\n"
                           "       mahjong-bake-texts check TEXTS CODE_FOLDER\n");
        return 2;
    }
    Tables tables;
    // Tables.Add stores texts even when it finds faults, so stopping here keeps incomplete tables
    // from being written.
    if (!ReadSources(argv[2], tables))
        return 1;
    if (command == "check")
        return CheckCode(argv[3], tables) ? 0 : 1;
    WriteTables(argv[3], tables);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "mahjong-bake-texts: {}\n", error.what());
    return 1;
}
