/*
 * Checks the typed layer over the key and text store: what text each kind of value is stored as,
 * what a getter returns when that text is absent or doesn't convert, and what is logged. Values
 * are mostly planted with SetString and read back through the typed getters, so that the tests can
 * hold any damaged text. The later tests cover JSON records, which keep the members that read, and
 * which GetValid may also check, mend and write back. They use DateScore as the sample record.
 */
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/storage/Records.h"
#include "support/EngineTest.h"

#include <cmath>
#include <functional>

namespace mahjong {
namespace {

using namespace PlayerPrefsUtil;
using testing::ElementsAre;
using Storage = EngineTest;

// A record whose serialisation fails, to drive the error path of Set.
struct Unwritable {};

// Found by argument-dependent lookup when a value of this type is turned into JSON, which is why
// it has to stand in the same namespace as the type.
[[maybe_unused]] void to_json(Json&, const Unwritable&)
{
    throw JsonError("no");
}

TEST_F(Storage, EveryKindKeepsItsStoredFormAcrossARestart)
{
    SetBool("bool", true);
    SetDouble("double", 0.1);
    // The twenty digits before the point are more than a double can hold exactly, so the text must
    // not pass through one. The leading and the trailing zero are dropped from the stored form.
    SetDecimal("decimal", *Decimal::Parse("-012345678901234567890.50"));
    // The fraction of a second is cut off and not rounded: 7.9 s is stored, and later read, as 7
    // s.
    SetDateTime("date", DateTime(2026, 3, 1, 9, 5, 7) + 900ms);
    SetEnum("mode", GameMode::Daily);
    // A value without a name is stored as its number. Reading it back gives the caller's default,
    // here Rank, and not the unnamed value.
    SetEnum("nameless", GameMode(42));
    SetIntList("ints", {7, -2});
    SetStringList("texts", {"a", "b c"});
    Set("record", DateScore{"k", 5, 1});
    // After the restart the checks below depend on what was persisted, not on values held in
    // memory.
    Restart();

    const std::pair<const char*, const char*> stored[] = {{"bool", "1"},
                                                          {"double", "0.1"},
                                                          {"decimal", "-12345678901234567890.5"},
                                                          {"date", "2026-03-01 09:05:07"},
                                                          {"mode", "Daily"},
                                                          {"nameless", "42"},
                                                          {"ints", "7|-2"},
                                                          {"texts", "a\nb c"},
                                                          {"record", R"({"Key":"k","Socre":5,"State":1})"}};
    for (const auto& [key, text] : stored)
        EXPECT_EQ(GetString(key), text);
    EXPECT_EQ(GetDouble("double"), 0.1);
    EXPECT_EQ(GetDecimal("decimal").ToString(), GetString("decimal"));
    EXPECT_EQ(GetDateTime("date"), DateTime(2026, 3, 1, 9, 5, 7));
    EXPECT_EQ(GetEnum("mode", GameMode::None), GameMode::Daily);
    EXPECT_EQ(GetEnum("nameless", GameMode::Rank), GameMode::Rank);
    EXPECT_THAT(GetIntList("ints"), ElementsAre(7, -2));
    EXPECT_THAT(GetStringList("texts"), ElementsAre("a", "b c"));
    EXPECT_EQ(Get<DateScore>("record")->Socre, 5);
}

TEST_F(Storage, WhatIsAbsentOrDamagedReadsAsTheDefault)
{
    EXPECT_TRUE(GetBool("absent", true));
    // Asking for an absent bool stores the default as a side effect, so the key now exists with
    // the text "1".
    EXPECT_EQ(GetString("absent"), "1");
    // The fallback stands in for an absent record only. One that is present but damaged gives an
    // empty result even with a fallback, as the loop at the end of this test checks.
    EXPECT_EQ(Get<DateScore>("no record", DateScore{"fallback"})->Key, "fallback");
    SetFloat("float", 2.5f);
    EXPECT_EQ(GetDouble("float", 9), 2.5);
    SetString("gaps", "1||2|");
    // Empty items between or after the separators are skipped and don't spoil the list.
    EXPECT_THAT(GetIntList("gaps"), ElementsAre(1, 2));
    SetInt("number", 2);
    // An enum may be stored by number as well as by name, and 2 is the number of Daily.
    EXPECT_EQ(GetEnum("number", GameMode::Main), GameMode::Daily);
    EXPECT_EQ(GetIntList("number"), std::vector{2});
    SetFloat("infinite", HUGE_VALF);
    EXPECT_TRUE(GetBool("infinite", true));

    for (const char* text : {"", "true", "1|x", "daily", "1.2.3", "[1]"}) {
        SCOPED_TRACE(text);
        SetString("bad", text);
        // Unlike the getters after it, GetBool doesn't fall back to its default for these texts:
        // each reads as false although the default is true.
        EXPECT_FALSE(GetBool("bad", true));
        EXPECT_EQ(GetDouble("bad", 0.1), 0.1);
        EXPECT_EQ(GetDecimal("bad", 4), Decimal(4));
        EXPECT_EQ(GetDateTime("bad", DateTime::Max()), DateTime::Max());
        EXPECT_EQ(GetEnum("bad", GameMode::Main), GameMode::Main);
        EXPECT_THAT(GetIntList("bad"), ElementsAre());
        EXPECT_FALSE(Get<DateScore>("bad", DateScore()));
    }
}

/// Every number is read from a text as the store reads one: the whole text is the number, with no blank or plus sign
/// about it, and a whole number has no point or exponent.
TEST_F(Storage, EveryKindOfNumberIsReadFromATextByTheOneRule)
{
    // Occurs in none of the texts below, so a returned default can't be mistaken for a number that
    // was read.
    constexpr int NoNumber = -99;
    // An empty column means that the text is no number of that kind and the getter must give its
    // default. So "2.0" is empty as a whole number but reads as a real one, and "1e999", too large
    // for a double, is refused and not turned into infinity.
    const struct {
        const char* text;
        std::optional<int> whole;
        std::optional<double> real;
    } cases[] = {{"2", 2, 2},       {"-2", -2, -2},   {" 2", {}, {}},  {"2 ", {}, {}},   {"+2", {}, {}},
                 {"2.0", {}, 2.0},  {"1e3", {}, 1e3}, {"0x2", {}, {}}, {" 2.5", {}, {}}, {"+2.5", {}, {}},
                 {"2.5\n", {}, {}}, {"", {}, {}},     {"-", {}, {}},   {"1e", {}, {}},   {"nan", {}, {}},
                 {"-nan", {}, {}},  {"NaN", {}, {}},  {"inf", {}, {}}, {"-inf", {}, {}}, {"infinity", {}, {}},
                 {"1e999", {}, {}}};
    for (const auto& [text, whole, real] : cases) {
        SCOPED_TRACE(text);
        SetString("number", text);
        EXPECT_EQ(GetInt("number", NoNumber), whole.value_or(NoNumber));
        // Of the whole numbers in the table only 2 names a mode. The text "-2" converts to a
        // number but still gives the default.
        EXPECT_EQ(GetEnum("number", GameMode::None), whole == 2 ? GameMode::Daily : GameMode::None);
        EXPECT_EQ(GetIntList("number"), whole ? std::vector{*whole} : std::vector<int>());
        EXPECT_EQ(GetFloat("number", NoNumber), real ? float(*real) : float(NoNumber));
        EXPECT_EQ(GetDouble("number", NoNumber), real.value_or(NoNumber));
    }
    // The first two items are sound, but " 3" and "+4" break the rule, and so nothing of the list
    // is returned.
    SetString("list", "1|-2| 3|+4");
    EXPECT_THAT(GetIntList("list"), ElementsAre()) << "a list is read whole or not at all";
    for (const char* text : {"-2.5", " 2.5", "+2.5", "2.5 "}) {
        SetString("decimal", text);
        // Only the first text starts with a minus sign, and it is the one that must parse. The
        // blank and the plus sign in the others lead to the default, 4.
        EXPECT_EQ(GetDecimal("decimal", 4), *text == '-' ? *Decimal::Parse("-2.5") : Decimal(4)) << text;
    }
}

TEST_F(Storage, AValueThatDoesNotConvertStaysAsItIsAndTheLogNamesItOnce)
{
    // Each case pairs a text with a read of the kind that can't convert it. The read checks its
    // own default.
    const std::pair<const char*, std::function<void(std::string_view)>> cases[] = {
        {"daily", [](std::string_view key) { EXPECT_EQ(GetEnum(key, GameMode::Main), GameMode::Main); }},
        {"42", [](std::string_view key) { EXPECT_EQ(GetEnum(key, GameMode::Main), GameMode::Main); }},
        {"", [](std::string_view key) { EXPECT_EQ(GetEnum(key, GameMode::Main), GameMode::Main); }},
        {"1|x", [](std::string_view key) { EXPECT_THAT(GetIntList(key), ElementsAre()); }},
        {"1| 2", [](std::string_view key) { EXPECT_THAT(GetIntList(key), ElementsAre()); }},
        {"nan", [](std::string_view key) { EXPECT_EQ(GetDouble(key, 0.5), 0.5); }},
        {"-infinity", [](std::string_view key) { EXPECT_EQ(GetDouble(key, 0.5), 0.5); }},
        {"x", [](std::string_view key) { EXPECT_EQ(GetDouble(key, 0.5), 0.5); }},
        {"1.2.3", [](std::string_view key) { EXPECT_EQ(GetDecimal(key, 4), Decimal(4)); }},
        {"2.5", [](std::string_view key) { EXPECT_EQ(GetInt(key, 4), 4); }}};
    int index = 0;
    for (const auto& [text, read] : cases) {
        // A key of its own for each case keeps the log counts apart.
        const std::string key = "value " + std::to_string(index++);
        SCOPED_TRACE(key + ": " + text);
        SetString(key, text);
        read(key);
        // The second read must return the same default without adding a second line to the log.
        read(key);
        // The quotation marks are part of the search, so that the whole key has to match.
        EXPECT_EQ(m_Log.Count('"' + key + '"'), 1);
        // The default passed here differs from the stored text, so this also shows that the failed
        // read neither removed nor replaced the value.
        EXPECT_EQ(GetString(key, "absent"), text);
    }

    // Nothing is said of a key that is absent, or of what converts.
    SetString("empty list", "");
    SetString("mode", "Daily");
    // An empty text is a valid list without items, so it isn't logged, whereas an empty text read
    // as an enum is.
    EXPECT_THAT(GetIntList("empty list"), ElementsAre());
    EXPECT_EQ(GetEnum("mode", GameMode::Main), GameMode::Daily);
    EXPECT_EQ(GetEnum("absent", GameMode::Main), GameMode::Main);
    // The same absent key is read as four kinds in a row. A default stored by one of these getters
    // would be found, and possibly logged, by the next.
    EXPECT_THAT(GetIntList("absent"), ElementsAre());
    EXPECT_EQ(GetDecimal("absent", 4), Decimal(4));
    EXPECT_EQ(GetDouble("absent", 0.5), 0.5);
    for (const char* key : {"empty list", "mode", "absent"})
        EXPECT_EQ(m_Log.Count('"' + std::string(key) + '"'), 0) << key;
}

TEST_F(Storage, ARecordKeepsWhatReadsOfItAndTheLogNamesTheRest)
{
    // The bracket after "unknown" is never closed, so the text isn't JSON at all and no member can
    // be saved from it.
    SetString("record", R"({"Key":"k","Socre":"x","State":2,"unknown":[})");
    EXPECT_FALSE(Get<DateScore>("record"));
    EXPECT_TRUE(m_Log.Contains(R"(The JSON record "record" is unreadable)"));
    // Now the text is sound JSON and only one member has the wrong type. That member takes its
    // default, 0, and the others are kept.
    SetString("record", R"({"Key":"k","Socre":"x","State":2,"unknown":[]})");
    const std::optional<DateScore> score = Get<DateScore>("record");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->Key, "k");
    EXPECT_EQ(score->Socre, 0);
    EXPECT_EQ(score->State, 2);
    EXPECT_EQ(m_Log.Count(R"(The JSON record "record" is read without DateScore.Socre)"), 1);
    // A plain Get leaves the stored text alone even when a member was unreadable. Writing back is
    // done by GetValid.
    EXPECT_EQ(GetString("record"), R"({"Key":"k","Socre":"x","State":2,"unknown":[]})");
}

TEST_F(Storage, ABadRecordIsLoggedAndNeverReplacesAGoodOne)
{
    Set("record", DateScore{"k", -1});
    // The same key is used on purpose: the write fails, and the record stored before it must still
    // be there for the checks below.
    Set("record", Unwritable());
    EXPECT_TRUE(m_Log.Contains("can't be written"));
    EXPECT_TRUE(GetValid<DateScore>("record", [](const DateScore& score) { return score.Key == "k"; }));
    // A record that fails the check is returned as empty and logged. The one that passed above
    // adds nothing to the count.
    EXPECT_FALSE(GetValid<DateScore>("record", [](const DateScore& score) { return score.Socre >= 0; }));
    EXPECT_EQ(m_Log.Count("counts as absent"), 1);
}

TEST_F(Storage, AMendedRecordIsWrittenBackAndASoundOneNever)
{
    const auto keyIsK = [](const DateScore& score) { return score.Key == "k"; };
    // Takes the record by reference and may change it, then accepts it. A State of 3 is lowered to
    // 2, while 2 stays as it is and so gives no reason to write.
    const auto mendState = [](DateScore& score) {
        score.State = std::min(score.State, 2);
        return true;
    };
    struct Case {
        const char* stored;
        std::function<bool(DateScore&)> check;
        const char* after; ///< Null where it stays as stored.
    };
    // The text is rewritten only if the check accepts the record and the record then differs from
    // what was stored, be it through mending, an unreadable member or a missing one. A rewrite
    // holds just the members that the record knows, so "later" is lost once State is lowered from
    // 3 to 2.
    const Case cases[] = {
        // Blanks, the order of the members and a whole number written with a point are not a difference.
        {R"({ "State" : 2.0, "Key": "k",  "Socre": 5 })", keyIsK, nullptr},
        {R"({"Key":"k","Socre":5,"State":3})", mendState, R"({"Key":"k","Socre":5,"State":2})"},
        {R"({"Key":"k","Socre":5,"State":2})", mendState, nullptr},
        {R"({"Key":"k","Socre":"x","State":2})", keyIsK, R"({"Key":"k","Socre":0,"State":2})"},
        {R"({"Key":"k","State":1})", keyIsK, R"({"Key":"k","Socre":0,"State":1})"},
        // A member that the record doesn't know, a later release's say, is not read, nor a reason to write.
        {R"({"Key":"k","later":[1],"Socre":5,"State":2})", keyIsK, nullptr},
        {R"({"Key":"k","later":[1],"Socre":5,"State":3})", mendState, R"({"Key":"k","Socre":5,"State":2})"},
        // One that isn't kept is the owner's to replace.
        {R"({"Key":"j","Socre":"x","State":2})", keyIsK, nullptr},
    };
    for (const Case& test : cases) {
        SetString("record", test.stored);
        // The second read must find the text of the first unchanged, so a record is mended once
        // and not at each read.
        for (int read = 0; read < 2; ++read) {
            GetValid<DateScore>("record", test.check);
            EXPECT_EQ(GetString("record"), test.after ? test.after : test.stored) << test.stored << ", read " << read;
        }
    }
}

} // namespace
} // namespace mahjong
