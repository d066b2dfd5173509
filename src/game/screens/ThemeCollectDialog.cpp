/*
 * Presents a theme and then flies it to the theme button of the home screen. `OnShow` plays the
 * opening and lets the collect button take taps once that ends; the tap starts the flight, which
 * closes the dialog through `OnLanded`. The home screen must exist by then, as its button is the
 * target.
 */
#include "game/screens/ThemeCollectDialog.h"

#include "engine/effects/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/PlayerDataModule.h"
#include "game/screens/HomePanel.h"

namespace mahjong {

namespace {

// Negative, so the jump dips below the straight line instead of rising above it.
constexpr float FlightSag = -230;

} // namespace

void ThemeCollectDialog::OnShow(const PanelParams& params)
{
    BuildPresentation(params.Get<int>(0), params.Get<int>(1));
    m_BtnCollect->AddListener(Bind(this, &ThemeCollectDialog::OnCollectBtn));
    m_BtnCollect->SetScale(0);
    m_BtnCollect->SetInteractable(false);
    m_Bg->SetColor(Color::Clear());
    m_Effect->SetTrigger("open");
    Sequence(*this).Append(FadeTo(m_Bg, 0.8f, 0.5s)).Join(ScaleTo(m_BtnCollect, 1.0f, 0.5s)).OnComplete([this] {
        m_BtnCollect->SetInteractable(true);
    });
}

void ThemeCollectDialog::HandleBackButtonPress()
{
    // Cutting the flight short would leave the theme button in mid-bounce, and without its dot.
    if (!m_IsCollected)
        CloseSelfUI();
}

void ThemeCollectDialog::OnCollectBtn()
{
    // Set before the flight starts, so the back button is locked for all of it.
    m_IsCollected = true;
    m_BtnCollect->SetInteractable(false);
    m_BtnCollect->KillAni();
    m_Effect->SetTrigger("close");

    Node& target = HomePanel::Instance()->GetThemeRoot();
    Sequence(*this)
        .Append(ScaleTo(m_BtnCollect, 0.0f, 0.5s))
        .AppendCallback([this] { m_FlyObj->SetActive(true); })
        .Append(JumpTo(m_FlyObj, target.WorldPosition(), FlightSag, 1, 1s))
        .Join(JumpTo(m_Effect, target.WorldPosition(), FlightSag, 1, 1s))
        .Join(FadeTo(m_Bg, 0, 0.5s))
        .AppendCallback([this] {
            m_FlyObj->SetActive(false);
            m_Effect->SetActive(false);
        })
        .Append(ScaleTo(target, 0.8f, 0.12s))
        .Append(ScaleTo(target, 1.1f, 0.12s))
        .Append(ScaleTo(target, 1.0f, 0.13s))
        .OnComplete([this] { OnLanded(); });
}

void ThemeCollectDialog::OnLanded()
{
    // The flag is stored before the home screen is told to refresh its dot.
    PlayerDataModule::Instance().SetThemeRedPoint(false);
    HomePanel::Instance()->RefreshThemeRedPoint();
    Invoke([this] { CloseSelfUI(); }, 0.3s);
}

} // namespace mahjong
