/*
 * Builds a reward's read-out and the animated chest from nested nodes. The read-out takes its
 * picture from the prop's lower-case name and scales its lettering and offsets from the item's
 * width. The chest gathers its moving parts in one struct of references, which the default clip of
 * the root's `Animator` keeps. Each run of that clip first puts the parts back to the closed look,
 * then swaps them for the open one at `ChestOpensAfter`.
 */
#include "game/skin/Rewards.h"

#include "engine/effects/Animator.h"
#include "engine/resources/Resources.h"
#include "game/skin/Effects.h"

#include <algorithm>

namespace mahjong::Skin {

namespace {

constexpr float ChestFrame = 360; ///< The side of the square that the parts of a chest are drawn in.

struct ChestParts {
    Ref<Node> box; ///< Stands on its foot, so that it squashes and rocks about that.
    Ref<Node> lid;
    Ref<Node> openLid;
    Ref<Node> light;
    Ref<Node> burst;

    void SetOpen(bool open) const
    {
        lid->SetActive(!open);
        for (const Ref<Node>& part : {openLid, light, burst})
            part->SetActive(open);
    }
};

void PlayOpening(const ChestParts& chest, const Sequence& clip)
{
    // An earlier run leaves the chest open and at full size, so everything that the clip changes
    // is put back first.
    chest.SetOpen(false);
    chest.box->SetScale(0.2f).SetRotation(0);
    chest.light->SetScale(0.2f);

    clip.Append(ScaleTo(chest.box, 1.0f, 0.4s).SetEase(Ease::OutBack));
    // The swings end at 0, so that the chest stands upright before it is squashed.
    for (const float degrees : {4.0f, -5.0f, 7.0f, -8.0f, 8.0f, 0.0f})
        clip.Append(RotateTo(chest.box, degrees, 0.1s).SetEase(Ease::InOutSine));
    // The appended steps last 0.4 + 6 x 0.1 + 0.2 = 1.2 s, which is `ChestOpensAfter`: the lid
    // opens just as the squash ends. Change one of these times and the other has to follow.
    clip.Append(ScaleTo(chest.box, Vec2(1.14f, 0.82f), 0.2s))
        .InsertCallback(ChestOpensAfter, [chest] { chest.SetOpen(true); })
        .Insert(ChestOpensAfter, ScaleTo(chest.box, 1.0f, 0.6s).SetEase(Ease::OutElastic))
        .Insert(ChestOpensAfter, ScaleTo(chest.light, 1.0f, 0.4s));
}

} // namespace

const Sprite* PropSprite(PropType prop)
{
    return Resources::LoadSprite("icons/prop_" + std::string(LowerCaseName(prop)));
}

RewardItem AddRewardItem(Node& parent, std::string name, const RewardInfo& reward, const Place& place)
{
    Node& root = AddGroup(parent, std::move(name), place.OrSized({240, 240}));
    const float across = root.Size().x;
    Image& icon = AddPicture(root, "icon", {}, {0, across * 0.04f, across}).SetSprite(PropSprite(reward.m_PropType));
    // At the usual 240 the count is 67.2 high; at 100 it would be 28, so it is raised to 36.
    const TextStyle style = LightNumber.Sized(std::max(across * 0.28f, SmallestText)).Colored(Palette::Cream);
    const std::string count = "x" + std::to_string(reward.m_Num);
    return {root, icon, AddLabel(root, "count", count, style, {Anchor::Bottom, across * 0.28f, across * 0.1f})};
}

Node& AddOpeningChest(Node& parent, std::string name, std::string_view color, const Place& place)
{
    Node& root = AddGroup(parent, std::move(name), place.OrSized({480, 480}));
    // Everything inside is placed in units of the 360 square and scaled as a whole: 480 across
    // gives a scale of 1.33.
    Node& frame = root.AddChild("frame").SetScale(root.Size().x / ChestFrame);
    const auto addPart = [&](Node& box, const std::string& part, float y) -> Node& {
        return AddPicture(box, part, "chests/" + part + '_' + std::string(color), {0, y}).Owner();
    };

    ChestParts chest;
    chest.light = AddRays(frame, "light", {0, 20, 820});
    chest.box = AddGroup(frame, "box", {0, -150, ChestFrame}).SetPivot({0.5f, 30 / ChestFrame});
    // The open lid goes in before the body and so is drawn behind it, while the closed lid goes in
    // after and covers it.
    chest.openLid = addPart(*chest.box, "openlid", 30);
    addPart(*chest.box, "body", -95);
    chest.lid = addPart(*chest.box, "lid", 30);
    chest.burst = AddBurst(frame, "burst", {0, 20, 700});
    chest.SetOpen(false);
    // The clip runs long after this function has returned, so it captures the parts by value.
    root.Add<Animator>().SetDefaultClip([chest](Sequence clip) { PlayOpening(chest, clip); });
    return root;
}

} // namespace mahjong::Skin
