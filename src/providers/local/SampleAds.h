/// What the local mediation service draws over the game: sample ads, labelled as such, and its debugging page. Each
/// stands on a canvas of its own, and ends by destroying its node.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace mahjong {

class Image;
class Text;

/// The samples are numbered from 0.
inline constexpr int SampleAdCount = 3;

class SampleBanner : public Component {
public:
    /// What screens leave free along the bottom of the safe area, in canvas units.
    static constexpr float Height = 150;

    /// Not active yet.
    static SampleBanner& Create();

    void SetSample(int sample);
    void SetBackground(Color color);
    Rect Layout() const;

private:
    Ref<Image> m_Background;
    Ref<Image> m_Picture;
    Ref<Text> m_Headline;
    Ref<Text> m_Slogan;
};

/// Covers the screen and keeps the pointer, the keys and the sound from the game. The back key closes it. An ad is a
/// window of another app, as it is on a phone: the game beneath it is paused until it closes, while the ad goes on.
class SampleCover : public Component, public KeyboardHandler {
public:
    static constexpr Seconds RewardTime = 5s;

    /// An ad pauses the game; a testers' page only keeps the input and the sound from it.
    explicit SampleCover(bool isAd) : m_IsAd(isAd) {}

    struct Section {
        std::string heading;
        std::vector<std::string> lines;
    };

    static SampleCover& ShowInterstitial(int sample, Action onClosed);

    /// Calls `onReward` if it is still open after `RewardTime`.
    static SampleCover& ShowRewarded(int sample, Action onReward, Action onClosed);

    /// A page of plain facts.
    static SampleCover& ShowPage(std::string_view title, const std::vector<Section>& sections);

    void OnKey(const KeyInput& input) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    static SampleCover& Create(std::string name, bool isAd, Action onClosed);

    void BuildAd(int sample);
    void BuildCountdown();
    void AddCloseButton();
    Routine CountDown(Action onReward);
    void Close();

    Action m_OnClosed;
    const bool m_IsAd;
    Ref<Node> m_Content; ///< The safe area.
    Ref<Node> m_BtnAdContinue;
    Ref<Node> m_Countdown;
    Ref<Text> m_Status;
    Ref<Image> m_Progress;
};

} // namespace mahjong
