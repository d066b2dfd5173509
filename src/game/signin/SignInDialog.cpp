/*
 * Shows the gifts and claims the selected one. Every change of selection goes through `Select`,
 * which also sets the look of the get button from `CanGet`. The claim itself is made by
 * `SignInModel`; the dialog then redraws from the model, closes, and updates the home screen.
 */
#include "game/signin/SignInDialog.h"

#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/screens/HomePanel.h"
#include "game/signin/SignItem.h"

namespace mahjong {

void SignInDialog::OnShow(const PanelParams& params)
{
    m_CollectRoot = params.Find<Ref<Node>>(0).value_or(nullptr);
    m_ClockAction = params.Find<Action>(1).value_or(Action());
    // Comes before the items are set up, so that a gift opened by a new date already shows as
    // open.
    SignInModel::Instance().RefreshData();

    m_BtnClose->AddListener(Bind(this, &SignInDialog::OnCloseBtn));
    m_BtnGet->AddListener(Bind(this, &SignInDialog::OnGetBtn));
    for (int day = 1; day <= SignInModel::DayCount; ++day)
        m_SignItemLists[day - 1]->Init(day, *this);
    Refresh();
    SignInModel::Instance().SetDialogShowed();
}

void SignInDialog::Refresh()
{
    for (const Ref<SignItem>& item : m_SignItemLists)
        item->RefreshUI();
    const int today = SignInModel::Instance().m_SignData.m_CurDay;
    // Picks the current day's gift in advance, or none if it is claimed. An unclaimed day must be
    // from 1 to 7, as `at` throws otherwise.
    Select(SignInModel::Instance().IsClaimed(today) ? nullptr : m_SignItemLists.at(today - 1));
}

void SignInDialog::OnSelectSignItem(int day)
{
    Select(m_SignItemLists.at(day - 1));
}

void SignInDialog::Select(Ref<SignItem> item)
{
    m_SelectItem = std::move(item);
    for (const Ref<SignItem>& each : m_SignItemLists)
        each->SetSelectState(each == m_SelectItem);
    m_ImgGetOn->SetActive(CanGet());
    m_ImgGetOff->SetActive(!CanGet());
}

bool SignInDialog::CanGet() const
{
    return m_SelectItem && SignInModel::Instance().CanClaim(m_SelectItem->Day());
}

void SignInDialog::OnGetBtn()
{
    // Needed because the "off" look is only a picture over a button that still reacts, and
    // `GetDayData` claims without checking.
    if (!CanGet())
        return;
    SignInModel::Instance().GetDayData(m_SelectItem->Day(), m_CollectRoot, {});
    Refresh();
    // Claiming closes the dialog without running `m_ClockAction`, which belongs to the close
    // button alone.
    UIManager::Instance()->CloseUI(UIPath::SignInDialog, false);
    HomePanel::Instance()->RefreshSignState();
}

void SignInDialog::OnCloseBtn()
{
    HomePanel::Instance()->RefreshSignState();
    CloseSelfUI();
    m_ClockAction();
}

} // namespace mahjong
