/// Tests of hard use have a short form, which always runs, and a long one, which `tools/soak` runs. It takes every
/// journey with "Soak" in its suite's name.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace mahjong {

/// True with MAHJONG_SOAK=1 in the environment.
inline bool IsSoak()
{
    const char* value = std::getenv("MAHJONG_SOAK");
    return value && std::string_view(value) == "1";
}

/// A number for the table that `tools/soak` prints. Those of one name are added up.
inline void ReportFigure(std::string_view name, long long value)
{
    if (IsSoak())
        std::cout << "Figure\t" << name << '\t' << value << std::endl;
}

} // namespace mahjong
