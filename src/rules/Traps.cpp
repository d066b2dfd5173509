/*
 * Puts equal faces where they hinder each other while a board is being dealt, and separately
 * changes a list of faces that has three equal ones stacked. PlantTraps collects the faces that
 * occur four times and draws the patterns; RandomDeadMode takes the pattern's recipe, lets its
 * finder choose undealt places and deals faces to them by the recipe's letters. The finders only
 * read the deal and report failure as an empty list, so a trap that can't be planted leaves no
 * trace. Both traps of one call draw on the same list of faces, which shrinks as they are used.
 */
#include "rules/Traps.h"

#include "core/Log.h"
#include "core/Random.h"
#include "rules/DealInProgress.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace mahjong {
namespace {

using Indexes = std::vector<std::size_t>;

/// An undealt place and the undealt places that lie over it; never without any.
struct Candidate {
    std::size_t lower;
    Indexes coverData;
};

/// Layer by layer, and in the layout's order within a layer.
Indexes UndealtPlaces(const DealInProgress& deal)
{
    Indexes places;
    for (std::size_t index = 0; index < deal.cards.size(); ++index) {
        if (deal.undealt.IsPresent(index))
            places.push_back(index);
    }
    std::ranges::stable_sort(places, {}, [&](std::size_t index) { return deal.cards[index].layer; });
    return places;
}

/// Those of `places` that lie over the place `lower`, on any higher layer.
Indexes GetCoverData(std::span<const CardPosition> cards, std::size_t lower, const Indexes& places)
{
    Indexes coverData;
    std::ranges::copy_if(places, std::back_inserter(coverData),
                         [&](std::size_t upper) { return ContactOf(cards[lower], cards[upper]) == Contact::Above; });
    return coverData;
}

// Both ends of a stack come from the list of undealt places, so a tile that already has its face
// is neither a lower nor an upper.
std::vector<Candidate> CoveredPlaces(const DealInProgress& deal)
{
    const Indexes places = UndealtPlaces(deal);
    std::vector<Candidate> candidates;
    for (const std::size_t lower : places) {
        if (Indexes coverData = GetCoverData(deal.cards, lower, places); !coverData.empty())
            candidates.push_back({lower, std::move(coverData)});
    }
    return candidates;
}

/// [lower, upper], or nothing.
Indexes PickStack(const std::vector<Candidate>& candidates, Random& random)
{
    if (candidates.empty())
        return {};
    const Candidate& candidate = random.Pick(candidates);
    return {candidate.lower, random.Pick(candidate.coverData)};
}

// Cover lists are thinned before candidates are dropped, so that none is left with an empty list
// for PickStack to draw from. With 3 and 7 used, a place covered by {7, 9} keeps {9}, and one
// covered by {7} alone goes.
void FilteSameCoverData(std::vector<Candidate>& candidates, const Indexes& used)
{
    const auto isUsed = [&](std::size_t index) { return std::ranges::count(used, index) > 0; };
    for (Candidate& candidate : candidates)
        std::erase_if(candidate.coverData, isUsed);
    std::erase_if(candidates, [&](const Candidate& each) { return isUsed(each.lower) || each.coverData.empty(); });
}

Indexes GetACoverAPosition(const DealInProgress& deal, Random& random)
{
    return PickStack(CoveredPlaces(deal), random);
}

// Gives [lower, upper, lower, upper], which the letters ABBA turn into A under B and B under A.
// When there is no first stack there were no candidates, so the second is empty too and `first` is
// not indexed.
Indexes GetACoverBAndBCoverAPosition(const DealInProgress& deal, Random& random)
{
    std::vector<Candidate> candidates = CoveredPlaces(deal);
    const Indexes first = PickStack(candidates, random);
    FilteSameCoverData(candidates, first);
    const Indexes second = PickStack(candidates, random);
    return second.empty() ? Indexes{} : Indexes{first[0], first[1], second[0], second[1]};
}

/// Four undealt places side by side, left to right.
Indexes GetFourLinePositionArray(const DealInProgress& deal, Random& random)
{
    const Indexes places = UndealtPlaces(deal);
    std::vector<Indexes> lines;
    // Each place is tried as the left end, so lines may overlap: a row of five undealt places
    // gives two lines, from its first and its second tile.
    for (const std::size_t start : places) {
        Indexes line{start};
        for (CardPosition next = deal.cards[start]; line.size() < 4;) {
            // One tile is two half tiles wide, so this is the place directly to the right on the
            // same layer.
            next.x += 2;
            const auto found =
                std::ranges::find_if(places, [&](std::size_t index) { return IsSamePlace(deal.cards[index], next); });
            if (found == places.end())
                break;
            line.push_back(*found);
        }
        if (line.size() == 4)
            lines.push_back(std::move(line));
    }
    return lines.empty() ? Indexes{} : random.Pick(lines);
}

// The finder must return either nothing or exactly one place for each letter, because
// RandomDeadMode uses the place's number as an index into `faces`.
struct Recipe {
    Indexes (*findPlaces)(const DealInProgress&, Random&);
    std::string_view faces; ///< A letter for each place found: A is the first face of fourLists, B the second.
    std::string_view logLine;
};

/// In the order of TrapPattern.
constexpr std::array<Recipe, 4> Recipes{{
    {GetACoverAPosition, "AA", "A压A"},
    {GetACoverBAndBCoverAPosition, "ABBA", "A压B,B压A"},
    {GetFourLinePositionArray, "ABAB", "ABAB"},
    {GetFourLinePositionArray, "AABB", "AABB"},
}};

/// The faces that occur exactly four times, in order of first occurrence.
std::vector<int> FacesOfFour(const std::vector<int>& valueList)
{
    std::vector<int> faces;
    for (const int face : valueList) {
        // The first test keeps a face from being listed again at its later occurrences.
        if (std::ranges::count(faces, face) == 0 && std::ranges::count(valueList, face) == 4)
            faces.push_back(face);
    }
    return faces;
}

/// The tiles that rest directly on tile `index` and have its face.
Indexes CheckTopLayerCoverCards(std::span<const CardPosition> cards, std::span<const int> faces, std::size_t index)
{
    Indexes twins;
    for (std::size_t upper = 0; upper < cards.size(); ++upper) {
        // Contact::Above holds for any higher layer, so the layer test narrows it to the next one
        // up.
        if (faces[upper] == faces[index] && cards[upper].layer == cards[index].layer + 1 &&
            ContactOf(cards[index], cards[upper]) == Contact::Above)
            twins.push_back(upper);
    }
    return twins;
}

// True for three equal faces on successive layers, such as 0, 1 and 2, each resting on the one
// before.
bool CarriesTwoTwins(std::span<const CardPosition> cards, std::span<const int> faces, std::size_t bottom)
{
    return std::ranges::any_of(CheckTopLayerCoverCards(cards, faces, bottom), [&](std::size_t middle) {
        return !CheckTopLayerCoverCards(cards, faces, middle).empty();
    });
}

} // namespace

void PlantTraps(DealInProgress& deal, int trapCount, Random& random)
{
    if (trapCount != 1 && trapCount != 2)
        return;
    std::vector<int> fourLists = FacesOfFour(deal.valueList);
    const auto plantOneOf = [&](TrapPattern first, TrapPattern last) {
        // Range leaves out its upper bound, hence the 1: from ACoverA to AABB it draws from 0 to
        // 3.
        const int pattern = random.Range(static_cast<int>(first), static_cast<int>(last) + 1);
        RandomDeadMode(static_cast<TrapPattern>(pattern), fourLists, deal, random);
    };
    if (trapCount == 1) {
        plantOneOf(TrapPattern::ACoverA, TrapPattern::AABB);
        return;
    }
    // The stack takes its faces out of `fourLists` before the row looks there, so the two don't
    // share a face. With just two such faces, an ABBA stack uses both and the row is left out.
    plantOneOf(TrapPattern::ACoverA, TrapPattern::ACoverBAndBCoverA);
    plantOneOf(TrapPattern::ABAB, TrapPattern::AABB);
}

void RandomDeadMode(TrapPattern pattern, std::vector<int>& fourLists, DealInProgress& deal, Random& random)
{
    // The pattern's value is the index, so TrapPattern and Recipes must keep the same order.
    const Recipe& recipe = Recipes[static_cast<std::size_t>(pattern)];
    // Each letter stands for two tiles of its face: AA needs one face, ABBA two.
    const auto facesNeeded = std::ssize(recipe.faces) / 2;
    if (std::ssize(fourLists) < facesNeeded)
        return;
    const Indexes places = recipe.findPlaces(deal, random);
    if (places.empty())
        return;

    Log::Info(recipe.logLine);
    for (std::size_t i = 0; i < places.size(); ++i)
        deal.Place(places[i], fourLists[recipe.faces[i] == 'A' ? 0 : 1]);
    fourLists.erase(fourLists.begin(), fourLists.begin() + facesNeeded);
}

void BreakUpTripleStack(std::span<const CardPosition> cardList, std::span<int> faces, Random& random)
{
    for (std::size_t bottom = 0; bottom < cardList.size(); ++bottom) {
        if (cardList[bottom].layer != 0 || !CarriesTwoTwins(cardList, faces, bottom))
            continue;
        auto other = static_cast<std::size_t>(random.Range(0, static_cast<int>(faces.size())));
        // Above index 0, a draw that hits the bottom tile itself moves to the tile before it: 5
        // drawn for bottom 5 becomes 4.
        if (other == bottom && other > 0)
            --other;
        std::swap(faces[bottom], faces[other]);
        Log::Info("有三个A相互压着,现在开始替换!!!");
        return;
    }
}

} // namespace mahjong
