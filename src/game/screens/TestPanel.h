/// The testers' shortcuts, drawn over a level's settings in test mode.
#pragma once

#include "foundation/panels/UIBase.h"

#include <array>

namespace mahjong {

class TestPanel : public Component {
public:
    /// Some of the controls close `dialog`.
    explicit TestPanel(UIBase& dialog) : m_Dialog(dialog) {}

private:
    using Field = std::array<char, 32>; ///< Ends at a zero.

    void OnCreate() override;
    void Draw();
    void DrawFirstRow();
    void DrawColumn();

    void GoToLevel();
    void EndLevel(bool isSuccess);
    void SetRankScore() const;

    Ref<UIBase> m_Dialog;
    Field m_GmLevel{};
    Field m_RankTxt{};
};

} // namespace mahjong
