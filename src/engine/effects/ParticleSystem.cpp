/*
 * Simulates particles in late update and draws each as one quad. Play only sets flags and the
 * clock; the next OnLateUpdate notes the node's place, reseeds, prewarms if asked, and then steps
 * once a frame. Step ages and moves the living, removes the dead and lets RunEmitter spawn new
 * ones. BuildMesh derives the look from each particle's age, so the simulation stores no current
 * colour or size.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace mahjong {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SwayRate = 2;       // Radians a second.
constexpr float PrewarmStep = 0.1f; // Seconds.
// At this limit Spawn drops new particles rather than replacing old ones.
constexpr std::size_t MostParticles = 2000;

Vec2 Heading(float degrees)
{
    return {std::cos(degrees * Pi / 180), std::sin(degrees * Pi / 180)};
}

/// The value at `share` of the way through evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& keys, float share, T none)
{
    // With keys 1, 1, 0 and a share of 0.75, place is 1.5, so the result lies halfway between the
    // last two keys: 0.5. Capping before at the last pair lets a share of 1 yield the last key
    // without reading past the end.
    if (keys.size() < 2)
        return keys.empty() ? none : keys.front();
    const float place = share * float(keys.size() - 1);
    const std::size_t before = std::min(std::size_t(place), keys.size() - 2);
    return Lerp(keys[before], keys[before + 1], place - float(before));
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : m_Settings(std::move(settings)), m_Random(Time::FrameCount())
{
}

void ParticleSystem::Play()
{
    m_Clock = -float(m_Settings.delay.count());
    // An empty place marks the run as not yet begun, so OnLateUpdate prepares it afresh.
    m_LastPlace.reset();
    m_IsEmitting = m_IsBurstDue = m_IsStopDue = true;
}

void ParticleSystem::Clear()
{
    m_Particles.clear();
    MarkMeshDirty();
}

void ParticleSystem::OnEnable()
{
    if (m_Settings.playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    // Clearing m_IsStopDue means that a run cut off by disabling does not raise Stopped.
    m_IsEmitting = m_IsStopDue = false;
    Clear();
}

// Nothing is born before this, so that a node which is made and then moved into place leaves no stray particles.
void ParticleSystem::OnLateUpdate()
{
    if (m_IsEmitting && !m_LastPlace) {
        m_LastPlace = Owner().WorldPosition();
        // Systems that start in the same frame must not look alike.
        m_Random = Random(m_Random.Next() + std::hash<float>()(m_LastPlace->x + 3 * m_LastPlace->y) +
                          std::uint64_t(Owner().SiblingIndex()));
        // A longest life of 0.25 seconds takes three steps, at 0, 0.1 and 0.2.
        for (float warmed = 0; m_Settings.prewarm && warmed < m_Settings.life.max; warmed += PrewarmStep)
            Step(PrewarmStep);
    }
    if (IsPlaying())
        Step(float(Time::Delta().count()));
    // The flag is cleared before the event is raised, so each run reports its end once, and a
    // handler that calls Play arms it again.
    if (!IsPlaying() && std::exchange(m_IsStopDue, false)) {
        Stopped.Raise();
        if (m_Settings.destroyWhenStopped)
            Owner().Destroy();
    }
}

void ParticleSystem::Step(float seconds)
{
    const bool showedAny = !m_Particles.empty();
    // An exponential makes drag independent of the frame rate: two steps of 0.05 seconds slow a
    // particle as much as one of 0.1.
    const float kept = std::exp(-m_Settings.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + m_Settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_IsEmitting)
        RunEmitter(seconds);
    // The step in which the last particle dies must also rebuild the mesh, or that particle would
    // stay on screen.
    if (showedAny || !m_Particles.empty())
        MarkMeshDirty();
}

void ParticleSystem::RunEmitter(float seconds)
{
    const Vec2 place = Owner().WorldPosition();
    // Relies on OnLateUpdate having set the place before an emitting step. It moves on during the
    // delay too, so the first particles are not strewn along the way covered until then.
    const Vec2 lastPlace = *std::exchange(m_LastPlace, place);
    m_Clock += seconds;
    if (m_Clock < 0)
        return;
    if (std::exchange(m_IsBurstDue, false)) {
        for (int i = 0; i < m_Settings.burst; ++i)
            Spawn(place);
    }

    // Spread along the way that the node came, so that a quick trail has no gaps.
    m_Owed += m_Settings.rate * seconds;
    // At 30 a second and 60 frames a second, each step owes half a particle, so one is born every
    // second step.
    const int count = int(m_Owed);
    m_Owed -= float(count);
    for (int i = 1; i <= count; ++i)
        Spawn(Lerp(lastPlace, place, float(i) / float(count)));

    const auto duration = float(m_Settings.duration.count());
    // Without a loop, a duration of 0 ends the run in its first step after the delay, once the
    // burst is out. With a loop, neither branch applies, and it emits endlessly with a single
    // burst.
    if (m_Clock >= duration && !m_Settings.loop) {
        m_IsEmitting = false;
    } else if (m_Clock >= duration && duration > 0) {
        // Subtracting rather than zeroing carries the overshoot into the next round, whose burst
        // comes with the next step.
        m_Clock -= duration;
        m_IsBurstDue = true;
    }
}

void ParticleSystem::Spawn(Vec2 birthplace)
{
    if (m_Particles.size() >= MostParticles)
        return;
    const Vec2 heading = Heading(Draw(m_Settings.direction));
    const Vec2 inBox = Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * m_Settings.box;
    m_Particles.push_back({
        .birthplace = birthplace,
        .position = inBox + heading * Draw(m_Settings.radius),
        .velocity = heading * Draw(m_Settings.speed),
        .color = m_Settings.colors.empty() ? Color::White() : m_Random.Pick(m_Settings.colors),
        .age = 0,
        .life = std::max(Draw(m_Settings.life), 1e-3f),
        .size = Draw(m_Settings.size),
        .rotation = Draw(m_Settings.rotation),
        .spin = Draw(m_Settings.spin),
        .swayPhase = Draw({0, 2 * Pi}),
    });
}

void ParticleSystem::BuildMesh(Mesh& mesh, const Rect&)
{
    const Sprite square{.size = {1, 1}};
    const Sprite& sprite = m_Settings.sprite ? *m_Settings.sprite : square;
    // Only the birthplace is converted from the world; position is an offset in the node's own
    // units.
    const auto toLocal = m_Settings.worldSpace ? Owner().WorldTransform().Inverse() : std::nullopt;
    mesh.texture = sprite.texture;
    for (const Particle& particle : m_Particles) {
        const float share = particle.age / particle.life;
        Color color = particle.color * Sample(m_Settings.colorOverLife, share, Color::White()) * MeshColor();
        color.a *= Sample(m_Settings.alphaOverLife, share, 1.0f);

        Vec2 center = particle.position + (toLocal ? toLocal->Apply(particle.birthplace) : Vec2(0, 0));
        center.x += m_Settings.sway * std::sin(particle.swayPhase + particle.age * SwayRate);
        const float course = m_Settings.alignToVelocity ? std::atan2(particle.velocity.y, particle.velocity.x) : 0;
        const float width = particle.size * Sample(m_Settings.sizeOverLife, share, 1.0f);
        const Vec2 right = Heading(particle.rotation + course * 180 / Pi) * (width / 2);
        // Up is right turned by 90 degrees and scaled to the sprite's shape: a 40 by 20 sprite at
        // width 32 has a right of (16, 0) and an up of (0, 8).
        const Vec2 up = Vec2(-right.y, right.x) * (sprite.size.y / sprite.size.x);
        mesh.AddQuad({center - right + up, sprite.UvAt({0, 1}), color}, {center + right + up, sprite.uvTopRight, color},
                     {center + right - up, sprite.UvAt({1, 0}), color},
                     {center - right - up, sprite.uvBottomLeft, color});
    }
}

void PlayParticles(Node& node)
{
    for (ParticleSystem* system : node.GetAllInChildren<ParticleSystem>())
        system->Play();
}

} // namespace mahjong
