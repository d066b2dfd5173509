#include "platform/KeyValueStore.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "platform/StoreFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <utility>

namespace mahjong {
namespace {

namespace fs = std::filesystem;
using Cause = StoreFileError::Cause;

/// About a second of frames.
constexpr int CommitsBetweenRetries = 60;

/// Another program's lock is worth a word only when it lasts.
constexpr int BusyFailuresToReport = 5;

/// Keeps other copies of the game off a store. The kernel lets go of it however the process ends.
class StoreLock {
public:
    ~StoreLock()
    {
        if (m_File >= 0)
            close(m_File);
    }

    /// False when someone else holds it. A folder that can't hold the lock file can't hold a rival's writes either.
    bool TryTake(const fs::path& store)
    {
        if (m_File < 0) {
            std::error_code ignored;
            fs::create_directories(store.parent_path(), ignored);
            m_File = open((store.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        }
        return m_File < 0 || flock(m_File, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }

private:
    int m_File = -1;
};

/// Another program, or a person, may have stored a value of another kind than the game reads. These take it where its
/// meaning is plain: a whole number from a text that is one and nothing else, or from a whole REAL; any finite number
/// as a float, the nearest one; and any value as a text, but for a REAL that is not finite.
std::optional<int> ToInt(const StoredValue& value)
{
    std::int64_t number = 0;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        number = *integer;
    } else if (const auto* real = std::get_if<double>(&value)) {
        if (!(std::abs(*real) < 0x1p63 && *real == std::trunc(*real)))
            return std::nullopt;
        number = std::int64_t(*real);
    } else if (const auto parsed = ParseExactNumber<std::int64_t>(std::get<std::string>(value))) {
        number = *parsed;
    } else {
        return std::nullopt;
    }
    return std::in_range<int>(number) ? std::optional(int(number)) : std::nullopt;
}

std::optional<float> ToFloat(const StoredValue& value)
{
    double number = 0;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        number = double(*integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        number = *real;
    } else if (const auto parsed = ParseExactNumber<double>(std::get<std::string>(value))) {
        number = *parsed;
    } else {
        return std::nullopt;
    }
    return std::abs(number) <= std::numeric_limits<float>::max() ? std::optional(float(number)) : std::nullopt;
}

std::optional<std::string> ToText(const StoredValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return std::isfinite(*real) ? std::optional(fmt::to_string(*real)) : std::nullopt;
    return std::get<std::string>(value);
}

} // namespace

struct KeyValueStore::State {
    /// None for a missing key, and for a value that doesn't convert, which is logged once a run.
    template <class Kind>
    std::optional<Kind> Get(std::string_view key, std::optional<Kind> (*convert)(const StoredValue&), const char* kind)
    {
        std::unique_lock guard(mutex);
        const auto entry = values.find(key);
        if (entry == values.end())
            return std::nullopt;
        std::optional<Kind> value = convert(entry->second);
        if (!value)
            ReportUnread(guard, key, kind);
        return value;
    }

    /// Reads come every frame, and the key stays as it is, since other programs may rely on its kind.
    void ReportUnread(std::unique_lock<std::mutex>& guard, std::string_view key, std::string_view kind)
    {
        if (unreadKeys.emplace(key).second) {
            guard.unlock();
            Log::Warning(fmt::format("The stored value of \"{}\" is not {}; it counts as absent", key, kind));
        }
    }

    void Set(std::string_view key, StoredValue value)
    {
        const std::lock_guard guard(mutex);
        if (const auto entry = values.find(key);
            isWiped || isAbandoned || (entry != values.end() && entry->second == value))
            return;
        values.insert_or_assign(std::string(key), std::move(value));
        bytesKeys.erase(std::string(key));
        changes.keys.emplace(key);
    }

    void Load()
    {
        try {
            std::error_code error;
            if (fs::status(path, error).type() != fs::file_type::not_found)
                ReadOrSetAside();
        } catch (const StoreFileError& error) {
            isUnread = true;
            ReportCannotSave(error);
            return;
        }
        Flush();
    }

    void ReadOrSetAside()
    {
        try {
            std::vector<std::string> bytesKeys;
            values = StoreFile::Read(path, &bytesKeys);
            // Read once a run, like any other value that doesn't convert; the bytes stay as they lie.
            for (const std::string& key : bytesKeys) {
                warnings.push_back(fmt::format(
                    "The stored value of \"{}\" is bytes, not a number or a text; it counts as absent", key));
                this->bytesKeys.insert(key);
            }
        } catch (const StoreFileError& error) {
            if (error.cause != Cause::Damaged)
                throw;
            SetAside(error);
            notices.push_back(StoreNotice::StartedAfresh);
        }
    }

    void SetAside(const StoreFileError& damage)
    {
        const fs::path aside = StoreFile::SetAside(path);
        errors.push_back(fmt::format("The saved game {} is damaged ({}). It was kept as {} and a new one was started.",
                                     path.string(), damage.what(), aside.filename().string()));
    }

    /// Brings the file up to date, opening it first if need be.
    bool Flush()
    {
        if (path.empty()) {
            changes = {};
            return true;
        }
        if (isUnread)
            return false;
        try {
            WriteChanges();
            failures = 0;
            return true;
        } catch (const StoreFileError& error) {
            Recover(error);
            return false;
        }
    }

    void WriteChanges()
    {
        if (!file) {
            if (!lock.TryTake(path))
                throw StoreFileError(Cause::Busy, "another copy of the game has it open");
            file.emplace(path, isSecret);
        }
        if (!changes.IsEmpty()) {
            file->Write(changes, values);
            changes = {};
            isSynced = false;
        }
        if (wantsSync && !isSynced) {
            file->Sync();
            isSynced = true;
        }
        wantsSync = false;
    }

    void Recover(const StoreFileError& error)
    {
        file.reset();
        commitsUntilRetry = CommitsBetweenRetries;
        ++failures;

        // Memory holds everything, so the next attempt also fills a file that has gone or been replaced.
        if (error.cause != Cause::Busy) {
            for (const auto& [key, value] : values)
                changes.keys.insert(key);
        }
        try {
            if (error.cause == Cause::Damaged && failures == 1)
                SetAside(error);
            else if (error.cause != Cause::Busy || failures >= BusyFailuresToReport)
                ReportCannotSave(error);
        } catch (const StoreFileError& renaming) {
            ReportCannotSave(renaming);
        }
    }

    void ReportCannotSave(const StoreFileError& error)
    {
        if (std::exchange(hasReportedCannotSave, true))
            return;
        notices.push_back(StoreNotice::CannotSave);
        errors.push_back(
            fmt::format("Can't save to {}: {}. The game plays on from memory.", path.string(), error.what()));
    }

    /// Logs outside the lock, since a log sink may well read the store.
    void LogErrors(std::unique_lock<std::mutex>& guard)
    {
        const auto lines = std::exchange(errors, {});
        const auto notes = std::exchange(warnings, {});
        guard.unlock();
        for (const std::string& line : notes)
            Log::Warning(line);
        for (const std::string& line : lines)
            Log::Error(line);
    }

    std::mutex mutex;
    StoredValues values;
    StoreChanges changes;

    fs::path path; ///< Empty for a store without a file.
    bool isSecret = false;
    StoreLock lock;
    std::optional<StoreFile> file; ///< Dropped after a failure, and opened anew by the next attempt.
    bool isUnread = false; ///< The file may hold progress that could not be read, so it must not be written over.

    bool isWiped = false;
    bool isAbandoned = false;
    bool isInFrame = false;
    bool wantsSync = false;
    bool isSynced = true;
    int failures = 0; ///< In a row.
    int commitsUntilRetry = 0;

    std::set<std::string, std::less<>> unreadKeys; ///< Those whose value has been logged as of the wrong kind.
    std::set<std::string, std::less<>> bytesKeys;  ///< Those that the file holds bytes under, which `values` lacks.
    bool hasReportedCannotSave = false;
    std::vector<StoreNotice> notices;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

KeyValueStore::KeyValueStore() : m_State(std::make_unique<State>()) {}

KeyValueStore::KeyValueStore(const fs::path& file, bool isSecret) : KeyValueStore()
{
    if (!m_State->lock.TryTake(file))
        throw StoreInUse(fmt::format("the game is already running on {}", file.string()));
    std::unique_lock guard(m_State->mutex);
    m_State->path = file;
    m_State->isSecret = isSecret;
    m_State->Load();
    m_State->LogErrors(guard);
}

KeyValueStore::~KeyValueStore()
{
    m_State->isInFrame = false;
    Save();
}

bool KeyValueStore::Has(std::string_view key) const
{
    const std::lock_guard guard(m_State->mutex);
    return m_State->values.contains(key);
}

bool KeyValueStore::Holds(std::string_view key) const
{
    const std::lock_guard guard(m_State->mutex);
    return m_State->values.contains(key) || m_State->bytesKeys.contains(key);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    return m_State->Get(key, &ToInt, "a whole number that fits").value_or(fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const
{
    return m_State->Get(key, &ToFloat, "a number that fits").value_or(fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    return m_State->Get(key, &ToText, "a text or a finite number").value_or(std::string(fallback));
}

void KeyValueStore::ReportUnread(std::string_view key, std::string_view kind) const
{
    std::unique_lock guard(m_State->mutex);
    m_State->ReportUnread(guard, key, kind);
}

void KeyValueStore::SetInt(std::string_view key, int value)
{
    m_State->Set(key, std::int64_t(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value)
{
    m_State->Set(key, double(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    m_State->Set(key, std::string(value));
}

void KeyValueStore::Delete(std::string_view key)
{
    const std::lock_guard guard(m_State->mutex);
    if (m_State->isAbandoned)
        return;
    if (m_State->values.erase(std::string(key)) + m_State->bytesKeys.erase(std::string(key)) > 0)
        m_State->changes.keys.emplace(key);
}

void KeyValueStore::DeleteAll()
{
    const std::lock_guard guard(m_State->mutex);
    if (m_State->isAbandoned)
        return;
    m_State->values.clear();
    m_State->bytesKeys.clear();
    m_State->changes = {.clearFirst = true};
}

void KeyValueStore::Wipe()
{
    {
        const std::lock_guard guard(m_State->mutex);
        m_State->isWiped = true;
    }
    DeleteAll();
    Save();
}

void KeyValueStore::Abandon()
{
    const std::lock_guard guard(m_State->mutex);
    m_State->isAbandoned = true;
    m_State->changes = {};
}

std::vector<std::string> KeyValueStore::Keys() const
{
    const std::lock_guard guard(m_State->mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_State->values)
        keys.push_back(key);
    return keys;
}

void KeyValueStore::BeginFrame()
{
    const std::lock_guard guard(m_State->mutex);
    m_State->isInFrame = true;
}

bool KeyValueStore::Commit()
{
    std::unique_lock guard(m_State->mutex);
    m_State->isInFrame = false;
    if (m_State->changes.IsEmpty() && !m_State->wantsSync)
        return true;
    if (m_State->failures > 0 && --m_State->commitsUntilRetry > 0)
        return false;
    const bool isWritten = m_State->Flush();
    m_State->LogErrors(guard);
    return isWritten;
}

bool KeyValueStore::Save()
{
    {
        const std::lock_guard guard(m_State->mutex);
        m_State->wantsSync = true;
        m_State->commitsUntilRetry = 0;
        if (m_State->isInFrame)
            return m_State->failures == 0 && !m_State->isUnread;
    }
    return Commit();
}

std::optional<StoreNotice> KeyValueStore::TakeNotice()
{
    const std::lock_guard guard(m_State->mutex);
    if (m_State->notices.empty())
        return std::nullopt;
    const StoreNotice notice = m_State->notices.front();
    m_State->notices.erase(m_State->notices.begin());
    return notice;
}

} // namespace mahjong
