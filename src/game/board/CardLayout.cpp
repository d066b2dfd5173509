/*
 * Builds the nodes of one tile, stacked in the order they are added: front shadow, face, back,
 * cover mask, then the three rims. They all hang on a body below the tile's own node, so the
 * click's scaling of the body doesn't disturb moves and drags of the tile.
 */
#include "game/board/Card.h"

#include "engine/effects/Animator.h"
#include "game/skin/Skin.h"

namespace mahjong {
namespace {

constexpr Vec2 PictureSize{CardConstant::CardPivotInsetLeft + CardConstant::CardPivotInsetRight,
                           CardConstant::CardPivotInsetTop + CardConstant::CardPivotInsetBottom};

/// One of the pictures that cover the whole tile; the tile style fills it in.
Image& AddSheet(Node& body, std::string name)
{
    return body.AddChild(std::move(name)).SetSize(PictureSize).Add<Image>();
}

Node& AddRim(Node& body, std::string name, std::string_view sprite)
{
    // Rims start hidden.
    return Skin::AddPicture(body, std::move(name), sprite).Owner().SetActive(false);
}

Node& Breathe(Node& rim)
{
    // Alpha runs from 1 to 0.45 and back, 0.55 seconds each way, so a full breath takes 1.1
    // seconds.
    rim.Add<Animator>().SetDefaultClip([light = Ref(rim.Get<Image>())](Sequence clip) {
        light->SetAlpha(1);
        clip.Append(FadeTo(light, 0.45f, 0.55s).SetEase(Ease::InOutSine)).SetLoops(Forever, LoopType::Yoyo);
    });
    return rim;
}

} // namespace

void Card::Build()
{
    Node& body = Owner().SetSize(PictureSize).AddChild("body");
    m_Body = body;
    m_ImgShadowFront = AddSheet(body, "m_ImgShadowFront");
    m_ImgShadowFront->Owner().At({0, -5});
    m_Icon = AddSheet(body, "m_Icon").SetHitTarget(true);
    m_BackBg = AddSheet(body, "BackBg");
    m_CoverMask = AddSheet(body, "CoverMask");
    m_OutLinefx = Breathe(AddRim(body, "OutLinefx", "board/outline"));
    m_HintEffect = Breathe(AddRim(body, "HintEffect", "board/hinted"));
    m_SelecEffect = AddRim(body, "SelecEffect", "board/selected");

    m_GuideAnimator = Skin::Wiggle(body).Get<Animator>();
    // Off from the start, so the tile doesn't wiggle until this is enabled.
    m_GuideAnimator->SetEnabled(false);
}

void Card::BuildShadow(Node& root)
{
    root.AddChild("img_shadow_back").Add<Image>();
}

} // namespace mahjong
