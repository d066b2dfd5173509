/// Finds the A/B-test groups that remote values name, and reports them as user properties of the own analytics agent.
#pragma once

#include "foundation/util/Singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct ABParamData {
    static constexpr std::size_t PARAM_NAME_LENGTH = 23;

    std::string id;
    std::string group;
    std::string value; ///< The whole remote text.

    /// From a JSON object's first key that starts with "nubo_ab"; none when there is no such key.
    static std::optional<ABParamData> Parse(std::string_view text);
};

class ABTestManager : public Singleton<ABTestManager> {
public:
    static constexpr std::string_view Version = "1.0.2";

    /// Goes through the values that are active now.
    static void Init();

    const std::vector<ABParamData>& Params() const { return m_Params; }

private:
    void Setup();

    std::vector<ABParamData> m_Params;
};

} // namespace mahjong
