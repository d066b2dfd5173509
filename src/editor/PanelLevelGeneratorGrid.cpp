/*
 * Turns clicks on grid points into tiles and keeps the layout's derived state in step with them. A
 * click counts, creates and sorts a tile, then RefreshCardCoverStatus works out the covers of all
 * layers and copies the layout into the held level record. A point refers to its tile, and the
 * tile's index leads back to the point, so removal has to clear both the point's reference and the
 * layer's list. Creating and removing don't refresh the covers themselves; the callers do that
 * once at the end.
 */
#include "editor/PanelLevelGenerator.h"

#include "core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/util/ExtensionMethod.h"

#include <algorithm>

namespace mahjong::LevelEditor {
namespace {

constexpr int Columns = PanelLevelGenerator::_btnCol;
constexpr int Rows = PanelLevelGenerator::_btnRow;
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// Indexes run along the rows from the top left; the middle point is the origin.
IntVector2 GridPointOf(int index)
{
    // With 35 columns and 25 rows, index 0 is (-17, 12), 437 is (0, 0) and 874 is (17, -12). Both
    // counts must be odd for a middle point to exist.
    return {index % Columns - Columns / 2, Rows / 2 - index / Columns};
}

} // namespace

std::optional<int> PanelLevelGenerator::GridIndexOf(int x, int y)
{
    // Division drops the fraction, so the limits are -17 to 17 and -12 to 12. Without this check
    // (18, 0) would give 455, which is the first point of the next row.
    if (x < -Columns / 2 || x > Columns / 2 || y < -Rows / 2 || y > Rows / 2)
        return std::nullopt;
    return (Rows / 2 - y) * Columns + Columns / 2 + x;
}

void PanelLevelGenerator::Layer::ShowGrid(bool isShown) const
{
    lineGroup->SetActive(isShown);
    btnGroup->SetActive(isShown);
}

void PanelLevelGenerator::InitBtnPoints(Node& group, int layer)
{
    auto& buttons = m_Layers[layer].buttons;
    for (int index = 0; index < Rows * Columns; ++index) {
        auto& button = Instantiate<BtnCardGenerator>(group, std::to_string(index));
        button.SetData(index, Vec2(GridPointOf(index)) * Vec2(_halfCardwidth, _halfCardheight));
        button.Owner().SetLocalPosition(button.Pos());
        button.Btn->Clicked.Add(
            Bind(this, [this, layer, button = Ref(&button)] { OnBtnGeneratorClick(*button, layer); }));
        // Appended in index order, so a button's place in the list equals its Index();
        // OnBtnResetClick finds buttons that way.
        buttons.emplace_back(button);
    }
    ExtensionMethod::SetColor(buttons[*GridIndexOf(0, 0)]->Owner(), Red);
}

void PanelLevelGenerator::OnBtnGeneratorClick(BtnCardGenerator& button, int layer)
{
    // A point holds one tile. A second would replace the reference and leave the first tile in the
    // layer's list without a point.
    if (button.ObjCard)
        return;
    ResetCardCount(1);
    GeneratorCard(button, layer);
    ReSortCard(layer);
    RefreshCardCoverStatus();
}

void PanelLevelGenerator::GeneratorCard(BtnCardGenerator& button, int layer)
{
    GeneratorCardOld(button, layer, m_CardType);
}

void PanelLevelGenerator::GeneratorCardOld(BtnCardGenerator& button, int layer, CardType kind)
{
    const IntVector2 point = GridPointOf(button.Index());
    const std::string name = Format("{0}_[{1},{2}]", button.Index(), point.x, point.y);
    auto& card = Instantiate<CardGenerator>(*m_Layers[layer].cardGroup, name);
    card.Owner().SetLocalPosition(button.Pos());
    // The layer becomes z. This precedes SetCardType, whose redraw writes the place on the tile.
    card.SetData(button.Index(), {point, layer});
    card.SetCardType(kind);
    card.m_Btn->Clicked.Add(Bind(this, [this, layer, button = Ref(&button)] {
        RecycleCard(layer, *button);
        RefreshCardCoverStatus();
    }));
    m_Layers[layer].cards.emplace_back(card);
    button.ObjCard = card;
}

void PanelLevelGenerator::RecycleCard(int layer, BtnCardGenerator& button)
{
    // The point must hold a tile, as the reference is used unchecked below. Taking it out frees
    // the point for a new tile. Removal keeps the order of the rest, so no new sort is needed.
    const Ref<CardGenerator> card = std::exchange(button.ObjCard, nullptr);
    ResetCardCount(-1);
    std::erase(m_Layers[layer].cards, card);
    RecycleCard(*card);
}

void PanelLevelGenerator::RecycleCard(CardGenerator& card)
{
    card.Owner().Destroy();
}

int PanelLevelGenerator::CardDataComapre(IntVector3 a, IntVector3 b)
{
    // On one layer this orders by x - y, smallest first: (0, 0) comes before (2, 0) and after (0,
    // 2). Tiles further right or further down are thus drawn over their neighbours. Equal
    // differences, such as (0, 0) and (1, 1), give 1 both ways.
    return a.z == b.z && b.x - a.x > b.y - a.y ? -1 : 1;
}

int PanelLevelGenerator::CardsCompare(const CardGenerator& a, const CardGenerator& b)
{
    return a.RelativePos().z < b.RelativePos().z ? -1 : CardDataComapre(a.RelativePos(), b.RelativePos());
}

void PanelLevelGenerator::ReSortCard(int layer)
{
    ResetCardIndex(m_Layers[layer].cards);
}

void PanelLevelGenerator::ResetCardIndex(std::vector<Ref<CardGenerator>>& cards)
{
    // "Comes first" alone is a strict order, which the three-way comparison as a whole is not.
    std::ranges::stable_sort(cards, [](const auto& a, const auto& b) { return CardsCompare(*a, *b) < 0; });
    // Going upwards from 0 leaves every tile at its final sibling place, since later moves don't
    // disturb the earlier ones.
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i]->Owner().SetSiblingIndex(int(i));
}

void PanelLevelGenerator::ResetCardCount(int added)
{
    _cardCount += added;
    RefreshCardCountUI();
}

void PanelLevelGenerator::RefreshCardCountUI()
{
    // Blue for an even count, zero included, and red for an odd one.
    TextCount->SetText(std::to_string(_cardCount)).SetColor(_cardCount % 2 == 0 ? Blue : Red);
}

void PanelLevelGenerator::RefreshCardCoverStatus()
{
    std::vector<CardGenerator*> allCards;
    cellDataDic.clear();
    for (const Layer& layer : m_Layers) {
        for (const auto& card : layer.cards) {
            allCards.push_back(card.Get());
            cellDataDic.emplace_back(card->cardType(), card->Size(), card->RelativePos());
            // Layers are walked from the bottom up, so the last tile sets the count: tiles on
            // layers 0 and 3 alone give 4.
            _groupCount = card->RelativePos().z + 1;
        }
    }
    // The ranges of all tiles are gathered before the first check, because a tile's cover depends
    // on the others.
    const std::vector<XyzRange> ranges = GetAllCellRange(cellDataDic);
    for (CardGenerator* card : allCards)
        card->SetIsCover(CheckIsCovered(ranges, card->RelativePos()));
    // Covers are shown even without a record; the list and the figures below need one.
    if (!m_GameLevel)
        return;

    m_GameLevel->groupCount = _groupCount;
    m_GameLevel->cardList.clear();
    for (const CellData& cell : cellDataDic)
        m_GameLevel->cardList.push_back(cell.ToEntry());
    const LayoutFigures figures = CalculatePass(m_GameLevel->cardList);
    TextPass->SetText(figures.connectivity);
    m_LabelUnit->SetText(figures.size);
}

void PanelLevelGenerator::OnBtnLevelClick(int chosen)
{
    ImageMask->SetActive(false);
    for (int index = 0; index < _maxGroup; ++index) {
        const Layer& layer = m_Layers[index];
        ExtensionMethod::SetColor(layer.tab->Owner(), index == chosen ? Red : Color::White());
        layer.ShowGrid(index == chosen);
        // Choosing layer 2 shows the tiles of layers 0 to 2 but only the grid of 2. Hidden higher
        // layers still count in the cover refresh.
        layer.area->SetActive(index <= chosen);
    }
    RefreshCardCoverStatus();
}

void PanelLevelGenerator::OnBtnPreViewClick()
{
    // Choosing a layer ends the preview, as OnBtnLevelClick hides the mask and shows a grid again.
    ImageMask->SetActive(true);
    for (const Layer& layer : m_Layers)
        layer.ShowGrid(false);
}

void PanelLevelGenerator::OnBtnResetClick()
{
    for (Layer& layer : m_Layers) {
        // The list is emptied first and the loop runs over the old contents, so nothing is erased
        // from a list being walked.
        for (const auto& card : std::exchange(layer.cards, {})) {
            layer.buttons[card->Index()]->ObjCard = nullptr;
            RecycleCard(*card);
        }
    }
    ResetCardCount(-_cardCount);
    TextFile->SetText("title");
    // Refreshes covers and any held record from the now empty layers, so it has to follow the
    // removal.
    OnBtnLevelClick(0);
    if (m_GameLevel)
        CreateGameLevel(false);
    UpdateBtnUI();
}

} // namespace mahjong::LevelEditor
