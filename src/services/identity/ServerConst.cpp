#include "services/identity/ServerConst.h"

#include "core/Strings.h"
#include "engine/Engine.h"
#include "platform/Settings.h"

#include <algorithm>

namespace mahjong::ServerConst {
namespace {

/// `authority` must be the host and a port, and nothing else: "localhost:1@example.com" leads to example.com.
bool IsLoopback(std::string_view authority)
{
    constexpr std::string_view Hosts[] = {"localhost", "127.0.0.1", "[::1]"};
    return std::ranges::any_of(Hosts, [authority](std::string_view host) {
        if (!authority.starts_with(host))
            return false;
        const std::string_view port = authority.substr(host.size());
        return port.empty() || (port.starts_with(':') && port.find_first_not_of("0123456789", 1) == port.npos);
    });
}

} // namespace

bool IsSafeAddress(std::string_view url)
{
    constexpr std::string_view Plain = "http://";
    const std::string address = ToLower(url);
    if (!address.starts_with(Plain))
        return address.starts_with("https://");
    const std::string_view rest = std::string_view(address).substr(Plain.size());
    return IsLoopback(rest.substr(0, rest.find('/')));
}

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
    if (!url.ends_with('/'))
        url += '/';
    return url.append(path.substr(path.starts_with('/') ? 1 : 0));
}

} // namespace mahjong::ServerConst
