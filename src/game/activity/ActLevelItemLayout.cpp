/// The looks of a row of the map, with its ways and its level buttons.

#include "engine/resources/Resources.h"
#include "engine/ui/Shadow.h"
#include "game/activity/ActItemWay.h"
#include "game/activity/ActLevelItem.h"
#include "game/skin/Skin.h"

namespace mahjong {

using namespace Skin;

namespace {

/// A row's path is half an ellipse: from its first level, out through its second, to the next row's first.
constexpr Vec2 PathRadii{320, ActLevelItem::Size.y / 2};
// Puts a row's first level at 90 - 190 = -100 and the end of its path at 90 + 190 = 280. That is
// the next row's first level when rows stand 380 apart, the height in Size.
constexpr float PathCenterY = 90;
constexpr float StoneSize = 164;

} // namespace

void ActLevelItem::Build()
{
    Owner().SetSize(Size);
    // Both versions are built once; InitUI then only switches between them.
    m_LeftUI = AddGroup(Owner(), "m_LeftUI").Add<ActLevelContentUI>();
    m_LeftUI->Build(true);
    m_RightUI = AddGroup(Owner(), "m_RightUI").Add<ActLevelContentUI>();
    m_RightUI->Build(false);
}

void ActLevelContentUI::Build(bool left)
{
    // Mirrors the row: on the left version the second level lies at x = -320 and the decoration at
    // 300.
    const float side = left ? -1 : 1;
    const auto addWay = [this](std::string name, ActItemWay::From from) -> ActItemWay& {
        auto& way = Owner().AddChild(std::move(name)).At({0, PathCenterY}).Add<ActItemWay>();
        way.Build(from, PathRadii);
        return way;
    };
    const auto addButton = [this](std::string name, Vec2 position) -> ActLevelBtn& {
        auto& button = Owner().AddChild(std::move(name)).At(position).Add<ActLevelBtn>();
        button.Build();
        return button;
    };

    m_Icon = AddPicture(Owner(), "m_Icon", {}, {-side * 300, PathCenterY});
    m_ActItemWay1 = addWay("m_ActItemWay1", ActItemWay::From::Way1);
    m_ActItemWay2 = addWay("m_ActItemWay2", ActItemWay::From::Way2);
    // InitUI pairs buttons with ways by index, so the middle button, which Way1 leaves, has to
    // come first.
    m_LevelBtnList = {addButton("level0", {0, PathCenterY - PathRadii.y}),
                      addButton("level1", {side * PathRadii.x, PathCenterY})};
}

void ActItemWay::Build(From from, Vec2 radii)
{
    // The ends of both roads are still at the origin after this. SetLeft has to follow, since it
    // needs m_From and m_Radii to place them.
    m_From = from;
    m_Radii = radii;
    // The whole ellipse is 640 by 380, so this gives 804 by 544, with 82 to spare on each side.
    // BuildMesh ignores its rect, so the size doesn't shape the road.
    const Vec2 bounds = 2.0f * radii + Vec2(StoneSize);
    m_DarkWay = Owner().AddChild("m_DarkWay").SetSize(bounds).Add<Paving>(Resources::LoadSprite("journey/way_dark"));
    m_LightWay = Owner().AddChild("m_LightWay").SetSize(bounds).Add<Paving>(Resources::LoadSprite("journey/way_light"));
}

void ActLevelBtn::Build()
{
    // The sprites and the text colours below share the order that SetStateUI indexes: locked, won,
    // current.
    m_BgSprites = {Resources::LoadSprite("skin/round_paper"), Resources::LoadSprite("skin/round_green"),
                   Resources::LoadSprite("skin/round_gold")};
    m_TextColors = {Palette::Faded, Color::White(), Color::Hex(0x7a140e)};
    m_LockRewardColor = Color::Hex(0xd2ccc2);

    Node& root = Owner();
    Node& halo = AddGlow(root, "halo", {0, 0, 430}, Color::Hex(0xfff3b0));
    // A child of the root and not of the medal, which is why SetDirection moves it separately.
    m_RewardEffectRect = AddRays(root, "m_RewardEffectRect", {0, 0, 460}, Color::Hex(0xfff3b0));

    m_Btn = AddPictureButton(root, "m_Btn", {}, {0, 0, StoneSize});
    m_BtnBg = AddPicture(m_Btn->Owner(), "m_BtnBg", {}, {0, 0, StoneSize});
    // A child of the stone, so the number disappears with it when the level has a medal.
    m_LevelText = AddLabel(m_BtnBg->Owner(), "m_LevelText", {}, {Font::Heavy, 62}, {0, 6});

    m_RewardIcon = AddPicture(m_Btn->Owner(), "m_RewardIcon", {});
    m_RewardIcon->Owner().SetScale(1.12f).Add<Shadow>(Palette::Shade.WithAlpha(0.45f), Vec2(0, -8));
    // The lock and the tag are children of the medal, so they move, scale and disappear with it.
    m_RewardLockObj = AddPicture(m_RewardIcon->Owner(), "m_RewardLockObj", "icons/lock", {72, 76, 84}).Owner();
    Node& tag = AddPanel(m_RewardIcon->Owner(), "tag", "skin/pill", {0, -88, 116, 60});
    m_RewardLevelText = AddLabel(tag, "m_RewardLevelText", {}, {Font::Heavy, 42, Palette::Cream});

    Node& pointer = Bob(AddPicture(root, "pointer", "journey/pointer", {0, 112}).Owner(), 18);
    // ShowLevelBtnEffect switches these together, for a current level without a medal. A medal has
    // the rays instead.
    m_BtnEffectObjs = {halo, AddSparkles(root, "sparkles", {0, 0, 240}), pointer};
}

} // namespace mahjong
