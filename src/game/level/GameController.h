/// The game screen's controller, and the one place where a level is started, retried, revived, ended and left.
///
/// GameController.cpp starts and leaves levels; ...Outcome.cpp ends them; ...History.cpp keeps the saved boards;
/// ...Controls.cpp runs the buttons and read-outs; ...Layout.cpp builds the screen.
#pragma once

#include "engine/scene/Node.h"
#include "foundation/util/Singleton.h"
#include "game/level/LevelHistoryData.h"
#include "game/level/RewardInfo.h"
#include "rules/GameLevel.h"
#include "rules/GameMode.h"

#include <array>
#include <optional>
#include <string_view>

namespace mahjong {

class ActGameTitleUI;
class ButtonTouchEffect;
class CardController;
class Image;
class Text;

enum class GameState {
    Start = 0,    ///< In play.
    GameOver = 1, ///< Won, lost, or given up for a retry.
    Lock = 2,     ///< Tiles are flying: the buttons wait, taps on tiles don't.
};

enum class GameStartType {
    None = 0,
    Play = 1,     ///< A new board.
    Replay = 2,   ///< The level was played before.
    Continue = 3, ///< A saved board.
    Against = 4,
};

class GameController : public Component, public SceneInstance<GameController> {
public:
    /// In place of a level number: the current level of the mode.
    static constexpr int CurrentLevel = -100;

    void Build();

    // ---- Starting and leaving

    /// Prepares the screen for the stored mode and its current level.
    void InitUIData();
    /// Starts the level that `InitUIData` prepared for.
    void StartGame();
    /// Continues the level's saved board, or else replays its first board, or else deals a new one. A level that is
    /// missing or can't be dealt sends the player back with a toast, and changes nothing that is stored.
    void Load(GameMode gameMode, int level, bool isRetry);
    /// Gives the board up and deals anew, after an interstitial if one is due. Not for a level that is won.
    void Retry(int level = CurrentLevel);
    void OnHomeBtn();
    void HandleBackButtonPress();
    /// Clears the board and ends everything that was waiting on it.
    void ResetData();

    // ---- Ending

    /// Ends the level, once.
    void GameOver(bool isSuccess);
    /// These two put a lost level back into play, with and without a shuffle, and do nothing to any other.
    void Revive();
    void FailCancel();
    /// Holds or releases the buttons; a level that is over stays over.
    void LockGame(bool isLock);
    bool ShowInterstitial(std::string_view /*placement*/) const { return false; }

    // ---- The level on screen

    GameMode GetGameMode() const { return m_GameMode; }
    GameState CurState() const { return m_CurState; }
    bool IsGameOver() const { return m_CurState == GameState::GameOver; }
    bool IsInPlay() const; ///< There is a board, and its level is not over.
    bool IsLost() const { return m_Outcome == Outcome::Lost; }
    bool IsWaitingForRetry() const { return m_Outcome == Outcome::GivenUp; }
    int LevelID() const { return m_LevelID; } ///< After a win, already the next level.
    int CurLevelID() const { return m_Level.id; }
    const GameLevel& GetGameLevel() const { return m_Level; }
    int LevelGemCount() const { return m_LevelGemCount; } ///< The tiles of the level's full layout.
    GameStartType StartType() const { return m_StartType; }
    bool IsNewGame() const { return m_StartType == GameStartType::Play; }
    bool isRevive() const { return m_IsRevive; }

    Seconds GameTimer() const { return m_GameTimer; }
    void SetGameTimer(Seconds time) { m_GameTimer = time; }
    /// Dialogs over a level stop its clock.
    bool TimeIsLock() const { return m_TimeIsLock; }
    void SetTimeIsLock(bool isLock) { m_TimeIsLock = isLock; }

    bool m_BackIsClick = false; ///< The back key may leave the level.
    bool isGuideRank = false;   ///< The leaderboard has just been unlocked; the next board explains it.

    // ---- Saved boards

    /// Does nothing without a board, after a win, or for a past season's level.
    void SaveLevelHistory();
    void ClearLevelHistory();
    /// How often the current main level has been started; 1 in other modes.
    int GetPlayerLevelCount() const;

    // ---- Controls and read-outs

    void RefreshPropCount();
    void RefreshBackgroundThemeChange();
    void RefreshThemeRedPoint();
    void RefreshHomeBackRedPoint(bool state);
    void UpdateTargetUI();
    void RefreshSocore(int score);
    void RefreshMatchCount(int count);
    void RefreshScoreColor();
    void RefreshUndoState(bool state);
    void BounceItem(PropType prop);
    /// Where a granted prop flies to.
    Node& PropButton(PropType prop) const;

private:
    enum class Outcome { Open, Won, Lost, GivenUp };

    /// How a level is going to start: from a stored board, or from `faces` on `level`.
    struct BoardStart {
        GameStartType type = GameStartType::Play;
        GameLevel level;
        std::optional<LevelHistoryData> stored;
        std::vector<int> faces;
    };

    struct PropWidgets {
        Ref<ButtonTouchEffect> button;
        Ref<Node> addMark; ///< The "+" that shows when none is left.
        Ref<Node> numMark;
        Ref<Text> labelCount;
    };

    /// Indexes of m_SwitchPageCtnLists.
    enum PageContainer { TopBar, ReadOuts, PropBar, PageContainerCount };

    void OnStart() override;
    void OnUpdate() override;

    // Starting and leaving
    static int ResolveLevelID(GameMode gameMode, int level);
    static std::optional<BoardStart> PrepareStart(GameMode gameMode, int level, bool isRetry);
    void StartBoard(const BoardStart& start);
    void ShowBanner();
    void ShowActTitle();
    void LeaveLevel();
    void SetOutcome(Outcome outcome);
    void ReportLevelEnd(bool isSuccess, bool isQuit) const;

    // Ending
    void EndGuideBoard();
    void CommonGameOver(bool isSuccess);
    /// A lost level can be played on after its loss has opened the next season, to which it means nothing.
    bool IsOfPastSeason() const;
    void AdvanceLevel();
    void ShowOutcome(bool isSuccess);
    void AfterInterstitial(const char* placement, Action next);
    bool TryOpenInterstitial(const char* placement);
    void OpenSuccess();
    void OpenSuccessDialog();
    void OpenActSuccess();

    // Saved boards
    static std::optional<LevelHistoryData> GetLevelHistory(GameMode gameMode);
    static std::optional<LevelHistoryData> GetFirstSaveLevelData(GameMode gameMode);
    const char* GetHistoryPrefs() const { return LevelHistoryData::KeyOf(m_GameMode); }
    void SaveFirstOpenLevelData();
    void ChangeLevelPlayCount();

    // Controls
    void RefreshGuildUI();
    void RefreshLevelTitle();
    const PropWidgets& WidgetsOf(PropType prop) const { return m_Props[static_cast<std::size_t>(prop)]; }
    bool CanUseProp() const;
    void OnPropBtn(PropType prop);
    void OnUndoBtn();
    void OnSetBtn();
    void OnThemeBtn();

    // Layout
    Node& BuildBackground();
    void BuildTopBar(Node& bar);
    void BuildReadOuts(Node& row);
    void BuildPropBar(Node& bar);

    Ref<CardController> m_Board;
    Ref<ButtonTouchEffect> m_BtnHome;
    Ref<ButtonTouchEffect> m_BtnSet;
    Ref<ButtonTouchEffect> m_BtnTheme;
    Ref<ButtonTouchEffect> m_BtnUndo;
    std::array<PropWidgets, 2> m_Props; ///< By PropType.
    Ref<Node> m_ImgHomeRedPoint;
    Ref<Node> m_ImgThemeRedPoint;
    Ref<Node> m_LevelPlaque;
    Ref<Text> m_LabelLevel;
    Ref<Node> m_ImgHard;
    Ref<Text> m_LabelScore;
    Ref<Text> m_LabelMatches;
    Ref<Text> m_InsScore;
    Ref<Text> m_InsMatch;
    Ref<Image> m_ImgBg;
    Ref<Image> m_ImgBgCenter;
    Ref<Image> m_ImgBgKunag;
    Ref<Node> m_ImgUndoOn;
    Ref<Node> m_ImgUndoOff;
    Ref<ActGameTitleUI> m_ActGameTitleUI;
    std::array<Ref<Node>, PageContainerCount> m_SwitchPageCtnLists;

    GameMode m_GameMode = GameMode::None;
    GameState m_CurState = GameState::Start;
    Outcome m_Outcome = Outcome::Open; ///< Open exactly while the state is not GameOver.
    int m_LevelID = -1;
    GameLevel m_Level;
    int m_Season = 0; ///< The one that an activity level was started in.
    int m_LevelGemCount = 0;
    GameStartType m_StartType = GameStartType::None;
    Seconds m_GameTimer{0};
    bool m_TimeIsLock = true;
    bool m_IsRevive = false;
    bool m_IsGuideGameAnimation = false; ///< The tutorial has just ended, so the controls are to slide in.
};

} // namespace mahjong
