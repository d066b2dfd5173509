/*
 * Reads, writes and sets aside the SQLite file that holds the stored values. Read opens a
 * connection of its own, checks the file and copies the table into a map; a StoreFile object keeps
 * another open with two prepared statements for writing. SQLite's result codes pass through Check,
 * which turns failures into a StoreFileError whose cause tells the caller whether the file is
 * damaged, locked or out of reach. Write commits to the journal, and Sync then makes the disk
 * confirm it.
 */
#include "platform/StoreFile.h"

#include "platform/Http.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mahjong {
namespace {

namespace fs = std::filesystem;
using Cause = StoreFileError::Cause;

/// Start-up can afford to wait for another program's lock; a frame can't.
constexpr int ReadPatienceMilliseconds = 5000;

Cause CauseOf(int code)
{
    // The low byte is the primary code, and extended codes add detail above it: 261, a kind of
    // busy, gives 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // Our statements are sound, so the table is not ours.
        return Cause::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Cause::Busy;
    default:
        return Cause::Disk;
    }
}

// Row and done are successes as well. The code is handed back so that Step can tell them apart.
int Check(sqlite3* database, int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw StoreFileError(CauseOf(code), sqlite3_errmsg(database));
    return code;
}

StoreFile::Database Open(const std::string& name, int flags)
{
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    // SQLite may give a handle even when opening fails. It is owned before the check, so that a
    // throw closes it, and the message is read from it first.
    StoreFile::Database database(handle);
    Check(handle, code);
    return database;
}

void Execute(sqlite3* database, const char* sql)
{
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

StoreFile::Statement Prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return StoreFile::Statement(statement);
}

bool Step(const StoreFile::Statement& statement)
{
    return Check(sqlite3_db_handle(statement.get()), sqlite3_step(statement.get())) == SQLITE_ROW;
}

std::string TextOf(const StoreFile::Statement& row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The length comes from SQLite, so a text with a zero byte inside is kept whole. A null
    // becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void BindValue(sqlite3_stmt* statement, int index, std::int64_t value)
{
    sqlite3_bind_int64(statement, index, value);
}

void BindValue(sqlite3_stmt* statement, int index, double value)
{
    sqlite3_bind_double(statement, index, value);
}

void BindValue(sqlite3_stmt* statement, int index, const std::string& value)
{
    // SQLITE_STATIC means that SQLite doesn't copy the text, so the string must stay alive and
    // unchanged until the statement has run.
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

StoredValues ReadThrough(const StoreFile::Database& database, const char* pragma, std::vector<std::string>* bytesKeys)
{
    sqlite3_busy_timeout(database.get(), ReadPatienceMilliseconds);

    // Closing must leave the files as they are, or damaged ones would be set aside without their journal.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute(database.get(), pragma);
    if (const auto check = Prepare(database.get(), "PRAGMA quick_check(1)"); Step(check) && TextOf(check, 0) != "ok")
        throw StoreFileError(Cause::Damaged, TextOf(check, 0));

    StoredValues values;
    std::vector<std::string> bytes;
    // A database without the table is simply empty, not damaged. SQLite ignores case in table
    // names, hence the collation.
    if (!Step(Prepare(database.get(), "SELECT 1 FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE")))
        return values;
    for (const auto row = Prepare(database.get(), "SELECT key, value FROM prefs"); Step(row);) {
        const int type = sqlite3_column_type(row.get(), 1);
        if (type == SQLITE_INTEGER)
            values[TextOf(row, 0)] = std::int64_t(sqlite3_column_int64(row.get(), 1));
        else if (type == SQLITE_FLOAT)
            values[TextOf(row, 0)] = sqlite3_column_double(row.get(), 1);
        else if (type == SQLITE_TEXT)
            values[TextOf(row, 0)] = TextOf(row, 1);
        else if (type == SQLITE_BLOB)
            bytes.push_back(TextOf(row, 0));
    }
    // Handed over only after every row was read, so an attempt that fails leaves the caller's list
    // alone.
    if (bytesKeys)
        *bytesKeys = std::move(bytes);
    return values;
}

/// SQLite gives its journals the mode of the main file.
void MakePrivate(const fs::path& path)
{
    // A new file is created with its private mode, so it is at no moment open to others. O_EXCL
    // makes this step fail on an existing file, which the chmod below takes care of.
    if (const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); file >= 0)
        close(file);
    for (const char* suffix : {"", "-wal", "-shm"})
        chmod((path.string() + suffix).c_str(), S_IRUSR | S_IWUSR);
}

} // namespace

void StoreFile::Closer::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

void StoreFile::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

StoredValues StoreFile::Read(const fs::path& path, std::vector<std::string>* bytesKeys)
{
    // A WAL file wants an index file beside it. On a full disk, exclusive locking keeps that index in memory; on a
    // read-only one, a file without a journal can be read as it lies.
    for (const char* pragma : {"", "PRAGMA locking_mode = EXCLUSIVE"}) {
        try {
            return ReadThrough(Open(path, SQLITE_OPEN_READWRITE), pragma, bytesKeys);
        } catch (const StoreFileError& error) {
            // Only a disk error is worth another way of opening. A damaged or locked file is
            // reported at once.
            if (error.cause != Cause::Disk)
                throw;
        }
    }
    std::error_code missing;
    // An immutable file is read without its journal, so commits still waiting there would be lost
    // from view. A missing journal sets the error code, and the size returned with it means
    // nothing.
    if (fs::file_size(path.string() + "-wal", missing) > 0 && !missing)
        throw StoreFileError(Cause::Disk, "its journal can't be read");
    // The path is escaped because in a URI a question mark would start the parameters.
    const std::string uri = fmt::format("file:{}?immutable=1", EscapeUrl(path.string()));
    return ReadThrough(Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI), "", bytesKeys);
}

fs::path StoreFile::SetAside(const fs::path& path)
{
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    // Earlier damaged files are kept: the names run .damaged, .damaged-2, .damaged-3.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    fs::rename(path, aside, error);
    // Thrown before the journals are touched, so they stay beside the file that they belong to.
    if (error)
        throw StoreFileError(Cause::Disk, "it is damaged and can't be renamed: " + error.message());
    // SQLite finds journals by the main file's name, so they take the new one too. Most of them
    // may not exist, hence the ignored errors.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        fs::rename(path.string() + suffix, aside + suffix, error);
    return aside;
}

StoreFile::StoreFile(const fs::path& path, bool isSecret)
{
    std::error_code reportedByOpen;
    fs::create_directories(path.parent_path(), reportedByOpen);
    // Before opening, because the journals are created with the mode that the file has by then.
    if (isSecret)
        MakePrivate(path);
    m_Database = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = m_Database.get();
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // The plain store too: a secret that is moved out of it must not linger in a free page.
    Execute(database, "PRAGMA secure_delete = ON");
    // Preparing needs the table, so it follows the CREATE above.
    m_Put = Prepare(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    m_Remove = Prepare(database, "DELETE FROM prefs WHERE key = ?1");
}

void StoreFile::Write(const StoreChanges& changes, const StoredValues& values)
{
    // Takes the write lock now, so another writer shows up as Busy here and not halfway through
    // the changes.
    Execute(m_Database.get(), "BEGIN IMMEDIATE");
    // Has to precede the loop, or it would delete the values just written.
    if (changes.clearFirst)
        Execute(m_Database.get(), "DELETE FROM prefs");
    for (const std::string& key : changes.keys) {
        const auto entry = values.find(key);
        // A changed key that has no value any more was deleted.
        const Statement& statement = entry != values.end() ? m_Put : m_Remove;
        BindValue(statement.get(), 1, key);
        if (entry != values.end())
            std::visit([&](const auto& value) { BindValue(statement.get(), 2, value); }, entry->second);
        Step(statement);
        // A statement must be reset before it can be bound again for the next key.
        sqlite3_reset(statement.get());
    }
    Execute(m_Database.get(), "COMMIT");
}

void StoreFile::Sync()
{
    // Commits are in the journal, so syncing that is enough; unlike a checkpoint, no reader can hold it up.
    sqlite3_file* journal = nullptr;
    sqlite3_file_control(m_Database.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal);
    // With no journal open there is nothing to sync.
    if (journal && journal->pMethods && journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL) != SQLITE_OK)
        throw StoreFileError(Cause::Disk, "the disk did not confirm the write");
}

} // namespace mahjong
