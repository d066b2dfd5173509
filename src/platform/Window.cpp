/*
 * Opens the game's SDL window, chooses how it is drawn, and turns SDL's events into a
 * `WindowReport`. The constructor starts video, creates the window, then tries a GPU presenter
 * before settling for a software one. After that, each `Poll` drains SDL's queue through
 * `State::OnEvent`, which adds to the one report kept in `State`, and returns a copy of it.
 * Pointer positions and `Size` both rest on the presenter's area, so they share one pixel space.
 * `ShowErrorWindow` stands apart and starts video for itself.
 */
#include "platform/Window.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "platform/Presenter.h"
#include "platform/Sdl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace mahjong {
namespace {

using Phase = PointerInput::Phase;

constexpr Vec2 PortraitShape{9, 16};
constexpr float ShareOfDisplayHeight = 0.9f;
constexpr int LeastSide = 160;
constexpr float UsualDotsPerInch = 96;
/// The message box's font, a character at most: its widest letters are as wide, digits and most others narrower.
constexpr std::size_t MessagePixelsPerColumn = 9;
constexpr std::size_t LeastMessageColumns = 30;
constexpr std::size_t MostMessageColumns = 90;

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
Uint32 ChooseVideoDrivers()
{
    // Default priority yields to a driver already named in the environment. With Wayland at hand,
    // X11 is still tried first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without this, the click that gives the window focus would not also count as a click in the
    // game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Returned so that the call can be the argument of `SdlSubsystem`: the driver hint counts only
    // if it is set before video starts.
    return SDL_INIT_VIDEO;
}

/// OpenGL is there even without a GPU, but emulated: slower than drawing by ourselves, and twice the memory.
bool WantsGpu()
{
    // A renderer named by hint settles the question without a look at the devices.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(driver) != "software";
    std::error_code ignored;
    // A device that can't be looked up counts as absent. Video must be running by now, since the
    // driver's name is null before that.
    return std::ranges::any_of(std::initializer_list<const char*>{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); }) ||
           std::string_view(SDL_GetCurrentVideoDriver()) == "wayland";
}

/// The size asked for, made smaller in the same shape where the display could not show it whole.
Vec2 FittedToDisplay(Vec2 size)
{
    // Preset to the size asked for, so that a failed query leaves the scale at 1.
    SDL_Rect usable{0, 0, int(size.x), int(size.y)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = std::min({1.0f, float(usable.w) / size.x, float(usable.h) / size.y});
    if (scale < 1)
        Log::Info(fmt::format("The window is made smaller to fit the display of {}x{}", usable.w, usable.h));
    // A size of 1000x2000 on a usable 1920x1000 gets scale 0.5 and becomes 500x1000. The lower
    // limit works on each side alone and can change the shape: 200x2000 there becomes 160x1000,
    // not 100x1000.
    return glm::max(glm::floor(size * scale), Vec2(LeastSide));
}

Vec2 SizeForDisplay()
{
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Rounding the unit down, not the sides, keeps the shape exact in whole numbers. For 1920x1080
    // it is min(213.3, 60.75), so 60, which gives 540x960.
    const float unit = std::min(usable.w / PortraitShape.x, usable.h * ShareOfDisplayHeight / PortraitShape.y);
    return PortraitShape * std::floor(unit);
}

std::optional<Key> KeyOf(SDL_Keycode code)
{
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End}};
    for (const auto& [sdlCode, key] : Keys) {
        if (code == sdlCode)
            return key;
    }
    // Printable ASCII keycodes become keys of the same value. What is left, such as the function
    // keys, has no `Key`, and `OnKey` drops it.
    return code >= ' ' && code <= '~' ? std::optional(Key(code)) : std::nullopt;
}

} // namespace

struct Window::State {
    void AddPointer(Phase phase, int x, int y)
    {
        // SDL counts in points from the top, which on a dense display are not pixels.
        int width = 1, height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        const PixelBox area = presenter->Area();
        // Takes the middle of the point, flips y to count from the bottom, and scales to pixels.
        // In a 400x800 window with an area of 800x1600, (10, 20) becomes (10.5, 779.5) and then
        // (21, 1559).
        pointer = Vec2(x + 0.5f, height - y - 0.5f) * Vec2(area.Width(), area.Height()) / Vec2(width, height);
        report.input.push_back(PointerInput{phase, pointer});
    }

    void OnButton(const SDL_MouseButtonEvent& button)
    {
        if (button.button != SDL_BUTTON_LEFT)
            return;
        AddPointer(button.state == SDL_PRESSED ? Phase::Down : Phase::Up, button.x, button.y);
        // SDL also reports touches as mouse events. A lifted finger no longer points anywhere, so
        // a leave follows the release at the same place.
        if (button.which == SDL_TOUCH_MOUSEID && button.state == SDL_RELEASED)
            report.input.push_back(PointerInput{Phase::Leave, pointer});
    }

    void OnKey(const SDL_KeyboardEvent& event)
    {
        if (const auto key = KeyOf(event.keysym.sym)) {
            report.input.push_back(KeyInput{*key, (event.keysym.mod & KMOD_CTRL) != 0,
                                            (event.keysym.mod & KMOD_SHIFT) != 0, event.repeat != 0});
        }
    }

    void OnWindowEvent(Uint8 event)
    {
        switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            report.isMinimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            report.isMinimized = false;
            // A window that comes back must also be drawn again.
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            report.needsRepaint = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            report.hasFocus = event == SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // This event carries no position, so the last known one is used.
            report.input.push_back(PointerInput{Phase::Leave, pointer});
            break;
        }
    }

    void OnEvent(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            return AddPointer(Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnButton(event.button);
        case SDL_MOUSEWHEEL:
            return report.input.push_back(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
            return OnKey(event.key);
        case SDL_TEXTINPUT:
            // Typed text arrives apart from key presses, so one keystroke can add both a
            // `KeyInput` and a `TextInput`.
            return report.input.push_back(TextInput{event.text.text});
        case SDL_WINDOWEVENT:
            return OnWindowEvent(event.window.event);
        case SDL_RENDER_DEVICE_RESET:
            // The textures are lost with the device, so the presenter has to start over before the
            // repaint.
            presenter->Reset();
            report.needsRepaint = true;
            return;
        case SDL_QUIT:
            // Nothing clears this again, so later polls report it too.
            report.wasClosed = true;
            return;
        }
    }

    // Members are destroyed in reverse order: the presenter goes before the window it draws to,
    // and video ends last. Keep this order.
    SdlSubsystem video{ChooseVideoDrivers()};
    std::optional<SdlSubsystem> gamePads; ///< For their rumble.
    SdlPtr<SDL_Window> window;
    std::unique_ptr<Presenter> presenter;
    WindowReport report;
    Vec2 pointer{0, 0};
};

Window::Window(const std::string& title, std::optional<Vec2> size) : m_State(std::make_unique<State>())
{
    // Comes first because the GPU choice and the size below both ask the running video system. A
    // throw from here on still closes what `m_State` has opened.
    if (!m_State->video.IsRunning())
        throw NoDisplay(fmt::format("no display to open a window on ({})", SDL_GetError()));

    const bool wantsGpu = WantsGpu();
    const Vec2 points = size ? FittedToDisplay(*size) : SizeForDisplay();
    // High density is asked for only when a GPU is expected to fill the extra pixels.
    m_State->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(points.x),
                                           int(points.y),
                                           SDL_WINDOW_RESIZABLE | (wantsGpu ? SDL_WINDOW_ALLOW_HIGHDPI : 0)));
    SDL_Window* window = m_State->window.get();
    if (!window)
        throw NoDisplay(fmt::format("the display would not open a window ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, LeastSide, LeastSide);

    if (wantsGpu)
        m_State->presenter = MakeGpuPresenter(window);
    Log::Info(m_State->presenter ? "Drawing with the GPU" : "Drawing in software");
    if (!m_State->presenter)
        m_State->presenter = MakeSoftwarePresenter(window);
    m_State->gamePads.emplace(SDL_INIT_JOYSTICK);
}

Window::~Window() = default;

bool ShowErrorWindow(const std::string& title, const std::string& text, std::span<const std::string_view> seenDrivers)
{
    // Lasts until the function returns, so video stays up while the box is open.
    const SdlSubsystem video{ChooseVideoDrivers()};
    if (!video.IsRunning())
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::ranges::find(seenDrivers, std::string_view(driver)) == seenDrivers.end())
        return false;
    // The box is as wide as the longest line of the text, which it doesn't wrap: a path can be longer than the screen.
    std::size_t columns = MostMessageColumns;
    // The box may take three quarters of the screen: 800 pixels give 600 / 9 = 66 columns, while
    // 1920 give 160, cut to 90. If the query fails, the widest setting stays.
    if (SDL_Rect screen{}; SDL_GetDisplayUsableBounds(0, &screen) == 0)
        columns = std::clamp(std::size_t(screen.w) * 3 / 4 / MessagePixelsPerColumn, LeastMessageColumns, columns);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrap(text, columns).c_str(), nullptr) == 0;
}

Vec2 Window::Size() const
{
    const PixelBox area = m_State->presenter->Area();
    return {area.Width(), area.Height()};
}

float Window::DotsPerInch() const
{
    float dots = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_State->window.get()), &dots, nullptr, nullptr);
    // The diagonal density is used. It stays 0 when the display can't tell, and the usual value
    // steps in.
    return dots > 0 ? dots : UsualDotsPerInch;
}

void Window::SetIcon(const Bitmap& icon)
{
    // The surface is a temporary that ends with this statement, which is enough because SDL keeps
    // a copy of its own.
    SDL_SetWindowIcon(m_State->window.get(), SurfaceOver(icon).get());
}

WindowReport Window::Poll()
{
    // Input and the repaint flag cover one poll only. The minimised, focus and closed flags carry
    // over, as SDL reports only their changes.
    m_State->report.input.clear();
    m_State->report.needsRepaint = false;
    for (SDL_Event event; SDL_PollEvent(&event);)
        m_State->OnEvent(event);
    return m_State->report;
}

void Window::Present(const DrawList& list, const DrawList& previous)
{
    m_State->presenter->Present(list, previous);
}

} // namespace mahjong
