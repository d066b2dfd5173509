#include "rules/Geometry.h"

#include "rules/CardConstant.h"

#include <algorithm>
#include <array>

namespace mahjong {
namespace {

using namespace CardConstant;

constexpr float ReferenceWidth = 1080;
constexpr float ScalePerExtraWidth = 0.0005f;
constexpr float ControlsHeight = 635; ///< Taken by the bars above and below the board.
constexpr float ReferenceBoardHeight = 1285;

/// Scale by the board's extent in half tiles, from SmallestExtent up.
constexpr int SmallestExtent = 8;
constexpr std::array WidthFactors{1.2f,  1.1f,  1.0f,  0.93f, 0.86f, 0.8f,  0.74f, 0.695f, 0.655f,
                                  0.61f, 0.58f, 0.53f, 0.5f,  0.48f, 0.46f, 0.44f, 0.42f};
constexpr std::array HeightFactors{1.2f, 1.1f,  1.0f,  0.92f, 0.85f,  0.79f,  0.72f,  0.68f, 0.635f,
                                   0.6f, 0.57f, 0.54f, 0.51f, 0.485f, 0.465f, 0.445f, 0.425f};
constexpr int LargestExtent = SmallestExtent + static_cast<int>(WidthFactors.size()) - 1;

/// Beyond its table a factor shrinks in proportion, so that the board covers what the largest listed one does.
float Factor(std::span<const float> table, float length, float halfTile)
{
    const int extent = std::max(static_cast<int>(length / halfTile), SmallestExtent);
    if (extent > LargestExtent)
        return table.back() * LargestExtent / static_cast<float>(extent);
    return table[static_cast<std::size_t>(extent - SmallestExtent)];
}

} // namespace

Vec2 HomePosition(const CardPosition& card)
{
    const auto layer = static_cast<float>(card.layer);
    return {CardGroupOffsetForShadowX + CardGroupOffsetX * layer + CardWidth * static_cast<float>(card.x) / 2,
            CardGroupOffsetForShadowY + CardGroupOffsetY * layer + CardHeight * static_cast<float>(card.y) / 2};
}

std::optional<BoardFit> FitBoard(std::span<const CardPosition> cards, const BoardViewport& viewport)
{
    if (cards.empty())
        return std::nullopt;

    Vec2 low = HomePosition(cards.front());
    Vec2 high = low;
    for (const CardPosition& card : cards) {
        low = glm::min(low, HomePosition(card));
        high = glm::max(high, HomePosition(card));
    }
    const float width = high.x - low.x + CardPivotInsetLeft + CardPivotInsetRight;
    const float height = high.y - low.y + CardPivotInsetTop + CardPivotInsetBottom;

    const float byWidth =
        Factor(WidthFactors, width, CardWidth / 2) + (viewport.width - ReferenceWidth) * ScalePerExtraWidth;
    const float byHeight = Factor(HeightFactors, height, CardHeight / 2) *
                           (viewport.height - viewport.unsafeHeight - ControlsHeight) / ReferenceBoardHeight;
    // The allowance for a wide screen is a fixed amount, which alone would push a very long row off its sides.
    const float scale = std::min({byWidth, byHeight, viewport.width / width});
    // The controls sit inside the safe area, so a notch taller than the band below moves the board down with them.
    const float safeCentreY = (viewport.unsafeHeight - 2 * viewport.unsafeTop) / 2;
    return BoardFit{scale, Vec2{0, CardGroupOffsetY + GroupOffsetY + safeCentreY} - (low + high) / 2.0f * scale};
}

PairFlight PlanPairFlight(Vec2 first, Vec2 second, float minX, float maxX)
{
    constexpr float Swing = 200;
    constexpr float WideSwing = 300; // for tiles above one another, which need a longer run-up
    constexpr float CloseDistance = 80;
    constexpr float SlideSpeed = 10'000;
    constexpr float ShortestSlide = 0.07f;

    const auto [lowX, highX] = std::minmax(first.x, second.x);
    const float swing = highX - lowX <= CloseDistance ? WideSwing : Swing;
    const float left = std::max(lowX - swing, minX);
    const float right = std::min(highX + swing, maxX);
    const Vec2 centre{(left + right - (CardPivotInsetRight - CardPivotInsetLeft)) / 2,
                      (first.y + second.y + CardPivotInsetBottom - CardPivotInsetTop) / 2};
    return {left, right, centre, std::max((right - left) / SlideSpeed, ShortestSlide)};
}

} // namespace mahjong
