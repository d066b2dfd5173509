/*
 * Gathers the facts about the machine from the environment, system files and system calls, and
 * decides which addresses may be handed to another program. `Detect` runs the helpers once and
 * gives each text fact a fallback or leaves it empty, so a missing file or variable stops nothing.
 * `OpenUrl` sorts an address into shipped page, known scheme or refused, and remembers one that
 * `Launch` could not start.
 */
#include "platform/Device.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "platform/Folders.h"
#include "platform/Http.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

namespace mahjong {
namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A file that is missing, unreadable or blank gives the fallback.
std::string TextIn(const char* file, std::string_view fallback)
{
    const std::string text = ReadFile(file).value_or("");
    return std::string(Trim(text).empty() ? fallback : Trim(text));
}

std::string LocaleName()
{
    // In the order in which POSIX lets one variable override the next; an empty one counts as
    // unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Variable(name); !locale.empty())
            return locale;
    }
    return {};
}

std::string TimeZoneName()
{
    constexpr std::string_view Folder = "zoneinfo/";
    std::string zone = Variable("TZ");
    if (zone.starts_with(':'))
        zone.erase(0, 1);
    // The overload with an error code doesn't throw: where `/etc/localtime` is a plain file, the
    // zone stays empty and `/etc/timezone` is asked.
    if (std::error_code notALink; zone.empty())
        zone = std::filesystem::read_symlink("/etc/localtime", notALink);
    // Turns "/usr/share/zoneinfo/Asia/Shanghai" into "Asia/Shanghai". A value without that folder
    // stays as it is.
    if (const auto folder = zone.rfind(Folder); folder != zone.npos)
        zone.erase(0, folder + Folder.size());
    return zone.empty() ? TextIn("/etc/timezone", "UTC") : zone;
}

/// The machine's own id is confidential, so only a digest leaves it. Each user is a player of their own.
std::string UniqueId(const utsname& system)
{
    // Any change to this text, its prefix included, gives every player a new id. Where the host
    // name stands in for the machine id, renaming the host does so too.
    const std::string source = fmt::format("mahjong:{}:{}", TextIn("/etc/machine-id", system.nodename), getuid());
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest.data());
    // The first 16 bytes of the digest make 32 hexadecimal digits.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

/// "Pages/terms.html", say. The name is so plain that it can't lead out of that folder.
bool IsShippedPage(std::string_view url)
{
    constexpr std::string_view Folder = "Pages/";
    if (!url.starts_with(Folder))
        return false;
    // The name ends at its first other character, and the rest must be exactly ".html".
    // "Pages/a.b.html" leaves ".b.html" and is refused. The test for `npos` comes first because
    // `substr` would throw on it.
    const auto nameEnd = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz_-", Folder.size());
    return nameEnd != url.npos && url.substr(nameEnd) == ".html";
}

} // namespace

void DeviceFacts::SetLocale(std::string_view name)
{
    // Cut before the comparison, so that "C.UTF-8" counts as "C" too. "zh_CN.UTF-8" becomes
    // "zh_CN" and splits into "zh" and "CN".
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        name = {};
    const auto separator = name.find_first_of("_-");
    language = ToLower(name.substr(0, separator));
    region = separator == name.npos ? "" : ToUpper(name.substr(separator + 1));
}

DeviceFacts DeviceFacts::Detect()
{
    utsname system{};
    uname(&system);
    DeviceFacts facts;
    facts.brand = TextIn("/sys/class/dmi/id/sys_vendor", "Generic");
    facts.model = TextIn("/sys/class/dmi/id/product_name", system.machine);
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    facts.SetLocale(LocaleName());
    facts.timeZone = TimeZoneName();
    facts.uniqueId = UniqueId(system);
    // The product is in bytes, and the shift turns it into megabytes: 2097152 pages of 4096 bytes
    // give 8192.
    facts.memoryMegabytes = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
    // `hardware_concurrency` may return 0 when the count is unknown.
    facts.processorCount = std::max(1, int(std::thread::hardware_concurrency()));
    return facts;
}

std::string Device::SystemProperty(std::string_view name) const
{
    const auto property = properties.find(name);
    return property == properties.end() ? "" : property->second;
}

bool Device::OpenUrl(std::string_view url)
{
    // `launched` is what the program receives, `shown` what the player could copy down if it
    // doesn't start.
    const auto open = [this](const std::string& launched, UnopenedAddress shown) {
        if (Launch(launched, shown))
            return true;
        m_Unopened = std::move(shown);
        return false;
    };
    if (IsShippedPage(url)) {
        const std::string path = (Folders::OfUser().resources / url).string();
        // The slashes between folders have to stay slashes in the file address; the player is
        // shown the path unescaped.
        return open("file://" + ReplaceAll(EscapeUrl(path), "%2F", "/"), {path});
    }

    constexpr std::string_view Mail = "mailto:";
    constexpr std::array<std::string_view, 4> Schemes = {"http://", "https://", Mail, "market://"};
    // `substr` stops at the end of a shorter address, which then simply doesn't match.
    const auto isOf = [&](std::string_view scheme) { return EqualsIgnoringCase(url.substr(0, scheme.size()), scheme); };
    // A C string ends at its first NUL, so an address containing one could be cut short on its way
    // to the program. For "mailto:someone?subject=Hi" the mailbox is 14 - 7 = 7 characters long;
    // without a question mark the count is huge and takes all the rest.
    if (std::ranges::any_of(Schemes, isOf) && url.find('\0') == url.npos) {
        // The mailbox alone: the subject and body that follow it are the mail program's to fill in.
        if (isOf(Mail))
            return open(std::string(url), {std::string(url.substr(Mail.size(), url.find('?') - Mail.size())), true});
        return open(std::string(url), {std::string(url)});
    }
    // An empty address is refused without a warning.
    if (!url.empty())
        Log::Warning(fmt::format("Not an address that the game opens: {}", url));
    return false;
}

} // namespace mahjong
