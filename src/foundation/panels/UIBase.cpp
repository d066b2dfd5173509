/*
 * Takes a panel from its first showing to its destruction. Show fills it, plays the entry for its
 * ShowType and ends in OnShowOver; Close stops the entry, plays the exit and ends in DoClose. A
 * panel that isn't animated skips the tweens and reaches those ends at once. Closing from within
 * goes through UIManager, which forgets the panel before calling Close.
 */
#include "foundation/panels/UIBase.h"

#include "core/Log.h"
#include "engine/render/Graphic.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/panels/UIManager.h"

namespace mahjong {

namespace {

constexpr Vec2 AboveTheScreen{0, 2000};
constexpr float SmallScale = 0.3f;

} // namespace

void UIBase::CloseSelfUI()
{
    UIManager::Instance()->CloseUI(*this);
}

void UIBase::Show(const PanelParams& params)
{
    OnShow(params);
    // OnShow may have closed the panel already; an entry started now would run against its exit.
    if (m_IsClosing)
        return;
    AudioModule::Instance().PlayAudioEffect("dialog_show");
    SetActive(true);
    if (!IsAnimated())
        return OnShowOver();
    m_Entry = Sequence(*this).OnComplete([this] { OnShowOver(); });
    AddEntry(m_Entry);
}

void UIBase::AddEntry(const Sequence& entry)
{
    // The tweens name only their end, so each case first puts the panel in its starting pose.
    switch (ShowType) {
    case PanelShowType::InOutBack:
        m_Content->SetLocalPosition(AboveTheScreen);
        entry.Append(LocalMoveTo(m_Content, {0, 0}, 1s).SetEase(Ease::InOutBack));
        break;
    case PanelShowType::Largen:
    case PanelShowType::OutBackInCubic:
    case PanelShowType::OutBackFade:
        m_Content->SetScale(SmallScale);
        SetAlpha(Owner(), 0);
        // The fade runs beside the scaling: the panel is opaque after 0.1 s and full size after
        // 0.3 s. The three types sharing this entry differ only in their exits.
        entry.Append(ScaleTo(m_Content, 1.0f, 0.3s).SetEase(Ease::OutBack)).Join(FadeTo(Owner(), 1, 0.1s));
        break;
    case PanelShowType::Spread:
        m_Content->SetScale({0, 1});
        entry.Append(ScaleXTo(m_Content, 1, 0.3s).SetEase(Ease::OutBack));
        break;
    case PanelShowType::Fade:
        SetAlpha(Owner(), 0);
        entry.Append(FadeTo(Owner(), 1, 0.4s));
        break;
    case PanelShowType::None:
        break;
    }
}

void UIBase::Close(bool isAni)
{
    m_IsClosing = true;
    // Left running, the entry would pull the content against the exit and call OnShowOver on a
    // closing panel.
    m_Entry.Kill();
    Owner().GetOrAdd<CanvasGroup>().SetInteractable(false);
    OnClosing();
    if (!IsAnimated())
        return DoClose();

    AudioModule::Instance().PlayAudioEffect("dialog_close");
    const Sequence exit(*this);
    // Without isAni the sequence holds only what OnClose appends.
    if (isAni)
        AddExit(exit);
    OnClose(exit);
    exit.OnComplete([this] { DoClose(); });
}

void UIBase::AddExit(const Sequence& exit)
{
    const auto shrink = [&](Ease ease) {
        // The fade starts at 0.2 s and takes 0.1 s, so it ends together with the 0.3 s shrink.
        exit.Append(ScaleTo(m_Content, SmallScale, 0.3s).SetEase(ease)).Insert(0.2s, FadeTo(Owner(), 0, 0.1s));
    };
    switch (ShowType) {
    case PanelShowType::InOutBack:
        exit.Append(LocalMoveTo(m_Content, AboveTheScreen, 1s).SetEase(Ease::InOutBack));
        break;
    case PanelShowType::Largen:
        shrink(Ease::InBack);
        break;
    case PanelShowType::OutBackInCubic:
        shrink(Ease::InCubic);
        break;
    case PanelShowType::Spread:
        exit.Append(ScaleXTo(m_Content, 0, 0.3s).SetEase(Ease::InBack));
        break;
    case PanelShowType::Fade:
        exit.Append(FadeTo(Owner(), 0, 0.4s).SetEase(Ease::InBack));
        break;
    case PanelShowType::OutBackFade:
        exit.Append(FadeTo(Owner(), 0, 0.8s).SetEase(Ease::InBack));
        break;
    case PanelShowType::None:
        break;
    }
}

void UIBase::DoClose()
{
    // Whatever the hooks do, the panel must go: it would otherwise cover the screen for good.
    RunGuarded([this] {
        OnCloseOver();
        // Emptied before it is raised, so that the listeners can't be run a second time from here.
        std::exchange(OnCloseOverEvent, {}).Raise();
    });
    Owner().Destroy();
}

} // namespace mahjong
