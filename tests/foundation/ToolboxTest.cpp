/*
 * Checks helpers for time, JSON, integer vectors and general use that need no engine. Each test
 * feeds literals, largely edge cases, and compares exact results. Nothing is shared between the
 * tests except the process itself, whose time zone one of them changes and puts back.
 */
#include "foundation/util/IntVector.h"
#include "foundation/util/PlainJson.h"
#include "foundation/util/TimeUtil.h"
#include "foundation/util/Util.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <unordered_set>

namespace mahjong {
namespace {

using testing::ElementsAre;
using testing::Pair;
namespace Util = Zelvora::Util;

TEST(TimeUtil, WritesClocksAndDates)
{
    // The sign is dropped, so -1 reads like 1. Hours appear only from 3600 s on: 3661 = 1 h + 1
    // min + 1 s.
    const std::pair<int, const char*> clocks[] = {{-1, "00:01"}, {59, "00:59"}, {3599, "59:59"}, {3661, "01:01:01"}};
    for (const auto& [seconds, text] : clocks)
        EXPECT_EQ(TimeUtil::SecondsToString(seconds), text);
    EXPECT_EQ(TimeUtil::FormatDate(20240305, true), "2024年03月05日");
    // With its minus sign this number also has eight characters, but it must not be cut up as
    // year, month and day.
    EXPECT_EQ(TimeUtil::FormatDate(-2024030), "-2024030");
    EXPECT_EQ(TimeUtil::GetDate("1900-01-01 08:00", "none"), "none");
    EXPECT_TRUE(TimeUtil::IsTime("9:5"));
    EXPECT_FALSE(TimeUtil::IsTime("24:00"));
}

TEST(TimeUtil, CountsDaysWeeksAndQuarters)
{
    const DateTime wednesday(2024, 2, 14);
    EXPECT_EQ(TimeUtil::QuarterOfDate(2024, 2).end.ToIso(), "2024-06-30T23:59:59.999");
    // An offset of 1 means the month of the date itself: February of the leap year 2024 has 29
    // days.
    EXPECT_EQ(TimeUtil::AllDatesInAMonth(wednesday, 1).size(), 29u);
    EXPECT_EQ(TimeUtil::AllDatesInAMonth(wednesday, -1).size(), 31u);
    // The week starts on Monday the 12th and stops at the given day, not at Sunday.
    EXPECT_THAT(TimeUtil::GetWeekDate(wednesday, "dd"), ElementsAre("12", "13", "14"));
    // The span runs from the 14th to the 23rd, both included. It holds two Fridays, the 16th and
    // the 23rd, but only one Saturday, the 17th.
    EXPECT_EQ(TimeUtil::WeekOfTotalWeeks(wednesday, wednesday.AddDays(9), std::chrono::Friday), 2);
    EXPECT_EQ(TimeUtil::WeekOfTotalWeeks(wednesday, wednesday.AddDays(9), std::chrono::Saturday), 1);
    EXPECT_EQ(TimeUtil::YearOfTotalDay(9999), -1);
}

TEST(TimeUtil, ATimestampTakesTheZoneOffsetOfItsOwnInstant)
{
    // One hour ahead of UTC in winter and two in summer, so a single fixed offset would fail one
    // of the two checks. The C library takes up the new zone with tzset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(TimeUtil::GetDateTime(DateTime(2024, 7, 1).UnixSeconds()).ToIso(), "2024-07-01T02:00:00+02:00");
    EXPECT_EQ(TimeUtil::GetDateTime(DateTime(2024, 1, 1).UnixSeconds()).Hour(), 1);
    // The environment belongs to the whole process, so the zone must be reset before other tests
    // run.
    unsetenv("TZ");
    tzset();
}

TEST(PlainJson, ReadsBackWhatItWritesAndForgivesCommas)
{
    // Already in the writer's own form, with a blank after a comma, none after a colon and
    // non-ASCII characters escaped, so it can be compared as text. The last two escapes are a
    // surrogate pair for one character.
    const std::string text = R"({"a":[1, 2.5, true, null], "b":"\u00e9\n\"\ud83c\udc04"})";
    EXPECT_EQ(PlainJson::jsonEncode(PlainJson::jsonDecode(text + " trailing words")), text);
    EXPECT_EQ(std::any_cast<std::string>(PlainJsonExtensions::hashtableFromJson(text)->at("b")), "é\n\"🀄");
    EXPECT_EQ(PlainJsonExtensions::toJson(*PlainJsonExtensions::arrayListFromJson("[,1,,2,]")), "[1, 2]");
}

TEST(PlainJson, WritesANullCStringAsNull)
{
    // A null pointer can't be made into a std::string, so the writer has to test for it first, at
    // the top level and inside a table.
    const char* none = nullptr;
    EXPECT_EQ(PlainJson::jsonEncode(none), "null");
    EXPECT_EQ(PlainJsonExtensions::toJson(PlainJson::Table{{"a", none}, {"b", "text"}}), R"({"a":null, "b":"text"})");
}

TEST(PlainJson, MalformedInputAndUnwritableValuesAreFailures)
{
    // The last text nests 100000 arrays, which must end as an ordinary failure and not exhaust the
    // stack.
    for (const std::string& bad : std::vector<std::string>{"", "-", "+1", R"({"a":})", "[1, [2", R"("\u12")",
                                                           "[falsey]", std::string(100000, '[')}) {
        EXPECT_FALSE(PlainJson::jsonDecode(bad).has_value()) << bad;
        EXPECT_FALSE(PlainJson::lastDecodeSuccessful()) << bad;
    }
    PlainJson::jsonDecode("[1, 2, 3, oops]");
    // The snippet begins a few characters before the word that can't be read.
    EXPECT_EQ(PlainJson::getLastErrorSnippet(), ", 3, oops]");
    // The date sits two levels down and has no JSON form, and that makes the whole result empty
    // rather than just its member.
    EXPECT_FALSE(PlainJsonExtensions::toJson(PlainJson::List{1, PlainJson::Table{{"when", DateTime()}}}));
}

TEST(IntVector, ParsesRoundsOrdersAndHashes)
{
    EXPECT_EQ(IntVector2(",3,,4,"), IntVector2(3, 4));
    EXPECT_EQ(IntVector3("3,4,5").ToString(), "(3, 4, 5)");
    // A wrong count of numbers gives zero, whereas a part that is no number throws.
    EXPECT_EQ(IntVector3("1,2,3,4"), IntVector3::zero);
    EXPECT_THROW(IntVector2("1,x"), std::invalid_argument);
    // Halves go to the even neighbour: 2.5 becomes 2 and -3.5 becomes -4.
    EXPECT_EQ(IntVector2(Vec2(2.5f, -3.5f)), IntVector2(2, -4));
    // The y component is compared first, so 1 < 2 decides and the larger x doesn't matter.
    EXPECT_LT(IntVector2(5, 1), IntVector2(0, 2));

    // One comparer type serves as both the hash and the equality. The repeated {1, 0} is dropped,
    // which leaves two.
    const std::unordered_set<IntVector2, IntVector2Comparer, IntVector2Comparer> set{{1, 0}, {0, 65535}, {1, 0}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Util, DigestsNumbersQueriesAndGrids)
{
    EXPECT_EQ(Util::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // These are the middle sixteen digits of the full digest above, in upper case.
    EXPECT_EQ(Util::Get16Md5Str(""), "8F00B204E9800998");
    EXPECT_THROW(Util::md5file("no/such/file"), std::runtime_error);

    // The decimal is cut and not rounded, so 999999 stays below a million as "999.9k", and a zero
    // decimal is left out, as in "1k".
    const std::pair<int, const char*> numbers[] = {{999, "999"}, {1000, "1k"}, {999999, "999.9k"}, {2345678, "2.3m"}};
    for (const auto& [number, text] : numbers)
        EXPECT_EQ(Util::GetNumKMStr(number), text);

    // A name without "=" is skipped, while one with nothing after the "=" is kept with an empty
    // value.
    EXPECT_THAT(Util::GetUrlParameters("page?a=1&flag&b="), ElementsAre(Pair("a", "1"), Pair("b", "")));
    EXPECT_THROW(Util::GetUrlParameters("page?a=1&a=2"), std::invalid_argument);
    // The grid is 3 wide, with the rows 1 2 3 and 4 5 6. Its diagonals are read in alternating
    // directions: 1, then 2 4 downwards, then 5 3 upwards, then 6.
    EXPECT_THAT(Util::FindDiagonalOrder<int>({1, 2, 3, 4, 5, 6}, 3), ElementsAre(1, 2, 4, 5, 3, 6));
    EXPECT_EQ(Util::LevelDataComapre(std::array{0.1, 0.0, 1.0}, std::array{0.4, 0.3, 1.0}), 1);
    EXPECT_THAT(Util::Deserialize<std::vector<int>>(Util::Serialize(std::vector{1, 2})), ElementsAre(1, 2));
    EXPECT_ANY_THROW(Util::Deserialize<int>(Util::Serialize("text")));
}

} // namespace
} // namespace mahjong
