/*
 * Lays pictures out on atlas pages in horizontal shelves, tallest first. `Pack` sorts the indices,
 * hands padded cells to a `ShelfPacker` and turns the returned cells into picture origins in input
 * order. The packer keeps its pages and shelves between calls, so the layout depends on the order
 * in which cells arrive.
 */
#include "Packing.h"

#include <algorithm>
#include <numeric>

namespace mahjong::art {
namespace {
/// A picture above this many pixels gets a page to itself, which is then loaded only where it is shown.
constexpr int OwnPageArea = 1024 * 1024;

/// A free strip of a page, filled from left to right.
struct Shelf {
    Place next;
    int height = 0;
};

int Padded(int side)
{
    // Rounds up to the alignment, then adds both margins: a side of 5 becomes 8 + 8 = 16. As the
    // margin is itself a multiple of the alignment, picture origins stay aligned too.
    return (side + Alignment - 1) / Alignment * Alignment + 2 * Margin;
}

class ShelfPacker {
public:
    /// Cells must come tallest first: then every open shelf is high enough.
    Place Add(Size cell)
    {
        // The cell includes its margins: a picture of 1016 x 1016 gives exactly 1024 x 1024 and
        // still shares a page, while 1017 x 1017 gives 1028 x 1028 and a page of its own.
        const bool alone = cell.width * cell.height > OwnPageArea || std::max(cell.width, cell.height) > MaxPageSide;
        const Place place = alone ? NewPage() : TakeFromShelf(cell);
        Size& page = m_Pages[static_cast<std::size_t>(place.page)];
        page = {std::max(page.width, place.x + cell.width), std::max(page.height, place.y + cell.height)};
        return place;
    }

    const std::vector<Size>& Pages() const { return m_Pages; }

private:
    Place NewPage()
    {
        m_Pages.emplace_back();
        return {static_cast<int>(m_Pages.size()) - 1, 0, 0};
    }

    Place TakeFromShelf(Size cell)
    {
        const auto open = std::ranges::find_if(
            m_Shelves, [&](const Shelf& shelf) { return shelf.next.x + cell.width <= MaxPageSide; });
        Shelf& shelf = open != m_Shelves.end() ? *open : NewShelf(cell.height);
        const Place place = shelf.next;
        shelf.next.x += cell.width;
        return place;
    }

    Shelf& NewShelf(int height)
    {
        // A new shelf goes below the newest one, or else on a new page. The page of a lone picture
        // has no shelf, so nothing is added to it later.
        if (!m_Shelves.empty()) {
            const Shelf last = m_Shelves.back();
            const int top = last.next.y + last.height;
            if (top + height <= MaxPageSide)
                return m_Shelves.emplace_back(Shelf{{last.next.page, 0, top}, height});
        }
        return m_Shelves.emplace_back(Shelf{NewPage(), height});
    }

    std::vector<Size> m_Pages;
    std::vector<Shelf> m_Shelves;
};
} // namespace

Packing Pack(std::span<const Size> pictures)
{
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Equal heights keep their input order, which makes the layout repeatable.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return pictures[i].height; });

    ShelfPacker packer;
    std::vector<Place> places(pictures.size());
    for (const std::size_t i : order) {
        const Place cell = packer.Add({Padded(pictures[i].width), Padded(pictures[i].height)});
        places[i] = {cell.page, cell.x + Margin, cell.y + Margin};
    }
    return {packer.Pages(), places};
}
} // namespace mahjong::art
