#include "app/CommandLine.h"

#include <malloc.h>

using namespace mahjong;

int main(int argumentCount, char** arguments)
{
    // Left to adjust this by itself, the allocator would keep the memory of dropped atlas pages from the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    return RunProgram(Program::Game, argumentCount, arguments,
                      [](const ApplicationOptions& options) { Application(options).Host().Run(); });
}
