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
    const bool isTopLevel = !Owner().Parent()->Parent();
    return isTopLevel ? Owner() : *Owner().Parent();
}

void HyperlinkText::OnPointerClick(const PointerEvent& event)
{
    const Vec2 point = Owner().WorldToLocal(event.position);
    for (const HrefInfo_& link : Links()) {
        for (const Rect& box : link.boxes) {
            if (box.Contains(point) && point.x < box.max.x && point.y < box.max.y)
                return linkFunc_Cb(link.name);
        }
    }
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
    co_await EndOfFrame();
    RebuildLayout(Rect_Parent());
}

} // namespace mahjong
