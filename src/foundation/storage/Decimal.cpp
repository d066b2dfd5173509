/*
 * Turns stored text into a `Decimal` in its one canonical form, without going through floating
 * point. `Parse` splits the text at the point, checks both halves, strips needless zeros and puts
 * the rest together again. Equality compares texts, so it depends on that form.
 */
#include "foundation/storage/Decimal.h"

#include <algorithm>

namespace mahjong {

namespace {

constexpr std::size_t MostDigits = 28;

bool IsDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    const bool isNegative = text.starts_with('-');
    if (isNegative)
        text.remove_prefix(1);

    std::string_view whole = text.substr(0, text.find('.'));
    // Without a point, `whole.size() + 1` would lie past the end and `substr` would throw.
    std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if ((whole.empty() && fraction.empty()) || !IsDigits(whole) || !IsDigits(fraction))
        return std::nullopt;
    while (whole.starts_with('0'))
        whole.remove_prefix(1);
    while (fraction.ends_with('0'))
        fraction.remove_suffix(1);
    if (whole.size() + fraction.size() > MostDigits)
        return std::nullopt;

    Decimal number;
    if (!whole.empty())
        number.m_Text = whole;
    // "-007.50" ends as "-7.5", and ".5" as "0.5".
    if (!fraction.empty())
        number.m_Text.append(".").append(fraction);
    if (isNegative && number != Decimal())
        number.m_Text.insert(0, "-");
    return number;
}

} // namespace mahjong
