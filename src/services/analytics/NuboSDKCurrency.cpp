/*
 * Reports gains and spends of virtual currency and props as analytics events. Every path ends in
 * `Analytics::EarnVirtualCurrency` or `Analytics::SpendVirtualCurrency`, reached through
 * `LogEarnVirtualCurrency` or `LogSpendVirtualCurrency`. The functions around those two fill in a
 * fixed category and, for some gains, a fixed item name, so that callers can't misspell them.
 * Those that take a list send one event for each name, so a single call may send several events or
 * none. Nothing is kept between calls.
 */
#include "services/analytics/Analytics.h"
#include "services/analytics/NuboSDKAnalytics.h"

namespace mahjong::NuboSDK {

void LogEarnVirtualCurrency(Text currencyName, int value, int balance, Text category, Text itemName, Text levelName,
                            Text scene, const ValueMap& extra)
{
    // The values are matched by position, in the order in which `CurrencyChange` declares its
    // fields. Several neighbours are texts, so swapping two of them would still compile and would
    // put them under the wrong parameters.
    Analytics::EarnVirtualCurrency({currencyName, value, balance, category, itemName, levelName, scene}, extra);
}

void LogEarnVirtualCurrencyByFirstOpen(Text currencyName, int value, int balance, Text levelName, Text scene,
                                       const ValueMap& extra)
{
    LogEarnVirtualCurrency(currencyName, value, balance, "reward", "first_open", levelName, scene, extra);
}

void LogEarnVirtualCurrencyBySellItem(Text currencyName, int value, int balance, Text itemName, Text levelName,
                                      Text scene, const ValueMap& extra)
{
    // The category is the same "igc" that `LogEarnVirtualCurrencyByIGC` uses. The item name
    // differs: here it is the item sold, there the currency spent.
    LogEarnVirtualCurrency(currencyName, value, balance, "igc", itemName, levelName, scene, extra);
}

void LogEarnVirtualCurrencyAndProps(Text currencyName, int value, int balance, Text category, Text itemName,
                                    Text levelName, Text scene, const Names& props, const ValueMap& extra)
{
    // With no currency gained there is no currency event, but the props below are still reported.
    // A value of 0 with two props sends two events; a value of 50 with the same props sends three.
    if (value > 0)
        LogEarnVirtualCurrency(currencyName, value, balance, category, itemName, levelName, scene, extra);
    // Each prop is reported as a currency of its own, in the amount of 1. The list holds names
    // alone, so the balance goes out as 0 whatever the player owns.
    for (const std::string& prop : props)
        LogEarnVirtualCurrency(prop, 1, 0, category, itemName, levelName, scene, extra);
}

void LogEarnVirtualCurrencyBySign(Text currencyName, int value, int balance, Text levelName, Text scene,
                                  const Names& props, const ValueMap& extra)
{
    LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "reward", "sign", levelName, scene, props, extra);
}

void LogEarnVirtualCurrencyByAds(Text currencyName, int value, int balance, Text levelName, Text scene,
                                 const Names& props, const ValueMap& extra)
{
    LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "reward", "ads", levelName, scene, props, extra);
}

void LogEarnVirtualCurrencyByPaidAds(Text currencyName, int value, int balance, Text levelName, Text scene,
                                     const Names& props, const ValueMap& extra)
{
    // The item name is "ads", as in `LogEarnVirtualCurrencyByAds`, so the category, "bonus"
    // against "reward", is what tells the two apart.
    LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "bonus", "ads", levelName, scene, props, extra);
}

void LogEarnVirtualCurrencyByLevelComplete(Text currencyName, int value, int balance, Text levelName, Text scene,
                                           const Names& props, const ValueMap& extra)
{
    LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "reward", "level", levelName, scene, props, extra);
}

void LogEarnVirtualCurrencyByLottery(Text currencyName, int value, int balance, Text levelName, Text scene,
                                     const Names& props, const ValueMap& extra)
{
    LogEarnVirtualCurrencyAndProps(currencyName, value, balance, "igb", "lottery", levelName, scene, props, extra);
}

void LogEarnVirtualCurrencyByIGC(Text currencyName, Text spendCurrencyName, int value, int balance, Text levelName,
                                 Text scene, const ValueMap& extra)
{
    // An empty scene becomes "in_game" here. The other functions pass an empty scene on as it is.
    LogEarnVirtualCurrency(currencyName, value, balance, "igc", spendCurrencyName, levelName,
                           scene.empty() ? "in_game" : scene, extra);
}

// The prop gained stands in the currency's place and the other prop becomes the item. Mind the
// order of the arguments: the scene comes before the amounts here, not after the level.
void LogEarnPropByProp(Text propName, Text otherName, Text scene, int value, int balance, Text levelName,
                       const ValueMap& extra)
{
    LogEarnVirtualCurrency(propName, value, balance, "igb", otherName, levelName, scene, extra);
}

void LogSpendVirtualCurrency(Text currencyName, int value, int balance, Text category, Text itemName, Text levelName,
                             Text scene, const ValueMap& extra)
{
    Analytics::SpendVirtualCurrency({currencyName, value, balance, category, itemName, levelName, scene}, extra);
}

void LogSpendVirtualCurrencyAsBoost(Text currencyName, int value, int balance, Text itemName, Text levelName,
                                    Text scene, const ValueMap& extra)
{
    LogSpendVirtualCurrency(currencyName, value, balance, "boost", itemName, levelName, scene, extra);
}

void LogSpendVirtualCurrencyWithProp(Text currencyName, Text prop, int value, int balance, Text levelName, Text scene,
                                     const ValueMap& extra)
{
    LogSpendVirtualCurrency(currencyName, value, balance, "prop", prop, levelName, scene, extra);
}

void LogSpendVirtualCurrencyWithProps(Text currencyName, const Names& props, int value, int balance, Text levelName,
                                      Text scene, const ValueMap& extra)
{
    // Each event carries the whole value and the same balance; nothing is divided among the props.
    // A value of 100 with three props sends three events of 100. The category is "props" even for
    // a list of one, unlike the "prop" of `LogSpendVirtualCurrencyWithProp`.
    for (const std::string& prop : props)
        LogSpendVirtualCurrency(currencyName, value, balance, "props", prop, levelName, scene, extra);
}

void LogSpendVirtualCurrencyWithBundle(Text currencyName, Text bundle, int value, int balance, Text levelName,
                                       Text scene, const ValueMap& extra)
{
    LogSpendVirtualCurrency(currencyName, value, balance, "bundle", bundle, levelName, scene, extra);
}

void LogSpendVirtualCurrencyWithBundles(Text currencyName, const Names& bundles, int value, int balance, Text levelName,
                                        Text scene, const ValueMap& extra)
{
    // Going through the function for a single bundle keeps the category "bundle" for both. As with
    // props, each event carries the full value.
    for (const std::string& bundle : bundles)
        LogSpendVirtualCurrencyWithBundle(currencyName, bundle, value, balance, levelName, scene, extra);
}

void LogSpendPropWithProp(Text propName, Text otherName, int value, int balance, Text levelName, Text scene,
                          Text extraCategory, const ValueMap& extra)
{
    // A category from the caller replaces "prop"; it isn't sent beside it.
    LogSpendVirtualCurrency(propName, value, balance, extraCategory.empty() ? "prop" : extraCategory, otherName,
                            levelName, scene, extra);
}

} // namespace mahjong::NuboSDK
