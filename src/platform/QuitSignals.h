/// While it lives, SIGTERM and SIGINT ask for an orderly quit instead of ending the process.
#pragma once

namespace mahjong {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool WasRaised();
};

} // namespace mahjong
