/// A label with links in it, written `<a i=NAME>LABEL</a>`, which reports a tap on one by its name.
#pragma once

#include "engine/scene/Pointer.h"
#include "engine/text/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace mahjong {

struct HrefInfo_ {
    std::size_t startIndex = 0; ///< The bytes of the link's label within the styled text.
    std::size_t endIndex = 0;
    std::string name;
    std::vector<Rect> boxes; ///< In the node's space, one for each line that the label is on.
};

class HyperlinkText : public Text, public PressHandler {
public:
    using Text::Text;

    /// Turns the links on for good. Do it in the frame in which the text is set: a label that is drawn with its links
    /// off drops their mark-up from its text.
    void Set_TextLinkFuncCB(Callback<const std::string&> callback);

    /// A tap that is on no link goes to the nearest one that lies within this far of it, across and up or down.
    void SetLinkReach(Vec2 reach);

    /// The text with each link as its bare label.
    static std::string GetOutputText_Nomal(std::string_view text);
    /// The text with each link's label in the links' style.
    static std::string GetOutputText_Init(std::string_view text);
    /// The same, adding a record without boxes for each link.
    static std::string GetOutputText(std::string_view text, std::vector<HrefInfo_>& links);

    /// As they are laid out now; none while links are off.
    std::vector<HrefInfo_> Links();

    /// The node whose layout depends on this label.
    Node& Rect_Parent() const;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    std::string DisplayedText() const override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

private:
    std::optional<std::string> LinkAt(Vec2 point);
    Routine RefrehLayout();

    bool bool_IsLink = false;
    Callback<const std::string&> linkFunc_Cb;
    Vec2 m_LinkReach{0, 0};
};

} // namespace mahjong
