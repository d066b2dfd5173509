/// The collected medals, season by season, on their own. The trophy wall shows the same rows beside the trophies.
#pragma once

#include "foundation/panels/UIBase.h"

#include <vector>

namespace mahjong {

class ActSeasonTrophyItem;
class ButtonTouchEffect;

class ActMedalsDialog : public UIBase {
public:
    void Build();
    void CloseSelfUI() override;

protected:
    void OnShow(const PanelParams& params) override;

private:
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Node> m_ItemParent;
    std::vector<Ref<ActSeasonTrophyItem>> m_ItemList;
};

} // namespace mahjong
