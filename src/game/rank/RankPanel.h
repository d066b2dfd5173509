/// The leaderboard's own screen: the leaders on their podium, the first fifty rows, and the player's row pinned below.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/rank/RankData.h"

#include <array>
#include <vector>

namespace mahjong {

class ButtonTouchEffect;
class CircularScrollRect;
class Image;
class RankBigItem;
class Text;

class RankPanel : public UIBase {
public:
    void Build();

    /// Closes the screen and starts the next main level.
    void LeaveToPlay();

    void HandleBackButtonPress() override;

protected:
    void OnShow(const PanelParams& params) override;
    void OnClosing() override { CancelInvokes(); }

private:
    void BuildPodium(Node& page);
    void BuildTitle(Node& page);

    void Refresh();
    void Tick();
    void OnBackBtn();
    void OnTipBtn();

    Ref<Text> m_LabelTitle;
    Ref<ButtonTouchEffect> m_BtnBack;
    Ref<ButtonTouchEffect> m_BtnTip;
    Ref<Text> m_LabelTime;
    Ref<Image> m_ImgIcon;
    std::array<Ref<Image>, RankConst::MedalPlaces> m_PodiumHeads; ///< The leader's first.
    Ref<CircularScrollRect> m_ListCircularRect;
    Ref<RankBigItem> m_SelfRankItem;

    std::vector<RankBotData> m_botDataLists; ///< The rows of the list.
};

} // namespace mahjong
