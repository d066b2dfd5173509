#include "engine/resources/AtlasPages.h"

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <future>

namespace mahjong {
namespace {

constexpr int SmallestLevel = AtlasPages::LevelCount - 1;
constexpr Vec2 CanvasSize{1080, 1920};
// Serves both as the time between sweeps and as the age beyond which an undrawn copy counts as
// idle.
constexpr Seconds SweepPeriod = 0.5s;

/// Bilinear filtering starts to skip texels, and so to shimmer, at two to the pixel.
constexpr float MostTexelsPerPixel = 1.85f;

// Halves the density until it is low enough or the levels run out: 1.85 stays at level 0, 3
// becomes 1.5 at level 1, and 8 ends at level 2 with 2 still left.
int LevelFor(float texelsPerPixel)
{
    int level = 0;
    for (; level < SmallestLevel && texelsPerPixel > MostTexelsPerPixel; ++level)
        texelsPerPixel /= 2;
    return level;
}

} // namespace

class AtlasPages::Page final : public Texture {
public:
    Page(AtlasPages& owner, std::filesystem::path file, Vec2 size, float texelsPerUnit, bool isShipped)
        : file(std::move(file)), isShipped(isShipped), m_Owner(owner), m_Size(size), m_TexelsPerUnit(texelsPerUnit)
    {
    }

    Vec2 Size() const override { return m_Size; }

    std::shared_ptr<const Bitmap> BitmapFor(float texelsPerPixel) const override
    {
        // Which copies are in memory is no part of a texture's value.
        return m_Owner.Fetch(const_cast<Page&>(*this), LevelFor(texelsPerPixel));
    }

    /// The level of its sprites at their own size on this screen.
    int UsualLevel() const
    {
        // The smaller ratio is taken as the pixels to a canvas unit. With 2 texels to a unit, a
        // 1080 by 1920 screen gives 2 and so level 1; a screen half as large gives 4 and so level
        // 2.
        const Vec2 ratio = Screen::Size() / CanvasSize;
        return LevelFor(m_TexelsPerUnit / std::min(ratio.x, ratio.y));
    }

    // Each level has a quarter of the last one's pixels, hence two bits of shift per level,
    // applied after the multiplication.
    std::size_t BytesAt(int level) const { return std::size_t(m_Size.x * m_Size.y) * sizeof(Pixel) >> 2 * level; }

    /// The given level and the smallest. From any thread.
    Levels Decode(int wanted) const
    {
        auto bitmap = Bitmap::LoadPng(file);
        if (!bitmap) {
            if (isShipped)
                StopRun(std::make_exception_ptr(Resources::DamagedResource(file, "the picture doesn't decode")));
            else
                Log::Error("Can't read the picture " + file.string());
            // One pixel takes the picture's place, so that the levels below are still filled and
            // the page isn't decoded again and again.
            bitmap = Bitmap(1, 1);
        }
        Levels decoded;
        auto copy = std::make_shared<const Bitmap>(std::move(*bitmap));
        for (int level = 0; level < SmallestLevel; ++level) {
            if (level == wanted)
                decoded[level] = copy;
            // Every level is halved from the one before, so even a request for the smallest starts
            // from the full picture.
            copy = std::make_shared<Bitmap>(copy->Halved());
        }
        decoded[SmallestLevel] = std::move(copy);
        return decoded;
    }

    void Keep(const Levels& decoded, Seconds now)
    {
        for (int level = 0; level < LevelCount; ++level) {
            // A level that is already there keeps its bitmap and its time.
            if (decoded[level] && !levels[level]) {
                levels[level] = decoded[level];
                drawnAt[level] = now;
            }
        }
        if (wantedLevel && levels[*wantedLevel])
            wantedLevel.reset();
    }

    const std::filesystem::path file;
    const bool isShipped;
    Levels levels;
    std::array<Seconds, LevelCount> drawnAt{};
    std::optional<int> wantedLevel; ///< The screen shows a stand-in until this one is there.
    mutable bool isExpected = false;
    // Declared after `file`, and so destroyed before it: a future from std::async waits for its
    // task, which reads `file`.
    mutable std::future<Levels> hurried;

private:
    AtlasPages& m_Owner;
    Vec2 m_Size;
    float m_TexelsPerUnit;
};

AtlasPages::AtlasPages(bool decodesAhead) : m_DecodesAhead(decodesAhead), m_IsExact(!decodesAhead)
{
    if (decodesAhead)
        m_Decoder.emplace();
}

AtlasPages::~AtlasPages() = default;

const Texture& AtlasPages::Add(std::filesystem::path file, Vec2 size, float texelsPerUnit, bool isShipped)
{
    // Pages are held by pointer, so the reference stays good when the vector grows.
    return *m_Pages.emplace_back(std::make_unique<Page>(*this, std::move(file), size, texelsPerUnit, isShipped));
}

void AtlasPages::Expect(const Texture& page)
{
    static_cast<const Page&>(page).isExpected = true;
}

void AtlasPages::Hurry(const Texture& texture)
{
    const auto& page = static_cast<const Page&>(texture);
    // The level is worked out on the calling thread; only Decode runs on the other.
    page.hurried = std::async(std::launch::async, &Page::Decode, &page, page.UsualLevel());
}

std::shared_ptr<const Bitmap> AtlasPages::Fetch(Page& page, int level)
{
    // Waits for the hurried decode if it is still running. get() leaves the future invalid, so
    // this happens once for each Hurry.
    if (page.hurried.valid())
        page.Keep(page.hurried.get(), m_Now);
    if (!page.levels[level]) {
        // Levels run from large to small, so this finds the sharpest copy in memory.
        const auto standIn = std::ranges::find_if(page.levels, [](const auto& bitmap) { return bitmap != nullptr; });
        if (!m_IsExact && standIn != page.levels.end()) {
            // Several draws may ask for different levels before one arrives; the sharpest wins.
            page.wantedLevel = std::min(level, page.wantedLevel.value_or(level));
            return *standIn;
        }
        page.Keep(page.Decode(level), m_Now);
    }
    page.drawnAt[level] = m_Now;
    return page.levels[level];
}

void AtlasPages::Update()
{
    // Comes first, since Keep, Fetch and Sweep all stamp or compare with this time.
    m_Now = Time::Elapsed();
    if (m_DecodesAhead && !m_IsDecoding)
        DecodeNext();
    if (m_Now >= m_NextSweep) {
        m_NextSweep = m_Now + SweepPeriod;
        Sweep();
    }
}

void AtlasPages::DecodeNext()
{
    for (const auto& page : m_Pages) {
        if (page->wantedLevel)
            return DecodeInBackground(*page, *page->wantedLevel);
    }
    for (const auto& page : m_Pages) {
        // The mark is cleared even if the page turns out not to fit, so it is tried again only
        // after another Expect.
        if (!std::exchange(page->isExpected, false))
            continue;
        const int usual = page->UsualLevel();
        if (!page->levels[usual] && ResidentBytes() + page->BytesAt(usual) < BudgetBytes)
            return DecodeInBackground(*page, usual);
    }
    for (const auto& page : m_Pages) {
        if (!page->levels[SmallestLevel])
            return DecodeInBackground(*page, SmallestLevel);
    }
}

void AtlasPages::DecodeInBackground(Page& page, int level)
{
    // Pages and this object outlast the decoder's thread, and the engine drops queued actions before they go.
    m_IsDecoding = true;
    m_Decoder->Post([this, &page, level] {
        RunOnMainThread([this, &page, decoded = page.Decode(level)] {
            if (page.wantedLevel)
                Scene::Invalidate();
            page.Keep(decoded, m_Now);
            m_IsDecoding = false;
        });
    });
}

void AtlasPages::Sweep()
{
    // The smallest copies stay, as stand-ins. A still screen draws nothing, but its draw list holds its bitmaps.
    std::vector<std::pair<Page*, int>> idle;
    for (const auto& page : m_Pages) {
        for (int level = 0; level < SmallestLevel; ++level) {
            // Somebody else holds this bitmap, so dropping it here would free nothing; it counts
            // as drawn just now.
            if (page->levels[level].use_count() > 1)
                page->drawnAt[level] = m_Now;
            else if (page->levels[level] && m_Now - page->drawnAt[level] > SweepPeriod)
                idle.emplace_back(page.get(), level);
        }
    }
    std::ranges::sort(idle, {}, [](const auto& copy) { return copy.first->drawnAt[copy.second]; });
    for (const auto& [page, level] : idle) {
        // Counted afresh after each drop: with 80 MiB resident and idle copies of 16 MiB, two go,
        // leaving 48.
        if (ResidentBytes() <= BudgetBytes)
            return;
        page->levels[level].reset();
    }
}

std::size_t AtlasPages::ResidentBytes() const
{
    std::size_t bytes = 0;
    for (const auto& page : m_Pages) {
        for (const auto& bitmap : page->levels)
            bytes += bitmap ? bitmap->ByteCount() : 0;
    }
    return bytes;
}

} // namespace mahjong
