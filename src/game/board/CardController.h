/// The board of the level on screen: builds it, runs the play on it and tells the level flow when it is won or stuck.
/// Its node is the board root, which fitting scales and moves.
///
/// CardController.cpp builds and saves; ...Matching.cpp selects, scores and ends; ...Props.cpp hints, shuffles and
/// undoes; ...Animations.cpp fits and flies; ...Layout.cpp makes the notices and the combo counter.
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/util/Singleton.h"
#include "game/board/Card.h"
#include "rules/GameLevel.h"
#include "rules/GameMode.h"
#include "rules/Shuffle.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace mahjong {

class CardGroup;
class Image;
struct LevelHistoryData;
struct Sprite;

class CardController : public Component, public SceneInstance<CardController> {
public:
    /// Where the game screen has room for the board's widgets, none of which lives under the board root.
    struct Slots {
        Node& screen;
        Node& behindBoard;
        Node& safeArea;
        Node& comboCounter;
        Node& shuffleTip; ///< Just above the shuffle button.
    };

    void Build(const Slots& slots);

    // ---- Building and clearing

    /// Deals the faces of a new board, changing nothing; none for a layout that can't be dealt.
    static std::optional<std::vector<int>> GetNewLevelData(const GameLevel& level, GameMode gameMode);
    /// Builds a new board with the faces that `GetNewLevelData` gave.
    void OnLoad(const GameLevel& level, GameMode gameMode, const std::vector<int>& valueList);
    void OnRecover(const LevelHistoryData& historyData, GameMode gameMode);
    /// The board as it is to be stored; none while there is no board.
    std::optional<LevelHistoryData> OnSaveLevelHistory() const;
    void ResetLevel();

    static Card& CreateCard(Node& parent);
    static Node& CreateCardShadow(Node& parent);

    void RefreshCardTheme();
    void ShowCardGroup(bool show);
    /// The next picture for a flower or season tile; four in a row are all different.
    int GetSpecialCardIconID(int face);

    // ---- What the board knows

    CardGroup* cardGroup() const; ///< Null while there is no board.
    std::span<const Ref<Card>> LiveCards() const;
    int RemainingCardCount() const { return static_cast<int>(LiveCards().size()); }
    int Score() const { return m_Tally.score; }
    int MaxScore() const { return m_Tally.maxScore; }
    int ComboCount() const { return m_Tally.comboCount; }
    int MaxComboCount() const { return m_Tally.maxComboCount; }
    int MatchCount() const { return m_Tally.matchCount; } ///< Free pairs.
    int DragMatchCount() const { return m_Tally.dragMatchCount; }
    int RankSelectCardID() const { return m_Tally.rankSelectCardID; } ///< The leaderboard's face; 0 for none.
    int RankCardCount() const { return m_Tally.rankCardCount; }
    int GetFindTargetCount() const { return m_Tally.findTargetCount; }
    void ResetFindTargetCount() { m_Tally.findTargetCount = 0; }
    bool IsPointCardDown() const { return m_IsPointCardDown; }
    bool IsRankFace(int face) const;
    bool CheckCovered(const Card& card) const;
    /// The live tiles that the free-tile rule looks at for this one, itself included, layer by layer.
    std::vector<Ref<Card>> GetCoverCard(const Card& card) const;
    std::vector<Ref<Card>> GetShowedTurnOverCard() const;

    // ---- Props: each says whether it did something. Charging for them is the caller's business.

    bool UseHintProp();
    bool UseShuffleProp();
    bool UseUndoProp();
    void Revive();
    bool isUseUndo() const { return !m_CrushCardList.empty(); }
    void CountHint() { ++m_Tally.useHintCount; }
    void CountShuffle() { ++m_Tally.useShuffleCount; }

    /// Dims or clears the blocked tiles, as the highlight switch says.
    void ChangeHighLightState();
    void UseHighlightProp();
    bool IsUsedHighlightProp() const { return m_IsUsedHighlight; }
    void ShowShuffleTip(bool show);

    // ---- Called by the tiles

    static bool GetHighlight();
    /// Whether free tiles may be taken now.
    static bool CheckPointCard();
    void PressCard(Card& card);
    void LiftFinger() { m_IsPointCardDown = false; }
    void OnTouchUp();
    /// A dragged tile was let go. False when there is no twin under it.
    bool DropCard(Card& card);
    void ClickCoverCard(Card& card);
    /// How far a tapped tile slides away from its only side neighbour; 0 without one.
    float GetClickPosOffsetDis(const Card& card) const;

private:
    /// The figures of one board.
    struct Tally {
        int score = 0;
        int maxScore = 0;
        int comboCount = 0;
        int maxComboCount = 0;
        int clickComboCount = 0; ///< Taps since the last pair.
        int matchCount = 0;
        int dragMatchCount = 0;
        int useShuffleCount = 0;
        int useHintCount = 0;
        int useUndoCount = 0;
        int findTargetCount = 0;
        int rankSelectCardID = 0;
        int rankCardCount = 0;
    };

    /// What undo needs of a pair.
    struct TakenPair {
        CardData first;
        CardData second;
        int score = 0;
    };

    /// A message that hides itself again.
    struct Notice {
        void Show();

        Ref<Node> node;
        Tween timer;
    };

    /// The combo counter waits, unseen, at x 0 and slides here.
    static constexpr float ComboShownX = -160;

    void OnUpdate() override;

    // Building
    /// `topLayer` is the highest layer of the board as it was dealt, which the tiles' shades count down from.
    void CreateLevel(const std::vector<int>& valueList, int topLayer);
    void ChooseRankFace(const std::vector<int>& valueList);
    bool HasSpecialGuide() const;
    void ShowSpecialGuide(bool show);

    // Matching
    bool OnTouchDown();
    Card* CheckDragCard(const Card& card) const;
    void CountPairInCombo();
    void MatchCard(bool isDrag);
    void UpdateOtherHintCard(const Card& taken);
    void FindCard(Card& card);
    void RefreshCover(const Card& taken);
    void CalculateMatch();
    int AddScore(int value);
    /// Counts a pair's target tiles as taken (+1) or as put back (-1).
    void CheckActTarget(const TakenPair& pair, int direction);
    bool CheckGameOver();
    void DoDieAnim();
    void MatchLastPair();
    void PlayClickAudio(const char* clip, Seconds silenceAfterMatch) const;
    void PlayLeftAudio() const;
    void PlayRightAudio() const;
    void PlayMatchAudio();

    // Props
    void ShowHintTips() { m_HintTips.Show(); }
    void ShowNotHint() { m_No_Hint.Show(); }
    void ClearSelection();
    void Redeal();
    void UndoScore(const TakenPair& pair);

    // Animations
    void SetScaleAndPosition(bool anim);
    void ApplyFit(bool anim);
    void CardEnterAnim();
    void CardExitAnim(Action callback);
    void CardReturnAnim();
    void OnCardsEntered();
    void OnCardsLanded();
    void DoMatchPair(Card& firstCard, Card& secondCard, int score);
    void OnPairMet(Vec2 centre, int face, int score);
    void MatchPairComplete(Node& holder);
    void PlayComboEffect();
    void ShowCombo(int combo);
    void CloseComboEffect(bool isAni);
    void BuildComboCounter(Node& slot);

    // The board; all of it ends with ResetLevel.
    Ref<CardGroup> m_CardGroup;
    GameLevel m_CurGameLevel;
    GameMode m_GameMode = GameMode::None;
    Tally m_Tally;
    Ref<Card> m_SelectCard;        ///< The tile of the current tap, or the twin of a drag.
    Ref<Card> m_FirstSelectedCard; ///< The tile that waits for its twin.
    std::vector<Ref<Card>> m_HintCardLists;
    std::vector<TakenPair> m_CrushCardList;            ///< Oldest first.
    std::map<int, std::vector<int>> m_SpecialCardDics; ///< The pictures not yet handed out, by face.
    std::optional<ShuffledBoard> m_Shuffled;           ///< The outcome of the shuffle under way.
    CardPositions m_FittedPlaces;                      ///< What the last fit was made for.
    Vec2 m_FittedScreen{0, 0};
    std::optional<Seconds> m_SoundMatchPlayTime; ///< The game time of the last match sound.
    RoutineHandle m_LastPairTimer;
    bool m_IsPointCardDown = false;
    bool m_IsUsedHighlight = false;

    // Widgets
    Ref<Node> m_Screen;
    Ref<Node> m_SafeArea;
    Notice m_HintTips;
    Notice m_No_Hint;
    Ref<Node> m_ShuffleTip;
    Ref<Node> m_ComboEffect; ///< The glowing frame.
    Ref<Node> m_ComboObj;    ///< The counter.
    Ref<Node> m_ComboPunch;
    Ref<Image> m_ComboFirstDigit;
    Ref<Image> m_ComboSecondDigit;
    std::array<const Sprite*, 10> m_ComboLists{}; ///< The digits.
    bool m_IsComboShown = false;
};

} // namespace mahjong
