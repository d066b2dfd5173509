/// The rows of the leaderboard: the big one of its own screen, and the small one of the dialog after a level.
#pragma once

#include "engine/scene/Component.h"
#include "game/rank/RankData.h"

#include <string>
#include <string_view>

namespace mahjong {

class Animator;
class ButtonTouchEffect;
class Image;
class RankPanel;
class Text;
struct Sprite;

/// The picture of a row's owner.
const Sprite* RankHeadOf(const RankBotData& row);

/// The prize of a place, from 1, and the colour of its chest.
const Sprite* RankChestOf(int place);
std::string_view RankChestColorOf(int place);

/// The running contest's goal picture.
const Sprite* RankGoalIcon();

/// What both rows show: place, picture, name and score.
class RankItem : public Component {
protected:
    /// `roomOnRight` is left free between the name and the score.
    void BuildRow(Node& row, float roomOnRight);
    void Draw(int index, const RankBotData& row);

    Ref<Image> m_ImgTou; ///< The medal behind the number.
    Ref<Text> m_LabelNum;
    RankBotData m_Data;
    int m_Rank = 0; ///< The place, from 1.

private:
    void ApplyStyle();

    Ref<Image> m_ImgBg;
    Ref<Image> m_ImgHead;
    Ref<Text> m_LabelName;
    Ref<Image> m_ImgScoreBg;
    Ref<Text> m_LabelScore;
    Ref<Image> m_ImgIcon;
};

class RankBigItem : public RankItem {
public:
    static constexpr Vec2 Size{1000, 148};

    void Build();

    /// A row in the list shows the prize of its place; the one pinned below it is a button that starts a level.
    void Init(RankPanel& panel, int index, const RankBotData& row, bool isInList);

private:
    Ref<Image> m_ImgReward;
    Ref<ButtonTouchEffect> m_BtnClick;
};

class RankSmallItem : public RankItem {
public:
    static constexpr Vec2 Size{824, 136}; ///< As wide as the dialog's paper lets it be, for the name's sake.

    void Build();
    void Init(int index, const RankBotData& row);
    void SetRankItemState(bool isVisible);

    // For the row that floats over the list while the player climbs.
    Node& Root() const { return *m_Root; }
    void Lift(int oldPlace);
    void Land();
    void ShowNewPlace();

private:
    void BuildAnimations();

    Ref<Node> m_Root;
    Ref<Animator> m_Animator;
};

} // namespace mahjong
