#include "providers/local/SampleAds.h"

#include "engine/EngineHost.h"
#include "engine/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <utility>

namespace mahjong {

void SampleBanner::SetBackground(Color color)
{
    m_Background->SetColor(color);
}

Rect SampleBanner::Layout() const
{
    return m_Background->Owner().WorldRect();
}

SampleCover& SampleCover::ShowInterstitial(int sample, Action onClosed)
{
    SampleCover& cover = Create("SampleInterstitial", true, std::move(onClosed));
    cover.BuildAd(sample);
    return cover;
}

SampleCover& SampleCover::ShowRewarded(int sample, Action onReward, Action onClosed)
{
    SampleCover& cover = Create("SampleRewarded", true, std::move(onClosed));
    cover.BuildAd(sample);
    cover.BuildCountdown();
    cover.StartRoutine(cover.CountDown(std::move(onReward)));
    return cover;
}

/// On the time of the frames, which goes on while the game beneath is held and stands still while the app is put away.
Routine SampleCover::CountDown(Action onReward)
{
    m_BtnAdContinue->SetActive(false);
    for (Seconds left = RewardTime; left > 0s; left -= Time::Delta()) {
        m_Status->SetText(Localize("k_sample_ad_countdown", int(std::ceil(left.count()))));
        m_Progress->SetFillAmount(float(1 - left / RewardTime));
        co_await NextFrame();
    }
    m_Status->SetText(Localize("k_sample_ad_earned"));
    m_Countdown->SetActive(false);
    m_BtnAdContinue->SetActive(true);
    onReward();
}

void SampleCover::OnKey(const KeyInput& input)
{
    if (input.key == Key::Escape)
        Close();
}

void SampleCover::OnEnable()
{
    m_IsAd ? EngineHost::Current().Cover() : EngineHost::Current().HoldSound();
    Input::SetFocus(&Owner());
}

void SampleCover::OnUpdate()
{
    // A tap on a tester's overlay, which lies above, takes the focus away.
    if (!Input::Focus())
        Input::SetFocus(&Owner());
}

void SampleCover::OnDisable()
{
    m_IsAd ? EngineHost::Current().Uncover() : EngineHost::Current().ReleaseSound();
}

void SampleCover::Close()
{
    Owner().Destroy();
    std::exchange(m_OnClosed, {})();
}

} // namespace mahjong
