/*
 * Turns a key into a UUID-shaped string: 32 hex digits in five groups. GenUUID judges the part
 * after the key's last hyphen. A short part is spelled out as character codes behind a prefix, and
 * a long one sends the whole key through MD5. Both ways end in WithHyphens, which needs all 32
 * digits.
 */
#include "services/identity/IDHelper.h"

#include "core/Strings.h"
#include "services/util/Logging.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace mahjong::IDHelper {
namespace {

constexpr std::size_t DigitCount = 32;
// The default prefix leaves 26 digits, two for each character, so 13 characters are the most that
// can be spelled out.
constexpr std::size_t ShortestDigestedKey = 14;

std::string WithHyphens(std::string_view digits)
{
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

} // namespace

std::string GenUUID(std::string_view key)
{
    if (key.empty()) {
        LogInfo("<color=red>GenUUID: And Invalid Key:{}</color>", key);
        return {};
    }
    // Without a hyphen rfind gives npos, and npos + 1 wraps to 0, so the whole key is taken.
    const std::string_view lastPart = key.substr(key.rfind('-') + 1);
    return DecodeUtf8(lastPart).size() < ShortestDigestedKey ? MakeNuboKeyUUID(lastPart) : MakeUUIDV5(key);
}

std::string MakeNuboKeyUUID(std::string_view key, std::string_view prefix)
{
    if (prefix.empty())
        prefix = "1b6eb1";
    std::string codes;
    for (const char32_t character : DecodeUtf8(key)) {
        if (character > 0xff)
            return {};
        codes += fmt::format("{:02x}", unsigned(character));
    }
    if (prefix.size() + codes.size() > DigitCount)
        return {};
    // The key "42" has the codes 3432 and gives 1b6eb100-0000-0000-0000-000000003432.
    return WithHyphens(fmt::format("{}{:0>{}}", ToLower(prefix), codes, DigitCount - prefix.size()));
}

std::string MakeUUIDV5(std::string_view key)
{
    std::array<unsigned char, DigitCount / 2> bytes{};
    if (!EVP_Digest(key.data(), key.size(), bytes.data(), nullptr, EVP_md5(), nullptr))
        return {};
    // Set before the swaps below, which carry this byte to index 7; another order would change the
    // ids.
    bytes[6] = (bytes[6] & 0x0f) | 0x50;
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return WithHyphens(fmt::format("{:02x}", fmt::join(bytes, "")));
}

} // namespace mahjong::IDHelper
