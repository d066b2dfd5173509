#include "platform/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace mahjong {
namespace {

std::atomic<bool> wasRaised = false;

void Handle(void (*handler)(int))
{
    // Without SA_RESTART, so that a wait for input ends too.
    struct sigaction action {};
    action.sa_handler = handler;
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals()
{
    Handle([](int) { wasRaised = true; });

    // A closed pipe and a file over its size limit are errors to report, not reasons to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

QuitSignals::~QuitSignals()
{
    Handle(SIG_DFL);
    wasRaised = false;
}

bool QuitSignals::WasRaised()
{
    return wasRaised;
}

} // namespace mahjong
