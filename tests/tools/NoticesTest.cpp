#include "notices/Notices.h"

#include "core/Files.h"
#include "core/Strings.h"
#include "platform/Folders.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mahjong::notices {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

// Covers the syntax as well as the choice of paragraphs. A dropped field takes its indented lines
// with it, so both Sans files go while Source stays. Licence names are found inside expressions
// with "or", "and" and brackets: Expat is kept because "(CC0-1.0 or Expat)" names it. Several
// empty lines, or a line of one space, part paragraphs and come out as one empty line, but " ."
// belongs to the licence's text and stays.
TEST(Notices, KeepWhatTheMachineReadableCopyrightSaysOfTheInstalledFiles)
{
    // Upstream's excluded files and the packaging's paragraphs go, with the licence that only the packaging names. A
    // paragraph that reaches beyond debian/ stays, and so does a licence that nothing names or a kept paragraph names.
    EXPECT_EQ(InstalledPart("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                            "Upstream-Name: face\n"
                            "Files-Excluded:\n"
                            " Sans/A.otf\n"
                            " Sans/B.otf\n"
                            "Source: https://example.org/face\n"
                            "\n"
                            "Files: *\n"
                            "Copyright: 2010, Someone\n"
                            "License: OFL-1.1\n"
                            "\n\n"
                            "Files: debian/*\n"
                            "Copyright: 2013, Packager\n"
                            "License: GPL-3+ or Expat\n"
                            "\n"
                            "Files: debian/patches/*\n"
                            " tools/*\n"
                            "Copyright: 2014, Other\n"
                            "License: BSD-3-clause and (CC0-1.0 or Expat)\n"
                            " \n"
                            "License: OFL-1.1\n"
                            " The licence's text.\n"
                            " .\n"
                            " Its second paragraph.\n"
                            "\n"
                            "License: GPL-3+\n"
                            " The packaging's licence.\n"
                            "\n"
                            "License: Expat\n"
                            " Both name it.\n"
                            "\n"
                            "License: Apache-2.0\n"
                            " Nothing names it.\n"),
              "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
              "Upstream-Name: face\n"
              "Source: https://example.org/face\n"
              "\n"
              "Files: *\n"
              "Copyright: 2010, Someone\n"
              "License: OFL-1.1\n"
              "\n"
              "Files: debian/patches/*\n"
              " tools/*\n"
              "Copyright: 2014, Other\n"
              "License: BSD-3-clause and (CC0-1.0 or Expat)\n"
              "\n"
              "License: OFL-1.1\n"
              " The licence's text.\n"
              " .\n"
              " Its second paragraph.\n"
              "\n"
              "License: Expat\n"
              " Both name it.\n"
              "\n"
              "License: Apache-2.0\n"
              " Nothing names it.\n");

    // A file of another form is kept whole, debian/ and all.
    const std::string prose = "Licence:\n\nFiles: debian/*\nCopyright 2020 Someone\nLicense: MIT\n";
    EXPECT_EQ(InstalledPart(prose), prose);
}

// GoogleTest builds a new fixture for each test, so both tests can write a file called "face"
// without meeting each other's.
class NoticesOfFiles : public testing::Test {
protected:
    // Returns the full path, ready for Entry. ReplaceFile's result is true when it fails, hence
    // the EXPECT_FALSE.
    std::filesystem::path Write(const std::string& name, std::string_view content)
    {
        const std::filesystem::path path = m_Folder.Path() / name;
        EXPECT_FALSE(ReplaceFile(path, content));
        return path;
    }

    static std::string Entry(const std::string& title, const std::string& package,
                             const std::filesystem::path& copyright, const std::string& item)
    {
        return title + "|" + package + "|" + copyright.string() + "|" + item;
    }

    TempFolder m_Folder;
};

// Three of the four entries belong to the typeface, and one of those repeats Face-Bold.ttf. They
// become two works in the order of their first entries, and the repeated item is listed once.
TEST_F(NoticesOfFiles, GiveEachPackageASectionWithItsItemsAndEndWithTheLibraries)
{
    const std::filesystem::path face = Write("face", "Files: *\nCopyright: 2011 Łukasz\nLicense: OFL-1.1\n");
    const std::filesystem::path font = Write("font", "Permission is hereby granted.\n\n\nTo anyone.\n");
    const std::vector<std::string> entries{Entry("The typeface Face", "fonts-face", face, "Fonts/Face-Bold.ttf"),
                                           Entry("The sound font Font", "sound-font", font, "the music"),
                                           Entry("The typeface Face", "fonts-face", face, "Fonts/Face-Black.ttf"),
                                           Entry("The typeface Face", "fonts-face", face, "Fonts/Face-Bold.ttf")};
    const std::vector<Work> works = ParseWorks(entries);
    ASSERT_EQ(works.size(), 2u);
    EXPECT_THAT(works[0].items, ElementsAre("Fonts/Face-Bold.ttf", "Fonts/Face-Black.ttf"));

    // The library list has a comment, an indented line and trailing spaces, all of which must be
    // gone from the result.
    const std::string text = Gather(works, "# Ours.\n\nSDL2: Zlib\n  fmt: MIT  \n");
    // The titles come first as a numbered list, then each section under a rule as long as its
    // heading: "1. The typeface Face" has 20 characters and so 20 dashes. The libraries take the
    // last number.
    EXPECT_THAT(text,
                HasSubstr("\n\n1. The typeface Face\n2. The sound font Font\n3. The libraries that the game links\n"
                          "\n\n1. The typeface Face\n--------------------\n\n"
                          "In the game: Fonts/Face-Bold.ttf; Fonts/Face-Black.ttf\n"
                          "From the copyright file of the Debian package fonts-face:\n\n"
                          "Files: *\nCopyright: 2011 Łukasz\nLicense: OFL-1.1\n"
                          "\n\n2. The sound font Font\n"));
    // The two empty lines inside the font's notice shrink to one. Two in a row are thus left to
    // mark the start of a section, which SectionsOf relies on.
    EXPECT_THAT(text, HasSubstr("\n\nPermission is hereby granted.\n\nTo anyone.\n\n\n3. The libraries"));
    EXPECT_THAT(text, AllOf(HasSubstr("\n\nSDL2: Zlib\nfmt: MIT\n"), Not(HasSubstr("Ours"))));
    EXPECT_TRUE(text.ends_with("fmt: MIT\n"));
    // Parsing and gathering again gives the same text, so a rebuild without changes yields the
    // same file.
    EXPECT_EQ(Gather(works, "SDL2: Zlib\n"), Gather(ParseWorks(entries), "SDL2: Zlib\n"));
}

// Each bad input must end in an exception that says where to look, since a notice dropped quietly
// would go unnoticed in a long text.
TEST_F(NoticesOfFiles, RefuseToLeaveANoticeOut)
{
    const std::filesystem::path face = Write("face", "License: OFL-1.1\n");
    // Returns a callable instead of calling Gather, because ThrowsMessage has to make the call
    // itself. The inner lambda copies what it uses: the parameter libraries is gone once the outer
    // one returns.
    const auto gathering = [&](const std::filesystem::path& copyright, std::string_view libraries = "SDL2: Zlib\n") {
        return [=] {
            Gather(ParseWorks(std::vector{Entry("Face", "fonts-face", copyright, "Fonts/Face.ttf")}), libraries);
        };
    };
    EXPECT_THAT(gathering(m_Folder.Path() / "missing"),
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("fonts-face"), HasSubstr("missing"))));
    // A file of nothing but white space counts as no notice.
    EXPECT_THAT(gathering(Write("empty", " \n\n")), ThrowsMessage<std::runtime_error>(HasSubstr("empty")));
    EXPECT_THAT(gathering(Write("latin1", "Copyright: \xa9 2010\n")),
                ThrowsMessage<std::runtime_error>(HasSubstr("not UTF-8")));
    // In turn: no text, only a comment, a line without a colon, and a library without a licence.
    // "librar" matches both "library" and "libraries".
    for (const std::string_view libraries : {"", "# None.\n", "SDL2 Zlib\n", "SDL2: \n"})
        EXPECT_THAT(gathering(face, libraries), ThrowsMessage<std::runtime_error>(HasSubstr("librar"))) << libraries;
    // Only three fields, so the item is missing; the message quotes the entry whole.
    EXPECT_THAT([] { ParseWorks(std::vector<std::string>{"Face|fonts-face|copyright"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Face|fonts-face|copyright")));
}

/// The sections of the shipped notices, each from its title on.
std::vector<std::string> SectionsOf(const std::string& text)
{
    // Cuts at each run of three newlines and skips over it. For "A\n\n\nB" the first find gives 1,
    // so "A" is stored and start becomes 4; the next find gives npos, so the rest, "B", is stored
    // and the loop ends.
    std::vector<std::string> sections;
    for (std::size_t start = 0; start != std::string::npos;) {
        const std::size_t end = text.find("\n\n\n", start);
        sections.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : end + 3;
    }
    return sections;
}

// Needs the resources to be in place, as it reads the finished text and the font folder, not the
// tool's functions.
TEST(ShippedNotices, NameEveryFontSoundFontAndLibraryWithItsLicence)
{
    const std::filesystem::path resources = Folders::OfUser().resources;
    const std::optional<std::string> text = ReadFile(resources / "licences.txt");
    ASSERT_TRUE(text);
    // Bytes that are not valid UTF-8 would not survive decoding and encoding unchanged.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(*text)), *text) << "not UTF-8";
    EXPECT_THAT(*text, Not(HasSubstr("\r")));
    const std::vector<std::string> sections = SectionsOf(*text);

    // Finds a section by its heading: whatever follows the first ". " must be the title and then a
    // newline, so a longer title that begins the same does not match. If none is found, it returns
    // a sentence naming the title, which the failing check then prints.
    const auto section = [&](const std::string& title) {
        const auto found = std::ranges::find_if(sections, [&](const std::string& section) {
            const std::size_t dot = section.find(". ");
            return dot != std::string::npos && section.compare(dot + 2, title.size() + 1, title + "\n") == 0;
        });
        return found == sections.end() ? "no section " + title : *found;
    };
    const struct {
        std::string title;
        std::vector<std::string> says;
    } works[] = {
        {"The typeface Lato", {"Fonts/Lato-Bold.ttf", "Fonts/Lato-Black.ttf", "Łukasz Dziedzic", "Open Font License"}},
        {"The typeface Vollkorn", {"Fonts/Vollkorn-ExtraBold.ttf", "Friedrich Althausen", "Open Font License"}},
        {"The typeface Noto Sans CJK", {"Fonts/NotoSansCJK-Bold.ttc", "Google", "Open Font License"}},
        {"The sound font FluidR3 Mono GM",
         {"Sounds/mahjong_level_bgm.wav", "Michael Cowgill", "Frank Wen", "Permission is hereby granted"}},
        {"The library Dear ImGui", {"bin/mahjong", "Omar Cornut", "Permission is hereby granted"}},
        {"The library nlohmann-json", {"bin/mahjong", "Niels Lohmann", "Permission is hereby granted"}},
        {"The library GLM", {"bin/mahjong", "G-Truc Creation", "Permission is hereby granted"}},
        {"The library CLI11", {"bin/mahjong", "Henry", "Redistribution and use in source and binary forms"}},
    };
    // The phrases also prove that the section exists; the check for debian/ alone would pass on
    // the "no section" sentence.
    for (const auto& work : works) {
        for (const std::string& phrase : work.says)
            EXPECT_THAT(section(work.title), HasSubstr(phrase)) << work.title;
        // The packaging's own licence is left out.
        EXPECT_THAT(section(work.title), Not(HasSubstr("Files: debian/"))) << work.title;
    }

    // No font ships without its notice.
    std::string items;
    // Collects the items of all sections in one string. The prefix is 13 characters long, and the
    // added "; " gives the last item of a line the same ending as the others.
    for (const std::string_view line : Split(*text, '\n')) {
        if (line.starts_with("In the game: "))
            items += fmt::format("{}; ", line.substr(13));
    }
    // Goes by the folder, not a list, so a newly added font fails here until a notice names it.
    // The semicolon makes the file name match to its end.
    for (const auto& font : std::filesystem::directory_iterator(resources / "Fonts"))
        EXPECT_THAT(items, HasSubstr("Fonts/" + font.path().filename().string() + ";")) << font.path();

    const std::string libraries = section("The libraries that the game links");
    // The newline ties each entry to the start of a line, so a name that merely ends in "fmt"
    // would not do.
    for (const std::string_view library :
         {"SDL2: Zlib", "SDL2_mixer: Zlib", "FreeType: FTL", "HarfBuzz: MIT", "ICU: Unicode-DFS-2016",
          "libpng: libpng-2.0", "SQLite: blessing", "libcurl: curl", "OpenSSL libcrypto: Apache-2.0", "fmt: MIT",
          "stb: MIT OR Unlicense", "Dear ImGui: MIT", "nlohmann-json: MIT", "GLM: MIT", "CLI11: BSD-3-Clause"})
        EXPECT_THAT(libraries, HasSubstr(fmt::format("\n{}", library)));
    // The FreeType licence asks for a credit to the project, so naming the licence alone is not
    // enough.
    EXPECT_THAT(libraries, HasSubstr("copyright © The FreeType Project (www.freetype.org)"));
}

} // namespace
} // namespace mahjong::notices
