/*
 * Shows the chest of a sign-in day and then sends its props to a node that the caller chose.
 * `Award` queues the dialog, `OnShow` takes the day and the target from the parameters, and
 * `Finish` starts the flight, at whose end the dialog closes itself.
 */
#include "game/screens/SignCollectDialog.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "foundation/panels/UIPath.h"
#include "foundation/widgets/ButtonTouchEffect.h"
#include "game/data/PendingRewards.h"

namespace mahjong {

namespace {

constexpr Seconds FlightTime = 0.8s;
constexpr Seconds SecondPropLag = 0.25s;
constexpr float FlightHeight = 500;

} // namespace

void SignCollectDialog::Award(const std::vector<RewardInfo>& rewards, int day, Ref<Node> target, Action closeAction)
{
    // Recorded before the dialog is queued, so the rewards don't have to wait for its turn.
    PendingRewards::Earn(GameMode::Sign, rewards);
    OpenInTurn(UIPath::SignCollectDialog, PanelParams::Of(rewards, GameMode::Sign, day, target),
               std::move(closeAction));
}

void SignCollectDialog::OnShow(const PanelParams& params)
{
    m_Stage = params.Get<int>(2);
    m_CollectRoot = params.Get<Ref<Node>>(3);
    BuildChestOfDay(m_Stage);
    ChestDialog::OnShow(params);
}

void SignCollectDialog::Finish()
{
    // Only the flight is delayed: the close action runs at once, while the dialog is still open.
    Invoke([this] { Fly(); }, 0.35s);
    m_CloseAction();
}

void SignCollectDialog::Fly()
{
    m_DoubleEffect->SetActive(false);
    const Sequence flight(*this);
    flight.Append(FadeTo(m_ImgBg, 0, 0.5s))
        .Join(FadeTo(m_Scenery, 0, 0.3s))
        .Join(FadeTo(m_BtnDoubleAd, 0, 0.2s))
        .Join(FadeTo(m_BtnCollect, 0, 0.2s));
    // Without a target no prop flies, and the dialog just fades and closes.
    for (std::size_t i = 0; m_CollectRoot && i < std::min(m_Rewards.size(), m_Items.size()); ++i)
        AddFlight(flight, i);
    flight.OnComplete([this] { CloseSelfUI(); });
}

void SignCollectDialog::AddFlight(const Sequence& flight, std::size_t index)
{
    const Item& item = m_Items[index];
    // The flights overlap: the first prop lands at 0.8 s, the second takes off at 0.25 s and lands
    // at 1.05 s.
    const Seconds takeOff = SecondPropLag * double(index);
    const Seconds landing = takeOff + FlightTime;
    m_ItemTuos[index]->SetActive(true);
    flight.Insert(0s, FadeTo(item.count, 0, 0.2s))
        .Insert(takeOff, ScaleTo(item.root, 0.7f, FlightTime))
        .Insert(takeOff, JumpTo(item.root, m_CollectRoot->WorldPosition(), FlightHeight, 1, FlightTime))
        .Insert(landing, FadeTo(item.root, 0, 0.35s))
        .Insert(landing, ScaleTo(m_CollectRoot, 0.95f, 0.06s))
        .Insert(landing + 0.06s, ScaleTo(m_CollectRoot, 1.0f, 0.15s));
}

} // namespace mahjong
