/// Whether this is a test build, which shows the testers' tools and lets the device's clock rule.
#pragma once

#include "foundation/util/Singleton.h"

#include <string_view>

namespace mahjong {

class DebugManager : public Singleton<DebugManager> {
public:
    void OnInit() override;

    bool IsTestMode() const { return m_IsTestMode; }

    /// Test builds carry a version that ends in an odd digit.
    static bool IsTestVersion(std::string_view version);

    int m_GroupIndex = 1; ///< The level group chosen on the test panel.

private:
    bool m_IsTestMode = false;
};

} // namespace mahjong
