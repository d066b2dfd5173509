/// The game's one calendar clock: a web server's time plus the real time since it was read, which setting the device's
/// clock does not move. Until a server has answered, and always in test mode, it is the device's own.
#pragma once

#include "core/DateTime.h"
#include "foundation/util/Singleton.h"

#include <string>
#include <vector>

namespace mahjong {

class HttpHeaders;

class TimeCenter : public MonoSingleton<TimeCenter> {
public:
    DateTime UTCNow() const;
    bool IsServerDateTimeReady() const { return m_ServerTime > DateTime::Min(); }

protected:
    void OnInit() override;

private:
    void AskNextSource();
    void ReadServerTime(const HttpHeaders& headers);

    std::vector<std::string> m_HttpServerList;
    std::size_t m_RequestIndex = 0; ///< Of the next source to ask.
    DateTime m_ServerTime;
    Seconds m_RealtimeSinceStartup{0}; ///< When `m_ServerTime` was read.
};

} // namespace mahjong
