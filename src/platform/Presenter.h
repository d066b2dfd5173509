/// The two ways of getting a draw list into a window. For this folder's source files only.
#pragma once

#include "platform/DrawList.h"

#include <memory>

struct SDL_Window;

namespace mahjong {

class Presenter {
public:
    virtual ~Presenter() = default;

    /// The size to draw at.
    virtual PixelBox Area() const = 0;

    /// `previous` is what the window shows now, or an empty list when that is not known.
    virtual void Present(const DrawList& list, const DrawList& previous) = 0;

    /// The graphics driver has lost what it was given.
    virtual void Reset() {}
};

/// Null when SDL has no such renderer.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window);

/// Draws what has changed with our own rasterizer, into SDL's software surface of the window.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);

} // namespace mahjong
