/*
 * Builds a Driver from the options of the Drive program and runs its conversation over standard
 * input and output.
 */
#include "app/CommandLine.h"
#include "drive/Commands.h"

#include <iostream>

using namespace mahjong;

int main(int argumentCount, char** arguments)
{
    return RunProgram(Program::Drive, argumentCount, arguments, [](const ApplicationOptions& options) {
        Driver driver(options);
        Converse(driver, std::cin, std::cout);
    });
}
