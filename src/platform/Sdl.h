/// Ownership of SDL's objects. For this folder's source files only.
#pragma once

#include "platform/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace mahjong {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class Object>
using SdlPtr = std::unique_ptr<Object, SdlDeleter>;

/// Keeps one of SDL's subsystems running, if it starts.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : m_Flag(flag)
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_IsRunning = SDL_InitSubSystem(flag) == 0;
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem()
    {
        if (m_IsRunning)
            SDL_QuitSubSystem(m_Flag);
    }

    bool IsRunning() const { return m_IsRunning; }

private:
    Uint32 m_Flag;
    bool m_IsRunning;
};

/// A surface that borrows the bitmap's pixels, to be read only.
inline SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap)
{
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(),
                                                                  bitmap.Height(), 32, bitmap.Width() * sizeof(Pixel),
                                                                  SDL_PIXELFORMAT_RGBA32));
}

} // namespace mahjong
