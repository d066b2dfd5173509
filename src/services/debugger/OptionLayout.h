/// One row of a debugger page: a name, a content text, and either one click action or a line of buttons and labels.
#pragma once

#include "core/Callback.h"
#include "engine/text/TextLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace mahjong {

using GetOptionContentDelegate = std::function<std::string()>;

struct OptionItemLayout {
    enum class Type { Button, Label };

    Type type = Type::Button;
    std::string name; ///< The button's caption or the label's text.
    Action clickHandler;
    Align align = Align::Center;
    Vec2 size{0, 0}; ///< Zero leaves the widget its own.
};

struct OptionLayout {
    std::string tabName;
    std::string optName;
    GetOptionContentDelegate contentDel; ///< Asked each time the page is drawn.
    Action selfClickHandler;             ///< With one, the whole row is a button and `items` are not shown.
    std::vector<OptionItemLayout> items;

    std::string GetContent() const { return contentDel ? contentDel() : ""; }

    OptionLayout& AddLabel(std::string label);
    OptionLayout& AddButton(std::string caption, Action onClick);

    /// A button that puts the content into the copy buffer and then calls `onClick`.
    OptionLayout& AddCopyButton(Action onClick = {});

    /// By tab, name, and the types and names of the items.
    bool IsEqual(const OptionLayout& other) const;
};

} // namespace mahjong
