/*
 * Lays out the loading screen over a scene picture: the logo with sparkles, the saying with its
 * speaker, and the progress bar with its percentage. The labels of the saying and the speaker
 * start empty because OnStart picks their words.
 */
#include "game/screens/LoadPanel.h"
#include "game/skin/Skin.h"

namespace mahjong {

void LoadPanel::Build()
{
    Node& page = Skin::AddPage(*this, "loading/scene");
    UiType = UIType::UpUI;

    Skin::Bob(Skin::AddPicture(page, "logo", "logo/logo", {Anchor::Top, 0, -320, 760}).Owner(), 10);
    Skin::AddSparkles(page, "sparkles", {Anchor::Top, 0, -320, 760, 420});

    const Skin::TextStyle saying = Skin::LightHeading.Sized(48);
    m_LabelTitle = Skin::AddLabel(page, "m_LabelTitle", {}, saying, {Anchor::Bottom, 0, 325, 760, 150});
    m_LabelName = Skin::AddLabel(page, "m_LabelName", {}, Skin::LightNote.Sized(40).Colored(Skin::Palette::Sunlight),
                                 {Anchor::Bottom, 0, 215, 760});
    // The bar spans x from -380 to 250 and the percentage from 260 to 390, so the pair is nearly
    // centred, with a gap of 10.
    m_LoadingSlider =
        Skin::AddProgressBar(page, "LoadingSlider", {Anchor::Bottom, -65, 115, 630, 60}, "skin/bar_fill_gold");
    m_LabelBar = Skin::AddLabel(page, "m_LabelBar", "0%", Skin::LightBody, {Anchor::Bottom, 325, 115, 130});
}

} // namespace mahjong
