/*
 * Reads whole files, replaces them by way of a draft, and appends to log files of limited size.
 * `ReplaceFile` touches the old file only in its last step, the rename, once `WriteAndSync` has
 * succeeded. `CappedFile` opens its stream on the first line and keeps a byte count to know when
 * to start over.
 */
#include "core/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace mahjong {
namespace fs = std::filesystem;
namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(int file, std::string_view content)
{
    while (!content.empty()) {
        // `write` may take only part of the content, so the loop goes on with the rest; an
        // interrupted call is repeated.
        const ssize_t written = write(file, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(std::size_t(written));
        else if (errno != EINTR)
            return LastError();
    }
    return fsync(file) == 0 ? std::error_code() : LastError();
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::string content;
    char block[1 << 16];
    while (stream.read(block, sizeof block) || stream.gcount() > 0)
        content.append(block, std::size_t(stream.gcount()));
    // A file that can't be opened never reaches its end and gives none, while an empty one gives
    // an empty string.
    return stream.eof() && !stream.bad() ? std::optional(std::move(content)) : std::nullopt;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view content, FileAccess access)
{
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    if (error)
        return error;

    const std::string draft = path.string() + ".new";
    // A draft left behind by an interrupted run would make `O_EXCL` fail.
    unlink(draft.c_str());
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (file < 0)
        return LastError();
    error = WriteAndSync(file, content);
    close(file);

    if (!error)
        fs::rename(draft, path, error);
    if (error)
        unlink(draft.c_str());
    return error;
}

CappedFile::CappedFile(fs::path path, std::uintmax_t mostBytes) : m_Path(std::move(path)), m_MostBytes(mostBytes) {}

bool CappedFile::AppendLine(std::string_view line)
{
    if (!m_Stream.is_open())
        Open();
    // A line longer than the limit still goes into an empty file.
    if (m_Bytes > 0 && m_Bytes + line.size() >= m_MostBytes) {
        m_Stream.close();
        std::error_code ignored;
        fs::rename(m_Path, m_Path.string() + ".1", ignored);
        Open();
    }
    // `endl` flushes, so a failed write shows now; closing makes the next call reopen the file.
    if (!(m_Stream << line << std::endl)) {
        m_Stream.close();
        return false;
    }
    m_Bytes += line.size() + 1;
    return true;
}

void CappedFile::Open()
{
    std::error_code error;
    fs::create_directories(m_Path.parent_path(), error);
    m_Stream.open(m_Path, std::ios::app | std::ios::binary);
    // Counts what earlier runs left in the file.
    const auto size = fs::file_size(m_Path, error);
    m_Bytes = error ? 0 : size;
}

} // namespace mahjong
