#include "engine/render/Display.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Scene.h"

namespace mahjong {

void Display::Draw()
{
    if (std::exchange(m_ShownRevision, Scene::Revision()) == Scene::Revision())
        return;

    // The revision also moves for what can't be seen, such as an animation on a hidden screen.
    BuildSceneDrawList(m_Next);
    if (!m_Next.Matches(m_Shown)) {
        m_Window.Present(m_Next, m_Shown);
        std::swap(m_Shown, m_Next);
    }
    m_Next.batches.clear();
}

void Display::Repaint()
{
    m_Shown.width = 0;
    m_ShownRevision.reset();
}

} // namespace mahjong
