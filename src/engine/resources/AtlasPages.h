/// The pixels of the atlases. A page is decoded when it is needed, only as large as it is drawn, and dropped again when
/// it has not been drawn for a while. With a window, decoding happens ahead of need and off the main thread.
#pragma once

#include "core/Seconds.h"
#include "engine/Worker.h"
#include "engine/render/Texture.h"

#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace mahjong {

class AtlasPages {
public:
    /// Level 0 is a page at full size, and each further one half the last. The gutters allow no more than these.
    static constexpr int LevelCount = 3;

    /// Beyond this, the pages that have gone undrawn for longest are dropped.
    static constexpr std::size_t BudgetBytes = 56 << 20;

    /// While one lives, drawing waits for the right copy of a page instead of making do with a smaller one.
    class Exact {
    public:
        explicit Exact(AtlasPages& pages) : m_Pages(pages), m_WasExact(std::exchange(pages.m_IsExact, true)) {}
        ~Exact() { m_Pages.m_IsExact = m_WasExact; }

    private:
        AtlasPages& m_Pages;
        bool m_WasExact;
    };

    explicit AtlasPages(bool decodesAhead);
    ~AtlasPages();

    /// The texture lasts as long as this object. A shipped page that doesn't decode stops the run (`StopRun`).
    const Texture& Add(std::filesystem::path file, Vec2 size, float texelsPerUnit, bool isShipped = false);

    /// Says that one of these pages will probably be drawn soon. All others are decoded ahead only as small stand-ins.
    static void Expect(const Texture& page);

    /// Says that one of these pages is drawn in the coming frame: decoding starts now, beside the main thread's work.
    static void Hurry(const Texture& page);

    /// Once a frame.
    void Update();

    std::size_t ResidentBytes() const;

private:
    class Page;
    using Levels = std::array<std::shared_ptr<const Bitmap>, LevelCount>;

    std::shared_ptr<const Bitmap> Fetch(Page& page, int level);
    void DecodeNext();
    void DecodeInBackground(Page& page, int level);
    void Sweep();

    const bool m_DecodesAhead;
    bool m_IsExact;
    bool m_IsDecoding = false;
    Seconds m_Now{0}; ///< Game time.
    Seconds m_NextSweep{0};
    std::vector<std::unique_ptr<Page>> m_Pages;
    std::optional<Worker> m_Decoder;
};

} // namespace mahjong
