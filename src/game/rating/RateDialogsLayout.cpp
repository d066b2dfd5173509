/// The looks of the three rating dialogs and their stars.
#include "core/Format.h"
#include "engine/ui/Layout.h"
#include "game/rating/RateDialogs.h"
#include "game/rating/StarRow.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

// Escaping lengthens the text: a character of three UTF-8 bytes becomes nine, so 500 of them take
// 4500.
constexpr int LongestFeedback = 500; ///< Characters. It has to fit in a mailto link.

// Both dialogs with stars get the same row, and only its height in the body differs.
StarRow& AddStars(Node& body, float y)
{
    StarRow& stars = Instantiate<StarRow>(body, "m_Stars");
    stars.Owner().At({0, y});
    return stars;
}

} // namespace

void StarRow::Build()
{
    constexpr float StarSize = 144;
    // Five stars of 144 take 720 of the 760.
    Node& row = Skin::AddPanel(Owner().SetSize({760, 176}), "row", "skin/inset");
    // Places the buttons in child order, which is what Listen changes for Arabic; their own
    // offsets stay 0.
    row.Add<HorizontalLayout>();
    for (int i = 0; i < StarCount; ++i) {
        // Index 0 holds star 1. The button has no picture itself, as its two children provide the
        // looks.
        m_BtnStarLists[i] = Skin::AddPictureButton(row, Format("star_{0}", i + 1), {}, {0, 0, StarSize});
        Node& star = m_BtnStarLists[i]->Owner();
        // StarRow::Show finds both children by these names, so they have to change together.
        Skin::AddPicture(star, "star_off", "icons/star_off", {0, 0, StarSize});
        // Hidden at first, so that the row is unlit until Show is called.
        Skin::AddPicture(star, "star_on", "icons/star_on", {0, 0, StarSize}).SetActive(false);
    }
}

void RateDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {940, 1060}, "k_rate_title");
    m_BtnClose = Skin::AddCloseButton(body);
    Skin::AddPicture(body, "picture", "rating/tea", {0, 200});
    Skin::AddLabel(body, "question", "k_rate_question", Skin::Heading.Sized(52), {0, -50, 780});
    Skin::AddLabel(body, "how", "k_rate_how", Skin::Body.Colored(Skin::Palette::Faded), {0, -128, 760});
    m_Stars = AddStars(body, -296);
}

// The texts are the same after five stars and after feedback; what differs is only what closing
// does.
void RateFiveDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {940, 1060}, "k_rate_thank");
    m_BtnClose = Skin::AddCloseButton(body);
    Skin::Pulse(Skin::AddPicture(body, "picture", "rating/heart", {0, 200}).Owner(), 1.03f);
    Skin::AddSparkles(body, "sparkles", {0, 200, 560, 340});
    Skin::AddLabel(body, "description", "k_rate_thank_desc", Skin::Body, {0, -100, 760, 180});
    m_BtnOk = Skin::AddButton(body, "m_BtnOk", "k_rate_ok", Skin::Green, {0, -310, 560, 150});
}

void RateLittleDialog::Build()
{
    // The title and the description depend on the number of stars, so they start empty and
    // OnStarBtn sets them.
    Node& body = Skin::AddDialog(*this, {940, 1060});
    m_LabelTitle = Skin::AddTitle(body, "m_LabelTitle");
    m_BtnClose = Skin::AddCloseButton(body);
    m_Stars = AddStars(body, 272);
    m_LabelDesc = Skin::AddLabel(body, "m_LabelDesc", {}, Skin::Body, {0, 70, 760, 170});
    // The limit is set on the field itself, so OnOkBtn can pass the text on without cutting it.
    m_InputField = Skin::AddInputBox(body, "m_InputField", "k_rate_placeholder", {0, -106, 760, 130})
                       .SetCharacterLimit(LongestFeedback);
    m_BtnOk = Skin::AddButton(body, "m_BtnOk", "k_rate_submit", Skin::Green, {0, -310, 560, 150}, "icons/mail");
}

} // namespace mahjong
