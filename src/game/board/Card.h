/// One tile on the board: its place, its looks and its answer to the finger. What a tap means is the board's decision.
///
/// A tile's shadow is a node of its own, so that all shadows of a layer lie under all of its tiles. It follows the tile
/// every frame, so only the tile is ever moved.
#pragma once

#include "engine/scene/Pointer.h"
#include "engine/tween/Tween.h"
#include "game/board/CardBase.h"

namespace mahjong {

class Animator;

enum class CardState {
    Born = 0,    ///< Flying in.
    Active = 1,  ///< On the board; the only state that takes input.
    Shuffle = 2, ///< Being gathered and dealt again.
};

/// The tint of a tile that lies `depth` layers under the board's top layer: white on top, a shade darker and warmer
/// for each layer down, so that the eye sorts a dense stack by its layers without following the tiles' edges.
Color LayerShade(int depth);

/// All that it takes to make a tile, or to make a taken one again.
struct CardData {
    CardPosition place;
    int value = 0;
    int specialValue = 0;
};

class Card : public CardBase, public PressHandler, public DragHandler {
public:
    void Build();
    static void BuildShadow(Node& root);

    using CardBase::Init;
    /// Makes this a newborn tile: free, unselected, and face down if it is a flip tile.
    void Init(const CardData& data, Node& shadow);
    void SetThemeChange() override;

    CardData Data() const { return {m_Place, Value(), SpecialValue()}; }
    const CardPosition& Place() const { return m_Place; }
    Node& ShadhowRoot() const { return *m_ShadhowRoot; }

    // ---- State

    CardState State() const { return m_State; }
    bool IsCover() const { return m_IsCover; } ///< Blocked, as of the last `RefreshCover`.
    bool isHinted() const { return m_IsHinted; }
    bool isSelected() const { return m_IsSelected; }
    bool isTurnCard() const { return GetCardType() == CardType::Flip; }
    bool isTurnOver() const { return m_IsTurnOver; } ///< The back is up.
    bool IsNoTipsCard() const { return isTurnCard(); }
    bool IsCanTouch() const;

    void RefreshState(CardState state) { m_State = state; }
    /// The tile has landed: it takes input and finds out whether it is free.
    void ShowCardSuccess();
    /// Asks the free-tile rule again; without `mayBeCovered` the tile is free whatever lies around it.
    void RefreshCover(bool mayBeCovered);
    /// A flip tile shows its face while it is selected or `turnOn` is set.
    void RefreshSelectState(bool isSelected, bool turnOn);
    void RefreshHintState(bool isHinted);
    /// The tile has been matched: it takes no more input, and lights up so that the eye can follow its flight.
    void MarkTaken();

    // ---- Looks

    void TurnOver(bool faceUp, Seconds delay = 0s);
    /// Dims the tile if it is blocked and `isHighlight` is set, and clears it otherwise.
    void RefreshLight(bool isHighlight);
    void CoverGradient(bool isCover, bool isAnim);
    void SetGray(Seconds time);
    void SetShadowAlpha(float alpha);
    /// Tints the whole block, face and back alike; the glows and the shadow keep their colours.
    void SetLayerShade(Color shade);
    Color Shade() const;
    /// Drops a tile that undo has brought back into its place.
    void PlayReturn();
    /// The outline and wobble that point out flowers and seasons when they first appear.
    void SetGuideAnimator(bool state);

    // ---- Placing; positions are the board's unless they are called world positions

    Vec2 GetOriPos() const;
    Vec2 GetCenter() const; ///< A world position.
    void SetLocalPos(Vec2 position) { Owner().SetLocalPosition(position); }
    void OffsetLocalPos(Vec2 offset) { SetLocalPos(Owner().LocalPosition() + offset); }
    void SetWorldPos(Vec2 position) { Owner().SetWorldPosition(position); }
    Tween DOLocalMove(Vec2 position, Seconds duration) { return LocalMoveTo(*this, position, duration); }
    Tween DOLocalJump(Vec2 position, Seconds duration) { return DOLocalMove(position, duration).SetEase(Ease::InQuad); }
    /// Adds a move to a sequence that carries many tiles. With `isShadowFade` the tile stops being dimmed at once.
    void InsertMoveTween(const Sequence& sequence, Seconds delay, Vec2 position, Seconds duration, bool isShadowFade);

    /// Stops whatever moves the tile, a drag included, and leaves it where it is.
    void KillTween();
    /// Stops whatever moves the tile and puts it home, in its layer, at once.
    void ResetPos();
    /// Slides a nudged tile back home.
    void ResetClickTween();

    /// Lifts tile and shadow out of their layer, on top of the parent's other children.
    void SetParent(Node& parent);
    /// Puts tile and shadow on top of their layer.
    void MoveToLayer();
    void SetAsLastSibling(bool shadowState);

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

    void PlayClickAnimation();
    void FadeCover(float alpha, Seconds duration);
    void RefreshGlows();

    CardPosition m_Place;
    CardState m_State = CardState::Born;
    bool m_IsCover = false;
    bool m_IsHinted = false;
    bool m_IsSelected = false;
    bool m_IsTurnOver = false;
    bool m_IsClear = false;   ///< Taken in a match.
    bool m_IsPressed = false; ///< The board accepted the press that is going on.
    bool m_IsDragged = false; ///< It follows the finger.
    bool m_IsLifted = false;  ///< Out of its layer: dragged, or on its way back.

    Ref<Node> m_Body; ///< Turns, squashes and wobbles, whatever moves the tile meanwhile.
    Ref<Image> m_BackBg;
    Ref<Image> m_CoverMask;
    Ref<Node> m_SelecEffect;
    Ref<Node> m_HintEffect;
    Ref<Node> m_OutLinefx;
    Ref<Animator> m_GuideAnimator;
    Ref<Node> m_ShadhowRoot;
    Ref<Image> m_ShadhowImage;

    Tween m_Turn;
    Tween m_CoverFade;
};

} // namespace mahjong
