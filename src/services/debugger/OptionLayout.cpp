/*
 * Builds a debugger row item by item, in the order of the calls, each of which returns the row so
 * that they can be chained.
 */
#include "services/debugger/OptionLayout.h"

#include "services/debugger/NuboDebugger.h"

#include <algorithm>

namespace mahjong {

OptionLayout& OptionLayout::AddLabel(std::string label)
{
    items.push_back({.type = OptionItemLayout::Type::Label, .name = std::move(label)});
    return *this;
}

OptionLayout& OptionLayout::AddButton(std::string caption, Action onClick)
{
    items.push_back({.name = std::move(caption), .clickHandler = std::move(onClick)});
    return *this;
}

OptionLayout& OptionLayout::AddCopyButton(Action onClick)
{
    // The getter is copied into the handler here, so `contentDel` must be set before this call.
    // The text itself is fetched anew at each click.
    return AddButton("Copy", [content = contentDel, onClick] {
        NuboDebugger::SetSystemCopyBuffer(content ? content() : "");
        onClick();
    });
}

bool OptionLayout::IsEqual(const OptionLayout& other) const
{
    const auto isSame = [](const auto& a, const auto& b) { return a.type == b.type && a.name == b.name; };
    // Content and click handlers do not count. The items must agree in number and order too.
    return tabName == other.tabName && optName == other.optName && std::ranges::equal(items, other.items, isSame);
}

} // namespace mahjong
