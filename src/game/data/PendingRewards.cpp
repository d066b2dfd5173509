#include "game/data/PendingRewards.h"

#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/data/PlayerDataModule.h"

#include <algorithm>
#include <array>

namespace mahjong {

namespace {

constexpr int FirstChestLevel = 6;

/// Each kind of prop is in a chest at most once, so two counts say all there is to say.
struct OwedChest {
    GameMode occasion = GameMode::None;
    int hints = 0;
    int shuffles = 0;

    bool operator==(const OwedChest&) const = default;
};

// A chest is found by all it holds, so one that doesn't read whole, or holds what can't be, is left out of the ledger
// rather than changed; the others are still owed.
constexpr auto OwedChestRanges = std::to_array<JsonRange>({
    {"occasion", int(GameMode::None), int(GameMode::Rank)},
    {"hints", 0, RewardInfo::MostOfAKindInAChest},
    {"shuffles", 0, RewardInfo::MostOfAKindInAChest},
});
MAHJONG_JSON_RECORD_WHOLE(OwedChest, "occasion hints shuffles", OwedChestRanges, occasion, hints, shuffles)

using Ledger = std::vector<OwedChest>;

OwedChest ChestOf(GameMode occasion, const std::vector<RewardInfo>& rewards)
{
    OwedChest chest{occasion};
    for (const RewardInfo& reward : rewards)
        (reward.m_PropType == PropType::Hint ? chest.hints : chest.shuffles) += reward.m_Num;
    return chest;
}

Ledger Load()
{
    return PlayerPrefsUtil::Get<Ledger>(GameDefine::PendingRewards).value_or(Ledger());
}

void Store(const Ledger& ledger)
{
    if (ledger.empty())
        PlayerPrefsUtil::DeleteKey(GameDefine::PendingRewards);
    else
        PlayerPrefsUtil::Set(GameDefine::PendingRewards, ledger);
}

/// False when no such chest is owed.
bool StrikeOff(const OwedChest& chest)
{
    Ledger ledger = Load();
    const auto found = std::ranges::find(ledger, chest);
    if (found == ledger.end())
        return false;
    ledger.erase(found);
    Store(ledger);
    return true;
}

void Grant(const OwedChest& chest)
{
    PlayerDataModule::Instance().AddProps(PropType::Hint, chest.hints);
    PlayerDataModule::Instance().AddProps(PropType::Shuffle, chest.shuffles);
}

} // namespace

void PendingRewards::Earn(GameMode occasion, const std::vector<RewardInfo>& rewards)
{
    if (rewards.empty())
        return;
    Ledger ledger = Load();
    ledger.push_back(ChestOf(occasion, rewards));
    Store(ledger);
}

void PendingRewards::EarnLevelChest(int wonLevel)
{
    Earn(GameMode::Main, LevelChest(wonLevel));
}

std::vector<RewardInfo> PendingRewards::LevelChest(int wonLevel)
{
    if (wonLevel < FirstChestLevel)
        return {};
    return RewardInfo::GetCompleteReward(wonLevel, GameMode::Main);
}

bool PendingRewards::MarkPaid(GameMode occasion, const std::vector<RewardInfo>& rewards)
{
    return StrikeOff(ChestOf(occasion, rewards));
}

void PendingRewards::Pay(GameMode occasion, const std::vector<RewardInfo>& rewards)
{
    if (const OwedChest chest = ChestOf(occasion, rewards); StrikeOff(chest))
        Grant(chest);
}

void PendingRewards::PayAll()
{
    for (const OwedChest& chest : Load())
        Grant(chest);
    Store({});
}

} // namespace mahjong
