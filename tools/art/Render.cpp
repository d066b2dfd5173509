/*
 * Turns a drawing into a picture by running an external converter, unless the cache folder already
 * holds the result. The cache key joins a hash of the SVG text with the pixel size, so a change to
 * either leads to a new file. A fresh result is written under a scratch name, renamed into place
 * and then loaded like a cached one.
 */
#include "Render.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace mahjong::art {
namespace {
namespace fs = std::filesystem;

bool Run(std::vector<std::string> command)
{
    // These pointers reach into `command`, which must outlive the spawn; the list has to end with
    // a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0, so a child ended by a signal counts as failed
    // too.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

std::string Pixels(double units, double scale)
{
    // At least one pixel: 0.3 units at scale 1 would otherwise round to 0.
    return std::to_string(std::max(1L, std::lround(units * scale)));
}
} // namespace

Picture Render(const Drawing& drawing, const fs::path& cacheFolder)
{
    const std::string width = Pixels(drawing.width, drawing.scale);
    const std::string height = Pixels(drawing.height, drawing.scale);
    const std::string key = std::to_string(std::hash<std::string>{}(drawing.svg)) + "-" + width + "x" + height;
    const fs::path cached = cacheFolder / (key + ".png");
    if (!fs::exists(cached)) {
        // Rendered under a name of this process's own, so that nobody meets a half-written file.
        const std::string scratch = cacheFolder / (key + "." + std::to_string(getpid()));
        const std::string svg = scratch + ".svg";
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the converter opens it.
        std::ofstream(svg) << drawing.svg;
        const bool rendered = Run({"rsvg-convert", "--width", width, "--height", height, "--output", scratch, svg});
        fs::remove(svg);
        if (!rendered) {
            fs::remove(scratch);
            throw std::runtime_error("rsvg-convert could not draw " + drawing.name);
        }
        fs::rename(scratch, cached);
    }
    return Picture::Load(cached);
}
} // namespace mahjong::art
