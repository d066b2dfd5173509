/*
 * Checks the core helpers: references and callbacks that outlive their objects, formatting, text,
 * colours, dates, JSON records and capped files. The JSON tests declare small records through
 * macros, read text into them and compare what is written back. A read is strict by default; one
 * given a JsonReading is forgiving, and reports each part it could not take to a callback, a
 * collector or the log. Later JSON tests add members that must be read whole, fixed ranges, and
 * bounds worked out during the read.
 */
#include "core/Callback.h"
#include "core/DateTime.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Json.h"
#include "core/Math.h"
#include "core/Strings.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mahjong {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Ref, TurnsEmptyWithItsObject)
{
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    // A reference to the base follows the same object, so it turns back into an equal one and goes
    // empty along with it.
    const Ref<Tracked> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);

    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    // Use after the object's end throws instead of touching freed memory.
    EXPECT_THROW(ref->Add(1), DeadReference);
}

TEST(Callback, IsEqualByObjectAndMethodAndSilentOnceOrphaned)
{
    Counter other;
    auto counter = std::make_unique<Counter>();
    const Callback<int> add = Bind(counter.get(), &Counter::Add);
    // A callback bound afresh equals the first, which is what lets a Multicast remove a handler
    // without keeping the callback it was given.
    EXPECT_TRUE(add == Bind(counter.get(), &Counter::Add));
    EXPECT_FALSE(add == Bind(counter.get(), &Counter::Subtract));
    EXPECT_FALSE(add == Bind(&other, &Counter::Add));

    // The lambda touches other but is tied to counter. As other lives on, the second call can be
    // silenced only by the end of counter, and the total stays at 1.
    const Action lambda = Bind(counter.get(), [&other] { other.Add(1); });
    lambda();
    counter.reset();
    lambda();
    add(1);
    EXPECT_EQ(other.total, 1);
}

TEST(Multicast, RaisesOverTheListItStartedWith)
{
    Counter counter;
    Multicast<int> event;
    // Each raise removes one of the two equal handlers, yet still runs the list it began with. The
    // first raise adds 2, the second adds 1 for the handler left, and the third finds none: 2, 3,
    // 3.
    event.Add([&](int) { event.Remove(Bind(&counter, &Counter::Add)); });
    event.Add(Bind(&counter, &Counter::Add));
    event.Add(Bind(&counter, &Counter::Add));
    for (const int expected : {2, 3, 3}) {
        event.Raise(1);
        EXPECT_EQ(counter.total, expected);
    }
}

TEST(Format, FillsWhatItCanAndKeepsTheRest)
{
    EXPECT_EQ(Format("{1}:{0:D2} {0:D2}", 7, "a"), "a:07 07");
    // The sign stands outside the padding, so -5 with D3 is -005, and a float prints as its short
    // form 0.1, not the longer digits of its value as a double.
    EXPECT_EQ(Format("{0:F2}% {1} {2:D3}", 99.456f, 0.1f, -5), "99.46% 0.1 -005");
    // Doubled braces become single ones. An index without an argument, a name and an unclosed
    // brace stay as written.
    EXPECT_EQ(Format("{{0}} {1} {x} {0", 1), "{0} {1} {x} {0");
}

TEST(Strings, ReplacesWhatIsNotUtf8)
{
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé中🀄")), "aé中🀄");
    // In turn: a stray continuation byte, a sequence cut short, an overlong form, a surrogate, and
    // a value above U+10FFFF. Each gives one replacement for the whole sequence, not one for each
    // byte.
    for (const char* broken : {"\x80", "\xe4\xb8", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_EQ(DecodeUtf8(broken), std::u32string(1, ReplacementCharacter));
}

TEST(Strings, WrapsAtSpacesElseAfterASlashElseWithinAWordAndKeepsTheLinesItHas)
{
    // The width counts characters, not bytes: seven é fit on a line though they take 14 bytes.
    // "one two" is exactly 7 and stays together, while "a fairly" is 8 and breaks. What is left of
    // a cut word shares its line with the next word.
    const std::pair<const char*, const char*> cases[] = {{"one two three", "one two\nthree"},
                                                         {"a fairly long\n\nshort", "a\nfairly\nlong\n\nshort"},
                                                         {"/home/joe/games/x.png", "/home/\njoe/\ngames/\nx.png"},
                                                         {"abcdefghijkl", "abcdefg\nhijkl"},
                                                         {"éééééééé é", "ééééééé\né é"},
                                                         {"fits", "fits"}};
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(Wrap(text, 7), wrapped) << text;
}

TEST(Color, ParsesHexAndRefusesTheRest)
{
    EXPECT_EQ(Color::Parse("#73FF64"), Color::Hex(0x73ff64));
    // In the short form each digit is doubled and the fourth is alpha, so f000 is ff0000 with
    // alpha 0.
    EXPECT_EQ(Color::Parse("#f000"), Color::Hex(0xff0000, 0));
    // The last one has eight characters after the hash, but its sign is no hex digit, though a
    // general number parser would take it.
    for (const char* bad : {"", "#", "#12", "#12345g", "73FF64", "#-1234567"})
        EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(DateTime, ReadsBackWhatItWrites)
{
    // The text must come back exactly: the Z only where it was given, and a fraction of up to
    // seven digits without added zeros.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:50.25Z", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::Parse(text)->ToIso(), text);
    EXPECT_EQ(DateTime::Parse("Sun, 06 Nov 1994 08:49:37 GMT")->UnixSeconds(), 784111777);
    EXPECT_EQ(DateTime::Parse("2024-01-01T08:00:00+08:00")->ToUniversalTime().UnixSeconds(), 1704067200);
    // Quoted letters are copied, so 'yy' stays yy while the bare yy gives 26. Hour 13 becomes 1
    // with h, and tt adds PM.
    EXPECT_EQ(DateTime(2026, 3, 1, 13, 5).ToString("ddd d MMMM 'yy' yy h:mm tt"), "Sun 1 March yy 26 1:05 PM");
    for (const char* bad : {"", "2023-02-29", "2024-01-01 24:00", "2024-01-01x", "0000-01-01", "Sun, 06 Xyz 1994"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar)
{
    // February 2024 has no 31st, so the day drops to its last, the 29th.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    // INT64_MAX seconds lie far past the year 9999, and turning them into a finer unit would
    // overflow, so the limit has to apply before any such step.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::Max());
}

struct Sample {
    // Not zero, so that a default that was kept can be told from a number that was lost.
    int count = 3;
    std::vector<int> days;
    std::optional<DateTime> when;
};
MAHJONG_JSON_RECORD(Sample, count, days, when)

TEST(Json, RecordsKeepTheirOrderAndRefuseWhatDoesNotFit)
{
    const auto read = [](std::string_view text) { return ToJsonText(ParseJson(text).get<Sample>()); };
    // A missing member keeps its default and an unknown one is ignored, even in a strict read.
    EXPECT_EQ(read(R"({"days":[1,2],"extra":0})"), R"({"count":3,"days":[1,2],"when":null})");
    // 4294967297 is 2^32 + 1 and would wrap to 1 in a 32-bit int; 1.5 would lose its fraction.
    // Both are refused instead of changed.
    for (const char* bad : {"", "null", R"({"count":4294967297})", R"({"count":1.5})", R"({"days":null})"})
        EXPECT_ANY_THROW(read(bad)) << bad;
    // The brackets balance, so it is the depth that is refused; nesting this deep could exhaust
    // the stack of a recursive reader.
    EXPECT_FALSE(TryParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Json, AForgivingReadLeavesOutItemsAndKeepsTheValueOfMembersThatDoNotReadAndNamesThem)
{
    std::vector<std::string> unread;
    JsonReading reading([&](const std::string& part, std::string_view, auto) { unread.push_back(part); });
    std::vector<Sample> samples{Sample{.count = 7}};
    ReadJson(ParseJson(R"([{"count":"x","days":[1,"y",3,"z"],"when":"soon"}, 5, {"count":4,"days":{}}])"), samples,
             reading);
    // The old item with count 7 is replaced, and new items start from a default Sample, hence the
    // 3. The item 5 is left out, so the third item of the text ends up second.
    EXPECT_EQ(ToJsonText(samples), R"([{"count":3,"days":[1,3],"when":null},{"count":4,"days":[],"when":null}])");
    // Indices count positions in the text, not in the list that results: the last record is [2]
    // here though it is stored at 1.
    EXPECT_EQ(unread,
              (std::vector<std::string>{"[0].count", "[0].days[1]", "[0].days[3]", "[0].when", "[1]", "[2].days"}));
    EXPECT_ANY_THROW(ReadJson(ParseJson(R"({"count":"x"})"), samples.front()));
    // The outermost value has no list to be left out of, so a wrong shape there throws even in a
    // forgiving read.
    EXPECT_ANY_THROW(ReadJson(ParseJson("[]"), samples.front(), reading));

    // A read that starts from a record keeps what it holds for each member that doesn't read.
    Sample fresh{.count = 9, .days = {5}};
    ReadJson(ParseJson(R"({"count":"x","days":"y"})"), fresh, reading);
    EXPECT_EQ(ToJsonText(fresh), R"({"count":9,"days":[5],"when":null})");
    EXPECT_EQ(unread.back(), "Sample.days");
}

struct Shelf {
    std::vector<Sample> m_Samples;
};
MAHJONG_JSON_RECORD(Shelf, m_Samples)

TEST(Json, TheLogNamesAPartThatDoesNotReadFromTheTopAndSaysWhatBecomesOfIt)
{
    // Must exist before the read, whose messages it captures.
    const CapturedLog log;
    Shelf shelf;
    ReadStoredJson(ParseJson(R"({"m_Samples":[{"count":1}, {"count":"x","days":[2,"y"]}, 3]})"), shelf, "The shelf");
    EXPECT_EQ(ToJsonText(shelf),
              R"({"m_Samples":[{"count":1,"days":[],"when":null},{"count":3,"days":[2],"when":null}]})");
    // A member that does not read keeps its default, while a list item is left out, and the
    // message says which.
    const std::vector<std::string> expected{
        "The shelf is read without Shelf.m_Samples[1].count, which keeps its default: expected a number",
        "The shelf is read without Shelf.m_Samples[1].days[1], which is left out: expected a number",
        "The shelf is read without Shelf.m_Samples[2], which is left out: expected an object for Sample"};
    EXPECT_EQ(log.Lines(LogType::Error), expected);
}

struct Bound {
    int first = 0;
    std::vector<int> rest;
    int loose = 0;
};
MAHJONG_JSON_RECORD_WHOLE(Bound, "first rest", MAHJONG_JSON_NO_RANGES, first, rest, loose)

TEST(Json, MembersThatMustAgreeReadWholeEvenInAForgivingRead)
{
    std::vector<std::string> unread;
    JsonReading reading([&](const std::string& part, std::string_view, auto) { unread.push_back(part); });
    std::vector<Bound> bounds;
    // A bad loose costs only itself. A bad first, or a single bad item in rest, drops the whole
    // record, which is reported as [1] or [2] with no member named. The last record lacks both
    // bound members, which is no failure.
    ReadJson(ParseJson(R"([{"first":1,"rest":[2,3],"loose":"x"}, {"first":"x"}, {"rest":[1,"x"]}, {"loose":4}])"),
             bounds, reading);
    EXPECT_EQ(ToJsonText(bounds), R"([{"first":1,"rest":[2,3],"loose":0},{"first":0,"rest":[],"loose":4}])");
    EXPECT_EQ(unread, (std::vector<std::string>{"[0].loose", "[1]", "[2]"}));

    Bound bound;
    // With no list around it the record cannot be left out, so the read throws and names the
    // member.
    try {
        ReadJson(ParseJson(R"({"rest":[1,"x"]})"), bound, reading);
        ADD_FAILURE() << "a member that must agree was read in part";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Bound.rest"));
    }
}

struct Ranged {
    int day = 0;
    std::vector<int> days;
    std::vector<Sample> samples;
};
// Both ends are included. For a list the range holds for each item, and Distinct refuses an item
// equal to one already taken.
constexpr auto RangedRanges = std::to_array<JsonRange>({{"day", 1, 7}, {"days", 1, 7, JsonRange::Distinct}});
MAHJONG_JSON_RECORD_RANGED(Ranged, RangedRanges, day, days, samples)

TEST(Json, AValueOutsideItsRangeOrARepeatReadsAsOneThatDoesNotAndTheOwnerLearnsOfEach)
{
    UnreadPartsOf<Ranged> unread;
    JsonReading reading([](const std::string&, std::string_view, auto) {});
    Ranged ranged{.day = 3};
    // Of days, -1 is out of range, the second 3 is a repeat and "x" is no number, which leaves 1,
    // 3 and 7. Day 8 is refused, so day keeps its 3.
    ReadJson(ParseJson(R"({"day":8,"days":[1,-1,3,3,"x",7],"samples":[{"count":2},"y",{"days":[9]}]})"), ranged,
             reading.Collect(unread));
    EXPECT_EQ(ranged.day, 3);
    EXPECT_EQ(ranged.days, (std::vector{1, 3, 7}));
    ASSERT_EQ(ranged.samples.size(), 2u);
    EXPECT_EQ(ranged.samples[1].days, std::vector{9}) << "a range holds for its own member alone";

    EXPECT_TRUE(unread.Holds(&Ranged::day));
    // The list itself was read, though some of its items were not: Holds asks about the member,
    // HoldsWithin about what lies inside it.
    EXPECT_FALSE(unread.Holds(&Ranged::days));
    EXPECT_TRUE(unread.HoldsWithin(&Ranged::days));
    EXPECT_TRUE(unread.HoldsWithin(&Ranged::samples));
    using Why = UnreadParts::Why;
    EXPECT_EQ(unread.LeftOutOf(&Ranged::days),
              (std::vector<std::pair<std::size_t, Why>>{{1, Why::Unread}, {3, Why::Repeated}, {4, Why::Unread}}));
    EXPECT_EQ(unread.LeftOutOf(&Ranged::samples), (std::vector<std::pair<std::size_t, Why>>{{1, Why::Unread}}));
    EXPECT_TRUE(unread.HoldsWithin<&Ranged::samples>(1));
    // A member absent from the text counts as unread too, although nothing in it failed.
    EXPECT_TRUE(unread.Holds<&Ranged::samples>(0, &Sample::days)) << "missing";
    EXPECT_FALSE(unread.Holds<&Ranged::samples>(0, &Sample::count));
    // Index 2 is the place in the text; the same record is samples[1] in the list, since "y" was
    // left out.
    EXPECT_FALSE(unread.Holds<&Ranged::samples>(2, &Sample::days));

    // A strict read refuses the same values.
    for (const char* bad : {R"({"day":0})", R"({"days":[2,2]})", R"({"days":[8]})"})
        EXPECT_THROW(ParseJson(bad).get<Ranged>(), JsonError) << bad;
    EXPECT_EQ(ParseJson(R"({"day":7,"days":[7,1]})").get<Ranged>().days, (std::vector{7, 1}));
}

/// A season's levels go to ten for each season, and the days of a stage to those of the month that the read is
/// handed, which the record doesn't hold.
struct Month {
    int dayCount = 0;
};

struct Stage {
    int season = 1;
    int level = 0;
    std::vector<int> days;
};

std::int64_t LastLevelOf(const JsonReading& reading)
{
    const Stage* stage = reading.Record<Stage>();
    // Uses the season already read into the record: season 2 allows levels up to 20. Without a
    // Stage at hand the bound is 30, that of the last season.
    return stage ? stage->season * 10 : 30;
}

std::int64_t LastDayOf(const JsonReading& reading)
{
    const Month* month = reading.Given<Month>();
    return month ? month->dayCount : 31;
}

constexpr auto StageRanges = std::to_array<JsonRange>({
    {"season", 1, 3},
    {.member = "level", .min = 0, .maxOfRead = LastLevelOf},
    {.member = "days", .min = 1, .items = JsonRange::Distinct, .maxOfRead = LastDayOf},
});
// Season must stand before level, because members are read in this order and the bound of level
// looks at the season.
MAHJONG_JSON_RECORD_RANGED(Stage, StageRanges, season, level, days)

struct Stages {
    Stage first;
    std::vector<Stage> rest;
};
MAHJONG_JSON_RECORD_WHOLE(Stages, "first", MAHJONG_JSON_NO_RANGES, first, rest)

TEST(Json, ABoundSeesTheMembersReadBeforeItAndWhatTheOwnerHandsTheRead)
{
    struct Case {
        const char* text;
        std::optional<Month> month;
        int level;
        std::vector<int> days;
        std::vector<std::string> unread;
    };
    // Days are given as an empty list where they are not the point, since a missing member would
    // be named as unread, as in the fourth case. Season 4 is out of range, so season stays 1 and
    // level 10 just fits.
    const Case cases[] = {
        {R"({"season":2,"level":20,"days":[28,29]})", Month{28}, 20, {28}, {"days[1]"}},
        {R"({"season":2,"level":20,"days":[28,29]})", Month{29}, 20, {28, 29}, {}},
        {R"({"season":2,"level":20,"days":[31,32]})", std::nullopt, 20, {31}, {"days[1]"}},
        {R"({"season":1,"level":11})", Month{30}, 0, {}, {"level", "days"}},
        // A season that doesn't read keeps the one it had, which bounds the level.
        {R"({"season":"x","level":11,"days":[]})", Month{30}, 0, {}, {"season", "level"}},
        {R"({"season":4,"level":10,"days":[]})", Month{30}, 10, {}, {"season"}},
        // Members are read in the order declared, whatever the order of the text.
        {R"({"level":20,"season":2,"days":[]})", Month{30}, 20, {}, {}},
    };
    for (const Case& test : cases) {
        UnreadParts unread;
        JsonReading reading([](const std::string&, std::string_view, auto) {});
        reading.Collect(unread);
        if (test.month)
            reading.Give(*test.month);
        Stage stage{.season = 1};
        ReadJson(ParseJson(test.text), stage, reading);
        std::vector<std::string> names;
        for (const UnreadParts::Part& part : unread.Parts())
            names.push_back(part.name);
        EXPECT_EQ(stage.level, test.level) << test.text;
        EXPECT_EQ(stage.days, test.days) << test.text;
        EXPECT_EQ(names, test.unread) << test.text;
    }

    // Each record of a list is bound by its own members, in a member read whole and in a strict read too.
    UnreadPartsOf<Stages> unread;
    JsonReading reading([](const std::string&, std::string_view, auto) {});
    Stages stages;
    // The last record has season 1, so its level 20 exceeds 10 and stays 0. Bound by the record
    // before it, with season 2, it would have passed.
    ReadJson(ParseJson(R"({"first":{"season":3,"level":30},"rest":[{"season":2,"level":20},{"season":1,"level":20}]})"),
             stages, reading.Collect(unread));
    EXPECT_EQ(stages.first.level, 30);
    ASSERT_EQ(stages.rest.size(), 2u);
    EXPECT_EQ(stages.rest[0].level, 20);
    EXPECT_EQ(stages.rest[1].level, 0);
    EXPECT_TRUE(unread.Holds<&Stages::rest>(1, &Stage::level));
    EXPECT_FALSE(unread.Holds<&Stages::rest>(0, &Stage::level));
    EXPECT_THROW(ReadJson(ParseJson(R"({"first":{"season":2,"level":21}})"), stages, reading), JsonError);
    EXPECT_THROW(ParseJson(R"({"season":1,"level":11})").get<Stage>(), JsonError);
    EXPECT_EQ(ParseJson(R"({"season":3,"level":30,"days":[31]})").get<Stage>().level, 30);
}

// The names that a record reads whole are checked as it compiles: one that is none of its members, a misspelt one say,
// fails the record's definition. This is the check, on names right and wrong.
constexpr std::string_view BoundMembers = "first rest loose ";
// Names are matched whole, with spaces as the separator: neither a shorter "res" nor a longer
// "rests" passes for rest, and a comma does not split names. Extra spaces and an empty list are
// fine.
static_assert(detail::AreAllNamedIn(BoundMembers, "first rest"));
static_assert(detail::AreAllNamedIn(BoundMembers, ""));
static_assert(detail::AreAllNamedIn(BoundMembers, " loose  first "));
static_assert(!detail::AreAllNamedIn(BoundMembers, "frist rest"));
static_assert(!detail::AreAllNamedIn(BoundMembers, "first res"));
static_assert(!detail::AreAllNamedIn(BoundMembers, "first rests"));
static_assert(!detail::AreAllNamedIn(BoundMembers, "first rest,loose"));
static_assert(!detail::AreAllNamedIn("", "first"));

// A part of a stored record is asked by its member, which the compiler checks: a misspelt one is no member, one of
// another record doesn't convert, and one that the record's form leaves out is no constant.
static_assert(JsonMember<Stage>(&Stage::level).Name() == "level");
static_assert(std::is_constructible_v<JsonMember<Ranged>, decltype(&Ranged::samples)>);
static_assert(!std::is_constructible_v<JsonMember<Ranged>, decltype(&Stage::level)>);

TEST(Files, ACappedFileKeepsOneOlderGeneration)
{
    const TempFolder folder;
    // Lines count with their line break. "first" takes 6 bytes and "second" 7, over the cap of 10
    // together, so the file moves to log.1 and a new one begins. "third" moves it again, which
    // discards "first", and "4" still fits at 8 bytes.
    CappedFile file(folder / "logs/log", 10);
    for (const char* line : {"first", "second", "third", "4"})
        EXPECT_TRUE(file.AppendLine(line));
    EXPECT_EQ(ReadFile(folder / "logs/log.1"), "second\n");
    EXPECT_EQ(ReadFile(folder / "logs/log"), "third\n4\n");
    EXPECT_FALSE(ReadFile(folder / "logs"));
    // ReplaceFile returns an error, so true means failure: a path cannot go on below a regular
    // file.
    EXPECT_TRUE(ReplaceFile(folder / "logs/log/below-a-file", "x"));
}

} // namespace
} // namespace mahjong
