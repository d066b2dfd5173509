/*
 * Turns link mark-up into styled text and taps into link names. The same pass that styles the text
 * records where the labels lie, and `Links` asks the layout for the boxes at those offsets, so the
 * offsets hold only for the styled text that `DisplayedText` returns. A click is brought into the
 * node's space and matched against those boxes, which are worked out afresh for it.
 */
#include "foundation/widgets/HyperlinkText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "foundation/util/Regex.h"

namespace mahjong {

namespace {

constexpr std::string_view StyleOn = "<i><b><color=#1790d5>";
constexpr std::string_view StyleOff = "</color></b></i>";

const Regex& HrefRegex()
{
    // Group 1 is the name, which can't hold white space or `>`; group 2 is the label, matched
    // lazily so that it ends at the first closing tag. With `singleLine` a label may run over line
    // breaks.
    static const Regex regex(R"(<a i=([^>\n\s]+)>(.*?)(</a>))", {.singleLine = true});
    return regex;
}

} // namespace

void HyperlinkText::Set_TextLinkFuncCB(Callback<const std::string&> callback)
{
    bool_IsLink = true;
    linkFunc_Cb = std::move(callback);
    SetHitTarget(true);
    MarkLayoutDirty();
}

void HyperlinkText::SetLinkReach(Vec2 reach)
{
    m_LinkReach = reach;
    // The node's hit area takes the same reach, for taps near a link at the label's edge.
    SetHitPadding(reach);
}

std::string HyperlinkText::GetOutputText_Nomal(std::string_view text)
{
    return HrefRegex().Replace(text, "$2");
}

std::string HyperlinkText::GetOutputText_Init(std::string_view text)
{
    std::vector<HrefInfo_> unused;
    return GetOutputText(text, unused);
}

std::string HyperlinkText::GetOutputText(std::string_view text, std::vector<HrefInfo_>& links)
{
    std::string output;
    std::size_t copied = 0;
    for (const RegexMatch& match : HrefRegex().Matches(text)) {
        const std::string& label = match.groups[2];
        output.append(text.substr(copied, match.index - copied)).append(StyleOn);
        // Recorded between the opening style and the label, so that the range covers the label
        // alone: in `Hi <a i=x>shop</a>`, 3 bytes of text and 21 of style give 24 to 28.
        links.push_back({output.size(), output.size() + label.size(), match.groups[1]});
        output.append(label).append(StyleOff);
        copied = match.index + match.length;
    }
    return output.append(text.substr(copied));
}

std::vector<HrefInfo_> HyperlinkText::Links()
{
    std::vector<HrefInfo_> links;
    if (bool_IsLink)
        GetOutputText(GetText(), links);
    for (HrefInfo_& link : links)
        link.boxes = Layout().BoxesOf(link.startIndex, link.endIndex);
    return links;
}

Node& HyperlinkText::Rect_Parent() const
{
    // The label needs a parent. If that parent is the root, the label itself is the node to
    // rebuild.
    const bool isTopLevel = !Owner().Parent()->Parent();
    return isTopLevel ? Owner() : *Owner().Parent();
}

void HyperlinkText::OnPointerClick(const PointerEvent& event)
{
    if (const auto name = LinkAt(Owner().WorldToLocal(event.position)))
        linkFunc_Cb(*name);
}

/// Of two that are equally near, the one that stands first in the text.
std::optional<std::string> HyperlinkText::LinkAt(Vec2 point)
{
    std::optional<std::string> nearest;
    float shortest = 0;
    for (const HrefInfo_& link : Links()) {
        for (const Rect& box : link.boxes) {
            const Rect area = box.Grown(m_LinkReach);
            const bool isInReach = area.Contains(point) && point.x < area.max.x && point.y < area.max.y;
            // Measured to the box before it was grown, so it is 0 on the label itself, and a
            // direct hit beats a neighbour that is merely within reach.
            const float distance = glm::distance(point, glm::clamp(point, box.min, box.max));
            if (isInReach && (!nearest || distance < shortest)) {
                nearest = link.name;
                shortest = distance;
            }
        }
    }
    return nearest;
}

std::string HyperlinkText::DisplayedText() const
{
    return bool_IsLink ? GetOutputText_Init(GetText()) : GetOutputText_Nomal(GetText());
}

void HyperlinkText::BuildMesh(Mesh& mesh, const Rect& rect)
{
    if (!bool_IsLink)
        SetText(GetOutputText_Nomal(GetText()));
    else if (Owner().IsActiveInScene())
        StartRoutine(RefrehLayout());
    Text::BuildMesh(mesh, rect);
}

Routine HyperlinkText::RefrehLayout()
{
    // Puts the rebuild off until the frame ends, rather than running it from within the mesh build
    // that asked for it.
    co_await EndOfFrame();
    RebuildLayout(Rect_Parent());
}

} // namespace mahjong
