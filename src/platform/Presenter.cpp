/*
 * Puts draw lists on the screen along one of two paths behind the same interface. The graphics
 * card path repaints the whole window on every call, from textures that are kept between frames
 * and filled again when a bitmap's revision changes. The software path keeps a picture of the last
 * frame, rasterizes what differs from the previous list into it and copies those boxes to the
 * window's surface. It therefore needs `previous` to match what the kept picture holds. The two
 * factories at the end are the way in.
 */
#include "platform/Presenter.h"

#include "platform/Rasterizer.h"
#include "platform/Sdl.h"

#include <algorithm>
#include <map>
#include <span>

namespace mahjong {
namespace {

SDL_Rect ToSdl(const PixelBox& box)
{
    return {box.left, box.top, box.Width(), box.Height()};
}

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(SdlPtr<SDL_Renderer> renderer) : m_Renderer(std::move(renderer)) {}

    PixelBox Area() const override
    {
        PixelBox area;
        SDL_GetRendererOutputSize(m_Renderer.get(), &area.right, &area.bottom);
        return area;
    }

    // The previous list goes unused: SDL doesn't promise that the back buffer keeps its content
    // after `SDL_RenderPresent`, so the frame is built anew, batches in list order and later ones
    // on top.
    void Present(const DrawList& list, const DrawList&) override
    {
        // Frees the textures of bitmaps that are gone, as the map's weak keys don't keep a bitmap
        // alive.
        std::erase_if(m_Uploads, [](const auto& upload) { return upload.first.expired(); });
        SDL_RenderSetClipRect(m_Renderer.get(), nullptr);
        SDL_SetRenderDrawColor(m_Renderer.get(), list.background.r, list.background.g, list.background.b, 255);
        SDL_RenderClear(m_Renderer.get());
        SDL_SetRenderDrawBlendMode(m_Renderer.get(), SDL_BLENDMODE_BLEND);
        for (const DrawBatch& batch : list.batches)
            Draw(list, batch);
        SDL_RenderPresent(m_Renderer.get());
    }

    void Reset() override { m_Uploads.clear(); }

private:
    struct Upload {
        SdlPtr<SDL_Texture> texture;
        std::uint64_t revision = 0;
    };

    void Draw(const DrawList& list, const DrawBatch& batch)
    {
        SDL_Texture* texture = batch.state.bitmap ? TextureOf(batch.state) : nullptr;
        const SDL_Rect clip = ToSdl(batch.state.clip);
        SDL_RenderSetClipRect(m_Renderer.get(), &clip);

        // SDL checks every vertex that it is given, so it gets only the batch's own.
        const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
        // The vertex pointer starts at the lowest index, so indices are counted from there: 40,
        // 41, 42, 40, 42, 43 become 0, 1, 2, 0, 2, 3, with four vertices.
        const auto [lowest, highest] = std::ranges::minmax(indices);
        m_Indices.clear();
        for (const int index : indices)
            m_Indices.push_back(index - lowest);
        const DrawVertex& first = list.vertices[lowest];
        constexpr int Stride = sizeof(DrawVertex);
        SDL_RenderGeometryRaw(m_Renderer.get(), texture, &first.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.u, Stride,
                              highest - lowest + 1, m_Indices.data(), int(m_Indices.size()), sizeof(int));
    }

    SDL_Texture* TextureOf(const DrawState& state)
    {
        const Bitmap& bitmap = *state.bitmap;
        Upload& upload = m_Uploads[state.bitmap];
        if (upload.texture && upload.revision == state.revision)
            return upload.texture.get();
        // A new revision is written into the old texture, which keeps its first size, so a bitmap
        // must not change its dimensions in place.
        if (!upload.texture) {
            upload.texture.reset(SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                   bitmap.Width(), bitmap.Height()));
            SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(upload.texture.get(), SDL_BLENDMODE_BLEND);
        }
        SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.Row(0), bitmap.Width() * sizeof(Pixel));
        upload.revision = state.revision;
        return upload.texture.get();
    }

    // Declared before the uploads, so that the textures are destroyed while their renderer still
    // exists.
    SdlPtr<SDL_Renderer> m_Renderer;
    // Ordering by owner works for expired keys too, and a new bitmap at a freed one's address
    // still counts as another.
    std::map<std::weak_ptr<const Bitmap>, Upload, std::owner_less<>> m_Uploads;
    std::vector<int> m_Indices;
};

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : m_Window(window) {}

    PixelBox Area() const override
    {
        PixelBox area;
        SDL_GetWindowSize(m_Window, &area.right, &area.bottom);
        return area;
    }

    void Present(const DrawList& list, const DrawList& previous) override
    {
        if (m_Picture.Width() != list.width || m_Picture.Height() != list.height)
            m_Picture = Bitmap(list.width, list.height);
        const std::vector<PixelBox> damage = Damage(previous, list);
        Rasterize(list, damage, m_Picture);

        // Asked for on every call, since SDL drops the old surface when the window is resized.
        SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
        if (!surface)
            return;
        std::vector<SDL_Rect> rects;
        for (const PixelBox& area : damage) {
            // The surface can be smaller than the list, as in the middle of a resize, and `Copy`
            // doesn't check its bounds.
            if (const PixelBox box = area.Intersection({0, 0, surface->w, surface->h}); !box.IsEmpty()) {
                Copy(box, *surface);
                rects.push_back(ToSdl(box));
            }
        }
        SDL_UpdateWindowSurfaceRects(m_Window, rects.data(), int(rects.size()));
    }

private:
    // The box has the same coordinates in picture and surface. On the quick path a pixel of 10,
    // 20, 30 becomes 0xff0a141e.
    void Copy(const PixelBox& box, SDL_Surface& surface) const
    {
        const Uint32 format = surface.format->format;
        for (int y = box.top; y < box.bottom; ++y) {
            const Pixel* from = m_Picture.Row(y) + box.left;
            // The pitch is in bytes and may include padding, so the address is worked out in
            // bytes.
            void* to =
                static_cast<std::byte*>(surface.pixels) + y * surface.pitch + box.left * surface.format->BytesPerPixel;

            // Nearly every screen has one of these two formats, and SDL converts to them slowly.
            if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888)
                std::transform(from, from + box.Width(), static_cast<Uint32*>(to),
                               [](Pixel pixel) { return 0xff000000 | pixel.r << 16 | pixel.g << 8 | pixel.b; });
            else
                SDL_ConvertPixels(box.Width(), 1, SDL_PIXELFORMAT_RGBA32, from, box.Width() * sizeof(Pixel), format, to,
                                  surface.pitch);
        }
    }

    SDL_Window* m_Window;
    Bitmap m_Picture;
};

} // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window)
{
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    return renderer ? std::make_unique<GpuPresenter>(std::move(renderer)) : nullptr;
}

// The hint has to be set before the first `SDL_GetWindowSurface`, which creates the surface.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window)
{
    // Otherwise SDL backs the surface with the very OpenGL that we are doing without.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace mahjong
