/*
 * Gives out a texture's pixels for writing, raising their revision and invalidating the scene
 * beforehand.
 */
#include "engine/render/Texture.h"

#include "engine/scene/Scene.h"

namespace mahjong {

DynamicTexture::DynamicTexture(Bitmap pixels) : m_Pixels(std::make_shared<Bitmap>(std::move(pixels))) {}

Bitmap& DynamicTexture::Edit()
{
    ++m_Revision;
    Scene::Invalidate();
    return *m_Pixels;
}

} // namespace mahjong
