/// The home screen: a pair of doors that close when the player comes home and open on whatever they leave for, with the
/// way into every feature. It is made once and from then on only shown and hidden.
#pragma once

#include "foundation/panels/UIBase.h"
#include "foundation/util/Singleton.h"

namespace mahjong {

class ActHomeItem;
class Animator;
class ButtonTouchEffect;
class Image;
class Text;

class HomePanel : public UIBase, public SceneInstance<HomePanel> {
public:
    void Build();

    /// Closes the doors. `onEntered` runs 1.05 s later, unless the player has left again by then.
    void OnEnterHome(Action onEntered = {});

    /// Opens the doors. `onLeft` runs 2.2 s later, unless the player has come back by then.
    void OnExitHome(Action onLeft = {});

    /// Open the doors on the next main level, and on the calendar of daily puzzles.
    void OnNextLevelBtn();
    void LeaveForCalendar();

    /// Goes straight into the current main level, as the first launch does.
    void IntoGame();

    void RefreshSignState();
    void RefreshThemeRedPoint();
    void RefreshTrophyState();
    void RefreshRankState();
    void StopRankTimeUI() { m_RankCoroutine.Stop(); }

    /// Where collected props fly, and where a new theme does.
    Node& GetGameLevelRoot() const;
    Node& GetThemeRoot() const;

    void HandleBackButtonPress() override;

protected:
    void OnCreate() override;

private:
    void BuildDoors(Node& root);
    void BuildOrnaments(Node& page);
    void BuildTopBar(Node& page);
    void BuildFeatureButtons(Node& page);
    void BuildPlayButtons(Node& page);

    void InitBtn();
    void OnDailyBtn();
    void OnTaskBtn();
    void OnSignBtn();
    void OnRankBtn();

    void CompleteEntry(const Action& onEntered, bool wasRankLocked);
    void CompleteExit(const Action& onLeft);
    void RefreshUI();
    void FadeButtons(float from, float to);
    void ShowAutomaticDialog(bool wasRankLocked);
    void CheckShowActDialog();
    void SettleContest();
    Routine RefreshRankTimeUI();
    Routine WatchForNewDay();

    Ref<Animator> m_Animator; ///< The doors.
    Ref<Animator> m_HuanAni;  ///< The glow on the doors' medallion.
    Ref<Animator> m_LoopAni;  ///< Lanterns and petals.
    Ref<Image> m_Bg;
    Ref<Node> m_ImgMask; ///< Takes the taps while the doors move.
    Ref<Node> m_Front;   ///< All that hangs before the doors, and fades as they open.

    Ref<ButtonTouchEffect> m_BtnTheme;
    Ref<Node> m_ImgThemeRedPoint;
    Ref<ButtonTouchEffect> m_BtnSet;
    Ref<ButtonTouchEffect> m_BtnTrophy;
    Ref<ButtonTouchEffect> m_BtnGm;

    Ref<ButtonTouchEffect> m_BtnTask;
    Ref<Node> m_TaskLock;
    Ref<ButtonTouchEffect> m_BtnSign;
    Ref<Node> m_ImgSignRed;
    Ref<ButtonTouchEffect> m_BtnRank;
    Ref<Text> m_LabelRankTime;
    Ref<Image> m_ImgRankIcon;
    Ref<Node> m_ImgRankLock;
    Ref<ActHomeItem> m_ActHomeItem;

    Ref<ButtonTouchEffect> m_BtnLevel;
    Ref<Text> m_LabelLevel;     ///< While the leaderboard is locked.
    Ref<Text> m_LabelRankLevel; ///< Once it is unlocked, with the contest's goal beside it.
    Ref<Image> m_ImgRank;
    Ref<ButtonTouchEffect> m_BtnDaily;
    Ref<Node> m_CtnDailyLock;
    Ref<Node> m_CtnDailyUnlock;

    RoutineHandle m_DoorTimer; ///< Ends the entry or the exit that is under way.
    Sequence m_ButtonFade;
    RoutineHandle m_RankCoroutine;
    RoutineHandle m_DayCoroutine; ///< Runs while the home screen is shown.
    bool m_IsFistNewHome = true;  ///< No entry has been completed in this run.
};

} // namespace mahjong
