/// What the two chest dialogs share: a chest opens on one or two props, which are the player's from the moment it
/// shows, and a rewarded ad can double them once.
#pragma once

#include "foundation/panels/UIBase.h"
#include "game/level/RewardInfo.h"

#include <array>
#include <vector>

namespace mahjong {

class ButtonTouchEffect;
class Image;
class Text;

/// Parameters: the `std::vector<RewardInfo>`, then the `GameMode` of the occasion.
class ChestDialog : public UIBase {
public:
    void HandleBackButtonPress() override {}

    Action m_CloseAction; ///< Runs when the player has collected.

protected:
    struct Item {
        Ref<Node> root;
        Ref<Image> icon;
        Ref<Text> count;
    };

    static void OpenInTurn(const char* path, PanelParams params, Action closeAction);

    /// Makes everything but the title and the chest, which go in `m_Scenery`.
    void BuildStage();

    void OnShow(const PanelParams& params) override;

    /// Takes the dialog away and runs `m_CloseAction`. Called once.
    virtual void Finish() = 0;

    std::vector<RewardInfo> m_Rewards;
    GameMode m_GameMode = GameMode::None;
    int m_Stage = 0; ///< The task stage or the sign-in day, for the report of a doubling.

    Ref<Image> m_ImgBg;
    Ref<Node> m_Scenery; ///< The title and the chest.
    Ref<Node> m_ItemRoot;
    std::array<Item, 2> m_Items;
    Ref<ButtonTouchEffect> m_BtnDoubleAd;
    Ref<ButtonTouchEffect> m_BtnCollect;
    Ref<Node> m_DoubleEffect;

private:
    void ShowCounts(int factor);
    void Grant(bool isDouble);
    void OnCollectBtn();
    void OnDoubleBtn();
    void OnDoubled();
    void ReportDoubling() const;
    void SetButtonsLive(bool isLive);
    bool TakeChoice();
    void Conclude();

    bool m_HasChosen = false;
};

} // namespace mahjong
