/// The player's stored state. Nothing is cached: each read and write goes to the store, so there is one copy.
#pragma once

#include "core/DateTime.h"
#include "foundation/util/Singleton.h"
#include "rules/GameMode.h"

#include <string>
#include <string_view>

namespace mahjong {

enum class PropType;

class PlayerDataModule : public Singleton<PlayerDataModule> {
public:
    int GameGuideStep() const;
    void SetGameGuideStep(int value);

    bool IsGameGuideStep() const; ///< The tutorial is still to run.
    void SetIsGameGuideStep(bool value);

    int CurrentActivteDay() const;
    void SetCurrentActivteDay(int value);

    int CurrentLevel() const; ///< The main level being played, or the next to play.
    void SetCurrentLevel(int value);

    GamePageMode CurrentPageMode() const;
    void SetCurrentPageMode(GamePageMode value);

    GameMode CurrentGameMode() const; ///< Set by whoever starts a level, before the game screen opens.
    void SetCurrentGameMode(GameMode value);

    int BackgroundTheme() const;
    void SetBackgroundTheme(int value);

    int CurrentStyle() const; ///< The tile style.
    void SetCurrentStyle(int value);

    int ShufflePropCount() const; ///< Never stored below 0.
    void SetShufflePropCount(int value);

    int HintPropCount() const; ///< Never stored below 0.
    void SetHintPropCount(int value);

    int PrivacyConfirm() const; ///< 1 once the terms are accepted.
    void SetPrivacyConfirm(int value);

    bool ThemeRedPoint() const; ///< True means seen: the dot shows while it is false.
    void SetThemeRedPoint(bool value);

    int BPlay() const; ///< Levels won, in any mode.
    void SetBPlay(int value);

    int BLevel() const; ///< The last main level won.
    void SetBLevel(int value);

    bool IsNoAds() const;
    void SetIsNoAds(bool value);

    std::string PlayerName() const; ///< Made up at the first read, and again in place of an empty one.
    void SetPlayerName(std::string_view value);

    int PlayerHeadID() const;
    void SetPlayerHeadID(int value);

    bool ShowPlayerHeadPoint() const;
    void SetShowPlayerHeadPoint(bool value);

    DateTime RankScore() const; ///< The end of the last contest whose score was reported.
    void SetRankScore(DateTime value);

    /// The end of the last contest for which this place was reported. Any place but 1 to 4 counts as 5.
    DateTime RankGift(int place) const;
    void SetRankGift(int place, DateTime value);

    /// Gives the player props, or takes them for a negative count, and returns how many of that kind they now have.
    int AddProps(PropType prop, int count);
};

} // namespace mahjong
