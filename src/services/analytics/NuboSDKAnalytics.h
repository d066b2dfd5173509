/// The facade's analytics: free events, the standard events, user properties and crash reports. None of them throws.
/// `extra` is merged last, so its entries replace an event's own of the same name.
#pragma once

#include "services/analytics/TrackingEvent.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// How a level ended.
namespace ELevelResult {
// For the `result` of `LogLevelEnd`. It has no shorthand below, so a win is reported with
// `LogLevelEnd` itself.
inline constexpr std::string_view Success = "success";
// Sent by `LogLevelFail`.
inline constexpr std::string_view Fail = "fail";
// Sent by `LogLevelFailTimeout`.
inline constexpr std::string_view Timeout = "timeout";
// Sent by `LogLevelFailExit`.
inline constexpr std::string_view Exit = "exit";
// A way to end a level, not to be mixed up with the start type of `LogLevelReplay`, which has the
// same text.
inline constexpr std::string_view Replay = "replay";
} // namespace ELevelResult

namespace NuboSDK {

using Text = std::string_view;
using Names = std::vector<std::string>;

/// No setting means every sink. An unknown priority is looked up by the event's name.
void LogEvent(Text eventName, ValueMap data = {}, std::optional<EventSetting> setting = {},
              EventPriority priority = EventPriority::Unknown);

// The priority that `LogEvent` would use for this name if none were given.
EventPriority GetEventPriority(Text eventName);
// The same as a number, the form in which `NuboAnalytics` hands a priority to its agent.
int GetEventPriorityInt(Text eventName);
// Affects events logged afterwards, since the priority is looked up when an event is logged.
void SetEventPriority(EventPriority priority, Text eventName);
// Gives every name in the list the same priority; empty names are skipped.
void SetEventPriority(EventPriority priority, const Names& eventNames);

// Call it once the SDK has started; before that it only warns, and the screen has to be set again.
void SetScreen(Text screen, Text extra = {});

// The setters for coin, exp, HP and grade below are shorthands for this one with a fixed key.
void SetUserProperty(Text key, Text value);
// Also names the user in the crash reports.
void SetUID(Text uid);
// Kept by the SDK as well as sent to analytics.
void SetUserBLevel(int bLevel);
void SetUserBPlay(int bPlay);
// Sent under the key "coin". Pass the current amount, as nothing is added up here.
void SetUserCoin(int coin);
// Sent as the user property "exp". The "exp" entry of a "dev_audit" event is something else: it
// holds the experiment group.
void SetUserExp(int exp);
void SetUserHp(int hp);
void SetUserGrade(int grade);
// Passed on as it is; the text is not checked here.
void SetATTStatus(Text status);

/// "not_set" until the own analytics agent has started.
std::string GetNuboExperimentGroupId();

// Levels and progress.

void LogLevelStart(int levelId, Text startType, Text levelType, Text levelName, Text itemId = {}, bool isReplay = false,
                   const ValueMap& extra = {});
// `LogLevelStart` with the start type "continue" and `isReplay` set.
void LogLevelContinue(int levelId, Text levelType, Text levelName, Text itemId = {}, const ValueMap& extra = {});
// `LogLevelStart` with the start type "replay" and `isReplay` set.
void LogLevelReplay(int levelId, Text levelType, Text levelName, Text itemId = {}, const ValueMap& extra = {});
// The result comes right after the level, before the type and name. Leave `step` or `score` empty
// when there is none; 0 is a value like any other.
void LogLevelEnd(int levelId, Text result, Text levelType, Text levelName, Text itemId = {}, int duration = 0,
                 std::optional<int> step = {}, std::optional<int> score = {}, const ValueMap& extra = {});
// This and the two below differ from `LogLevelEnd` only in that the result is fixed.
void LogLevelFail(int levelId, Text levelType, Text levelName, Text itemId = {}, int duration = 0,
                  std::optional<int> step = {}, std::optional<int> score = {}, const ValueMap& extra = {});
void LogLevelFailExit(int levelId, Text levelType, Text levelName, Text itemId = {}, int duration = 0,
                      std::optional<int> step = {}, std::optional<int> score = {}, const ValueMap& extra = {});
void LogLevelFailTimeout(int levelId, Text levelType, Text levelName, Text itemId = {}, int duration = 0,
                         std::optional<int> step = {}, std::optional<int> score = {}, const ValueMap& extra = {});
// The type and name come first here and the level third, unlike in the other level events. It is
// not held back before the start.
void LogLevelFirstEnd(Text levelType, Text levelName, int level, Text result, int duration = 0,
                      const ValueMap& extra = {});

/// Sent only up to the count that `NuboSettings` gives.
void LogLevelEndSuccess(int bPlay, const ValueMap& extra = {});
// Before the SDK has started, this and `LogAchievement` log an error and send nothing.
void LogLevelUp(int playerLevel, Text characterName, const ValueMap& extra = {});
void LogAchievement(Text achievementId, const ValueMap& extra = {});
// Sends "hp_points", with the scene as its "item_category". The amount comes first, then the HP
// before and after the change.
void LogHpPoints(Text scene, int hp, int hpBefore, int hpAfter, const ValueMap& extra = {});

// Earning. Those that take props report the currency only when its value is above 0, then one unit of each prop.

void LogEarnVirtualCurrency(Text currencyName, int value, int balance, Text category, Text itemName, Text levelName,
                            Text scene, const ValueMap& extra = {});
// In the currency events `value` comes before `balance`. Both are `int`, so a swap compiles
// without a word.
void LogEarnVirtualCurrencyByFirstOpen(Text currencyName, int value, int balance, Text levelName, Text scene,
                                       const ValueMap& extra = {});
void LogEarnVirtualCurrencyBySellItem(Text currencyName, int value, int balance, Text itemName, Text levelName,
                                      Text scene, const ValueMap& extra = {});
// `props` stands before `extra`, so a call that has only `extra` must pass an empty list first.
void LogEarnVirtualCurrencyAndProps(Text currencyName, int value, int balance, Text category, Text itemName,
                                    Text levelName, Text scene, const Names& props = {}, const ValueMap& extra = {});
void LogEarnVirtualCurrencyBySign(Text currencyName, int value, int balance, Text levelName, Text scene,
                                  const Names& props = {}, const ValueMap& extra = {});
void LogEarnVirtualCurrencyByAds(Text currencyName, int value, int balance, Text levelName, Text scene,
                                 const Names& props = {}, const ValueMap& extra = {});
void LogEarnVirtualCurrencyByPaidAds(Text currencyName, int value, int balance, Text levelName, Text scene,
                                     const Names& props = {}, const ValueMap& extra = {});
void LogEarnVirtualCurrencyByLevelComplete(Text currencyName, int value, int balance, Text levelName, Text scene,
                                           const Names& props = {}, const ValueMap& extra = {});
void LogEarnVirtualCurrencyByLottery(Text currencyName, int value, int balance, Text levelName, Text scene,
                                     const Names& props = {}, const ValueMap& extra = {});
// Two currencies stand side by side: the one earned comes first, then the one spent.
void LogEarnVirtualCurrencyByIGC(Text currencyName, Text spendCurrencyName, int value, int balance, Text levelName,
                                 Text scene, const ValueMap& extra = {});
// The scene comes before the numbers and the level name after them, unlike in the currency events
// above.
void LogEarnPropByProp(Text propName, Text otherName, Text scene, int value, int balance, Text levelName,
                       const ValueMap& extra = {});

// Spending.

void LogSpendVirtualCurrency(Text currencyName, int value, int balance, Text category, Text itemName, Text levelName,
                             Text scene, const ValueMap& extra = {});
void LogSpendVirtualCurrencyAsBoost(Text currencyName, int value, int balance, Text itemName, Text levelName,
                                    Text scene, const ValueMap& extra = {});
// The prop comes second, before the numbers. For several props there is the version below, which
// takes a list.
void LogSpendVirtualCurrencyWithProp(Text currencyName, Text prop, int value, int balance, Text levelName, Text scene,
                                     const ValueMap& extra = {});
void LogSpendVirtualCurrencyWithProps(Text currencyName, const Names& props, int value, int balance, Text levelName,
                                      Text scene, const ValueMap& extra = {});
// Takes a single bundle; the version below takes a list of them.
void LogSpendVirtualCurrencyWithBundle(Text currencyName, Text bundle, int value, int balance, Text levelName,
                                       Text scene, const ValueMap& extra = {});
void LogSpendVirtualCurrencyWithBundles(Text currencyName, const Names& bundles, int value, int balance, Text levelName,
                                        Text scene, const ValueMap& extra = {});
// Here the level name and the scene both follow the numbers, unlike in `LogEarnPropByProp`.
// `extraCategory` stands before `extra` and may be passed empty.
void LogSpendPropWithProp(Text propName, Text otherName, int value, int balance, Text levelName, Text scene,
                          Text extraCategory = {}, const ValueMap& extra = {});

// Guides and permission prompts.

void LogAttReguideImp(Text type, int showTimes, int installDays, const ValueMap& extra = {});
// Pass the same type and counts as for the matching `LogAttReguideImp`, so that the two events can
// be compared.
void LogAttReguideClick(Text type, Text action, int showTimes, int installDays, const ValueMap& extra = {});
// `action` and `result` are both texts, in that order; the result is sent as "item_category".
void LogAttReguideResult(Text type, Text action, Text result, int showTimes, int installDays,
                         const ValueMap& extra = {});
void LogTutorialBegin(const ValueMap& extra = {});
// The step number becomes part of the event's name, so each step is an event of its own.
void LogTutorialImp(int step, const ValueMap& extra = {});
void LogTutorialNextClick(int step, const ValueMap& extra = {});
void LogTutorialComplete(const ValueMap& extra = {});
void LogTutorialClose(const ValueMap& extra = {});
// The style is sent as "item_category" and the scene, unless empty, as "item_name".
void LogNotiPermImp(int requestTimes, int showTimes, int deniedTimes, Text promptTrigger, Text style, Text scene = {},
                    const ValueMap& extra = {});
// The result follows the three counts here, while `LogNotiPermRationaleResult` takes it first.
void LogNotiPermResult(int requestTimes, int showTimes, int deniedTimes, Text result, Text promptTrigger, Text style,
                       Text scene = {}, const ValueMap& extra = {});
// The page name is sent as "item_category", where the two events above have the style.
void LogNotiPermRationaleImp(Text pageName, Text scene = {}, const ValueMap& extra = {});
void LogNotiPermRationaleResult(Text result, Text pageName, Text scene = {}, const ValueMap& extra = {});

// Takes no `extra`: the caller puts all entries into `data`.
void LogDevAudit(ValueMap data);

// Crash reports. They are dropped until `IsFirebaseReady`.

void CrashLog(Text message);
// Takes a text, for failures that have no exception object at hand.
void CrashLogException(Text message);
// Takes any standard exception; use it inside a `catch` block to report what was caught.
void CrashException(const std::exception& exception);
void CrashSetCustomKeys(Text key, Text value);

// Steps of the start sequence.

void ReportBasicUserProperties();
// Run it before the game sets priorities of its own, because it overwrites those of the names it
// lists.
void SetSDKEventPriority();

} // namespace NuboSDK
} // namespace mahjong
