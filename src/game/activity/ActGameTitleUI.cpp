/*
 * Shows what a level asks for and the running count in a strip, and plays the strip's opening and
 * closing animations. ShowUI comes first, because it stores the level whose total
 * UpdateTargetCount prints and switches the strip on. Both animations live in m_AniSeq, and each
 * kills the previous one before it starts, so that two timelines don't move the strip at once.
 */
#include "game/activity/ActGameTitleUI.h"

#include "core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/activity/ActManager.h"
#include "game/board/CardController.h"

namespace mahjong {

namespace {

constexpr Vec2 TitleBesideTarget{76, 5};

} // namespace

void ActGameTitleUI::OnCreate()
{
    HideUI();
}

void ActGameTitleUI::ShowUI(const GameLevel& level, int count)
{
    m_GameLevel = level;
    m_Rect->SetActive(true);
    m_GameMaskBg->SetActive(false);
    m_LightEffect->SetActive(false);

    // Other kinds of level have no icon or count to show, so their title takes the middle of the
    // strip.
    const bool hasTarget = level.IsFlipTarget() || level.IsValueTarget();
    m_TargetObj->SetActive(hasTarget);
    m_TargetIcon->SetSprite(ActManager::GetLevelTargetSprite(level));
    m_TitleText->SetText(ActManager::GetLevelTargetStr(level));
    m_TitleText->Owner().SetAnchoredPosition(hasTarget ? TitleBesideTarget : Vec2(0, 0));
    UpdateTargetCount(count);
}

void ActGameTitleUI::UpdateTargetCount(int count)
{
    m_CurFindCount = count;
    m_TargetText->SetText(Format("<color=#73FF64>{0}</color>/{1}", m_CurFindCount, m_GameLevel.targetCount));
}

void ActGameTitleUI::HideUI()
{
    m_AniSeq.Kill();
    m_Rect->SetActive(false);
    m_GameMaskBg->SetActive(false);
    m_LightEffect->SetActive(false);
}

float ActGameTitleUI::CenterY() const
{
    constexpr float ShortestScreen = 1920;
    // Half of the height beyond 1920 is taken off: at a height of 2120 the result is -878 - 100 =
    // -978.
    return m_CenterPosY - (Owner().Size().y - ShortestScreen) / 2;
}

void ActGameTitleUI::PlayInitAni()
{
    m_AniSeq.Kill();
    // Full height but no width, so that the strip unrolls sideways.
    m_Rect->SetAnchoredPosition({0, CenterY()}).SetSizeDelta({0, StripSize.y});
    m_RectCanvas->SetAlpha(0);
    m_ContentCanvas->SetAlpha(0);
    m_GameMaskBg->SetAlpha(0).SetActive(true);
    // The strip is open at 1.0 s, rests until 1.8 s and reaches the top at 2.3 s, the moment the
    // mask has faded out.
    m_AniSeq = Sequence(*this)
                   .Insert(0.5s, FadeTo(m_GameMaskBg, 1, 0.2s))
                   .Insert(0.5s, SizeTo(m_Rect, StripSize, 0.5s))
                   .Insert(0.5s, FadeTo(m_RectCanvas, 1, 0.5s))
                   .Insert(0.7s, FadeTo(m_ContentCanvas, 1, 0.3s))
                   .Insert(1.8s, AnchorMoveYTo(m_Rect, m_TopPosY, 0.5s))
                   .Insert(2.1s, FadeTo(m_GameMaskBg, 0, 0.2s))
                   .OnComplete([this] { m_GameMaskBg->SetActive(false); });
}

void ActGameTitleUI::PlayCompleteAni(Action action)
{
    // A level can be won before the strip has unrolled, from the testers' panel.
    m_AniSeq.Kill(true);
    CardController::Instance()->ShowCardGroup(false);
    m_LightEffect->SetActive(false);
    m_Rect->SetAnchoredPosition({0, m_TopPosY});
    m_AniSeq = Sequence(*this)
                   .Append(AnchorMoveYTo(m_Rect, CenterY(), 0.5s))
                   .AppendCallback([this] { m_LightEffect->SetActive(true); })
                   .AppendInterval(1s)
                   .OnComplete([this, action] {
                       // Hiding comes before the action, so an action that calls ShowUI for
                       // another level leaves the new strip visible.
                       HideUI();
                       action();
                   });
}

} // namespace mahjong
