/// The outside service that holds configuration values. What it fetches is read only after it has been activated.
#pragma once

#include "core/Callback.h"
#include "core/Seconds.h"
#include "providers/ValueMap.h"

#include <string>
#include <vector>

namespace mahjong {

class IRemoteConfigService {
public:
    /// An error text is empty on success.
    using Completion = Callback<const std::string& /*error*/>;
    using UpdateListener = Callback<const std::vector<std::string>& /*changedKeys*/, const std::string& /*error*/>;

    virtual ~IRemoteConfigService() = default;

    virtual void Configure(Seconds fetchTimeout, Seconds minimumFetchInterval) = 0;
    virtual void SetDefaults(const ValueMap& defaults) = 0;

    /// False when fetching works offline too.
    virtual bool NeedsNetwork() const = 0;

    /// Asks the server, unless what was fetched last is younger than `cacheExpiration`.
    virtual void Fetch(Seconds cacheExpiration, Completion onFetched) = 0;
    virtual void Activate(Completion onActivated) = 0;

    /// The active values over the defaults.
    virtual TextMap Values() const = 0;

    /// Tells of changes as they happen. The new values are fetched, but not active yet.
    virtual void ListenForUpdates(UpdateListener listener) = 0;
};

} // namespace mahjong
