/*
 * Runs the game: the lambda's temporary `Application` lives until its host's `Run()` returns.
 */
#include "app/CommandLine.h"

using namespace mahjong;

int main(int argumentCount, char** arguments)
{
    return RunProgram(Program::Game, argumentCount, arguments,
                      [](const ApplicationOptions& options) { Application(options).Host().Run(); });
}
