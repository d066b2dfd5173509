/*
 * Draws a curved, textured road and animates how much of it is lit. Paving turns two ends and a
 * fill share into a strip of quads, and its setters mark the mesh dirty so that it is rebuilt.
 * ActItemWay gives a dark and a light Paving the same ends and changes only the fill of the light
 * one.
 */
#include "game/activity/ActItemWay.h"

#include "engine/render/Sprite.h"

#include <cmath>
#include <numbers>

namespace mahjong {

void Paving::SetEnds(Vec2 start, Vec2 end)
{
    m_Start = start;
    m_End = end;
    MarkMeshDirty();
}

void Paving::SetFillAmount(float amount)
{
    m_FillAmount = amount;
    MarkMeshDirty();
}

void Paving::BuildMesh(Mesh& mesh, const Rect&)
{
    constexpr int Slabs = 6;
    constexpr int StepsInSlab = 6;
    constexpr int Steps = Slabs * StepsInSlab;
    if (!m_Slab)
        return;

    // The two kerbs of the road at a step, textured as that share of the way across a slab.
    const auto kerbs = [this](int step, float u) {
        // Runs from 0 to a quarter turn. Step 0 gives m_Start, step 18 about 0.71 of each end
        // added together, and step 36 m_End.
        const float angle = std::numbers::pi_v<float> / 2 * float(step) / Steps;
        const Vec2 middle = m_Start * std::cos(angle) + m_End * std::sin(angle);
        // The derivative of the middle by the angle. It has no direction if both ends are zero.
        const Vec2 heading = glm::normalize(m_End * std::cos(angle) - m_Start * std::sin(angle));
        const Vec2 across = Vec2(-heading.y, heading.x) * (m_Slab->size.y / 2);
        return std::pair(Vertex{middle + across, m_Slab->UvAt({u, 1}), MeshColor()},
                         Vertex{middle - across, m_Slab->UvAt({u, 0}), MeshColor()});
    };

    mesh.texture = m_Slab->texture;
    for (int step = 0; step < std::lround(m_FillAmount * Steps); ++step) {
        const auto [nearLeft, nearRight] = kerbs(step, float(step % StepsInSlab) / StepsInSlab);
        // Adds one after the remainder, so that a slab's last quad runs from 5/6 to 1 instead of
        // back to 0.
        const auto [farLeft, farRight] = kerbs(step + 1, float(step % StepsInSlab + 1) / StepsInSlab);
        mesh.AddQuad(nearLeft, farLeft, farRight, nearRight);
    }
}

void ActItemWay::SetLeft(bool left)
{
    const Vec2 side{left ? -m_Radii.x : m_Radii.x, 0};
    for (const Ref<Paving>& way : {m_DarkWay, m_LightWay}) {
        if (m_From == From::Way1)
            way->SetEnds({0, -m_Radii.y}, side);
        else if (m_From == From::Way2)
            way->SetEnds(side, {0, m_Radii.y});
    }
}

void ActItemWay::UpdateUI(bool lit, Seconds duration)
{
    // A fill still running would overwrite the share set below.
    m_Fill.Kill();
    const float target = lit ? 1 : 0;
    if (duration > 0s)
        m_Fill =
            ValueTo(*this, LitShare(), target, duration, [this](float share) { m_LightWay->SetFillAmount(share); });
    else
        m_LightWay->SetFillAmount(target);
}

} // namespace mahjong
