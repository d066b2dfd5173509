/// The SQLite file behind a `KeyValueStore`: table prefs(key TEXT PRIMARY KEY, value), in WAL mode so that other
/// programs can read it while the game runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace mahjong {

/// As wide as SQLite's own, since other programs may have written it.
using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// What the file lacks.
struct StoreChanges {
    bool clearFirst = false;
    std::set<std::string, std::less<>> keys; ///< Written or deleted.

    bool IsEmpty() const { return !clearFirst && keys.empty(); }
};

class StoreFileError : public std::runtime_error {
public:
    enum class Cause { Damaged, Busy, Disk };

    StoreFileError(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

/// Every operation throws `StoreFileError` when it fails.
class StoreFile {
public:
    /// Checks and reads an existing file, even on a disk that can't be written. A value of bytes is none of the
    /// three kinds: it is left out, and its key goes to `bytesKeys` when that is given. A null is left out as absent.
    static StoredValues Read(const std::filesystem::path& path, std::vector<std::string>* bytesKeys = nullptr);

    /// Renames the file and its journals, and returns the new name.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

    /// Opens the file for writing, creating it when it is missing.
    StoreFile(const std::filesystem::path& path, bool isSecret);

    /// One transaction. After a failure the object is of no further use.
    void Write(const StoreChanges& changes, const StoredValues& values);
    void Sync();

    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

private:
    Database m_Database;
    Statement m_Put;
    Statement m_Remove;
};

} // namespace mahjong
