/*
 * Lets the player change picture and name, keeping the choice in the dialog until it is confirmed.
 * OnShow reads the stored value and the optional action at parameter 0; OnConfirmBtn compares,
 * stores a real change, runs the action and closes. The home screen's settings pass their own
 * refresh methods as these actions.
 */
#include "game/screens/ProfileDialogs.h"

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/startup/GameManager.h"

namespace mahjong {

namespace {

constexpr int ShortestName = 2; ///< In letters that are drawn, as the field's limit counts them.

} // namespace

void PlayerHeadDialog::OnShow(const PanelParams& params)
{
    m_RefreshHeadAction = params.Find<Action>(0).value_or(Action());
    m_BtnClose->AddListener(Bind(this, &UIBase::CloseSelfUI));
    m_BtnConfirm->AddListener(Bind(this, &PlayerHeadDialog::OnConfirmBtn));
    // The index in the list is the picture number: it fetches the icon here, comes back through
    // Select and is what gets stored.
    for (int index = 0; index < std::ssize(m_HeadIconLists); ++index) {
        ButtonTouchEffect& button = *m_HeadIconLists[index];
        button.Owner().Find("img_icon")->Get<Image>()->SetSprite(DataManager::Instance()->GetHeadByID(index));
        button.AddListener(Bind(this, &PlayerHeadDialog::Select), index);
    }
    m_OriHeadIndex = PlayerDataModule::Instance().PlayerHeadID();
    // Marks the current picture before any tap, so confirming at once finds no change.
    Select(m_OriHeadIndex);
}

void PlayerHeadDialog::Select(int index)
{
    m_CurHeadIndex = index;
    for (int each = 0; each < std::ssize(m_HeadIconLists); ++each) {
        const Node& button = m_HeadIconLists[each]->Owner();
        button.Find("img_select")->SetActive(each == index);
        button.Find("img_no_select")->SetActive(each != index);
    }
}

void PlayerHeadDialog::OnConfirmBtn()
{
    if (m_CurHeadIndex != m_OriHeadIndex) {
        // Stored first, because the action that SettingHomeDialog passes reads the picture back
        // from PlayerDataModule.
        PlayerDataModule::Instance().SetPlayerHeadID(m_CurHeadIndex);
        m_RefreshHeadAction();
    }
    CloseSelfUI();
}

void PlayerNameDialog::OnShow(const PanelParams& params)
{
    m_RefreshNameAction = params.Find<Action>(0).value_or(Action());
    m_BtnClose->AddListener(Bind(this, &UIBase::CloseSelfUI));
    m_BtnConfirm->AddListener(Bind(this, &PlayerNameDialog::OnConfirmBtn));
    m_name = PlayerDataModule::Instance().PlayerName();
}

void PlayerNameDialog::OnConfirmBtn()
{
    const std::string& name = m_InputPlayerName->GetText();
    // Counts letters rather than bytes, so two Chinese characters are enough. A shorter name
    // brings a message and leaves the dialog open for another try.
    if (m_InputPlayerName->LetterCount() < ShortestName)
        return GameManager::Instance()->ShowMessage(Localize("k_rank_name_3"));
    if (name != m_name) {
        PlayerDataModule::Instance().SetPlayerName(name);
        m_RefreshNameAction();
    }
    CloseSelfUI();
}

} // namespace mahjong
