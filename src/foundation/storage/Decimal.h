/// A decimal number of up to 28 digits that is stored and read back exactly, as a price must be.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mahjong {

class Decimal {
public:
    Decimal(std::int64_t whole = 0) : m_Text(std::to_string(whole)) {}

    /// Digits with an optional minus sign and decimal point, and nothing around them, as any stored number is read;
    /// none for anything else.
    static std::optional<Decimal> Parse(std::string_view text);

    const std::string& ToString() const { return m_Text; }
    bool operator==(const Decimal&) const = default;

private:
    std::string m_Text; ///< Without needless zeros, so that equal numbers have equal texts.
};

} // namespace mahjong
