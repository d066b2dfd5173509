/*
 * Creates the nodes, labels and pictures that the other builders in `Skin` combine. A `Place` is
 * resolved to a real size first, then `AddGroup` makes the node, and a `Text` or `Image` is put on
 * it. An icon label also gets an `IconRow`, which recentres the pair as its text or icon changes
 * and is what `CaptionOf` and `IconOf` search for.
 */
#include "game/skin/Basics.h"

#include "core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <stdexcept>

namespace mahjong::Skin {

namespace {

constexpr float LineHeight = 1.3f; ///< In ems, with a little to spare so that one line never has to shrink.

/// Keeps an icon and a label side by side about the centre of its node.
class IconRow : public Component {
public:
    IconRow(Image& icon, Text& label) : m_Icon(icon), m_Label(label) {}

    Ref<Image> m_Icon;
    Ref<Text> m_Label;

    // Treats icon, gap and label as one strip centred on the node. In a 400 x 84 row with a 198
    // wide text, `lead` is 96 and `width` 200, so the strip runs from -148 to 148: the icon's
    // centre lands at -106 and the label's at 48. A hidden icon gives up its room and its gap.
    void OnLateUpdate() override
    {
        constexpr float Gap = 12;
        constexpr float Slack = 2; // Rounding must not make a text that just fits shrink.
        const Vec2 room = Owner().Size();
        const float lead = m_Icon->IsActive() ? room.y + Gap : 0;
        const float width = std::min(m_Label->PreferredWidth() + Slack, room.x - lead);
        const Vec2 arranged{lead, width};
        // Stores the new values while comparing the old ones, so an unchanged row costs no layout.
        // The initial -1 can't equal a real `lead`, so the first call does arrange.
        if (std::exchange(m_Arranged, arranged) == arranged)
            return;
        m_Icon->Owner().At({(room.y - lead - width) / 2, 0});
        m_Label->Owner().At({lead / 2, 0}).SetSize({width, m_Label->FontSize() * LineHeight});
    }

private:
    Vec2 m_Arranged{-1, -1};
};

// Searches below the widget and then above it, so a button and the caption inside it both lead to
// the same row.
IconRow& RowOf(const Component& widget)
{
    IconRow* row = widget.Owner().GetInChildren<IconRow>();
    if (!row)
        row = widget.Owner().GetInParents<IconRow>();
    if (!row)
        throw std::logic_error(widget.Owner().Path() + " has no caption or icon");
    return *row;
}

const Sprite* SpriteOrNone(std::string_view name)
{
    return name.empty() ? nullptr : Resources::LoadSprite(name);
}

} // namespace

// Without a width the whole usual size applies, even if a height was given. With a width alone the
// height follows in proportion: 260 against a usual 520 x 150 becomes 260 x 75.
Place Place::OrSized(Vec2 usual) const
{
    Place sized = *this;
    if (size.x <= 0)
        sized.size = usual;
    else if (size.y <= 0)
        sized.size.y = size.x * usual.y / usual.x;
    return sized;
}

Node& AddGroup(Node& parent, std::string name, const Place& place)
{
    Node& node = parent.AddChild(std::move(name));
    // Filling the parent ignores the anchor; the offset still shifts the node.
    if (place.size.x <= 0)
        return node.Stretch().SetAnchoredPosition(place.offset);
    // A width without a height makes a square here, because the usual size passed is 1 x 1.
    return node.At(place.anchor, place.offset).SetSize(place.OrSized({1, 1}).size);
}

Text& AddLabel(Node& parent, std::string name, std::string_view text, const TextStyle& style, const Place& place)
{
    Place box = place;
    // Both sizes are settled before `AddGroup` sees them, since a width of 0 would make it stretch
    // the label over its parent.
    box.size.x = box.size.x > 0 ? box.size.x : std::max(parent.Size().x, 1.0f);
    box.size.y = box.size.y > 0 ? box.size.y : style.size * LineHeight;
    Node& node = AddGroup(parent, std::move(name), box);
    // A text that starts with "k_" is a key to look up; anything else is shown as it is.
    // `AddNameLabel` passes no text, so a player's name set afterwards doesn't go through this
    // lookup.
    return ApplyStyle(node.Add<Text>(text.starts_with("k_") ? Localize(text) : std::string(text)), style);
}

Text& AddNameLabel(Node& parent, std::string name, const TextStyle& style, const Place& place)
{
    return AddLabel(parent, std::move(name), {}, style, place)
        .SetRichText(false) // Whatever the player typed is never read as mark-up.
        .SetWrap(false)
        .SetBestFit(std::min(style.size, SmallestText), NarrowestName)
        .SetEllipsis(true);
}

std::string OneLineName(std::string_view name)
{
    // Those that Unicode makes end a line: the layout would break at a line feed and draw the others as nothing.
    const auto isBreak = [](char32_t code) {
        // The range from line feed to carriage return also takes in vertical tab and form feed.
        return (code >= '\n' && code <= '\r') || code == 0x85 || code == 0x2028 || code == 0x2029;
    };
    std::u32string shown;
    char32_t before = 0;
    for (const char32_t code : DecodeUtf8(name)) {
        // "A\r\nB" becomes "A B": the carriage return has already given the blank, so the line
        // feed after it is dropped.
        if (!(before == '\r' && code == '\n'))
            shown += isBreak(code) ? U' ' : code;
        before = code;
    }
    return EncodeUtf8(shown);
}

Text& ApplyStyle(Text& label, const TextStyle& style)
{
    // The stroke grows with the lettering: size 60 gets 4. A fully transparent outline gets 0, or
    // the constant 1 would remain.
    const float stroke = style.outline.a > 0 ? 1 + style.size / 20 : 0;
    return label.SetFont(style.font)
        .SetFontSize(style.size)
        .SetBestFit(std::min(style.size, SmallestText))
        .SetAlign(style.align)
        .SetColor(style.color)
        .SetOutline(style.outline, stroke)
        .SetShadow(style.outline, {0, -style.size / 20});
}

Image& AddPicture(Node& parent, std::string name, std::string_view sprite, const Place& place)
{
    const Sprite* art = SpriteOrNone(sprite);
    // With no width in the place, the picture takes its sprite's own size, or 100 x 100 when there
    // is no sprite.
    Image& image = AddGroup(parent, std::move(name), place.OrSized(art ? art->size : Vec2(100, 100))).Add<Image>(art);
    return image.Type() == ImageType::Sliced ? image : image.SetPreserveAspect();
}

Image& AddBackdrop(Node& parent, std::string name, std::string_view sprite)
{
    return AddGroup(parent, std::move(name)).Add<Image>(SpriteOrNone(sprite)).SetType(ImageType::Cover);
}

Node& AddPanel(Node& parent, std::string name, std::string_view sprite, const Place& place)
{
    return AddGroup(parent, std::move(name), place).Add<Image>(Resources::LoadSprite(sprite)).Owner();
}

Text& AddIconLabel(Node& parent, std::string name, std::string_view icon, std::string_view text, const TextStyle& style,
                   const Place& place)
{
    Node& row = AddGroup(parent, std::move(name), place);
    Image& picture = AddPicture(row, "icon", icon, {0, 0, row.Size().y, row.Size().y});
    // The picture is made even without a sprite, so that `IconOf` can hand it out to be filled and
    // activated later.
    picture.SetActive(!icon.empty());
    Text& label = AddLabel(row, "caption", text, style);
    // Arranges once right away, so the row is in order before its first late update.
    row.Add<IconRow>(picture, label).OnLateUpdate();
    return label;
}

Text& CaptionOf(const Component& widget)
{
    return *RowOf(widget).m_Label;
}

Image& IconOf(const Component& widget)
{
    // A round button's icon stands alone, ahead of the row that holds its caption.
    Node* own = widget.Owner().Find("icon");
    return own ? *own->Get<Image>() : *RowOf(widget).m_Icon;
}

} // namespace mahjong::Skin
