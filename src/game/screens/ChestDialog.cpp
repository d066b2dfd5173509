/*
 * Runs a chest from opening to collection. `OnShow` fills in the items, starts the entrance
 * animation and pays the rewards at once, so collecting only reports the choice and closes.
 * Doubling pays the same rewards a second time after an ad, then animates the counts. Both routes
 * pass through `TakeChoice`, which lets just one of them go on to `Conclude`. Payment is tied to
 * `PendingRewards`: the dialog grants only what is still marked as owed.
 */
#include "game/screens/ChestDialog.h"

#include "core/Log.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/PendingRewards.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/screens/AdShortDialog.h"
#include "game/skin/Rewards.h"
#include "rules/CardConstant.h"

namespace mahjong {

namespace {

constexpr Seconds ItemsAppearAfter = 1.8s;
constexpr float ItemPitch = 380;

/// What `RewardCollectLogEvent` takes.
enum GiftEvent { GiftOpened, GiftDoubled, GiftClaimed };

} // namespace

void ChestDialog::OpenInTurn(const char* path, PanelParams params, Action closeAction)
{
    // The cast is to a reference, so it throws if `path` opens a panel that is not a
    // `ChestDialog`.
    UIManager::Instance()->ShowUIInTurn(path, std::move(params), [closeAction](UIBase& chest) {
        dynamic_cast<ChestDialog&>(chest).m_CloseAction = closeAction;
    });
}

void ChestDialog::OnShow(const PanelParams& params)
{
    m_Rewards = params.Get<std::vector<RewardInfo>>(0);
    m_GameMode = params.Get<GameMode>(1);
    if (m_GameMode == GameMode::Main)
        AnalyticsManager::Instance().RewardCollectLogEvent(GiftOpened);
    m_BtnDoubleAd->AddListener(Bind(this, &ChestDialog::OnDoubleBtn));
    m_BtnCollect->AddListener(Bind(this, &ChestDialog::OnCollectBtn));

    // There are two item slots at most. Rewards beyond them get no picture or count, though
    // `Grant` still pays them.
    const std::size_t shown = std::min(m_Rewards.size(), m_Items.size());
    for (std::size_t i = 0; i < shown; ++i) {
        m_Items[i].icon->SetSprite(Skin::PropSprite(m_Rewards[i].m_PropType));
        // Centres the row: two items stand at -190 and 190, and a single one at 0.
        m_Items[i].root->SetActive(true).At({(float(i) - float(shown - 1) / 2) * ItemPitch, 0});
    }
    ShowCounts(1);

    // The items grow in from 1.8 to 2.0 seconds, then both buttons together until 2.2. The buttons
    // go live only when the whole sequence has completed.
    Sequence(*this)
        .AppendInterval(ItemsAppearAfter)
        .Append(ScaleTo(m_ItemRoot, 1.0f, 0.2s))
        .Append(ScaleTo(m_BtnDoubleAd, 1.0f, 0.2s))
        .Join(ScaleTo(m_BtnCollect, 1.0f, 0.2s))
        .InsertCallback(Skin::ChestOpensAfter,
                        [] { AudioModule::Instance().PlayAudioEffect(CardConstant::Mahjong_chestbox_open_light); })
        .OnComplete([this] { SetButtonsLive(true); });

    // A chest that was paid without its dialog, because the player moved on meanwhile, must not be paid again.
    if (PendingRewards::MarkPaid(m_GameMode, m_Rewards))
        Grant(false);
    else
        Log::Warning(Format("A chest of occasion {0} is not owed, and grants nothing", int(m_GameMode)));
}

void ChestDialog::ShowCounts(int factor)
{
    for (std::size_t i = 0; i < std::min(m_Rewards.size(), m_Items.size()); ++i)
        m_Items[i].count->SetText(Format("x{0}", m_Rewards[i].m_Num * factor));
}

// Adds the plain counts on each call, doubled or not. For a reward of 2, the opening adds 2 and a
// paid doubling adds 2 more, which matches the "x4" that `ShowCounts(2)` displays.
void ChestDialog::Grant(bool isDouble)
{
    for (const auto& [prop, count] : m_Rewards) {
        const int total = PlayerDataModule::Instance().AddProps(prop, count);
        if (m_GameMode != GameMode::Main)
            continue;
        // The events carry the level before the current one: with a `LevelID` of 13 they report
        // 12.
        const int wonLevel = GameController::Instance()->LevelID() - 1;
        AnalyticsManager::Instance().LevelSuccessGetItemLogEvent(LowerCaseName(prop), count, total, wonLevel);
        if (isDouble)
            AnalyticsManager::Instance().AdGetItemLogEvent(LowerCaseName(prop), count, total, wonLevel);
    }
}

void ChestDialog::SetButtonsLive(bool isLive)
{
    m_BtnDoubleAd->SetInteractable(isLive);
    m_BtnCollect->SetInteractable(isLive);
}

/// False when the player has already collected or doubled.
bool ChestDialog::TakeChoice()
{
    SetButtonsLive(false);
    // The exchange returns the old flag, so the first caller gets true and later ones false.
    return !std::exchange(m_HasChosen, true);
}

void ChestDialog::OnCollectBtn()
{
    if (!TakeChoice())
        return;
    if (m_GameMode == GameMode::Daily)
        AnalyticsManager::Instance().DailyRewardOneGet();
    else if (m_GameMode == GameMode::Main)
        AnalyticsManager::Instance().RewardCollectLogEvent(GiftClaimed);
    Conclude();
}

// Offering the ad does not take the choice; `OnDoubled` does that after a paid ad. An ad that pays
// nothing therefore leaves the player free to collect.
void ChestDialog::OnDoubleBtn()
{
    // The second chest is owed from the moment the ad pays for it, and paid at the next start if this dialog is gone.
    AdShortDialog::OfferReward(
        "ad_reward_double", Bind(this, &ChestDialog::OnDoubled),
        [occasion = m_GameMode, rewards = m_Rewards] { PendingRewards::Earn(occasion, rewards); });
}

void ChestDialog::OnDoubled()
{
    // The ad has paid for the second chest even if the player has collected the first meanwhile.
    if (!TakeChoice())
        return PendingRewards::Pay(m_GameMode, m_Rewards);
    ReportDoubling();
    // Claims the debt recorded when the ad paid, so that the second chest is not paid again later.
    // The animation and the close follow even if nothing was owed.
    if (PendingRewards::MarkPaid(m_GameMode, m_Rewards))
        Grant(true);

    const Sequence doubling(*this);
    doubling.InsertCallback(0.2s, [this] { m_DoubleEffect->SetActive(true); });
    // Each count swells to three times its size by 0.85 seconds, when the text changes to the
    // doubled number, and is back to normal at 1.15.
    for (const Item& item : m_Items)
        doubling.Insert(0.5s, ScaleTo(item.count, 3.0f, 0.35s)).Insert(0.85s, ScaleTo(item.count, 1.0f, 0.3s));
    doubling.InsertCallback(0.85s, [this] { ShowCounts(2); }).OnComplete([this] { Conclude(); });
}

void ChestDialog::ReportDoubling() const
{
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    switch (m_GameMode) {
    case GameMode::Main:
        return analytics.RewardCollectLogEvent(GiftDoubled);
    case GameMode::None:
        // Task chests come under `None`, and `m_Stage` tells which task stage was doubled.
        return analytics.TaskDoubleReward(m_Stage);
    case GameMode::Sign:
        return analytics.GetDoubleSignReward(m_Stage);
    case GameMode::Daily:
        return analytics.DailyRewardDoubleGet();
    case GameMode::Rank:
    case GameMode::Act:
        return;
    }
}

void ChestDialog::Conclude()
{
    if (m_GameMode == GameMode::Main)
        GameController::Instance()->RefreshPropCount();
    // This comes last because it takes the dialog away. `TakeChoice` ensures that it is reached no
    // more than once.
    Finish();
}

} // namespace mahjong
