/// The game's own analytics driver: it forwards the milestones of levels won to the attribution service.
#pragma once

#include "services/analytics/CustomEventDriver.h"

#include <memory>
#include <vector>

namespace mahjong {

class GameAnalyticDelegate : public IAnalyticDelegate {
public:
    GameAnalyticDelegate();

    const std::vector<std::shared_ptr<CustomEventDriver>>& CustomEventDrivers() const override { return m_Drivers; }

private:
    std::vector<std::shared_ptr<CustomEventDriver>> m_Drivers;
};

} // namespace mahjong
