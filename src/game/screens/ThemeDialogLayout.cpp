/*
 * Builds the picker's dialog: a bar with two tabs, a scrolling grid of cards for each kind of
 * theme, and the confirm button. The cards come from the sprite tables, one for each entry, and
 * are stored in table order, which the code that binds and marks them by index relies on.
 */
#include "core/Format.h"
#include "game/data/DataManager.h"
#include "game/screens/ThemeDialog.h"
#include "game/skin/Skin.h"

namespace mahjong {

namespace {

// Used for both the grid's cells and the cards in them, so the two have to change together.
constexpr Vec2 CardSize{350, 410};

} // namespace

void ThemeDialog::Build()
{
    Node& body = Skin::AddDialog(*this, {960, 1500}, "k_theme_title");
    m_BtnClose = Skin::AddCloseButton(body);
    BuildTabs(Skin::AddGroup(body, "tabs", {Anchor::Top, 0, -210, 760, 120}));

    // Both lists get the same place and size and lie over each other; `RefreshTabs` shows one at a
    // time.
    const auto addList = [&](std::string name) -> ScrollView& {
        return Skin::AddScrollGrid(body, std::move(name), {0, 8, 820, 900}, CardSize, {44, 40});
    };
    m_ListBg = addList("m_ListBg");
    m_ListTile = addList("m_ListTile");
    const SpriteAssets& themes = DataManager::Instance()->Sprites();
    // Ids rise from 0 without gaps, so each choice's position equals its id. Id 2 takes the
    // picture "themes/background_2" and the caption key "k_theme_background_2", and both must
    // exist for a new table entry.
    for (std::size_t id = 0; id < themes.m_BgThemeLists.size(); ++id) {
        m_Backgrounds.push_back(AddChoice(*m_ListBg, Format("background_{0}", id), Format("themes/background_{0}", id),
                                          Format("k_theme_background_{0}", id)));
    }
    for (std::size_t id = 0; id < themes.m_TileLists.size(); ++id) {
        m_TileStyles.push_back(AddChoice(*m_ListTile, Format("tiles_{0}", id), Format("themes/tiles_{0}", id),
                                         Format("k_theme_tiles_{0}", id)));
    }

    m_BtnConfirm =
        Skin::AddButton(body, "m_BtnConfirm", "k_theme_confirm", Skin::Green, {Anchor::Bottom, 0, 190, 560, 150});
}

void ThemeDialog::BuildTabs(Node& bar)
{
    // Added before the tabs, so that their captions are drawn over it. It starts on the left,
    // where the default tab, the backgrounds, lies.
    m_ImgOn = Skin::AddPicture(bar, "m_ImgOn", "skin/tab_on", {-TabX, 0, 370, 120});
    const Skin::Tab backgrounds = Skin::AddTab(bar, "m_BtnBg", "k_theme_backgrounds", {-TabX, 0, 370, 120});
    const Skin::Tab tiles = Skin::AddTab(bar, "m_BtnTile", "k_theme_tiles", {TabX, 0, 370, 120});
    // The tabs' own "on" looks stay hidden, as the single sliding `m_ImgOn` stands in for both.
    backgrounds.on.SetActive(false);
    tiles.on.SetActive(false);
    m_BtnBg = backgrounds.button;
    m_BtnTile = tiles.button;
    m_ImgBgOff = backgrounds.off;
    m_ImgTileOff = tiles.off;
    m_ImgBgOff->Owner().SetName("m_ImgBgOff");
    m_ImgTileOff->Owner().SetName("m_ImgTileOff");
}

ThemeDialog::Choice ThemeDialog::AddChoice(ScrollView& list, std::string name, std::string_view picture,
                                           std::string_view caption)
{
    Node& card = Skin::AddPanel(list.Content(), std::move(name), "skin/card", {0, 0, CardSize.x, CardSize.y});
    Node& preview = Skin::AddPicture(card, "preview", picture, {Anchor::Top, 0, -168, 310, 296}).Owner();
    Skin::AddLabel(card, "caption", caption, Skin::Body.Sized(40), {Anchor::Bottom, 0, 56, 250});
    // The whole card is the button and carries the selection, while the lock covers just the
    // preview and leaves the caption readable.
    return {Skin::MakeButton(card), Skin::AddSelection(card, "selection"), Skin::AddLockCover(preview, "lock")};
}

} // namespace mahjong
