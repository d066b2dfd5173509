/*
 * Keeps the state of the editor's small widgets and redraws them when it changes. A change of a
 * tile's kind or cover ends in RefreshUI, which works out shade and captions from the fields. A
 * kind toggle passes its switching on to a callback, and a toast runs its own fade. Build must
 * have run first, since these methods use the child references unchecked.
 */
#include "editor/EditorWidgets.h"

#include "core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace mahjong::LevelEditor {

std::string_view NameOf(CardType kind)
{
    return kind == CardType::Flip ? "Flip" : kind == CardType::AutoTrigger ? "AutoTrigger" : "None";
}

// Draws nothing by itself: the place reaches m_PosText at the next RefreshUI, so set it before the
// kind or the cover.
void CardGenerator::SetData(int index, IntVector3 position)
{
    _index = index;
    _relativePos = position;
}

void CardGenerator::SetSize(IntVector3 size)
{
    _size = size;
    RefreshUI();
}

void CardGenerator::SetIsCover(bool isCover)
{
    _isCover = isCover;
    RefreshUI();
}

void CardGenerator::SetCardType(CardType kind)
{
    _cardGType = kind;
    RefreshUI();
}

void CardGenerator::Recycle()
{
    SetScale(1);
    _isCover = false;
    SetCardType(CardType::None);
}

void CardGenerator::RefreshUI()
{
    const float light = _isCover ? 0.5f : 1;
    m_Icon->SetColor({light, light, light, 1});
    m_TypeText->SetActive(_cardGType != CardType::None);
    m_TypeText->SetText(_cardGType == CardType::Flip ? "翻面" : "自动\r\n收集");
    _size = IntVector3::one;
    m_PosText->SetText(Format("({0},{1})", _relativePos.x, _relativePos.y));
}

void BtnCardGenerator::SetData(int index, Vec2 position)
{
    _index = index;
    _pos = position;
}

void CardToggle::InitUI(CardType kind, bool check, Callback<CardType, bool> action)
{
    m_Action = std::move(action);
    m_CardType = kind;
    // Set before the listener is added, so the starting state is not reported to the action.
    m_Toggle->SetGroup(m_ToggleGroup).SetOn(check);
    m_Text->SetText(std::string(NameOf(kind)));
    m_Icon->SetSprite(GetSprite());
    m_Toggle->ValueChanged.Add(Bind(this, [this](bool isOn) {
        // Switching off is dropped; the toggle that goes on in its place reports the new kind.
        if (isOn)
            m_Action(m_CardType, true);
    }));
}

bool CardToggle::IsCheck() const
{
    return m_Toggle->IsOn();
}

void CardToggle::SetCheck(bool check)
{
    m_Toggle->SetOn(check);
}

void MessageToastEditor::Show(std::string message, Action onComplete)
{
    m_MessageText->SetText(std::move(message));
    FitToText();
    m_CanvasGroup->SetAlpha(0).SetBlocksHits(false);
    // The old fade must stop before a new one drives the same alpha. A full run takes 0.3 + 1 +
    // 0.3 = 1.6 s.
    m_Ani.Kill();
    m_Ani = Sequence(*this)
                .Append(FadeTo(m_CanvasGroup, 1, 0.3s))
                .AppendInterval(1s)
                .Append(FadeTo(m_CanvasGroup, 0, 0.3s))
                .OnComplete(std::move(onComplete));
}

} // namespace mahjong::LevelEditor
