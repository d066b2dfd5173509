/*
 * Turns one level's data into the look of a button and passes its taps on. InitUI stores the level
 * and the callback, decides whether taps are taken and leaves the look to SetStateUI, which can be
 * called again without touching the stored state or the taps. After HideAllEffect clears
 * m_ShowEffect, the two effect methods can still hide but no longer show.
 */
#include "game/activity/ActLevelBtn.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/activity/ActAssetManager.h"
#include "game/activity/ActManager.h"

namespace mahjong {

namespace {

using State = ActLevelData::State;

/// A medal is wider than a stone, so at the sides of the map it moves this far towards the middle.
constexpr float MedalInset = 32;
constexpr float MedalEffectHeight = 5;

} // namespace

void ActLevelBtn::OnCreate()
{
    m_Btn->AddListener(Bind(this, &ActLevelBtn::OnClick));
}

void ActLevelBtn::InitUI(const ActLevelData& data, Action clickAction)
{
    m_ActLevelData = data;
    m_ClickAction = std::move(clickAction);
    m_LevelText->SetText(std::to_string(data.m_Level));
    m_RewardLevelText->SetText(m_LevelText->GetText());
    m_Btn->SetEnable(data.m_State == State::Ing);
    SetStateUI(data.m_State);
}

void ActLevelBtn::SetStateUI(State state)
{
    // Before InitUI there is no data, and the button is drawn as a plain stone.
    const bool hasMedal = m_ActLevelData && m_ActLevelData->IsRewardLevel();
    m_BtnBg->SetActive(!hasMedal);
    m_RewardIcon->SetActive(hasMedal);
    m_RewardLockObj->SetActive(hasMedal && state == State::Lock);
    ShowRewardBtnEffect(hasMedal && state == State::Ing);
    ShowLevelBtnEffect(!hasMedal && state == State::Ing);

    // A medal has its full colour only once won. The current level's medal is still tinted, but
    // has lost its lock.
    if (hasMedal) {
        m_RewardIcon
            ->SetSprite(ActAssetManager::Instance().GetMedalSprite(m_ActLevelData->m_ActRewardInfo->m_MedalsType))
            .SetNativeSize()
            .SetColor(state == State::Pass ? Color::White() : m_LockRewardColor);
        return;
    }
    // The arrays are ordered locked, won, current, while the enum has Ing as 1 and Pass as 2, so
    // the state can't serve as the index.
    const std::size_t look = state == State::Lock ? 0 : state == State::Pass ? 1 : 2;
    m_BtnBg->SetSprite(m_BgSprites[look]);
    m_LevelText->SetColor(m_TextColors[look]);
}

void ActLevelBtn::SetDirection(Direction direction)
{
    const float x = direction == Direction::Left ? MedalInset : direction == Direction::Right ? -MedalInset : 0;
    m_RewardIcon->Owner().SetAnchoredPosition({x, 0});
    m_RewardEffectRect->SetAnchoredPosition({x, MedalEffectHeight});
}

void ActLevelBtn::ShowLevelBtnEffect(bool show)
{
    for (const Ref<Node>& effect : m_BtnEffectObjs)
        effect->SetActive(show && m_ShowEffect);
}

void ActLevelBtn::ShowRewardBtnEffect(bool show)
{
    m_RewardEffectRect->SetActive(show && m_ShowEffect);
}

void ActLevelBtn::HideAllEffect()
{
    m_ShowEffect = false;
    ShowLevelBtnEffect(false);
    ShowRewardBtnEffect(false);
}

void ActLevelBtn::OnClick()
{
    // The season can run out after InitUI has enabled the button, so the time is checked again at
    // each tap.
    if (ActManager::Instance().InDuration())
        m_ClickAction();
}

} // namespace mahjong
