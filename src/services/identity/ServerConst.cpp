/*
 * Reads the backend's address from the settings on each call, tells whether it may be used, and
 * joins paths to it.
 */
#include "services/identity/ServerConst.h"

#include "engine/Engine.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace mahjong::ServerConst {

std::string BaseUrl()
{
    return AppSettings().GetString("backend_url");
}

bool HasBackend()
{
    return IsSafeAddress(BaseUrl());
}

std::string GetFullUrl(std::string_view path)
{
    std::string url = BaseUrl();
    // Base "a" with path "b" and base "a/" with path "/b" both give "a/b".
    if (!url.ends_with('/'))
        url += '/';
    return url.append(path.substr(path.starts_with('/') ? 1 : 0));
}

} // namespace mahjong::ServerConst
