/// Whole files, read and written in one step, and log files that can't fill the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace mahjong {

/// None when the file is missing or can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes beside the file, syncs and renames, so that the file is always either the old one or the new one. Creates
/// missing folders.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content,
                                          FileAccess access = FileAccess::Everyone);

/// A file of lines that, once it is full, is renamed to "<name>.1" (in place of the previous one) and begun anew. Not
/// guarded against other threads.
class CappedFile {
public:
    CappedFile(std::filesystem::path path, std::uintmax_t mostBytes);

    /// False when the line could not be written; the next one tries again.
    bool AppendLine(std::string_view line);

private:
    void Open();

    std::filesystem::path m_Path;
    std::uintmax_t m_MostBytes;
    std::uintmax_t m_Bytes = 0;
    std::ofstream m_Stream;
};

} // namespace mahjong
