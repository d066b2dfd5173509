/// Many small copies of one sprite that are born, fly and fade.
///
///     node.Add<ParticleSystem>(ParticleSettings{
///         .sprite = spark, .burst = 24, .life = {0.4f, 0.7f}, .speed = {300, 700}, .size = {24, 48}, .drag = 3});
#pragma once

#include "core/Random.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace mahjong {

/// Each particle draws its own value from this range.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Lengths are in the node's units, angles in degrees anticlockwise from the right.
struct ParticleSettings {
    const Sprite* sprite = nullptr; ///< None draws squares.

    // ---- Emission
    int burst = 0;        ///< Particles at the start of each run.
    float rate = 0;       ///< Particles a second while it runs.
    Seconds duration{0};  ///< Of a run.
    bool loop = false;    ///< With no duration: one endless run.
    bool prewarm = false; ///< Starts as if it had been running for a lifetime.
    Seconds delay{0};
    bool playOnEnable = true;
    bool destroyWhenStopped = false; ///< The node goes when the last particle has.
    bool worldSpace = false;         ///< Particles stay behind when the node moves, as a trail.

    // ---- Birth
    Vec2 box{0, 0}; ///< Born anywhere in a box of this size around the node's origin,
    Spread radius;  ///< and then this far out along their direction.
    Spread direction{0, 360};
    Spread life{1};  ///< Seconds.
    Spread speed;    ///< Units a second.
    Spread size{32}; ///< The width; the height follows the sprite.
    Spread rotation;
    Spread spin;               ///< Degrees a second.
    std::vector<Color> colors; ///< Each takes one of these; white when there is none.

    // ---- Life
    Vec2 gravity{0, 0};
    float drag = 0;                            ///< Speed falls by a factor of e this many times a second.
    float sway = 0;                            ///< How far they swing from side to side, like falling leaves.
    bool alignToVelocity = false;              ///< The sprite's right points where the particle flies.
    std::vector<float> sizeOverLife{1};        ///< Factors, evenly spaced from birth to death.
    std::vector<float> alphaOverLife{1, 1, 0}; ///< Likewise.
    std::vector<Color> colorOverLife;          ///< Likewise.
};

/// Deactivating it removes its particles.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings);

    /// Raised when it no longer emits and the last particle has died.
    Multicast<> Stopped;

    /// Starts a run. Particles that are alive stay.
    void Play();
    /// Emits no more; those alive live out their lives.
    void Stop() { m_IsEmitting = false; }
    void Clear();

    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int ParticleCount() const { return int(m_Particles.size()); }
    ParticleSettings& Settings() { return m_Settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

private:
    struct Particle {
        Vec2 birthplace; ///< Where the node was in the world; used in world space only.
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        float swayPhase;
    };

    void Step(float seconds);
    void RunEmitter(float seconds);
    void Spawn(Vec2 birthplace);
    float Draw(Spread spread) { return m_Random.Range(spread.min, spread.max); }

    ParticleSettings m_Settings;
    Random m_Random; ///< Its own, so that decoration never changes what a seeded game deals.
    std::vector<Particle> m_Particles;
    std::optional<Vec2> m_LastPlace; ///< The node's world position a step ago; none before a run's first step.
    float m_Clock = 0;               ///< Seconds into the run; negative during the delay.
    float m_Owed = 0;                ///< The fraction of a particle that the rate has built up.
    bool m_IsEmitting = false;
    bool m_IsBurstDue = false;
    bool m_IsStopDue = false;
};

/// Starts every particle system on the node and below it.
void PlayParticles(Node& node);

} // namespace mahjong
