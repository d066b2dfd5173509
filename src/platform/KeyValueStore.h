/// The player's saved values: an integer, a float or a text under each key. Reads come from memory; writes reach the
/// file together, one transaction for each `Commit`. Safe to use from any thread.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// Another running copy of the game has the store open.
class StoreInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Trouble that the player should hear of. Each kind is reported at most once.
enum class StoreNotice {
    StartedAfresh, ///< The file was damaged and has been set aside under another name.
    CannotSave,    ///< The disk is full or read-only: values live in memory while saving is retried.
};

class KeyValueStore {
public:
    /// A store without a file.
    KeyValueStore();

    /// Creates the file and its folder when they are missing. Throws `StoreInUse`, and nothing else.
    explicit KeyValueStore(const std::filesystem::path& file, bool isSecret = false);

    /// Saves.
    ~KeyValueStore();

    bool Has(std::string_view key) const;

    /// Whether the key holds a value of any kind, bytes too, which `Has` counts as absent: a default is written only
    /// where nothing is held, so that a value which doesn't convert stays as it is.
    bool Holds(std::string_view key) const;

    /// A value of another kind is converted where its meaning is plain: the text "8" reads as 8, and the integer 42 as
    /// "42". A missing key, or a value that doesn't convert or is out of the type's range, reads as `fallback`; the
    /// log names such a key once a run; bytes, which no kind takes, are named as the file is read. Reading never
    /// changes what is stored.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// For a key whose value reads as a text but doesn't convert to what the caller wants, `kind`: names it in the log
    /// once a run, as the getters do.
    void ReportUnread(std::string_view key, std::string_view kind) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void Delete(std::string_view key);
    void DeleteAll();

    /// Deletes everything, saves, and ignores whatever is set from then on. For a run that is about to end.
    void Wipe();

    /// Forgets what has not been committed yet, and ignores whatever is set or deleted from then on: the file stays as
    /// the last commit left it. For a run that stops because it can't go on.
    void Abandon();

    /// In byte order.
    std::vector<std::string> Keys() const;

    /// Writes what has changed, all or nothing, so that it survives a kill. The engine calls this at the end of every
    /// frame. False while changes are still waiting for a disk that won't take them.
    bool Commit();

    /// Commits and syncs, so that everything also survives a power cut. Between `BeginFrame` and `Commit` it only
    /// asks that commit to sync: a frame is never split in two.
    bool Save();

    /// Opens a frame, which the next `Commit` ends.
    void BeginFrame();

    /// The next notice that nobody has taken yet.
    std::optional<StoreNotice> TakeNotice();

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace mahjong
