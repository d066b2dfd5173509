/// The stretch of the map's path that leaves one level for the next. It lights up once that level is won.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"

namespace mahjong {

struct Sprite;

/// A road that bends through a quarter of an ellipse, paved with copies of one sprite. The ellipse has its centre at
/// the node's origin, and passes through the two ends.
class Paving : public Graphic {
public:
    explicit Paving(const Sprite* slab) : m_Slab(slab) {}

    /// Each end lies on one of the axes.
    void SetEnds(Vec2 start, Vec2 end);

    /// The share of the road that is drawn, from its start.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

private:
    const Sprite* m_Slab;
    Vec2 m_Start{0, 0};
    Vec2 m_End{0, 0};
    float m_FillAmount = 1;
};

class ActItemWay : public Component {
public:
    /// Which of a row's two levels the way leaves: the one in the middle, or the one at the side.
    enum class From { None = 0, Way1 = 1, Way2 = 2 };

    /// The two ways of a row make half an ellipse with these radii around the node's origin, from bottom to top.
    void Build(From from, Vec2 radii);

    void SetLeft(bool left);
    void UpdateUI(bool lit, Seconds duration = 0s);
    float LitShare() const { return m_LightWay->FillAmount(); }

private:
    Ref<Paving> m_DarkWay;
    Ref<Paving> m_LightWay;
    From m_From = From::None;
    Vec2 m_Radii{0, 0};
    Tween m_Fill;
};

} // namespace mahjong
