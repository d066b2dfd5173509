/*
 * Shows the target of the level just won and the ways onward, and holds back input until its
 * entrance has played. OnShow stores the data and hides the buttons, ChooseButtons picks those
 * that fit, and PlayShowAni brings them in and then unlocks them. From there the player returns to
 * the map or loads the next level.
 */
#include "game/activity/ActSuccessPanel.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActManager.h"
#include "game/activity/ActPanel.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"

namespace mahjong {

namespace {

constexpr Vec2 ClearAllIconSize{132, 107};
constexpr Vec2 TileIconSize{101.5f, 128.5f};

} // namespace

void ActSuccessPanel::OnCreate()
{
    m_NextBtn->AddListener(Bind(this, &ActSuccessPanel::OnNextBtn));
    m_BackBtn->AddListener(Bind(this, &ActSuccessPanel::OnBackBtn));
    m_ContinueBtn->AddListener(Bind(this, &ActSuccessPanel::OnBackBtn));
}

void ActSuccessPanel::OnShow(const PanelParams& params)
{
    m_Data = params.Get<Data>(0);
    GameController::Instance()->SetTimeIsLock(true);
    SetBackClickState(false);
    // Resets all three, whichever are shown later, so that a repeated show starts from the same
    // state.
    for (const auto& button : {m_NextBtn, m_BackBtn, m_ContinueBtn}) {
        button->SetEnable(false);
        button->Owner().SetActive(false).SetScale(0.2f);
        SetAlpha(button->Owner(), 0);
    }
    ShowTarget();
    PlayShowAni(ChooseButtons());
}

std::vector<Ref<ButtonTouchEffect>> ActSuccessPanel::ChooseButtons() const
{
    // A season that is still running has a next level: winning the last one ends it.
    if (!ActManager::Instance().InDuration())
        return {m_BackBtn};
    if (m_Data.m_IsRewardLevel)
        return {m_ContinueBtn};
    // The order is also the order of appearance: the way back comes in before the next level.
    return {m_BackBtn, m_NextBtn};
}

void ActSuccessPanel::ShowTarget()
{
    const GameLevel& level = m_Data.m_GameLevel;
    const Sprite* tile = ActManager::GetLevelTargetSprite(level);
    // The picture and its size change together; a level without a target tile gets the clear-all
    // picture at its own size.
    m_TargetIcon->SetSprite(tile ? tile : m_ClearAllSprite).Owner().SetSize(tile ? TileIconSize : ClearAllIconSize);
    m_LevelText->SetText(Localize("k_game_level_info", level.id));
    m_TargetText->SetText(ActManager::GetLevelTargetStr(level));
}

void ActSuccessPanel::PlayShowAni(const std::vector<Ref<ButtonTouchEffect>>& buttons)
{
    // A lone button takes the next button's place. The back button moves up from -680 to -490,
    // while the continue button is laid out there already.
    if (buttons.size() == 1)
        buttons.front()->Owner().SetAnchoredPosition(m_NextBtn->Owner().AnchoredPosition());
    m_InfoGroup->SetAlpha(0);
    m_ShowSeq = Sequence(*this).AppendInterval(0.64s).Append(FadeTo(m_InfoGroup, 1, 0.3s));
    for (const auto& button : buttons) {
        button->SetActive(true);
        // The fade and the growth start together, then the button settles, 0.3 s in all. With the
        // 0.94 s before it, one button ends at 1.24 s and two at 1.54 s.
        m_ShowSeq.Append(FadeTo(button->Owner(), 1, 0.1s))
            .Join(ScaleTo(button, 1.2f, 0.2s))
            .Append(ScaleTo(button, 1.0f, 0.1s));
    }
    // Enables all three, but those not chosen remain inactive and so out of sight.
    m_ShowSeq.OnComplete([this] {
        for (const auto& button : {m_NextBtn, m_BackBtn, m_ContinueBtn})
            button->SetEnable(true);
        SetBackClickState(true);
    });
}

void ActSuccessPanel::HandleBackButtonPress()
{
    // The back key is ignored during the entrance; after it, it leads to the map whichever buttons
    // are shown.
    if (BackIsClick())
        OnBackBtn();
}

void ActSuccessPanel::OnBackBtn()
{
    m_ShowSeq.Kill();
    CloseSelfUI();
    // The game screen closes before the map opens in its place.
    GamePanel::Instance()->CloseUI();
    ActPanel::OpenFromLevel();
}

void ActSuccessPanel::OnNextBtn()
{
    CloseSelfUI();
    // That is m_NextLevel, unless a new season opened as the level ended: then it is the new season's first.
    GameController::Instance()->Load(GameMode::Act, ActManager::Instance().GetCurLevel(), false);
}

} // namespace mahjong
