/// A choice of one entry, from a list that a tap opens over everything else on the canvas.
#pragma once

#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace mahjong {

class Image;
class Text;
struct Sprite;

struct DropdownOption {
    std::string text;
    const Sprite* picture = nullptr;
};

/// The looks of the open list, which is as wide as the control.
struct DropdownStyle {
    float rowHeight = 80;
    int mostRows = 10; ///< More than these scroll.
    float fontSize = 36;
    Color text = Color::Hex(0x22201c);
    Color background = Color::Hex(0xf7efdc);
    Color chosen = Color::Hex(0xd9a441);
};

class Dropdown : public Control {
public:
    static constexpr int NoChoice = -1;

    explicit Dropdown(DropdownStyle style = {}) : m_Style(style) {}

    Multicast<int> ValueChanged;

    const std::vector<DropdownOption>& Options() const { return m_Options; }
    /// Keeps the value within the new list, without raising `ValueChanged`.
    Dropdown& SetOptions(std::vector<DropdownOption> options);

    /// The position of the chosen entry, or `NoChoice`. Any other outside the list is taken as the nearest.
    int Value() const { return m_Value; }
    Dropdown& SetValue(int value);

    /// Where the chosen entry is shown. The picture is hidden for an entry without one.
    Dropdown& SetCaption(Text& label, Image* picture = nullptr);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override { Close(); }

private:
    void Open();
    void Close();
    void AddRow(Node& list, int index);
    int Nearest(int value) const;
    void ShowCaption();

    DropdownStyle m_Style;
    std::vector<DropdownOption> m_Options;
    Ref<Text> m_Label;
    Ref<Image> m_Picture;
    Ref<Node> m_Popup;
    int m_Value = 0;
};

} // namespace mahjong
