/*
 * Builds the calendar screen and its day cells in code, and keeps references to the nodes that are
 * filled or switched later. Build lays out a page with a top bar and a room below it, splits the
 * room into bands, and passes three of them to the helpers for the trophy, the calendar and the
 * progress row. Texts that depend on the month stay empty here. All of it must exist before the
 * screen is shown, since showing it uses the buttons and labels without checking them.
 */
#include "game/daily/DailyPuzzleUI.h"

#include "core/Format.h"
#include "engine/effects/Animator.h"
#include "game/daily/DailyPuzzleItem.h"
#include "game/daily/MonthTrophy.h"
#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

namespace {

constexpr Vec2 CellSize{132, 120};
constexpr int DaysInWeek = 7;
// A month of 31 days that starts on a Saturday needs 6 + 31 = 37 cells, more than five weeks hold.
constexpr int Weeks = 6;

/// A band whose centre is that high above the foot of the shortest screen. On a taller one the bands move apart.
Place Band(float y, float width, float height)
{
    constexpr float ShortestRoom = 1920 - TopBarHeight;
    constexpr float Spread = 0.6f;
    // The anchor's share is drawn towards the middle, and the offset makes up for it, so at the
    // shortest height the centre is exactly at y. A band at 0.9 of the room gets 0.5 + 0.4 * 0.6 =
    // 0.74: in a room 200 taller it rises by 148.
    const float share = Lerp(0.5f, y / ShortestRoom, Spread);
    return {Vec2(0.5f, share), 0, y - share * ShortestRoom, width, height};
}

float ColumnX(int weekday)
{
    // The integer division gives 3, so Wednesday is at 0, Sunday at -396 and Saturday at 396.
    return float(weekday - DaysInWeek / 2) * CellSize.x;
}

} // namespace

void DailyPuzzleUI::Build()
{
    Node& page = AddPage(*this, "background0/background");
    Node& bar = AddTopBar(page, "k_daily_challenge");
    m_BtnBack = AddRoundButton(bar, "m_BtnBack", "icons/back", Green, {Anchor::Left, 95, 8});
    m_BtnTrophy = AddRoundButton(bar, "m_BtnTrophy", "icons/trophy", Green, {Anchor::Right, -95, 8});

    Node& room = page.AddChild("room").Stretch({.top = TopBarHeight});
    BuildTrophy(AddPicture(room, "alcove", "calendar/alcove", Band(1510, 700, 424)).Owner());
    // The bands fit tightly. At the shortest height the play button ends at 184, the sheet reaches
    // from 194 to 1170, and the progress row starts at 1190, so a change to one height or centre
    // affects its neighbours.
    BuildCalendar(AddPanel(room, "sheet", "calendar/sheet", Band(682, 1000, 976)));
    BuildProgress(AddGroup(room, "progress", Band(1250, 900, 120)));
    m_BtnPlay = AddButton(room, "m_BtnPlay", {}, Green, Band(104, 600, 160));
    m_LabelPlay = CaptionOf(*m_BtnPlay);
}

void DailyPuzzleUI::BuildTrophy(Node& stage)
{
    // Static, so the clips can read it without a capture after this method has returned.
    static constexpr float Scale = 0.86f;
    m_Trophy = Instantiate<MonthTrophy>(stage, "m_Trophy");
    m_Trophy->Owner().SetPivot(Anchor::Bottom).At(Anchor::Bottom, {0, 36}).SetScale(Scale);
    // Moved to the front of the child list to lie behind the trophy's pictures. Rays and sparkles
    // hang on the won part, so an unfinished month shows neither.
    AddRays(m_Trophy->WonPart(), "rays", {0, 20, 620}, Color::Hex(0xffb52e)).SetAsFirstSibling();
    AddSparkles(m_Trophy->WonPart(), "sparkles", {0, 30, 360});

    m_TrophyAnimator = m_Trophy->Owner().Add<Animator>();
    m_TrophyAnimator->AddClip("idle", [trophy = m_Trophy](Sequence) { trophy->SetScale(Scale); });
    m_TrophyAnimator->SetDefaultClip([trophy = m_Trophy](Sequence) { trophy->SetScale(Scale); });
    // Starts at 0.43 and grows to 0.86 in half a second, overshooting a little before it settles.
    // The other clips set the full scale at once.
    m_TrophyAnimator->AddClip("open", [trophy = m_Trophy](Sequence clip) {
        trophy->SetScale(Scale / 2);
        clip.Append(ScaleTo(trophy, Scale, 0.5s).SetEase(Ease::OutBack));
    });
}

void DailyPuzzleUI::BuildProgress(Node& row)
{
    m_SliderBar = AddProgressBar(row, "m_SliderBar", {-30, 0, 700, 64}, "skin/bar_fill");
    m_LabelBar = AddLabel(m_SliderBar->Owner(), "m_LabelBar", {}, LightNote.Sized(40), {0, 2});

    m_BtnRewardBox = AddPictureButton(row, "m_BtnRewardBox", {}, {345, 16, 150});
    Node& box = m_BtnRewardBox->Owner();
    // Added before the chests so that it glows behind them. The red dot hangs on it too, and thus
    // appears only while the reward can be collected.
    m_ImgRewardOn = AddGroup(box, "m_ImgRewardOn");
    AddRays(*m_ImgRewardOn, "rays", {0, 0, 330});
    m_ImgRewardOff = AddPicture(box, "m_ImgRewardOff", "chests/closed_red", {0, 0, 160});
    m_ImgRewardReceive = AddPicture(box, "m_ImgRewardReceive", "chests/open_red", {0, 0, 160});
    AddRedDot(*m_ImgRewardOn, "dot", {Anchor::TopRight, 0, -8});

    // Starts hidden, in step with isShowRewardTip.
    m_CtnRewardTip = AddBubble(row, "m_CtnRewardTip", {200, 236, 580, 280}, Tail::Down, 145).SetActive(false);
    AddLabel(*m_CtnRewardTip, "caption", "k_dc_reward_tip", Note.Colored(Palette::Wood), {0, 90, 540, 56});
    m_LabelRewardHint = AddRewardItem(*m_CtnRewardTip, "hint", {PropType::Hint}, {-100, -24, 150}).count;
    m_LabelRewardShuffle = AddRewardItem(*m_CtnRewardTip, "shuffle", {PropType::Shuffle}, {100, -24, 150}).count;
}

void DailyPuzzleUI::BuildCalendar(Node& sheet)
{
    constexpr float HeadY = -70;
    for (const float x : {-250.0f, 250.0f})
        AddPicture(sheet, "ring", "calendar/ring", {Anchor::Top, x, -16});
    m_LabelDate =
        AddLabel(sheet, "m_LabelDate", {}, LightHeading.Outlined(Color::Hex(0x4a0a08)), {Anchor::Top, 0, HeadY, 440});
    m_BtnLeft = AddRoundButton(sheet, "m_BtnLeft", "icons/arrow_left", Wood, {Anchor::TopLeft, 100, HeadY, 108});
    m_BtnRight = AddRoundButton(sheet, "m_BtnRight", "icons/arrow_right", Wood, {Anchor::TopRight, -100, HeadY, 108});

    m_CtnWeekContent = AddGroup(sheet, "m_CtnWeekContent", {Anchor::Top, 0, -180, DaysInWeek * CellSize.x, 56});
    for (int day = 0; day < DaysInWeek; ++day) {
        const bool isWeekend = day == 0 || day == DaysInWeek - 1;
        AddLabel(*m_CtnWeekContent, "weekday", Format("k_dc_week_{0}", day),
                 Note.Colored(isWeekend ? Palette::Lacquer : Palette::Faded), {ColumnX(day), 0, CellSize.x});
    }

    // The grid is 924 by 720. Centred 572 below the sheet's top, it begins at 212, just under the
    // weekday row that ends at 208, and leaves 44 at the foot.
    m_CtnItemContent =
        AddGroup(sheet, "m_CtnItemContent", {Anchor::Top, 0, -572, DaysInWeek * CellSize.x, Weeks * CellSize.y});
    for (int cell = 0; cell < Weeks * DaysInWeek; ++cell) {
        auto& item = Instantiate<DailyPuzzleItem>(*m_CtnItemContent, Format("cell{0}", cell));
        // Cell 10 is column 3 of row 1, so it sits at x 0 and y -(1 + 0.5) * 120 = -180; the half
        // moves from the row's edge to its centre.
        item.Owner().At(Anchor::Top, {ColumnX(cell % DaysInWeek), -(float(cell / DaysInWeek) + 0.5f) * CellSize.y});
        // RefreshItems counts the days up along this list, so the cells must be added row by row.
        m_DailyItemLists.emplace_back(item);
    }
}

// The order of the children matters: the mark of the chosen day goes over the open and done
// pictures, and the number over them all.
void DailyPuzzleItem::Build()
{
    m_LockColor = Color::Hex(0x74654c);
    m_UnlockColor = Palette::Ink;
    m_SelectColor = Palette::Lacquer;

    m_BtnClick = AddPictureButton(Owner().SetSize(CellSize), "m_BtnClick", {}, {});
    Node& face = m_BtnClick->Owner();
    m_ImgOpen = AddPicture(face, "m_ImgOpen", "calendar/day_open");
    m_ImgComplete = AddPicture(face, "m_ImgComplete", "calendar/day_done");
    m_ImgSelect = AddPicture(face, "m_ImgSelect", "calendar/day_chosen");
    m_LabelDay = AddLabel(face, "m_LabelDay", {}, {Font::Heavy, 52}, {0, 5});
}

} // namespace mahjong
