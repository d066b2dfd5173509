/*
 * Waits for the loading screen to go, shows the consent dialog and passes the player's answer to
 * the callback given to Ask.
 */
#include "game/screens/ConsentDialog.h"

#include "engine/ui/Button.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "services/NuboSDKApp.h"

namespace mahjong {
namespace {

bool HasLoaded()
{
    // No manager yet counts as still loading, so Ask may be called before the UI exists.
    return UIManager::Instance() && !UIManager::Instance()->GetUI(UIPath::LoadPanel);
}

Routine ShowAfterLoading(Callback<bool> onAnswer)
{
    co_await WaitUntil(HasLoaded);
    UIManager::Instance()->ShowUI("Prefabs/ConsentDialog", onAnswer);
}

} // namespace

void ConsentDialog::Ask(Callback<bool> onAnswer)
{
    Spawn(ShowAfterLoading(std::move(onAnswer)));
}

void ConsentDialog::OnShow(const PanelParams& params)
{
    m_OnAnswer = params.Get<Callback<bool>>(0);
    m_BtnAgree->AddListener(Bind(this, [this] { Answer(true); }));
    m_BtnDecline->AddListener(Bind(this, [this] { Answer(false); }));
    m_BtnPrivacy->Clicked.Add(&NuboSDK::OpenPrivacyPage);
}

void ConsentDialog::Answer(bool hasAgreed)
{
    CloseSelfUI();
    // The member is emptied before the call, so the dialog no longer holds the callback while it
    // runs.
    std::exchange(m_OnAnswer, {})(hasAgreed);
}

} // namespace mahjong
