/*
 * Builds the overlay nodes that CardController shows during play: the combo frame, two notices,
 * the shuffle bubble and the combo counter. Build fills the slots it is given and keeps references
 * to the new nodes in members. Methods such as ShowShuffleTip use those members without a check,
 * so Build has to run first.
 */
#include "game/board/CardController.h"

#include "engine/effects/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Layout.h"
#include "game/skin/Skin.h"

namespace mahjong {
namespace {

using namespace Skin;

/// A message in the middle of the screen that pops in whenever it is shown.
Node& AddNotice(Node& parent, std::string name, std::string_view text)
{
    const Ref<Node> notice = AddPanel(parent, std::move(name), "skin/toast", {0, 60, 860, 150}).SetActive(false);
    AddIconLabel(*notice, "face", "icons/hint", text, LightBody, {0, 4, 780, 84});
    // The lambda sets the start scale of 0.7 itself, so a replay grows from there and not from the
    // 1 that the last run left.
    notice->Add<Animator>().SetDefaultClip(
        [notice](Sequence clip) { clip.Append(ScaleTo(notice->SetScale(0.7f), 1, 0.2s).SetEase(Ease::OutBack)); });
    return *notice;
}

Node& AddComboFrame(Node& screen)
{
    const Ref<Image> frame = AddPanel(screen, "m_ComboEffect", "board/combo_frame").SetActive(false).Get<Image>();
    // Alpha falls from 1 to 0.55 in 0.9 s and climbs back in another 0.9 s, so one pulse takes 1.8
    // s.
    frame->Owner().Add<Animator>().SetDefaultClip([frame](Sequence clip) {
        frame->SetAlpha(1);
        clip.Append(FadeTo(frame, 0.55f, 0.9s).SetEase(Ease::InOutSine)).SetLoops(Forever, LoopType::Yoyo);
    });
    return frame->Owner();
}

} // namespace

void CardController::Build(const Slots& slots)
{
    m_Screen = slots.screen;
    m_SafeArea = slots.safeArea;
    m_ComboEffect = AddComboFrame(slots.behindBoard);
    m_HintTips.node = AddNotice(slots.safeArea, "m_HintTips", "k_game_tip_hinted");
    m_No_Hint.node = AddNotice(slots.safeArea, "m_No_Hint", "k_game_tip_no_hint");
    BuildComboCounter(slots.comboCounter);

    constexpr float BubbleShift = 220; // keeps the bubble on screen while its tail points at the button
    // The shift goes in twice with opposite signs: the bubble moves 220 to the right and its tail
    // 220 back to the left.
    m_ShuffleTip = AddBubble(slots.shuffleTip, "m_ShuffleTip", {BubbleShift, 90, 720, 130}, Tail::Down, -BubbleShift);
    AddLabel(Bob(*m_ShuffleTip, 10).SetActive(false), "text", "k_game_tip_shuffle", Body, {0, 4, 660, 80});
}

void CardController::BuildComboCounter(Node& slot)
{
    // Sprites are stored by the digit they show, so index 7 holds board/combo_7.
    for (std::size_t digit = 0; digit < m_ComboLists.size(); ++digit)
        m_ComboLists[digit] = Resources::LoadSprite("board/combo_" + std::to_string(digit));

    Node& rest = slot.AddChild("combo").At({-ComboShownX, 0});
    m_ComboObj = rest.AddChild("m_ComboObj");
    SetAlpha(m_ComboObj, 0);
    Node& banner = AddPicture(*m_ComboObj, "ctn_parent", "board/combo_banner").Owner();
    AddLabel(banner, "caption", "k_game_combo", LightNumber.Sized(42), {-56, 0, 170});
    m_ComboPunch = banner.AddChild("ctn_par").At({84, 2});
    Node& digits = m_ComboPunch->AddChild("num");
    digits.Add<HorizontalLayout>(-14.0f);
    m_ComboFirstDigit = AddPicture(digits, "img_one", "board/combo_0", {0, 0, 62});
    m_ComboSecondDigit = AddPicture(digits, "img_two", "board/combo_0", {0, 0, 62});
}

} // namespace mahjong
