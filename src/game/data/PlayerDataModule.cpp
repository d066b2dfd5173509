/*
 * Each getter and setter pair works on one key of the stored preferences, and the getter supplies
 * the value that stands for a key never written. Counts pass through GetCount, which limits them
 * on reading, while the chosen background, style and head come back as stored, so whoever indexes
 * a table with them must check the range, as DataManager does. PlayerName is the one getter that
 * may also write. AddProps reads, sums and stores in a single call, and PendingRewards pays its
 * chests through it.
 */
#include "game/data/PlayerDataModule.h"

#include "core/Format.h"
#include "engine/Engine.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "game/level/RewardInfo.h"

#include <algorithm>

namespace mahjong {

namespace {

// Stands for a prop count whose key is missing. The two count getters and AddProps must use the
// same number, or the first grant would start from a different count than the one read before it.
constexpr int StartingPropCount = 3;
constexpr int HighestNameNumber = 9999;

/// No play reaches it, and counting on from it can't overflow.
constexpr int HighestCount = 1'000'000'000;

/// A stored number can be anything; one that can't be reads as the nearest that can.
int GetCount(const char* key, int fallback, int least = 0)
{
    // Only the returned number is limited; the store keeps what it had. With a least of 0, a
    // stored -5 reads as 0 and a stored 2,000,000,000 as 1,000,000,000.
    return std::clamp(PlayerPrefsUtil::GetInt(key, fallback), least, HighestCount);
}

const char* RankGiftKey(int place)
{
    switch (place) {
    case 1:
        return GameDefine::RankGift1;
    case 2:
        return GameDefine::RankGift2;
    case 3:
        return GameDefine::RankGift3;
    case 4:
        return GameDefine::RankGift4;
    // Out-of-range places share the key of place 5, so a date stored for place 7 is read back for
    // place 5.
    default:
        return GameDefine::RankGift5;
    }
}

} // namespace

int PlayerDataModule::GameGuideStep() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::GameGuideStep, 0);
}

void PlayerDataModule::SetGameGuideStep(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::GameGuideStep, value);
}

bool PlayerDataModule::IsGameGuideStep() const
{
    // A new player has no such key, so the fallback has to be true for the tutorial to run.
    return PlayerPrefsUtil::GetBool(GameDefine::IsGameGuideStep, true);
}

void PlayerDataModule::SetIsGameGuideStep(bool value)
{
    PlayerPrefsUtil::SetBool(GameDefine::IsGameGuideStep, value);
}

int PlayerDataModule::CurrentActivteDay() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::CurrentActivteDate, 0);
}

void PlayerDataModule::SetCurrentActivteDay(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::CurrentActivteDate, value);
}

int PlayerDataModule::CurrentLevel() const
{
    // Levels count from 1, and DataManager::GetLevel finds none below that, so a stored 0 or -3
    // reads as level 1.
    return GetCount(GameDefine::CurrentLevel, 1, 1);
}

void PlayerDataModule::SetCurrentLevel(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::CurrentLevel, value);
}

GamePageMode PlayerDataModule::CurrentPageMode() const
{
    return PlayerPrefsUtil::GetEnum(GameDefine::CurrentPageMode, GamePageMode::Home);
}

void PlayerDataModule::SetCurrentPageMode(GamePageMode value)
{
    PlayerPrefsUtil::SetEnum(GameDefine::CurrentPageMode, value);
}

GameMode PlayerDataModule::CurrentGameMode() const
{
    return PlayerPrefsUtil::GetEnum(GameDefine::CurrentGameMode, GameMode::Main);
}

void PlayerDataModule::SetCurrentGameMode(GameMode value)
{
    PlayerPrefsUtil::SetEnum(GameDefine::CurrentGameMode, value);
}

int PlayerDataModule::BackgroundTheme() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::BackgroundTheme, 0);
}

void PlayerDataModule::SetBackgroundTheme(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::BackgroundTheme, value);
}

int PlayerDataModule::CurrentStyle() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::CurrentStyle, 0);
}

void PlayerDataModule::SetCurrentStyle(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::CurrentStyle, value);
}

int PlayerDataModule::ShufflePropCount() const
{
    return GetCount(GameDefine::ShufflePropCount, StartingPropCount);
}

void PlayerDataModule::SetShufflePropCount(int value)
{
    // Only the lower bound is applied here; the upper one is applied when the count is read.
    PlayerPrefsUtil::SetInt(GameDefine::ShufflePropCount, std::max(value, 0));
}

int PlayerDataModule::HintPropCount() const
{
    return GetCount(GameDefine::HintPropCount, StartingPropCount);
}

void PlayerDataModule::SetHintPropCount(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::HintPropCount, std::max(value, 0));
}

int PlayerDataModule::PrivacyConfirm() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::PrivacyConfirm, 0);
}

void PlayerDataModule::SetPrivacyConfirm(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::PrivacyConfirm, value);
}

bool PlayerDataModule::ThemeRedPoint() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::ThemeRedPoint, false);
}

void PlayerDataModule::SetThemeRedPoint(bool value)
{
    PlayerPrefsUtil::SetBool(GameDefine::ThemeRedPoint, value);
}

int PlayerDataModule::BPlay() const
{
    return GetCount(GameDefine::UserDataBPlay, 0);
}

void PlayerDataModule::SetBPlay(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::UserDataBPlay, value);
}

int PlayerDataModule::BLevel() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::UserDataBLevel, 0);
}

void PlayerDataModule::SetBLevel(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::UserDataBLevel, value);
}

bool PlayerDataModule::IsNoAds() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::UserIsNoAds, false);
}

void PlayerDataModule::SetIsNoAds(bool value)
{
    PlayerPrefsUtil::SetBool(GameDefine::UserIsNoAds, value);
}

std::string PlayerDataModule::PlayerName() const
{
    // The name dialog takes no empty name, so an empty one is a damaged one, and a player needs a name to show.
    std::string name = PlayerPrefsUtil::GetString(GameDefine::PlayerName);
    if (name.empty()) {
        name = Format("Player{0}", Rng().Range(1, HighestNameNumber + 1));
        // Stored at once, so that later reads give the same name instead of drawing another
        // number.
        PlayerPrefsUtil::SetString(GameDefine::PlayerName, name);
    }
    return name;
}

void PlayerDataModule::SetPlayerName(std::string_view value)
{
    PlayerPrefsUtil::SetString(GameDefine::PlayerName, value);
}

int PlayerDataModule::PlayerHeadID() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::PlayerHeadID, 0);
}

void PlayerDataModule::SetPlayerHeadID(int value)
{
    PlayerPrefsUtil::SetInt(GameDefine::PlayerHeadID, value);
}

bool PlayerDataModule::ShowPlayerHeadPoint() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::ShowPlayerHeadPoint, true);
}

void PlayerDataModule::SetShowPlayerHeadPoint(bool value)
{
    PlayerPrefsUtil::SetBool(GameDefine::ShowPlayerHeadPoint, value);
}

DateTime PlayerDataModule::RankScore() const
{
    // The earliest date stands for no contest reported yet, so it is not taken for the end of a
    // real one.
    return PlayerPrefsUtil::GetDateTime(GameDefine::RankScore, DateTime::Min());
}

void PlayerDataModule::SetRankScore(DateTime value)
{
    PlayerPrefsUtil::SetDateTime(GameDefine::RankScore, value);
}

DateTime PlayerDataModule::RankGift(int place) const
{
    return PlayerPrefsUtil::GetDateTime(RankGiftKey(place), DateTime::Min());
}

void PlayerDataModule::SetRankGift(int place, DateTime value)
{
    PlayerPrefsUtil::SetDateTime(RankGiftKey(place), value);
}

int PlayerDataModule::AddProps(PropType prop, int count)
{
    // Without this check, any other kind would fall through to the shuffle key below. Nothing is
    // stored for such a kind.
    if (prop != PropType::Hint && prop != PropType::Shuffle)
        return 0;
    const char* key = prop == PropType::Hint ? GameDefine::HintPropCount : GameDefine::ShufflePropCount;
    // Summed in 64 bits, since 1,000,000,000 held plus a count near the top of int would overflow
    // 32.
    const std::int64_t sum = std::int64_t(GetCount(key, StartingPropCount)) + count;
    // Taking more than is held leaves none: 2 held and a count of -5 sum to -3, which becomes 0.
    // With no key yet, a count of 2 gives 3 + 2 = 5.
    const int total = int(std::clamp<std::int64_t>(sum, 0, HighestCount));
    // A count of 0 is written too, as when a chest holds only the other kind; on a missing key
    // that stores the starting count.
    PlayerPrefsUtil::SetInt(key, total);
    return total;
}

} // namespace mahjong
