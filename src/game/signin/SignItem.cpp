/*
 * Shows one day of the sign-in dialog by toggling its marks, with the claim state read from
 * `SignInModel` on each `RefreshUI`.
 */
#include "game/signin/SignItem.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/signin/SignInDialog.h"
#include "game/signin/SignInModel.h"

namespace mahjong {

void SignItem::Init(int day, SignInDialog& dialog)
{
    m_Day = day;
    m_LabelTitle->SetText(Localize("k_sign_in_day", day));
    SetSelectState(false);
    m_BtnClick->AddListener(Bind(&dialog, &SignInDialog::OnSelectSignItem), day);
}

void SignItem::RefreshUI()
{
    // Looks up the day that `Init` stored, so `Init` has to run first; until then the day is 0.
    SetCompleteState(SignInModel::Instance().IsClaimed(m_Day), false);
    m_CtnReady->SetActive(SignInModel::Instance().CanClaim(m_Day));
}

void SignItem::SetSelectState(bool isSelected)
{
    m_CtnSelect->SetActive(isSelected);
}

// Switches one of the two marks and leaves the other as it was.
void SignItem::SetCompleteState(bool isOn, bool isAnimated)
{
    (isAnimated ? m_CtnOkAni : m_CtnOk)->SetActive(isOn);
}

} // namespace mahjong
