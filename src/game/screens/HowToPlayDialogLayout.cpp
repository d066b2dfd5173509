/*
 * Draws the rules dialog: a horizontal strip of lesson pages, a row of dots and the buttons below.
 * Build calls AddPages, which goes through the lesson table and runs each lesson's draw function
 * on a new table picture; those functions list tiles and leave the drawing to AddLayer. The number
 * of lessons sets the strip's width, the number of dots and the total given to RefreshDirBtn, so
 * these stay in step when a lesson is added.
 */
#include "game/board/Card.h"
#include "game/data/DataManager.h"
#include "game/screens/HowToPlayDialog.h"
#include "game/screens/HowToPlayPage.h"
#include "game/skin/Skin.h"
#include "rules/CardConstant.h"

#include <span>

namespace mahjong {

namespace {

constexpr Vec2 PageSize{820, 1030};

/// From one tile of a row to the next, at full size.
constexpr float TileStep = 188;

constexpr int RedDragon = 32;
constexpr float BlockedShade = 0.35f;

// Chosen puts a rim round the tile, Free and Blocked hang a mark near its top, and Blocked also
// darkens it.
enum class Look { Plain, Chosen, Free, Blocked };

struct Tile {
    int face;
    // In the layer's own units: at a layer scale of 0.85, a step of 188 becomes 159.8 on the
    // table.
    Vec2 position;
    Look look = Look::Plain;
};

/// Tiles in the player's style, drawn as the board draws them `depth` layers under the top.
Node& AddLayer(Node& table, Vec2 center, float scale, std::span<const Tile> tiles, int depth = 0)
{
    const CardTheme& style = DataManager::Instance()->GetCardTheme();
    Node& layer = table.AddChild("tiles").At(center).SetScale(scale);
    const auto addSheet = [&](const Tile& tile, const Sprite* sprite) -> Image& {
        return layer.AddChild("sheet").At(tile.position).Add<Image>(sprite).SetNativeSize();
    };
    // Shadows, faces and marks go in three passes, each over the one before. In a single pass the
    // shadow of one tile could fall on the face of a neighbour drawn earlier.
    for (const Tile& tile : tiles)
        addSheet(tile, style.m_ShadowBack);
    for (const Tile& tile : tiles) {
        addSheet(tile, style.Face(tile.face)).SetColor(LayerShade(depth));
        if (tile.look == Look::Blocked)
            addSheet(tile, style.m_Mask).SetAlpha(BlockedShade);
    }
    // Marks come last so that no neighbouring face can cover them.
    for (const Tile& tile : tiles) {
        const Vec2 at = tile.position;
        if (tile.look == Look::Chosen)
            Skin::AddPicture(layer, "rim", "board/selected", {at.x, at.y});
        else if (tile.look != Look::Plain)
            Skin::AddPicture(layer, "mark", tile.look == Look::Free ? "dialogs/free" : "dialogs/blocked",
                             {at.x - 6, at.y - 112});
    }
    return layer;
}

void DrawPair(Node& table)
{
    const Tile tiles[] = {{2, {-TileStep, 120}},
                          {19, {0, 120}},
                          {RedDragon, {TileStep, 120}, Look::Chosen},
                          {RedDragon, {-TileStep, -120}, Look::Chosen},
                          {14, {0, -120}},
                          {23, {TileStep, -120}}};
    AddLayer(table, {0, 0}, 0.95f, tiles);
    Skin::AddPicture(table, "hand", "board/hand", {268, -20, 176}).Owner().SetRotation(18);
}

void DrawFreeTiles(Node& table)
{
    constexpr float Scale = 0.85f;
    const Tile row[] = {{5, {-TileStep, 0}, Look::Free}, {21, {0, 0}, Look::Blocked}, {12, {TileStep, 0}, Look::Free}};
    AddLayer(table, {0, 172}, Scale, row);
    for (const float side : {-1.0f, 1.0f})
        Skin::AddPicture(table, "way_out", side < 0 ? "icons/arrow_left" : "icons/arrow_right", {side * 305, 178, 80});

    // One tile resting on two: the lower pair is added first and shaded as depth 1, then the upper
    // tile goes over the middle of the pair.
    const Tile below[] = {{28, {-125, -15}, Look::Blocked}, {4, {125, -15}, Look::Blocked}};
    const Tile above[] = {{RedDragon, {0, 30}, Look::Free}};
    AddLayer(table, {0, -145}, Scale, below, 1);
    AddLayer(table, {0, -145}, Scale, above);
}

void DrawBonusTiles(Node& table)
{
    const auto addSet = [&](const auto& faces, std::string_view caption, float y) {
        std::vector<Tile> tiles;
        // The size is read before the push, so four faces get the factors -1.5, -0.5, 0.5 and 1.5,
        // or x = -315, -105, 105 and 315. The 1.5 centres a row of four; a set of another size
        // would sit off centre.
        for (const int face : faces)
            tiles.push_back({face, {(float(tiles.size()) - 1.5f) * (TileStep + 22), 0}});
        Skin::AddLabel(table, "caption", caption, Skin::LightBody, {0, y + 135, 600});
        AddLayer(table, {0, y}, 0.76f, tiles);
    };
    addSet(CardConstant::FlowerPictures, "k_how_flowers", 115);
    addSet(CardConstant::SeasonPictures, "k_how_seasons", -175);
}

struct Lesson {
    const char* heading;
    const char* text;
    void (*draw)(Node& table);
};

constexpr Lesson Lessons[] = {
    {"k_how_pairs", "k_how_pairs_des", DrawPair},
    {"k_how_free", "k_how_free_des", DrawFreeTiles},
    {"k_how_bonus", "k_how_bonus_des", DrawBonusTiles},
};
constexpr int PageCount = std::size(Lessons);

HowToPlayPage& AddPages(Node& body)
{
    // The window's centre lies 140 + 515 = 655 below the top of the body, which leaves 140 free
    // above the pages.
    Node& window = Skin::AddGroup(body, "m_Page", {Anchor::Top, 0, -140 - PageSize.y / 2, PageSize.x, PageSize.y});
    // HowToPlayPage moves the strip itself after a drag, so the view's own inertia is off, and a
    // wheel step of 0 keeps the wheel from leaving the strip between two pages.
    ScrollView& strip = window.Add<ScrollView>(Axis::Horizontal).SetInertia(false).SetWheelStep(0);
    strip.Content().SetSizeDelta({PageSize.x * PageCount, 0});
    for (int index = 0; index < PageCount; ++index) {
        // Three pages of 820 make a strip of 2460, with page centres at 410, 1230 and 2050.
        Node& page = Skin::AddGroup(strip.Content(), "page",
                                    {Anchor::Left, PageSize.x * (float(index) + 0.5f), 0, PageSize.x, PageSize.y});
        Skin::AddLabel(page, "heading", Lessons[index].heading, Skin::Heading, {Anchor::Top, 0, -48, 760});
        Lessons[index].draw(Skin::AddPicture(page, "table", "dialogs/table", {Anchor::Top, 0, -445}).Owner());
        Skin::AddLabel(page, "text", Lessons[index].text, Skin::Body, {Anchor::Bottom, 0, 118, 760, 230});
    }

    HowToPlayPage& pager = window.Add<HowToPlayPage>();
    // The width has to match the page spacing: the pager multiplies it by the page index to find
    // its target, and the default of 0 would hold the strip at the first page.
    pager.scrollRect = strip;
    pager.scrollWidth = PageSize.x;
    return pager;
}

} // namespace

void HowToPlayDialog::Build()
{
    constexpr float DotStep = 60;
    Node& body = Skin::AddDialog(*this, {960, 1520}, "k_how_title");
    m_Page = AddPages(body);
    m_BtnClose = Skin::AddCloseButton(body);

    m_CtnPoint = Skin::AddGroup(body, "m_CtnPoint", {Anchor::Bottom, 0, 315, DotStep * PageCount, DotStep});
    // Dots are stored in page order, since RefreshPoint compares a dot's index with the page.
    // Their centres are 30, 90 and 150 in a row 180 wide.
    for (int page = 0; page < PageCount; ++page) {
        const float x = DotStep * (float(page) + 0.5f);
        m_ImagePointLists.emplace_back(Skin::AddPicture(*m_CtnPoint, "dot", "dialogs/dot", {Anchor::Left, x, 0}));
    }

    const auto at = [](float x, float width) { return Skin::Place(Anchor::Bottom, x, 185, width, 145); };
    m_BtnLeft = Skin::AddButton(body, "m_BtnLeft", "k_how_back", Skin::Paper, at(-199, 382));
    m_BtnRight = Skin::AddButton(body, "m_BtnRight", "k_how_next", Skin::Green, at(199, 382));
    m_BtnRightCenter = Skin::AddButton(body, "m_BtnRightCenter", "k_how_next", Skin::Green, at(0, 520));
    m_BtnDownClose = Skin::AddButton(body, "m_BtnDownClose", "k_how_done", Skin::Green, at(199, 382));
    // The pager refreshes dots and buttons only when it turns, so the first page needs this
    // starting state. The dots and buttons must exist by now.
    RefreshPoint(0);
    RefreshDirBtn(0, PageCount);
}

} // namespace mahjong
