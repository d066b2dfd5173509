/*
 * Builds the node trees of the reward dialogs that open a chest. BuildStage makes what they share,
 * and each dialog's Build calls it first, then adds to the nodes it left in the members. The chest
 * comes separately, through BuildChest or BuildChestOfDay, because its colour is an argument; both
 * hang it on m_Scenery, so they can run only after Build.
 */
#include "core/Format.h"
#include "game/screens/RewardCollectDialog.h"
#include "game/screens/SignCollectDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

const Skin::Place ChestPlace{0, -130, 520};

// Days 4, 5 and 6 have a colour of their own; any other number, 0 or 7 included, gets the wooden
// chest.
std::string_view ChestColorOfDay(int day)
{
    switch (day) {
    case 4:
        return "green";
    case 5:
        return "blue";
    case 6:
        return "purple";
    default:
        return "wood";
    }
}

} // namespace

void ChestDialog::BuildStage()
{
    Node& stage = Skin::AddStage(*this);
    UiType = UIType::UpDailog;
    // Opened over a result or a board, a chest hides it whole: a button showing through would look like one to tap.
    m_ImgBg = Owner().Find("dim")->Get<Image>()->SetAlpha(1);
    m_Scenery = Skin::AddGroup(stage, "scenery");

    // Scale 0 keeps the whole group out of sight, even once items in it are activated.
    m_ItemRoot = Skin::AddGroup(stage, "m_ItemRoot", {0, 330, 760, 300}).SetScale(0);
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        // Names count from 1 and the array from 0, so m_Items[0] is the node m_Item1.
        const Skin::RewardItem item = Skin::AddRewardItem(*m_ItemRoot, Format("m_Item{0}", i + 1), {}, {0, 0, 300});
        item.icon.Owner().SetName(Format("m_ImgItemIcon{0}", i + 1));
        item.count.Owner().SetName(Format("m_LabelItemCount{0}", i + 1));
        m_Items[i] = {item.root.SetActive(false), item.icon, item.count};
    }
    m_DoubleEffect = Skin::AddBurst(stage, "m_DoubleEffect", {0, 330, 1000}).SetActive(false);

    m_BtnDoubleAd =
        Skin::AddButton(stage, "m_BtnDoubleAd", "k_reward_double", Skin::Gold, {0, -530, 620, 165}, "icons/video");
    m_BtnCollect = Skin::AddButton(stage, "m_BtnCollect", "k_reward_collect", Skin::Green, {0, -725, 620, 165});
    m_BtnDoubleAd->SetScale(0);
    m_BtnCollect->SetScale(0);
    SetButtonsLive(false);
}

void RewardCollectDialog::Build()
{
    BuildStage();
    Skin::AddRibbon(*m_Scenery, "title", "k_reward_title", {0, 700});
    m_LabelRank = Skin::AddLabel(*m_Scenery, "m_LabelRank", {}, Skin::LightBody.Sized(50), {0, 570, 960});
}

void RewardCollectDialog::BuildChest(std::string_view color)
{
    // The chest is added after the ribbon and the label, so it has to become the first child to
    // lie behind them.
    Skin::AddOpeningChest(*m_Scenery, "m_RewardBoxObj", color, ChestPlace).SetAsFirstSibling();
}

void SignCollectDialog::Build()
{
    BuildStage();
    Skin::AddRibbon(*m_Scenery, "title", "k_reward_title", {0, 700});
    // A trail is a child of its item, so it moves with it, and as first child it lies behind the
    // icon and the count.
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        m_ItemTuos[i] =
            Skin::AddTrail(*m_Items[i].root, Format("m_ItemTuo{0}", i + 1)).SetAsFirstSibling().SetActive(false);
}

void SignCollectDialog::BuildChestOfDay(int day)
{
    Skin::AddOpeningChest(*m_Scenery, "m_RewardBoxObj", ChestColorOfDay(day), ChestPlace).SetAsFirstSibling();
}

} // namespace mahjong
