/// What an opener hands to a panel: a few values, read back by position and type.
#pragma once

#include "core/Callback.h"
#include "core/Ref.h"

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mahjong {

/// A value is read back as the type it was given, with three conveniences: any text is a `std::string`, anything that
/// can be called without arguments is an `Action`, and a scene object or component is a `Ref` to any type that it has.
class PanelParams {
public:
    template <class... Values>
    static PanelParams Of(Values&&... values)
    {
        PanelParams params;
        (params.Add(std::forward<Values>(values)), ...);
        return params;
    }

    std::size_t Count() const { return m_Values.size(); }

    /// None when there is no such parameter or it is of another type.
    template <class T>
    std::optional<T> Find(std::size_t index) const
    {
        using Stored = std::conditional_t<IsRef<T>, Ref<Tracked>, T>;
        const Stored* value = index < Count() ? std::any_cast<Stored>(&m_Values[index]) : nullptr;
        if (!value)
            return std::nullopt;
        if constexpr (IsRef<T>)
            return value->template As<std::remove_reference_t<decltype(*T())>>();
        else
            return *value;
    }

    /// For a parameter that the panel can't do without: its absence is the opener's mistake, and throws.
    template <class T>
    T Get(std::size_t index) const
    {
        if (auto value = Find<T>(index))
            return *std::move(value);
        throw std::invalid_argument("panel parameter " + std::to_string(index) + " is missing or of another type");
    }

private:
    template <class T>
    static constexpr bool IsRef = requires(T handle)
    {
        handle.template As<Tracked>();
    };

    template <class Value>
    void Add(Value&& value)
    {
        if constexpr (std::is_convertible_v<Value, Action>)
            m_Values.emplace_back(Action(std::forward<Value>(value)));
        else if constexpr (std::is_convertible_v<Value, std::string_view>)
            m_Values.emplace_back(std::string(value));
        else if constexpr (std::is_convertible_v<Value, Ref<Tracked>>)
            m_Values.emplace_back(Ref<Tracked>(value));
        else
            m_Values.emplace_back(std::forward<Value>(value));
    }

    std::vector<std::any> m_Values;
};

} // namespace mahjong
