/*
 * Builds a single AppsFlyer driver at construction, with one event defined for each milestone
 * count of wins, and keeps it in the delegate's driver list.
 */
#include "game/reporting/GameAnalyticDelegate.h"

#include "core/Format.h"
#include "engine/Engine.h"
#include "platform/Settings.h"
#include "services/attribution/AppsFlyerEventDriver.h"

namespace mahjong {

namespace {

// Each count becomes one event name, so 25 gives `level_end_success_25`.
constexpr int Milestones[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 100, 200, 300, 400};

} // namespace

GameAnalyticDelegate::GameAnalyticDelegate()
{
    std::vector<AppsflyerEventDefinition> events;
    for (const int wins : Milestones)
        events.push_back(AppsflyerEventDefinition::Define(Format("level_end_success_{0}", wins)));
    m_Drivers.push_back(std::make_shared<AppsFlyerEventDriver>(AppsFlyerConfig::Create(
        AppSettings().GetString("attribution.dev_key"), AppSettings().GetString("attribution.app_id"), events)));
}

} // namespace mahjong
