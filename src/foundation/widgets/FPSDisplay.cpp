/*
 * Measures frame rates in two independent ways. `FPSDisplay` adds up frames and real time while it
 * is shown, turns them into figures once per interval, and hands the text to a label or draws it
 * on an overlay. `FrameRateShow` runs an endless routine that counts frames over a second of game
 * time and then writes the count.
 */
#include "foundation/widgets/FPSDisplay.h"

#include "core/Format.h"
#include "engine/Time.h"
#include "engine/effects/Overlay.h"
#include "engine/text/Text.h"
#include "foundation/util/DebugManager.h"

#include <imgui.h>

#include <cfloat>
#include <cmath>

namespace mahjong {
namespace {

float ToTwoDecimals(float value)
{
    // For example, 59.9467 becomes 5994.67, then 5995, then 59.95.
    return float(std::nearbyint(double(value) * 100) / 100);
}

} // namespace

std::string FPSDisplay::GetFPSText() const
{
    return Format("FPS: {0} ({1} ms)", m_Fps, m_FrameMS);
}

float FPSDisplay::GetIntervalFPS() const
{
    return elapsedIntervalTime > 0s ? float(intervalFrameCount / elapsedIntervalTime.count()) : 0;
}

float FPSDisplay::GetIntervalFrameMS() const
{
    // Dividing by 1ms gives a plain number: 0.5 s over 30 frames is 500 / 30, about 16.67.
    return intervalFrameCount > 0 ? float(elapsedIntervalTime / 1ms / intervalFrameCount) : 0;
}

void FPSDisplay::OnCreate()
{
    m_LastFrameAt = Time::Real();
}

void FPSDisplay::OnUpdate()
{
    const Seconds now = Time::Real();
    // Taken while hidden too, so that the first frame measured after showing doesn't include the
    // hidden time.
    const Seconds frameTime = now - std::exchange(m_LastFrameAt, now);
    const bool isShown = m_IsShowFPS && DebugManager::Instance().IsTestMode();
    if (isShown) {
        Measure(frameTime);
        if (textMesh)
            textMesh->SetText(GetFPSText());
        else if (!m_Overlay)
            m_Overlay = Owner().Add<Overlay>(Bind(this, &FPSDisplay::Draw));
    }
    if (m_Overlay)
        m_Overlay->SetEnabled(isShown && !textMesh);
}

void FPSDisplay::Measure(Seconds frameTime)
{
    ++intervalFrameCount;
    elapsedIntervalTime += frameTime;
    if (elapsedIntervalTime < updateInterval)
        return;
    // Both figures divide by the time that really passed, so an interval that overruns doesn't
    // skew them. They must be read before the counters are cleared.
    m_Fps = ToTwoDecimals(GetIntervalFPS());
    m_FrameMS = ToTwoDecimals(GetIntervalFrameMS());
    elapsedIntervalTime = 0s;
    intervalFrameCount = 0;
}

void FPSDisplay::Draw() const
{
    const std::string text = GetFPSText();
    ImFont* font = ImGui::GetFont();
    const float width = font->CalcTextSizeA(float(size), FLT_MAX, 0, text.c_str()).x;
    // On the right, the text's own width is taken off: a display 1920 wide, an inset of 16 and a
    // width of 200 start it at 1704.
    const float x = alignment == Alignment::Left ? position.x : ImGui::GetIO().DisplaySize.x - position.x - width;
    const ImU32 packed = ImGui::ColorConvertFloat4ToU32({colour.r, colour.g, colour.b, colour.a});
    // The overlay has one weight of font; a second, shifted copy makes it bold.
    for (const float shift : {0.0f, float(size) / 24})
        ImGui::GetForegroundDrawList()->AddText(font, float(size), {x + shift, position.y}, packed, text.c_str());
}

void FrameRateShow::OnStart()
{
    label.clear();
    StartRoutine(StartIEnumerator());
}

Routine FrameRateShow::StartIEnumerator()
{
    for (;;) {
        co_await WaitOneSecond();
        label = Format("frame rate: {0}", std::exchange(count, 0));
        text->SetText(label);
    }
}

Routine FrameRateShow::WaitOneSecond()
{
    // The frame that crosses the second counts in full, and the surplus time is dropped: frames of
    // 0.3 s give 4, ending at 1.2 s.
    for (Seconds counted = 0s; counted < 1s; counted += Time::Delta(), ++count)
        co_await EndOfFrame();
}

} // namespace mahjong
