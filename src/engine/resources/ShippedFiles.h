/// The list that the build leaves beside the resources, "manifest.txt": each file that it put there, with its size and
/// MD5. A shipped file that is missing or not as the build left it means a damaged installation, which the game
/// doesn't play on. Files that the list doesn't name are none of its business. Read once; from any thread after that.
#pragma once

#include "engine/resources/Resources.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

class ShippedFiles {
public:
    static constexpr const char* ListName = "manifest.txt";

    /// Reads the list in `resources`. Throws `Resources::DamagedResource` when it is missing or doesn't read.
    explicit ShippedFiles(std::filesystem::path resources);

    /// Throws `Resources::DamagedResource`, naming the file, when the list names it and `bytes` are not what the build
    /// left there. `path` is relative to the resources. A file is hashed the first time only; later its size is
    /// compared.
    void Check(std::string_view path, std::string_view bytes) const;

    /// The same for a file that is missing, or whose size differs: what can be told without reading it.
    void CheckPresent(std::string_view path) const;

    /// As `Check` for a file that something else reads by its path, such as a font: reads it whole to hash it, the
    /// first time only.
    void CheckWhole(std::string_view path) const;

    /// The paths of those directly in `folder` ("Art") whose names end in `extension` (".json"), in byte order.
    std::vector<std::string> Listed(std::string_view folder, std::string_view extension) const;

private:
    struct Entry {
        std::uintmax_t size = 0;
        std::string md5; ///< In lower-case hexadecimal.
    };

    const std::filesystem::path m_Resources;
    std::map<std::string, Entry, std::less<>> m_Entries;
    mutable std::mutex m_VerifiedMutex;
    mutable std::set<std::string, std::less<>> m_Verified; ///< Those whose hash has been found right.
};

} // namespace mahjong
