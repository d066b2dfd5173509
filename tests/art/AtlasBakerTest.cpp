/*
 * Checks atlas baking in three stages: packing picture sizes onto pages, pasting a sprite's
 * pixels, and reading SVG files into drawings that are then rendered. The first two run in memory.
 * The reading tests share a fixture that writes small SVG files to a temporary folder, collects
 * the paths read in a set and deletes the folder after each test.
 */
#include "art/Packing.h"
#include "art/Render.h"
#include "art/Source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace mahjong::art {
namespace {
namespace fs = std::filesystem;

TEST(AtlasPacking, KeepsPicturesAlignedApartAndOnTheirPages)
{
    std::mt19937 random(1);
    std::uniform_int_distribution side(1, 500);
    // The two large pictures come first because the checks below treat them apart by index:
    // neither may share a page, and the page of index 0 alone may exceed MaxPageSide.
    std::vector<Size> sizes{{720, 2520}, {1080, 1440}};
    while (sizes.size() < 200)
        sizes.push_back({side(random), side(random)});

    const Packing packing = Pack(sizes);

    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Place a = packing.places[i];
        const Size page = packing.pages.at(a.page);
        EXPECT_EQ((a.x | a.y | page.width | page.height) % Alignment, 0);
        EXPECT_GE(std::min({a.x, a.y, page.width - a.x - sizes[i].width, page.height - a.y - sizes[i].height}), Margin);
        EXPECT_TRUE(i == 0 || std::max(page.width, page.height) <= MaxPageSide);
        for (std::size_t j = 0; j < i; ++j) {
            const Place b = packing.places[j];
            // The largest of four signed separations, so being apart on one axis is enough: a 10
            // wide picture at x 0 and another at x 14 have a gap of 4, whatever their rows. It is
            // negative for an overlap.
            const int gap = std::max({b.x - a.x - sizes[i].width, a.x - b.x - sizes[j].width,
                                      b.y - a.y - sizes[i].height, a.y - b.y - sizes[j].height});
            const bool mayShare = j >= 2 && gap >= 2 * Margin;
            EXPECT_TRUE(a.page != b.page || mayShare) << i << " and " << j;
        }
    }
}

TEST(AtlasPicture, LeavesNoDarkPixelsAroundASprite)
{
    Picture sprite(3, 1);
    sprite.At(0, 0) = {200, 100, 50, 255};
    sprite.BleedColour();
    // The 3 by 1 sprite extruded by two on each side fills 7 by 5 exactly. Corner (6, 4) repeats a
    // transparent pixel, which must carry its opaque neighbour's colour, or filtering would blend
    // a dark rim into the edge.
    Picture page(7, 5);
    page.PasteExtruded(sprite, 2, 2, 2);

    EXPECT_EQ(page.At(0, 0), (Pixel{200, 100, 50, 255}));
    EXPECT_EQ(page.At(6, 4), (Pixel{200, 100, 50, 0}));
}

class AtlasSource : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(m_Folder); }
    void TearDown() override { fs::remove_all(m_Folder); }

    void Write(const std::string& file, const std::string& attributes, const std::string& body) const
    {
        std::ofstream(m_Folder / file) << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << ">" << body
                                       << "</svg>";
    }

    std::vector<Drawing> Read(const std::string& file) { return ReadDrawings(m_Folder / file, m_FilesRead); }

    const fs::path m_Folder = fs::temp_directory_path() / ("mahjong-art-" + std::to_string(getpid()));
    std::set<fs::path> m_FilesRead;
};

TEST_F(AtlasSource, DrawsASheetFromSharedPartsAndNoticesTheirChanges)
{
    // The range names dot_1 and dot_2, and {n} takes the number of each, so the second drawing
    // uses part2.
    Write("sheet.svg", "width='6' height='3' data-border='1 2 3 4' data-sprites='dot_1..2'",
          R"(<use href="_parts.svg#part{n}"/>)");
    Write("_parts.svg", "",
          "<rect id='part1' width='6' height='3'/><rect id='part2' width='6' height='3' fill='red'/>");

    const std::vector<Drawing> drawings = Read("sheet.svg");
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[1].name, "dot_2");
    EXPECT_EQ(drawings[1].border, (std::array{1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(m_FilesRead.size(), 2u);
    const Picture picture = Render(drawings[1], m_Folder);
    ASSERT_EQ(picture.Width(), 8);
    ASSERT_EQ(picture.Height(), 4);
    EXPECT_EQ(picture.At(7, 3), (Pixel{255, 0, 0, 255}));

    Write("_parts.svg", "", "<rect id='part2' width='6' height='3' fill='blue'/>");
    EXPECT_EQ(Render(Read("sheet.svg")[1], m_Folder).At(7, 3), (Pixel{0, 0, 255, 255}));
}

TEST_F(AtlasSource, RefusesMalformedFiles)
{
    const std::pair<const char*, const char*> cases[] = {
        {"width='6'", ""},
        {"width='6' height='3' data-border='1 2'", ""},
        {"width='6' height='3'", "<?include _missing.svg?>"},
        {"width='6' height='3'", "<g>"},
    };
    for (const auto& [attributes, body] : cases) {
        Write("bad.svg", attributes, body);
        // An empty result fails the test too: at(0) would throw std::out_of_range, which is no
        // runtime_error.
        EXPECT_THROW(Render(Read("bad.svg").at(0), m_Folder), std::runtime_error) << attributes << body;
    }
}
} // namespace
} // namespace mahjong::art
