/// The small things that the editor's panel is made of: grid points, placed tiles, kind toggles and toasts.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/util/IntVector.h"
#include "rules/CardPosition.h"

#include <string>
#include <string_view>

namespace mahjong {
class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;
class ToggleGroup;
struct Sprite;
} // namespace mahjong

namespace mahjong::LevelEditor {

/// One step of the grid, half a tile, in canvas units.
inline constexpr float _halfCardwidth = 40;
inline constexpr float _halfCardheight = 60;

std::string_view NameOf(CardType kind);
const Sprite* PictureOf(CardType kind);

/// A placed tile, which shows its kind, its place and whether it is covered.
class CardGenerator : public Component {
public:
    void Build();

    void SetData(int index, IntVector3 position);
    int Index() const { return _index; }
    IntVector3 RelativePos() const { return _relativePos; }

    IntVector3 Size() const { return _size; }
    void SetSize(IntVector3 size);
    bool IsCover() const { return _isCover; }
    void SetIsCover(bool isCover);
    CardType cardType() const { return _cardGType; }
    void SetCardType(CardType kind);

    /// Back to a plain, free tile.
    void Recycle();

    Ref<Button> m_Btn;

private:
    void RefreshUI();

    int _index = 0; ///< Of the grid button that it stands on.
    IntVector3 _relativePos;
    IntVector3 _size = IntVector3::one;
    bool _isCover = false;
    CardType _cardGType = CardType::None;
    Ref<Image> m_Icon;
    Ref<Text> m_TypeText;
    Ref<Text> m_PosText;
};

/// A point of one layer's grid, where a tile's centre can go.
class BtnCardGenerator : public Component {
public:
    void Build();

    void SetData(int index, Vec2 position);
    int Index() const { return _index; }
    Vec2 Pos() const { return _pos; }

    Ref<CardGenerator> ObjCard; ///< The tile that stands on it.
    Ref<Button> Btn;

private:
    Vec2 _pos{0, 0};
    int _index = 0;
};

/// The choice of one kind for the tiles placed from now on.
class CardToggle : public Component {
public:
    void Build();

    /// `action` hears of every later switching on.
    void InitUI(CardType kind, bool check, Callback<CardType, bool> action);

    CardType GetCardType() const { return m_CardType; }
    const Sprite* GetSprite() const { return PictureOf(m_CardType); }
    bool IsCheck() const;
    void SetCheck(bool check);

private:
    Ref<ToggleGroup> m_ToggleGroup;
    Ref<Toggle> m_Toggle;
    Ref<Text> m_Text;
    Ref<Image> m_Icon;
    CardType m_CardType = CardType::None;
    Callback<CardType, bool> m_Action;
};

class MessageToastEditor : public Component {
public:
    void Build();

    /// Cuts short the message before it, whose completion then never runs.
    void Show(std::string message, Action onComplete);

private:
    void FitToText();

    Ref<Text> m_MessageText;
    Ref<CanvasGroup> m_CanvasGroup;
    Sequence m_Ani;
};

} // namespace mahjong::LevelEditor
