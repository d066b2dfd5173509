#include "game/screens/AdShortDialog.h"

#include "engine/text/Localization.h"
#include "foundation/panels/UIManager.h"
#include "foundation/timing/TimeManager.h"
#include "foundation/util/ExtensionMethod.h"
#include "game/startup/GameManager.h"
#include "services/ads/NuboSDKAds.h"

namespace mahjong {

namespace {

constexpr Seconds CoverTime = 0.5s;

/// Some networks report the reward just after the close.
constexpr Seconds RewardGrace = 1s;

/// An ad that is on screen keeps input to itself, so the hold only has to last until it has come up. Letting go after
/// this long keeps a network that never answers from freezing the game.
constexpr Seconds LongestSilence = 10s;

} // namespace

/// One ad, from the dialog's opening until it is known what came of it.
class AdShortDialog::Showing : public std::enable_shared_from_this<Showing> {
public:
    Showing(bool isRewarded, std::string placement, Action grant, Action owe)
        : m_IsRv(isRewarded), m_Placement(std::move(placement)), m_Action(std::move(grant)), m_Owe(std::move(owe))
    {
        Hold();
    }

    void Start()
    {
        // An ad that is refused as not ready never calls back.
        const bool isReady = m_IsRv ? NuboSDK::IsRewardAdReady() : NuboSDK::IsInterstitialAdReady();
        const auto self = shared_from_this();
        if (isReady)
            m_Watchdog = TimeManager::Instance().WaitForAction(LongestSilence, [self] { self->Release(); });
        else
            Release();

        if (m_IsRv)
            NuboSDK::ShowRewardAd(
                m_Placement, [self] { self->OnPaid(); }, [self] { self->OnAdClosed(); });
        else
            NuboSDK::ShowInterstitialAd(m_Placement, [self] { self->Release(); });
    }

    void Release()
    {
        m_Watchdog.Stop();
        if (const Ref<Node> hold = std::exchange(m_Hold, {}))
            hold->Destroy();
    }

private:
    void Hold()
    {
        Release();
        m_Hold = UIManager::Instance()->HoldInput();
    }

    void OnPaid()
    {
        m_HasGetRvReward = true;
        if (const Action owe = std::exchange(m_Owe, {}))
            owe();
    }

    void OnAdClosed()
    {
        if (m_HasGetRvReward)
            return Resolve();
        Hold();
        TimeManager::Instance().WaitForAction(RewardGrace, [self = shared_from_this()] { self->Resolve(); });
    }

    void Resolve()
    {
        Release();
        const Action grant = std::exchange(m_Action, {});
        if (m_HasGetRvReward)
            grant();
    }

    bool m_IsRv;
    std::string m_Placement;
    Action m_Action;
    Action m_Owe;
    bool m_HasGetRvReward = false;
    Ref<Node> m_Hold;
    RoutineHandle m_Watchdog;
};

void AdShortDialog::OfferReward(const std::string& placement, Action grant, Action owe)
{
    if (NuboSDK::IsRewardAdReady())
        UIManager::Instance()->ShowUI(UIPath::AdShortDialog, true, placement, std::move(grant), std::move(owe));
    else
        GameManager::Instance()->ShowMessage(Localize("k_game_toast_no_ads"));
}

void AdShortDialog::OnShow(const PanelParams& params)
{
    m_Showing =
        std::make_shared<Showing>(params.Get<bool>(0), params.Get<std::string>(1),
                                  params.Find<Action>(2).value_or(nullptr), params.Find<Action>(3).value_or(nullptr));
    ExtensionMethod::DelayToInvoke(*this, Bind(this, &AdShortDialog::ShowAd), CoverTime);
}

void AdShortDialog::ShowAd()
{
    const auto showing = std::exchange(m_Showing, nullptr);
    CloseSelfUI();
    showing->Start();
}

void AdShortDialog::OnApplicationPause(bool paused)
{
    if (!paused)
        CloseSelfUI();
}

void AdShortDialog::OnClosing()
{
    if (m_Showing)
        m_Showing->Release();
}

} // namespace mahjong
