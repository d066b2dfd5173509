/*
 * Turns a command line into options for the application, runs the program with them and turns
 * every outcome into an exit status. `RunProgram` parses into plain strings, and `OptionsFrom`
 * then checks these, picks the device and loads the settings. A value that doesn't parse is thrown
 * as the parser's own error, so it ends like an unknown flag, as a usage error. Other exceptions,
 * from the settings or from the run itself, also reach the log and, for the game, a window.
 */
#include "app/CommandLine.h"

#include "core/Log.h"
#include "core/Strings.h"
#include "engine/LogFile.h"
#include "engine/resources/Resources.h"
#include "platform/QuitSignals.h"
#include "platform/SilentDevice.h"
#include "platform/SystemClock.h"
#include "platform/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace mahjong {
namespace {

constexpr int FailureStatus = 1;
// Kept apart from a failure, so that a script can tell a mistyped flag from a game that couldn't
// start.
constexpr int UsageStatus = 2;
constexpr int LeastSide = 16;
constexpr int MostSide = 8192;
constexpr glm::ivec2 EditorWindowSize{1360, 850};

/// As they were typed.
struct Flags {
    // An optional tells a flag that wasn't given from one given an empty value, which is then
    // refused with a message.
    std::optional<std::string> window;
    bool editor = false;
    std::optional<std::string> config;
    std::vector<std::string> properties;
    bool version = false;
    std::optional<std::string> seed;
    std::optional<std::string> now;
};

// The parser keeps references to the fields of `flags` and fills them during the parse, so `flags`
// must stay alive and in place until then.
void Declare(CLI::App& parser, Flags& flags, Program program)
{
    parser.add_option("--window", flags.window, "The window's size in pixels")->type_name("WxH");
    parser.add_flag("--editor", flags.editor, "Open the level editor instead of the game");
    parser.add_option("--config", flags.config, "Settings to lay over the shipped ones")->type_name("FILE");
    // An option bound to a vector would otherwise go on taking the arguments that follow it. This
    // way each `--property` takes one value.
    parser.add_option("--property", flags.properties, "Set a system property; may be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    parser.add_flag("--version", flags.version, "Print the version and exit");
    // The game doesn't declare these two, so there they are refused as unknown flags and their
    // fields stay empty.
    if (program == Program::Drive) {
        parser.add_option("--seed", flags.seed, "Seed the random generator")->type_name("N");
        parser.add_option("--now", flags.now, "Set the clock, as in 2026-03-01T12:00:00Z")->type_name("TIME");
    }
}

// `ValidationError` is one of the parser's `ParseError` types, which is how a bad value gets the
// usage status in `RunProgram`.
template <class T>
T Require(std::optional<T> value, const char* flag, std::string_view expected, std::string_view given)
{
    if (!value)
        throw CLI::ValidationError(flag, fmt::format("expected {}, found \"{}\"", expected, given));
    return *value;
}

std::optional<Vec2> ParseSize(std::string_view text)
{
    const auto cross = text.find_first_of("xX");
    // A part that doesn't parse becomes 0, which the range check below refuses along with sizes
    // that are too small. So "540x960" gives 540 by 960, while "540" has no height and fails.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < LeastSide || std::max(width, height) > MostSide)
        return std::nullopt;
    return Vec2(width, height);
}

std::optional<std::pair<std::string, std::string>> ParseProperty(const std::string& text)
{
    const auto equals = text.find('=');
    // Only the first equals sign divides: "a=b=c" sets a to "b=c", and "a=" sets it to nothing. An
    // empty name is refused.
    if (equals == 0 || equals == text.npos)
        return std::nullopt;
    return std::pair(text.substr(0, equals), text.substr(equals + 1));
}

ApplicationOptions OptionsFrom(const Flags& flags, Program program)
{
    EngineOptions engine{.folders = Folders::OfUser(), .isHeadless = program == Program::Drive};
    if (flags.window) {
        engine.screenSize = Require(ParseSize(*flags.window), "--window",
                                    fmt::format("WxH, each from {} to {}", LeastSide, MostSide), *flags.window);
    } else if (flags.editor) {
        // An explicit `--window` wins over the editor's own size.
        engine.screenSize = EditorWindowSize;
    }
    if (flags.seed)
        engine.seed = Require(ParseNumber<std::uint64_t>(*flags.seed), "--seed", "a whole number", *flags.seed);
    if (flags.now) {
        const DateTime now = Require(DateTime::Parse(*flags.now), "--now", "a date and time", *flags.now);
        engine.utcNow = now.ToUniversalTime();
    }

    if (engine.isHeadless) {
        // Nothing here shows a page or a mail, and a link says so as it would where no program opens it.
        auto silent = std::make_unique<SilentDevice>();
        silent->opensAddresses = false;
        engine.device = std::move(silent);
    } else {
        engine.device = MakeSystemDevice();
    }
    engine.device->facts = DeviceFacts::Detect();
    for (const std::string& text : flags.properties) {
        const auto [name, value] = Require(ParseProperty(text), "--property", "NAME=VALUE", text);
        // When a name is repeated, the last value stands.
        engine.device->properties[name] = value;
    }

    // Comes after the checks of the flags, so a usage error is reported ahead of any trouble with
    // the settings.
    engine.settings = LoadSettings(engine.folders, flags.config);
    return {std::move(engine), flags.editor};
}

/// A player who starts the game from a desktop sees neither its standard error nor its exit status: the reason goes to
/// the log too, and for the game into a window where a display is at hand. The engine's log has closed by now.
void ReportFailure(Program program, const std::string& line, const std::string& title, const std::string& reason)
{
    LogFile(Folders::OfUser().LogFile()).Append(SystemClock::UtcNow(), LogType::Error, line);
    if (program == Program::Game)
        ShowErrorWindow(title, reason);
}

} // namespace

int RunProgram(Program program, int argumentCount, const char* const* arguments,
               const std::function<void(const ApplicationOptions&)>& run)
{
    const bool isGame = program == Program::Game;
    const std::string name = isGame ? "mahjong" : "mahjong-drive";
    CLI::App parser(isGame ? "A mahjong-tile matching game."
                           : "The game without a window, on virtual time. Reads a command a line and answers in JSON:\n"
                             "wait SECONDS, tap X Y, tap PANEL/NAME, drag X1 Y1 X2 Y2, back, type TEXT, pause,\n"
                             "resume, skip SECONDS, panels, buttons, shot FILE.",
                    name);
    Flags flags;
    Declare(parser, flags, program);
    // Stands in as the error window's title until the settings have been read and can give the
    // product's name.
    std::string title = name;

    const QuitSignals signals;
    const LogSink console([isGame](LogType type, std::string_view message) {
        // The game leaves out messages of type `Info`, while the driver prints them all. They go
        // to standard error, which keeps standard output for the driver's answers.
        if (!isGame || type != LogType::Info)
            std::cerr << fmt::format("{}: {}\n", ToString(type), message);
    });
    try {
        parser.parse(argumentCount, arguments);
        const ApplicationOptions options = OptionsFrom(flags, program);
        if (const std::string product = options.engine.settings.ProductName(); !product.empty())
            title = product;
        // The version comes from the settings, so even `--version` needs them to load, and any
        // other flags given with it must be valid.
        if (flags.version)
            std::cout << name << ' ' << options.engine.settings.Version() << '\n';
        else
            run(options);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. `Success` derives from `ParseError`, so
        // this handler must stay ahead of the next, or `--help` would end as a usage error.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << fmt::format("{}: {} (see --help)\n", name, error.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        const std::string line = fmt::format("{}: {}", name, error.what());
        std::cerr << line << '\n';
        const auto* damaged = dynamic_cast<const Resources::DamagedResource*>(&error);
        // The log gets the full line with the program's name. The window gets only the reason,
        // which for a damaged resource is its advice instead of the technical message.
        ReportFailure(program, line, title, damaged ? damaged->Advice() : error.what());
        return FailureStatus;
    }
}

} // namespace mahjong
