/*
 * Creates the strip's nodes: the mask, the rail and the sign with its light, title and target.
 * Build fills the Ref fields that the other methods use unchecked, so it has to run before them.
 */
#include "game/activity/ActGameTitleUI.h"

#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

void ActGameTitleUI::Build()
{
    constexpr float BeyondSafeArea = -400;
    Node& root = Owner().Stretch();
    // The negative inset carries the mask 400 units past the node, which ends at the safe area.
    m_GameMaskBg = AddDim(root, "m_GameMaskBg", 0.65f).Owner().Stretch(Insets::All(BeyondSafeArea)).Add<CanvasGroup>();

    // The rail is raised so that the strip rests on the top bar, between its buttons.
    Node& rail = root.AddChild("rail").DockTop(0, -60);
    m_Rect = rail.AddChild("m_Rect").SetPivot(Anchor::Top).SetSize(StripSize);
    m_RectCanvas = m_Rect->Add<CanvasGroup>();

    m_LightEffect = AddGroup(*m_Rect, "m_LightEffect");
    AddRays(*m_LightEffect, "rays", {0, 0, 1000});
    AddBurst(*m_LightEffect, "burst", {0, 0, 900});

    AddPanel(*m_Rect, "sign", "journey/sign");
    // The title and target have a canvas of their own, so PlayInitAni can start fading them in 0.2
    // s after the strip.
    Node& content = AddGroup(*m_Rect, "m_ContentCanvas");
    m_ContentCanvas = content.Add<CanvasGroup>();
    m_TitleText = AddLabel(content, "m_TitleText", {}, LightBody.Sized(46), {0, 0, 560, 118}).SetLineSpacing(0.9f);

    m_TargetObj = AddGroup(content, "m_TargetObj", {-284, 0, 150, 164});
    m_TargetIcon = AddPicture(*m_TargetObj, "m_TargetIcon", {}, {0, 14, 88, 112});
    Node& plate = AddPanel(*m_TargetObj, "plate", "skin/pill", {0, -64, 164, 58});
    m_TargetText = AddLabel(plate, "m_TargetText", {}, {Font::Heavy, 40, Palette::Cream}).SetWrap(false);
}

} // namespace mahjong
