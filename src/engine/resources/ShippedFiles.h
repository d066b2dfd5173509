/// The list that the build leaves beside the resources, "manifest.txt": each file that it put there, with its size and
/// MD5. A shipped file that is missing or not as the build left it means a damaged installation, which the game
/// doesn't play on. Files that the list doesn't name are none of its business. Read once; from any thread after that.
#pragma once

#include "engine/resources/Resources.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace mahjong {

class ShippedFiles {
public:
    static constexpr const char* ListName = "manifest.txt";

    /// Reads the list in `resources`. Throws `Resources::DamagedResource` when it is missing or doesn't read.
    explicit ShippedFiles(std::filesystem::path resources);

    /// Throws `Resources::DamagedResource`, naming the file, when the list names it and `bytes` are not what the build
    /// left there. `path` is relative to the resources.
    void Check(std::string_view path, std::string_view bytes) const;

    /// The same for a file that is missing, or whose size differs: what can be told without reading it.
    void CheckPresent(std::string_view path) const;

    /// Whether the list names the file.
    bool Lists(std::string_view path) const;

    /// A file of the resources by its path, which `Check` takes: none for one outside them.
    std::optional<std::string> PathOf(const std::filesystem::path& file) const;

private:
    struct Entry {
        std::uintmax_t size = 0;
        std::string md5; ///< In lower-case hexadecimal.
    };

    const std::filesystem::path m_Resources;
    std::map<std::string, Entry, std::less<>> m_Entries;
};

} // namespace mahjong
