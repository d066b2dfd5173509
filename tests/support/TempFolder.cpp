/*
 * Makes a uniquely named folder, as `mkdtemp` fills in the pattern in place, and ignores errors on
 * removal, since a destructor mustn't throw.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace mahjong {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "mahjong-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace mahjong
