/// Fetches from the remote-configuration service and activates what came, on request and as changes are announced.
#pragma once

#include "core/Callback.h"
#include "core/Seconds.h"
#include "providers/ValueMap.h"
#include "services/remote/TypedConfigGetters.h"

#include <optional>
#include <string>
#include <vector>

namespace mahjong {

class FirebaseRemoteService final : public TypedConfigGetters, public Tracked {
public:
    using Keys = std::vector<std::string>;

    /// `onKeysChanged` is called once the new values are active.
    FirebaseRemoteService(Seconds fetchTimeout, Callback<const Keys&> onKeysChanged);

    bool IsInitialized() const { return m_IsInitialized; }

    /// Always asks the server. Answers with every value, or with none after a failure.
    void FetchAllConfigsAsync(Callback<const std::optional<TextMap>&> onDone);

    /// The service's own active value.
    NuboConfigValue GetData(std::string_view key) const override;

private:
    void OnConfigUpdate(const Keys& keys, const std::string& error);

    Callback<const Keys&> m_OnKeysChanged;
    bool m_IsInitialized = false;
};

} // namespace mahjong
