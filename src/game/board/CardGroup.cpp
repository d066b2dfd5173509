/*
 * Keeps the tiles on the board, the nodes of their layers and the tips that rise from them.
 * m_CardList is the master list; m_Places repeats its places index by index and is rebuilt by
 * RefreshPlaces after each change, which AddCard leaves to its callers. List order matters too:
 * Rearrange pairs it with new data by index, and RefreshCardOrderIndex turns it into sibling
 * order. Shades depend on m_TopLayer, so Create sets that before it adds tiles.
 */
#include "game/board/CardGroup.h"

#include "engine/scene/Canvas.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/EventName.h"
#include "foundation/util/IntVector.h"
#include "game/board/CardController.h"
#include "game/board/GuideController.h"
#include "game/reporting/AnalyticsManager.h"
#include "rules/Geometry.h"

#include <algorithm>

namespace mahjong {
namespace {

/// Tips start just inside a tile's top edge.
constexpr Vec2 TipOffset{0, CardConstant::CardPivotInsetTop - 20};

} // namespace

void CardGroup::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::EVENT_REFRESH_CARDGROUP_ANI_COMPLETE,
                                           Bind(this, &CardGroup::OnTilesLanded));
}

void CardGroup::OnDestroy()
{
    EventManager::Instance().RemoveEvent(EventName::EVENT_REFRESH_CARDGROUP_ANI_COMPLETE,
                                         Bind(this, &CardGroup::OnTilesLanded));
}

// ---- Tiles

CardGroup::Layer& CardGroup::LayerAt(int layer)
{
    // Missing layers are created from the bottom up, so asking for layer 2 on an empty board makes
    // 0, 1 and 2. Each gets a shadow node and then a tile node, right after the layer below:
    // siblings 0 and 1, 2 and 3, 4 and 5.
    while (std::ssize(m_Layers) <= layer) {
        const std::string number = std::to_string(m_Layers.size());
        const int index = m_Layers.empty() ? 0 : m_Layers.back().cards->SiblingIndex() + 1;
        Node& shadows = Owner().AddChild("CardShadow_" + number).SetSiblingIndex(index);
        Node& cards = Owner().AddChild("Card_" + number).SetSiblingIndex(index + 1);
        m_Layers.push_back({shadows, cards});
    }
    return m_Layers[static_cast<std::size_t>(layer)];
}

Card& CardGroup::AddCard(const CardData& data)
{
    Node& shadow = CardController::CreateCardShadow(GetShadowGroupRoot(data.place.layer));
    Card& card = CardController::CreateCard(GetCardGroupRoot(data.place.layer));
    card.Init(data, shadow);
    card.SetLocalPos(card.GetOriPos());
    card.SetLayerShade(LayerShade(m_TopLayer - data.place.layer));
    m_CardList.emplace_back(card);
    return card;
}

void CardGroup::ShadeLayers()
{
    for (const Ref<Card>& card : m_CardList)
        card->SetLayerShade(LayerShade(m_TopLayer - card->Place().layer));
}

void CardGroup::Create(std::span<const CardPosition> places, std::span<const int> faces, int topLayer)
{
    m_CardList.clear();
    m_TopLayer = topLayer;
    for (std::size_t i = 0; i < places.size(); ++i)
        AddCard({places[i], faces[i]});
    RefreshPlaces();
}

Card& CardGroup::UndoCard(const CardData& originalCard)
{
    Card& card = AddCard(originalCard);
    // AddCard appends, so the tile has to be sorted in, by layer and then by x - y. On one layer,
    // x 4 and y 2 give 2 and come before x 6 and y 0, which give 6.
    std::ranges::stable_sort(m_CardList, {}, [](const Ref<Card>& each) {
        return std::pair(each->Place().layer, each->Place().x - each->Place().y);
    });
    RefreshPlaces();
    return card;
}

void CardGroup::RemoveCard(const Card& card)
{
    std::erase(m_CardList, &card);
    RefreshPlaces();
}

void CardGroup::Rearrange(std::span<const CardData> cards)
{
    // Needs at least as many tiles in the list as entries in cards. A tile that keeps its place
    // only gets a new face; the others are set up anew with the shadow they already have.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Card& card = *m_CardList[i];
        if (card.Place() == cards[i].place) {
            card.Init(cards[i].value, cards[i].specialValue, cards[i].place.kind);
            card.SetThemeChange();
        } else {
            card.Init(cards[i], card.ShadhowRoot());
        }
        card.MoveToLayer();
        m_TopLayer = std::max(m_TopLayer, cards[i].place.layer);
    }
    // Waits for the loop to end, because a later tile may raise m_TopLayer, and that changes the
    // shade of the tiles before it.
    ShadeLayers();
    RefreshPlaces();
}

void CardGroup::RefreshPlaces()
{
    m_Places.clear();
    for (const Ref<Card>& card : m_CardList)
        m_Places.push_back(card->Place());
}

CardGroup::Cards CardGroup::GetCardList(std::span<const IntVector2> cells, int layer) const
{
    Cards found;
    std::ranges::copy_if(m_CardList, std::back_inserter(found), [&](const Ref<Card>& card) {
        const CardPosition& place = card->Place();
        return place.layer == layer && std::ranges::count(cells, IntVector2(place.x, place.y)) > 0;
    });
    return found;
}

CardGroup::Cards CardGroup::GetShowedCardList() const
{
    Cards free;
    std::ranges::copy_if(m_CardList, std::back_inserter(free), [](const Ref<Card>& card) { return !card->IsCover(); });
    return free;
}

Card* CardGroup::GetCard(const CardPosition& place) const
{
    const auto found =
        std::ranges::find_if(m_CardList, [&](const Ref<Card>& card) { return IsSamePlace(card->Place(), place); });
    return found == m_CardList.end() ? nullptr : found->Get();
}

std::vector<int> CardGroup::Faces() const
{
    std::vector<int> faces;
    for (const Ref<Card>& card : m_CardList)
        faces.push_back(card->Value());
    return faces;
}

void CardGroup::RefreshCardOrderIndex()
{
    for (const Ref<Card>& card : m_CardList)
        card->SetAsLastSibling(true);
}

void CardGroup::ShowCardSuccess()
{
    for (const Ref<Card>& card : m_CardList)
        card->ShowCardSuccess();
}

// ---- Tips and effects

void CardGroup::ShowCoverTips(const Card& card)
{
    // The scale is set before KeptOnScreen runs, which reads it to find the tip's width.
    Node& tip = BuildCoverTips().SetScale(UnzoomedScale());
    const Vec2 start = card.GetOriPos() + TipOffset;
    tip.SetLocalPosition({KeptOnScreen(start.x, tip), start.y});
    SetAlpha(tip, 0);
    // The 1.5 s rise starts together with the fade-in, so the fade-out begins when the rise ends
    // and the tip is destroyed after about 1.66 s.
    Sequence(tip)
        .Append(FadeTo(tip, 1, 0.16s))
        .Join(LocalMoveYTo(tip, start.y + 100, 1.5s))
        .Append(FadeTo(tip, 0, 0.16s))
        .OnComplete([&tip] { tip.Destroy(); });
}

void CardGroup::ShowScoreTips(Vec2 position, int score)
{
    if (GuideController::Instance().IsGuide())
        return;
    const Vec2 start = position + TipOffset;
    Node& tip = BuildScoreTips(score).SetLocalPosition(start).SetScale(0.4f);
    SetAlpha(tip, 0);
    Sequence(tip)
        .Append(FadeTo(tip, 1, 0.1s))
        .Join(ScaleTo(tip, 1, 0.1s))
        .Join(LocalMoveYTo(tip, start.y + 150, 0.4s))
        .AppendInterval(0.1s)
        .Append(FadeTo(tip, 0, 0.1s))
        .OnComplete([&tip] { tip.Destroy(); });
}

void CardGroup::PlayMatchEffect(MatchEffect effect, Vec2 position)
{
    Node& burst = BuildMatchEffect(effect, position);
    Invoke([&burst] { burst.Destroy(); }, 3s);
}

Rect CardGroup::ScreenRect() const
{
    // The corners are converted to the group's own units, so that they can be compared with local
    // positions whatever the zoom.
    const Rect screen = Owner().GetInParents<Canvas>()->Owner().WorldRect();
    return {Owner().WorldToLocal(screen.min), Owner().WorldToLocal(screen.max)};
}

float CardGroup::KeptOnScreen(float x, const Node& tip) const
{
    const Rect room = ScreenRect().Grown(-tip.Size() * tip.Scale() / 2.0f);
    // With room from -350 to 350, an x of 420 becomes 350. A tip wider than the screen makes min.x
    // exceed max.x; the outer min then returns max.x, a case in which std::clamp would be
    // undefined.
    return std::min(std::max(x, room.min.x), room.max.x);
}

void CardGroup::ShowFourMask(bool state)
{
    ShowSpecialGuide(m_FlowerGuide, state);
}

void CardGroup::ShowSixMask(bool state)
{
    ShowSpecialGuide(m_SeasonGuide, state);
}

void CardGroup::ShowSpecialGuide(const SpecialGuide& guide, bool state)
{
    // Runs before the early return, so the flag is cleared even if the mask is hidden already.
    if (!state)
        GuideController::Instance().m_IsSpecialCardGuide = false;
    if (state == guide.mask->IsActive())
        return;
    AnalyticsManager::Instance().GuideLogEvent(guide.reportedStep, state);

    guide.mask->SetActive(state);
    guide.tips->SetActive(state);
    // The points must not be empty: the first one names the layer whose shadows are hidden and
    // gives the height of the tips. Points whose tile is gone are skipped below.
    GetShadowGroupRoot(guide.points.front().layer).SetActive(!state);
    for (const CardPosition& point : guide.points) {
        if (Card* card = GetCard(point))
            card->SetGuideAnimator(state);
    }
    if (state) {
        const float top = HomePosition(guide.points.front()).y + CardConstant::CardPivotInsetTop;
        guide.tips->SetScale(UnzoomedScale()).SetLocalPosition({ScreenRect().Center().x, top});
    }
}

} // namespace mahjong
