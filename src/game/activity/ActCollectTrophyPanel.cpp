/*
 * Pops a picture up to full size, holds it, then arcs it into a button while everything else fades
 * away. FlyTo packs its arguments into one Data, OnShow copies that into m_Data and builds a
 * single timeline from it, and the end of the timeline closes the panel and runs the caller's
 * action.
 */
#include "game/activity/ActCollectTrophyPanel.h"

#include "engine/ui/Image.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/panels/UIManager.h"

namespace mahjong {

namespace {

/// The picture is presented at the first height and lands at the second, whatever its native size.
constexpr float ShownHeight = 460;
constexpr float LandedHeight = 110;
constexpr float ArcHeight = -230;

Tween Evenly(const Tween& tween)
{
    return tween.SetEase(Ease::Linear);
}

} // namespace

void ActCollectTrophyPanel::FlyTo(Node& button, const Sprite* trophy, Action finishAction)
{
    UIManager::Instance()->ShowUI(UIPath::ActCollectTrophyPanel,
                                  Data{trophy, std::move(finishAction), button.WorldPosition(), button});
}

void ActCollectTrophyPanel::OnShow(const PanelParams& params)
{
    m_Data = params.Get<Data>(0);
    m_TrophyIcon->SetSprite(m_Data.m_TrophySprite).SetNativeSize();
    const float height = m_TrophyIcon->Owner().Size().y;
    // Scales are relative to the native height. A picture 230 high starts at 0.5 * 460 / 230 = 1,
    // pops to 2 and lands at 110 / 230, about 0.48.
    m_TrophyIcon->SetScale(0.5f * ShownHeight / height);
    m_CanvasGroup->SetAlpha(0);
    m_Stage->SetAlpha(0);

    const Sequence flight(*this);
    flight.Insert(0.75s, FadeTo(m_Stage, 1, 0.45s))
        .Insert(1.05s, Evenly(FadeTo(m_CanvasGroup, 1, 0.16s)))
        .Insert(1.05s, ScaleTo(m_TrophyIcon, ShownHeight / height, 0.4s).SetEase(Ease::OutBack))
        .InsertCallback(1.21s, [] { AudioModule::Instance().PlayAudioEffect("mahjong_chestbox_open_light"); })
        .InsertCallback(2.8s, [this] { m_TrailEffect->SetActive(true); })
        .Insert(2.8s, FadeTo(m_Stage, 0, 0.3s))
        .Insert(2.8s, Evenly(JumpTo(m_TrophyRect, m_Data.m_EndPos, ArcHeight, 1, 0.6s)))
        .Insert(2.8s, Evenly(ScaleTo(m_TrophyIcon, LandedHeight / height, 0.6s)))
        .Insert(3.4s, Evenly(FadeTo(m_CanvasGroup, 0, 0.3s)));
    // The bounce starts at 3.4 s, just as the jump that began at 2.8 s and lasts 0.6 s touches
    // down.
    if (const Ref<Node>& button = m_Data.m_AniBtnRect) {
        flight.Insert(3.4s, Evenly(ScaleTo(button, 0.8f, 0.12s)))
            .Insert(3.52s, Evenly(ScaleTo(button, 1.1f, 0.12s)))
            .Insert(3.64s, Evenly(ScaleTo(button, 1.0f, 0.13s)));
    }
    flight.OnComplete([this] {
        CloseSelfUI();
        m_Data.m_FinishAction();
    });
}

} // namespace mahjong
