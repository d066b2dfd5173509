/// One level on the activity map: a numbered stone, or the medal that it awards.
#pragma once

#include "engine/scene/Component.h"
#include "game/activity/ActConfig.h"

#include <array>
#include <optional>
#include <vector>

namespace mahjong {

class ButtonTouchEffect;
class Image;
class Text;
struct Sprite;

struct ActLevelData {
    enum class State {
        Lock = 0, ///< Beyond the current level.
        Ing = 1,  ///< The current level.
        Pass = 2, ///< Won.
    };

    int m_Level = 0; ///< From 1.
    std::optional<ActRewardInfo> m_ActRewardInfo;
    State m_State = State::Lock;

    bool IsRewardLevel() const { return m_ActRewardInfo.has_value(); }
};

class ActLevelBtn : public Component {
public:
    /// Where in its row the button lies.
    enum class Direction { Left = 0, Right = 1, Center = 2 };

    void Build();

    /// Only the current level takes taps.
    void InitUI(const ActLevelData& data, Action clickAction);
    /// Changes the look alone.
    void SetStateUI(ActLevelData::State state);
    void SetDirection(Direction direction);

    const std::optional<ActLevelData>& GetActLevelData() const { return m_ActLevelData; }
    int GetLevel() const { return m_ActLevelData ? m_ActLevelData->m_Level : -1; }

    void ShowLevelBtnEffect(bool show);
    void ShowRewardBtnEffect(bool show);
    /// For good, whichever level the button shows later.
    void HideAllEffect();

protected:
    void OnCreate() override;

private:
    void OnClick();

    Ref<ButtonTouchEffect> m_Btn;
    Ref<Image> m_BtnBg;
    Ref<Image> m_RewardIcon;
    Ref<Node> m_RewardLockObj;
    Ref<Text> m_LevelText;
    Ref<Text> m_RewardLevelText; ///< The number again, on a tag under the medal.
    Ref<Node> m_RewardEffectRect;
    std::vector<Ref<Node>> m_BtnEffectObjs;
    std::array<const Sprite*, 3> m_BgSprites{}; ///< Locked, won, current.
    std::array<Color, 3> m_TextColors;          ///< Likewise.
    Color m_LockRewardColor;

    std::optional<ActLevelData> m_ActLevelData;
    Action m_ClickAction;
    bool m_ShowEffect = true;
};

} // namespace mahjong
