/// The tiles of one board, in layers, with the tips, effects and guides that float over them.
#pragma once

#include "engine/scene/Node.h"
#include "game/board/Card.h"

#include <span>
#include <string_view>
#include <vector>

namespace mahjong {

class Text;
struct EventInfo;
struct IntVector2;

enum class MatchEffect { Plain, Combo, Rank };

class CardGroup : public Component {
public:
    using Cards = std::vector<Ref<Card>>;

    void Build();

    // ---- Tiles

    /// Tile i gets place i and face i. Each tile is shaded by how far under `topLayer`, the highest layer of the board
    /// as it was dealt (`GameLevel::TopLayer` of its level), it lies; no tile lies above it.
    void Create(std::span<const CardPosition> places, std::span<const int> faces, int topLayer);
    /// Makes a taken tile again, and sorts the live tiles into drawing order.
    Card& UndoCard(const CardData& originalCard);
    void RemoveCard(const Card& card);

    /// The live tiles; within a layer, later ones are drawn over earlier ones.
    const Cards& GetCardList() const { return m_CardList; }
    /// The live tiles of one layer that stand on any of these grid cells.
    Cards GetCardList(std::span<const IntVector2> cells, int layer) const;
    /// The free tiles.
    Cards GetShowedCardList() const;
    /// Null when no live tile is there.
    Card* GetCard(const CardPosition& place) const;
    /// The places of the live tiles, in their order.
    const CardPositions& Places() const { return m_Places; }
    std::vector<int> Faces() const;
    bool isClear() const { return m_CardList.empty(); }

    /// Turns live tile i into `cards[i]`, on the layer that it names, without moving it there.
    void Rearrange(std::span<const CardData> cards);
    void RefreshCardOrderIndex();
    /// Makes every live tile active and finds out which are free.
    void ShowCardSuccess();

    Node& GetCardGroupRoot(int layer) { return *LayerAt(layer).cards; }
    Node& GetShadowGroupRoot(int layer) { return *LayerAt(layer).shadows; }

    /// The screen in the board's coordinates.
    Rect ScreenRect() const;

    // ---- Tips and effects

    void ShowCoverTips(const Card& card);
    void ShowScoreTips(Vec2 position, int score);
    void PlayMatchEffect(MatchEffect effect, Vec2 position);

    /// Dims the board around the flowers of main level 4, or the seasons of level 6, and says that they match.
    void ShowFourMask(bool state);
    void ShowSixMask(bool state);

    // ---- The tutorial's objects

    Ref<Node> m_GuideCard; ///< Holds the other three.
    Ref<Node> m_GuideLabelRoot;
    Ref<Text> m_LabelGuide;
    Ref<Node> m_GuideEffectObj; ///< The pointing hand.

private:
    struct Layer {
        Ref<Node> shadows;
        Ref<Node> cards;
    };

    struct SpecialGuide {
        int reportedStep = 0;
        std::span<const CardPosition> points;
        Ref<Node> mask;
        Ref<Node> tips;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnTilesLanded(const EventInfo&) { ShowCardSuccess(); }

    Layer& LayerAt(int layer);
    Card& AddCard(const CardData& data);
    /// Tints every live tile by how far under the board's top layer it lies.
    void ShadeLayers();
    void RefreshPlaces();
    void ShowSpecialGuide(const SpecialGuide& guide, bool state);
    /// The scale at which a child keeps its size on screen however the board is zoomed.
    float UnzoomedScale() const { return 1 / Owner().Parent()->Scale().x; }
    float KeptOnScreen(float x, const Node& tip) const;

    void BuildTutorial();
    void BuildSpecialGuide(SpecialGuide& guide, const std::string& name, std::string_view textKey);
    Node& BuildCoverTips();
    Node& BuildScoreTips(int score);
    Node& BuildMatchEffect(MatchEffect effect, Vec2 position);

    Cards m_CardList;
    CardPositions m_Places; ///< Parallel to m_CardList.
    std::vector<Layer> m_Layers;
    int m_TopLayer = 0; ///< The highest layer that the board was dealt, kept while its tiles are taken.
    SpecialGuide m_FlowerGuide{3, CardConstant::FourLevelPointLists};
    SpecialGuide m_SeasonGuide{4, CardConstant::SixLevelPointLists};
};

} // namespace mahjong
