/// Turns an SVG file of assets/art into self-contained sprite drawings; assets/art/README.md describes the format.
#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace mahjong::art {
struct Drawing {
    std::string name;
    std::string svg;                ///< Refers to no other file.
    double width = 0, height = 0;   ///< Canvas units.
    double scale = 0;               ///< Pixels per canvas unit.
    std::array<double, 4> border{}; ///< Left, bottom, right, top, in canvas units.
};

/// The sprites that `file` gives. Adds every file read to `filesRead`; throws std::runtime_error on a malformed one.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, std::set<std::filesystem::path>& filesRead);
} // namespace mahjong::art
