/// Tokens and other texts that only this user may read, kept in a file of their own with mode 0600. Safe to use from
/// any thread.
#pragma once

#include "platform/KeyValueStore.h"

namespace mahjong {

class SecretStore {
public:
    /// A store without a file.
    SecretStore() = default;
    explicit SecretStore(const std::filesystem::path& file) : m_Values(file, true) {}

    bool Has(std::string_view key) const { return m_Values.Has(key); }

    /// Empty when there is none.
    std::string Get(std::string_view key) const { return m_Values.GetString(key); }

    /// These three go to disk at once. False when it would not take the change, which then holds in memory.
    bool Set(std::string_view key, std::string_view secret)
    {
        m_Values.SetString(key, secret);
        return m_Values.Save();
    }
    bool Delete(std::string_view key)
    {
        m_Values.Delete(key);
        return m_Values.Save();
    }
    bool DeleteAll()
    {
        m_Values.DeleteAll();
        return m_Values.Save();
    }

    /// As `KeyValueStore::Wipe`.
    void Wipe() { m_Values.Wipe(); }

    /// As `KeyValueStore::Abandon`: the file stays as it is.
    void Abandon() { m_Values.Abandon(); }

    /// Tries again to write what the disk refused.
    void Retry() { m_Values.Commit(); }

private:
    KeyValueStore m_Values;
};

} // namespace mahjong
