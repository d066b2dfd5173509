/*
 * Tests the tables of texts: Add returns the faults of one JSON file as sentences, and MissingKeys
 * lists the keys in source code that no added file defines.
 */
#include "texts/Tables.h"

#include <gmock/gmock.h>

namespace mahjong::texts {
namespace {

using testing::ElementsAre;

TEST(Texts, RefusesKeysThatComeTwiceOrDisagreeBetweenLanguages)
{
    Tables tables;
    // The languages may order their placeholders differently, as long as they use the same ones.
    EXPECT_THAT(tables.Add("a.json", R"({"k_time": {"en": "{0}d {1}h", "zh-CN": "{1}时{0}天"}})"), ElementsAre());
    EXPECT_THAT(tables.Add("b.json", R"({
        "k_time": {"en": "x", "zh-CN": "x"},
        "k_twice": {"en": "x", "zh-CN": "x"},
        "k_twice": {"en": "x", "zh-CN": "x"},
        "k_half": {"en": "x"},
        "k_level": {"en": "Level {0}", "zh-CN": "第{1}关"}})"),
                ElementsAre("k_time is already in a.json", "k_twice is already in b.json",
                            "k_half has no text in zh-CN", "k_level has other placeholders in zh-CN"));
}

TEST(Texts, FindsKeysInCodeThatHaveNoText)
{
    Tables tables;
    tables.Add("a.json", R"({"k_goal_1": {"en": "x", "zh-CN": "x"}})");
    // A key ending in an underscore, or cut at a brace, is a prefix and passes if some key starts
    // with it. "k_goal" has no such ending and must exist itself.
    EXPECT_THAT(tables.MissingKeys(R"("k_goal_1" "k_goal_{0}" "k_goal_" "k_goal" "k_goal_2" "k_say_{}" "click_x")"),
                ElementsAre("k_goal", "k_goal_2", "k_say_"));
    EXPECT_THAT(tables.MissingKeys("/// \"k_a\"\n  // \"k_b\"\n\"k_c\""), ElementsAre("k_c"));
}

} // namespace
} // namespace mahjong::texts
