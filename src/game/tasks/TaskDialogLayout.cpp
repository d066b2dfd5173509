/// The looks of the task board, its rows and the progress tip.
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "game/skin/Skin.h"
#include "game/tasks/TaskDialog.h"
#include "game/tasks/TaskItem.h"
#include "game/tasks/TaskTipDialog.h"

namespace mahjong {

namespace {

// The board's rows take this size, the tab row its width, and the progress tip's card its height
// plus 4, so a change here moves all three.
constexpr Vec2 RowSize{800, 220};
constexpr float TrackWidth = 700;
// Indexed by stage minus 1. Each name also ends a picture name, as in "chests/closed_green", so a
// new colour needs both a closed and an open picture.
constexpr std::array<const char*, TaskConst::StageCount> ChestColors{"green", "blue", "red"};

// The bubble's size with the hint alone; WideTip makes room for the shuffle beside it.
constexpr Vec2 NarrowTip{250, 228};
constexpr Vec2 WideTip{370, 228};

const Skin::Place RowEnd{Anchor::Right, -108, 4, 112};

// The tick is a child of the returned node, so switching that node on or off takes both along.
Node& AddDoneMark(Node& card, std::string name)
{
    Node& mark = Skin::AddPicture(card, std::move(name), "skin/round_green", RowEnd).Owner();
    Skin::AddPicture(mark, "check", "icons/tick", {0, 3, 70});
    return mark;
}

} // namespace

// A stage out of range gets the nearest chest: 0 gives green, 4 gives red.
std::string_view TaskDialog::ChestColorOf(int stage)
{
    return ChestColors[std::size_t(std::clamp(stage, 1, TaskConst::StageCount) - 1)];
}

void TaskProgress::Build(Node& card)
{
    constexpr float Left = 196;
    constexpr float CountWidth = 96;
    // What is left between the picture on the left and the room for a button or mark on the right.
    // A card 920 wide leaves 520, of which the bar takes 424 and the count 96.
    const float width = card.Size().x - Left - 204;

    Node& niche = Skin::AddPanel(card, "niche", "skin/inset", {Anchor::Left, 100, 4, 156, 172});
    m_ImgTitle = Skin::AddPicture(niche, "m_ImgTitle", {}, {2, -2, 118, 150});
    m_ImgKind = Skin::AddPicture(niche, "m_ImgKind", {}, {0, 0, 136});
    m_LabelTitle = Skin::AddLabel(card, "m_LabelTitle", {}, Skin::Body.Sized(42).Aligned(Align::Left),
                                  {Anchor::Left, Left + width / 2, 40, width, 108});
    m_SliderBar = Skin::AddProgressBar(card, "m_SliderBar",
                                       {Anchor::Left, Left + (width - CountWidth) / 2, -48, width - CountWidth, 46});
    m_LabelCount = Skin::AddLabel(card, "m_LabelCount", {}, Skin::Number.Sized(44),
                                  {Anchor::Left, Left + width - CountWidth / 2 + 4, -46, CountWidth})
                       .SetWrap(false);
}

void TaskItem::Build()
{
    Node& card = Skin::AddPanel(Owner().SetSize(RowSize), "card", "skin/card");
    m_Progress.Build(card);
    // The button and the done mark share the row's right end; Init shows one of them at a time.
    m_BtnPlay = Skin::AddButton(card, "m_BtnPlay", "k_dt_go", Skin::Green, {Anchor::Right, -106, 2, 172, 120});
    m_ImgComplete = AddDoneMark(card, "m_ImgComplete");
}

void TaskDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {1000, 1440}, "k_dt_title");
    m_BtnClose = Skin::AddCloseButton(body);
    Skin::AddLabel(body, "description", "k_dt_desc", Skin::Body.Sized(42), {0, 540, 820});
    BuildTabs(Skin::AddGroup(body, "tabs", {0, 190, RowSize.x, 120}));
    for (int i = 0; i < TaskConst::TaskCount; ++i) {
        m_TaskItemLists[i] = Instantiate<TaskItem>(body, Format("task_{0}", i + 1));
        // Rows are 220 high and 232 apart, which leaves a gap of 12: they sit at -8, -240 and
        // -472.
        m_TaskItemLists[i]->Owner().At({0, -232.0f * float(i) - 8});
    }

    Node& track = Skin::AddGroup(body, "track", {-36, 312, TrackWidth, 60});
    m_SliderBar = Skin::AddProgressBar(track, "m_SliderBar", {0, 0, TrackWidth, 52}, "skin/bar_fill_gold");
    BuildChests(track);
    BuildRewardTip(track);
    // Starts inactive, as it would otherwise take the taps meant for the tabs and chests.
    m_Mask = Skin::AddGroup(Owner(), "m_Mask").Add<HitArea>().Owner().SetActive(false);
}

void TaskDialog::BuildChests(Node& track)
{
    for (int i = 0; i < TaskConst::StageCount; ++i) {
        // Chests stand at the end of each stage's share of the bar, at about 233, 467 and 700, so
        // the last one marks a full bar.
        const float x = TrackWidth * float(i + 1) / TaskConst::StageCount;
        Skin::AddPicture(track, "stud", "skin/round_red", {Anchor::Left, x, -1, 64});
        m_BtnRewardLists[i] =
            Skin::AddPictureButton(track, Format("reward_{0}", i + 1), {}, {Anchor::Left, x, 104, 160});
        Node& box = m_BtnRewardLists[i]->Owner();
        Skin::AddPicture(box, "img_reward_on", Format("chests/closed_{0}", ChestColors[i]), {0, 0, 160});
        Node& opened =
            Skin::AddPicture(box, "img_reward_receive", Format("chests/open_{0}", ChestColors[i]), {0, 0, 160}).Owner();
        // Hangs on the open chest's picture, so it shows only together with it.
        Skin::AddPicture(opened, "check", "icons/check", {52, -50, 84});
    }
}

void TaskDialog::BuildTabs(Node& row)
{
    constexpr float Pitch = 270;
    for (int i = 0; i < TaskConst::StageCount; ++i) {
        // The middle tab is at 0 and the others at -270 and 270, which centres the row for three
        // stages only.
        m_BtnTabLists[i] =
            Skin::AddPictureButton(row, Format("tab_{0}", i + 1), {}, {Pitch * float(i - 1), 0, 260, 120});
        Node& tab = m_BtnTabLists[i]->Owner();
        // ShowTabLook finds the select, lock and label nodes by these names, so a rename has to be
        // made there too.
        Skin::AddPanel(tab, "img_icon", "skin/tab_off");
        Skin::AddPanel(tab, "img_select", "skin/tab_on");
        Skin::AddPicture(tab, "img_lock", "icons/lock", {0, 2, 80});
        Skin::AddLabel(tab, "label_desc", Localize("k_dt_stage", i + 1), Skin::Body, {0, 1, 224, 70});
    }
}

// Selection is read from m_StageIndex, so that has to be set before this is called. The lock and
// the label take turns: a closed tab shows no stage name.
void TaskDialog::ShowTabLook(int stage, bool isOpen)
{
    const Node& tab = m_BtnTabLists[stage - 1]->Owner();
    const bool isSelected = stage == m_StageIndex;
    tab.Find("img_select")->SetActive(isSelected);
    tab.Find("img_lock")->SetActive(!isOpen);
    Text& label = *tab.Find("label_desc")->SetActive(isOpen).Get<Text>();
    Skin::ApplyStyle(label, Skin::CaptionStyle(isSelected ? Skin::Green : Skin::Paper).Sized(44));
}

void TaskDialog::BuildRewardTip(Node& track)
{
    // Anchored left on the track like the chests, which lets PlaceRewardTip copy a chest's
    // position unchanged.
    m_CtnTipReward = Skin::AddGroup(track, "m_CtnTipReward", {Anchor::Left, 0, 0, 100}).SetActive(false);
    m_TipDi = Skin::AddBubble(*m_CtnTipReward, "m_TipDi", {0, -200, NarrowTip.x, NarrowTip.y}, Skin::Tail::Up);
    Node& props = Skin::AddGroup(*m_TipDi, "props", {-4, 8});
    props.Add<HorizontalLayout>(10);
    m_LabelHint = Skin::AddRewardItem(props, "hint", {PropType::Hint}, {0, 0, 150}).count;
    const Skin::RewardItem shuffle = Skin::AddRewardItem(props, "m_ShuffleObj", {PropType::Shuffle}, {0, 0, 150});
    // The shuffle's root is kept because PlaceRewardTip hides it for chests without one; the hint
    // stays shown, so its count is enough.
    m_ShuffleObj = shuffle.root;
    m_LabelShuffle = shuffle.count;
}

void TaskDialog::PlaceRewardTip(const Node& box, bool hasShuffle)
{
    m_CtnTipReward->SetAnchoredPosition(box.AnchoredPosition());
    m_TipDi->SetSize(hasShuffle ? WideTip : NarrowTip);
    m_ShuffleObj->SetActive(hasShuffle);
}

void TaskTipDialog::Build()
{
    ShowType = PanelShowType::Spread;
    m_CtnBg = Skin::AddDim(Owner(), "m_CtnBg", 0.45f).Owner();
    m_Content = m_CtnTop = Skin::AddPanel(Owner(), "m_CtnTop", "skin/panel_wood", {Anchor::Top, 0, -250, 980, 290});
    Node& card = Skin::AddPanel(*m_CtnTop, "card", "skin/card", {0, 1, 920, RowSize.y + 4});
    m_Progress.Build(card);
    // Sits at the same place as the done mark, which starts hidden, so one can stand in for the
    // other without anything moving.
    m_ImgOff = Skin::AddPicture(card, "m_ImgOff", "skin/round_paper", RowEnd).Owner();
    m_ImgOn = AddDoneMark(card, "m_ImgOn").SetActive(false);
    // A child of the done mark, so it stays hidden until the mark is shown.
    Skin::AddBurst(*m_ImgOn, "burst", {0, 0, 360});
}

} // namespace mahjong
