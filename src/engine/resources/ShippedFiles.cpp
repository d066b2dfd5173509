/*
 * Reads the list of shipped files into a map once, then holds files against it: by size, and by
 * MD5 until a hash has matched. `Check` does the hashing and records success in `m_Verified`;
 * `CheckWhole` reads a file and hands it to `Check`; `CheckPresent` looks at the size alone and
 * records nothing. `m_Entries` doesn't change after the constructor, so only `m_Verified` needs
 * the mutex.
 */
#include "engine/resources/ShippedFiles.h"

#include "core/Files.h"
#include "core/Strings.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace mahjong {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t Md5Digits = 32;

std::string Md5Of(std::string_view bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    std::string text;
    // Two lower-case digits a byte, so 10 gives "0a" and MD5's 16 bytes give the 32 characters
    // that the list holds. The comparison is by text: an upper-case digit in the list would not
    // match.
    for (unsigned int index = 0; index < length; ++index)
        text += fmt::format("{:02x}", digest[index]);
    return text;
}

} // namespace

ShippedFiles::ShippedFiles(fs::path resources) : m_Resources(std::move(resources))
{
    const fs::path list = m_Resources / ListName;
    const std::optional<std::string> text = ReadFile(list);
    if (!text)
        throw Resources::DamagedResource(list, "there is no such file");
    // A line is "<md5> <size> <path>", and may end in "\r\n" as well: a path never ends in a carriage return.
    for (std::string line : Split(*text, '\n')) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.empty())
            continue;
        // The space after the size. With " 120 Art/a.json" behind the 32 digits it is at 36: the
        // size is the 3 characters from 33, and the path starts at 37 and may itself contain
        // spaces. In a line too short for this the search finds nothing, and `substr` isn't
        // reached.
        const auto gap = line.find(' ', Md5Digits + 1);
        const std::optional<std::uintmax_t> size =
            gap == line.npos ? std::nullopt
                             : ParseNumber<std::uintmax_t>(line.substr(Md5Digits + 1, gap - Md5Digits - 1));
        if (line.size() <= Md5Digits || line[Md5Digits] != ' ' || !size || gap + 1 == line.size())
            throw Resources::DamagedResource(list, fmt::format("the line \"{}\" doesn't read", line));
        // If a path is listed twice, the later line wins.
        m_Entries[line.substr(gap + 1)] = {*size, line.substr(0, Md5Digits)};
    }
    if (m_Entries.empty())
        throw Resources::DamagedResource(list, "it names no file");
}

void ShippedFiles::Check(std::string_view path, std::string_view bytes) const
{
    const auto entry = m_Entries.find(path);
    if (entry == m_Entries.end())
        return;
    const auto damaged = [&] {
        return Resources::DamagedResource(m_Resources / path, "it is not the file that was shipped");
    };
    if (bytes.size() != entry->second.size)
        throw damaged();
    {
        // The lock is let go before hashing, so threads don't wait for each other's files. Two may
        // hash the same file at once; the second `emplace` then changes nothing.
        const std::lock_guard lock(m_VerifiedMutex);
        if (m_Verified.contains(path))
            return;
    }
    if (Md5Of(bytes) != entry->second.md5)
        throw damaged();
    const std::lock_guard lock(m_VerifiedMutex);
    m_Verified.emplace(path);
}

void ShippedFiles::CheckWhole(std::string_view path) const
{
    if (!m_Entries.contains(path))
        return;
    {
        // Looked up before reading, as the reading is what a verified file is to be spared.
        const std::lock_guard lock(m_VerifiedMutex);
        if (m_Verified.contains(path))
            return;
    }
    const std::optional<std::string> bytes = ReadFile(m_Resources / path);
    if (!bytes)
        throw Resources::DamagedResource(m_Resources / path, "there is no such file");
    Check(path, *bytes);
}

std::vector<std::string> ShippedFiles::Listed(std::string_view folder, std::string_view extension) const
{
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [path, entry] : m_Entries) {
        // For "Art" the prefix is "Art/", so the search for another slash starts at 4:
        // "Art/a.json" is taken, "Art/UI/a.json" is not.
        if (path.starts_with(prefix) && path.ends_with(extension) && path.find('/', prefix.size()) == path.npos)
            paths.push_back(path);
    }
    return paths;
}

void ShippedFiles::CheckPresent(std::string_view path) const
{
    const auto entry = m_Entries.find(path);
    if (entry == m_Entries.end())
        return;
    // With an error code `file_size` doesn't throw; whatever the error, the file counts as
    // missing.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(m_Resources / path, error);
    if (error)
        throw Resources::DamagedResource(m_Resources / path, "there is no such file");
    if (size != entry->second.size)
        throw Resources::DamagedResource(m_Resources / path, "it is not the file that was shipped");
}

} // namespace mahjong
