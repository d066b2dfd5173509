/*
 * Builds the announcement's nodes in two steps. `Build` makes what is the same for every theme:
 * the stage, the hidden `m_FlyObj` and the collect button. `BuildPresentation` adds the sample of
 * one theme under a fresh root and gives that root the animator, whose "open" and "close" clips
 * act on the nodes just made.
 */
#include "engine/effects/Animator.h"
#include "game/data/DataManager.h"
#include "game/screens/ThemeCollectDialog.h"
#include "game/skin/Skin.h"
#include "game/themes/ThemeModel.h"

namespace mahjong {

namespace {

// Shared by `m_FlyObj` and the presentation's root, so that both are centred on the same point.
constexpr float PrizeY = 60;

void AddBackgroundSample(Node& prize, const BgTheme& theme)
{
    // The frame is 60 wider than the picture, which leaves 30 of wood on either side.
    Skin::AddPanel(prize, "frame", "skin/panel_wood", {0, 0, 540, 700});
    Skin::AddGroup(prize, "picture", {0, 4, 480, 634}).Add<Image>(theme.Background).SetType(ImageType::Cover);
}

void AddTileSamples(Node& prize, const CardTheme& style)
{
    constexpr std::pair<float, int> Fan[] = {{-1, 1}, {1, 101}, {0, 32}}; // Side and face, the middle one on top.
    for (const auto& [side, face] : Fan) {
        // Side -1 lands at x -250, y -45, turned by 14, and side 1 mirrors it; side 0 stays
        // upright in the centre.
        Image& tile = Skin::AddPicture(prize, "tile", {}, {side * 250, -45 * std::abs(side), 305, 386});
        tile.SetSprite(style.Face(face)).Owner().SetRotation(side * -14);
    }
}

} // namespace

void ThemeCollectDialog::Build()
{
    Node& stage = Skin::AddStage(*this);
    UiType = UIType::UpDailog;
    m_Bg = Owner().Find("dim")->Get<Image>();
    m_FlyObj = Skin::AddGroup(stage, "m_FlyObj", {0, PrizeY, 200}).SetActive(false);
    Skin::AddGlow(*m_FlyObj, "glow");
    Skin::AddTrail(*m_FlyObj, "trail");
    m_BtnCollect = Skin::AddButton(stage, "m_BtnCollect", "k_reward_collect", Skin::Green, {0, -560, 620, 165});
}

void ThemeCollectDialog::BuildPresentation(int themeState, int id)
{
    const bool isBackground = themeState == ThemeState::Background;
    Node& root = Skin::AddGroup(*m_Content, isBackground ? "m_BgEffect" : "m_TileEffect", {0, PrizeY, 900});
    const Ref<Node> fanfare = Skin::AddGroup(root, "fanfare");
    Skin::AddRays(*fanfare, "rays", {0, 0, 1300});
    Skin::AddRibbon(*fanfare, "title", isBackground ? "k_reward_new_background" : "k_reward_new_tiles", {0, 540, 820});

    const Ref<Node> prize = Skin::AddGroup(root, "prize");
    const SpriteAssets& art = DataManager::Instance()->Sprites();
    // The cast turns a negative id into a huge number, so one comparison rejects both ends. With
    // an id outside the table the prize holds only its sparkles, and the clips still have a node
    // to scale.
    if (isBackground && std::size_t(id) < art.m_BgThemeLists.size())
        AddBackgroundSample(*prize, art.m_BgThemeLists[id]);
    else if (!isBackground && std::size_t(id) < art.m_TileLists.size())
        AddTileSamples(*prize, art.m_TileLists[id]);
    Skin::AddSparkles(*prize, "sparkles", {0, 0, 760});

    m_Effect = root.Add<Animator>();
    // The clips hold their own references, as they outlive this call. Scaling to 0 inside the clip
    // makes the prize grow from nothing.
    m_Effect->AddClip("open", [prize](Sequence clip) {
        clip.Append(ScaleTo(prize->SetScale(0), 1.0f, 0.5s).SetEase(Ease::OutBack));
    });
    m_Effect->AddClip("close", [prize, fanfare](Sequence clip) {
        clip.Append(ScaleTo(prize, 0.22f, 0.5s).SetEase(Ease::InBack)).Join(FadeTo(fanfare, 0, 0.3s));
    });
}

} // namespace mahjong
