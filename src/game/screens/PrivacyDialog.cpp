/*
 * Fills the consent text with two links and records the player's acceptance. OnShow wraps the
 * localized names of the terms and the policy in link tags, and ClickLinkCallBack opens the page
 * that belongs to a tapped link. Confirming closes the dialog, stores the consent and then runs
 * the callback that lets loading go on.
 */
#include "game/screens/PrivacyDialog.h"

#include "engine/text/Localization.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "foundation/widgets/HyperlinkText.h"
#include "game/data/PlayerDataModule.h"
#include "game/reporting/AnalyticsManager.h"
#include "services/NuboSDKApp.h"

namespace mahjong {

namespace {

// The id after i= must equal the string that ClickLinkCallBack compares; an unknown id opens
// nothing.
constexpr const char* TermsFormat = "<a i=terms>{0}</a>";
constexpr const char* PrivacyFormat = "<a i=privacy>{0}</a>";
constexpr float SmallestFit = 4;

} // namespace

void PrivacyDialog::OnShow(const PanelParams&)
{
    m_BtnConfirm->AddListener(Bind(this, &PrivacyDialog::OnConfirmBtn));
    m_LabelContent->SetText(Localize("k_privacy_content", Format(TermsFormat, Localize("k_terms")),
                                     Format(PrivacyFormat, Localize("k_privacy"))));
    m_LabelContent->Set_TextLinkFuncCB(&ClickLinkCallBack);
    // Best fit is off for every zh- language; other text may shrink, down to SmallestFit.
    const bool isChinese = Localization::CurrentLanguageCode().starts_with("zh-");
    m_LabelContent->SetBestFit(isChinese ? std::nullopt : std::optional(SmallestFit));
}

void PrivacyDialog::ClickLinkCallBack(std::string_view link)
{
    if (link == "terms")
        NuboSDK::OpenTermsPage();
    else if (link == "privacy")
        NuboSDK::OpenPrivacyPage();
}

void PrivacyDialog::OnConfirmBtn()
{
    CloseSelfUI();
    // Stored before the callback, so whatever runs next already finds the consent.
    PlayerDataModule::Instance().SetPrivacyConfirm(1);
    AnalyticsManager::Instance().PrivacyLogEvent(1);
    m_CloseCallBack();
}

} // namespace mahjong
