/*
 * Leads the player from the stars to thanks or to a feedback form. RateDialog closes at the first
 * tap and opens RateFiveDialog for five stars, or else RateLittleDialog with the number given,
 * which can still be changed there. The form ends in RateFiveDialog as well, but with false, so
 * that only five stars go on to RateController.
 */
#include "game/rating/RateDialogs.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/rating/RateController.h"
#include "game/rating/StarRow.h"
#include "game/rating/SupportMail.h"
#include "game/reporting/AnalyticsManager.h"

namespace mahjong {

namespace {

void ThankForFiveStars()
{
    UIManager::Instance()->ShowUI(UIPath::RateFiveDialog, true);
    AnalyticsManager::Instance().FiveRate();
}

} // namespace

// ---- RateDialog

void RateDialog::OnShow(const PanelParams&)
{
    AnalyticsManager::Instance().OpenRate();
    m_BtnClose->AddListener(Bind(this, &RateDialog::CloseSelfUI));
    m_Stars->Listen(Bind(this, &RateDialog::OnStarBtn));
}

void RateDialog::OnStarBtn(int stars)
{
    m_Stars->Show(stars);
    // The base version, because the override would also log that the player declined.
    UIBase::CloseSelfUI();
    if (stars == StarRow::StarCount)
        ThankForFiveStars();
    else
        UIManager::Instance()->ShowUI(UIPath::RateLittleDialog, stars);
}

void RateDialog::CloseSelfUI()
{
    AnalyticsManager::Instance().CloseRate();
    UIBase::CloseSelfUI();
}

// ---- RateFiveDialog

void RateFiveDialog::OnShow(const PanelParams& params)
{
    isFiveStar = params.Get<bool>(0);
    m_BtnClose->AddListener(Bind(this, &RateFiveDialog::CloseSelfUI));
    m_BtnOk->AddListener(Bind(this, &RateFiveDialog::CloseSelfUI));
}

void RateFiveDialog::CloseSelfUI()
{
    UIBase::CloseSelfUI();
    // Acts on closing, so the count towards the store's review starts after the thanks.
    if (isFiveStar)
        RateController::Instance().OpenSystemRate();
}

// ---- RateLittleDialog

void RateLittleDialog::OnShow(const PanelParams& params)
{
    m_BtnClose->AddListener(Bind(this, &RateLittleDialog::CloseSelfUI));
    m_BtnOk->AddListener(Bind(this, &RateLittleDialog::OnOkBtn));
    m_Stars->Listen(Bind(this, &RateLittleDialog::OnStarBtn));
    // Takes the same path as a tap, so that the stars and the texts agree from the start.
    OnStarBtn(params.Get<int>(0));
}

bool RateLittleDialog::IsNearlyFive() const
{
    return starCount == StarRow::StarCount - 1;
}

void RateLittleDialog::OnStarBtn(int stars)
{
    // Raised to five, the rating leaves the form without a mail, and neither FourRate nor
    // OtherRate is logged.
    if (stars == StarRow::StarCount) {
        CloseSelfUI();
        return ThankForFiveStars();
    }
    starCount = stars;
    m_Stars->Show(stars);
    m_LabelTitle->SetText(Localize(IsNearlyFive() ? "k_rate_thank" : "k_rate_desc_5"));
    m_LabelDesc->SetText(Localize(IsNearlyFive() ? "k_rate_desc_3" : "k_rate_desc_6"));
}

void RateLittleDialog::OnOkBtn()
{
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // With an empty field no mail is opened, but the rating is still logged.
    if (!m_InputField->GetText().empty()) {
        OpenSupportMail(m_InputField->GetText());
        analytics.SendEmailRate();
    }
    // Logged here and not at each tap, so that only the final number counts.
    if (IsNearlyFive())
        analytics.FourRate();
    else
        analytics.OtherRate();
    CloseSelfUI();
    UIManager::Instance()->ShowUI(UIPath::RateFiveDialog, false);
}

} // namespace mahjong
