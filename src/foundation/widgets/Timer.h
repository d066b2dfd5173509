/// Counts game time down, once, several times or for ever, and reports its progress every frame.
#pragma once

#include "engine/scene/Component.h"

namespace mahjong {

class Timer : public Component {
public:
    static constexpr int Endless = -1;

    /// Sets it up without starting it. `updateProgressAction` gets the share of the time that is left, `loop` is the
    /// number of runs, and with `needDestroy` the component removes itself after the last one.
    void SetTimer(Seconds time, Action onCompleteAction, Callback<float> updateProgressAction = {}, int loop = 0,
                  bool needDestroy = false);

    /// Starts from the full time.
    void Play();
    /// Ends the run without completing it.
    void Stop();
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }

    void AddMaxTime(Seconds time);
    /// Keeps the time left between nothing and the full time.
    void AddTime(Seconds time);
    void ResetTime(Seconds maxTime, Seconds remainTime);

    Seconds MaxTime() const { return m_MaxTime; }
    Seconds RemainTime() const { return m_RemainTime; }
    Seconds UsedTime() const { return m_UsedTime; }
    bool IsPlay() const { return m_IsPlay; }
    bool IsPause() const { return m_IsPause; }
    int Loop() const { return m_Loop; }

private:
    void Rewind();
    Routine Count(int stopCount);

    Seconds m_MaxTime{0};
    Seconds m_RemainTime{0};
    Seconds m_UsedTime{0};
    bool m_IsPlay = false;
    bool m_IsPause = false;
    int m_Loop = 0;
    int m_StopCount = 0; ///< Lets the counting tell when a callback has stopped or restarted it.
    Action OnCompleteAction;
    Callback<float> UpdateProgressAction;
    bool m_NeedDestory = false;
};

namespace ExtensionMethod {

/// Adds a timer to the node.
Timer& CreateTimer(Node& node);

} // namespace ExtensionMethod

} // namespace mahjong
