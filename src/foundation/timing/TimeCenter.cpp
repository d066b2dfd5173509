/*
 * Gives the current UTC time, from a web server's `Date` header where one could be had and
 * otherwise from `Time::UtcNow`. `OnInit` asks the first source, and each failure moves on to the
 * next until the list ends. No source is asked twice.
 */
#include "foundation/timing/TimeCenter.h"

#include "engine/Time.h"
#include "foundation/timing/WebRequest.h"
#include "foundation/util/DebugManager.h"
#include "platform/Settings.h"

namespace mahjong {

namespace {

constexpr Seconds SourceTimeOut = 3s;

} // namespace

void TimeCenter::OnInit()
{
    m_HttpServerList = AppSettings().GetStrings("time_sources");
    std::erase(m_HttpServerList, "");
    AskNextSource();
}

DateTime TimeCenter::UTCNow() const
{
    if (IsServerDateTimeReady() && !DebugManager::Instance().IsTestMode())
        return m_ServerTime + (Time::Real() - m_RealtimeSinceStartup);
    return Time::UtcNow();
}

void TimeCenter::AskNextSource()
{
    if (m_RequestIndex >= m_HttpServerList.size())
        return;
    WebRequest request(m_HttpServerList[m_RequestIndex++], nullptr,
                       Bind(this, [this](const std::string&) { AskNextSource(); }),
                       Bind(this, &TimeCenter::ReadServerTime));
    request.SetTimeOut(SourceTimeOut);
    request.Start();
}

void TimeCenter::ReadServerTime(const HttpHeaders& headers)
{
    const std::optional<DateTime> date = DateTime::Parse(headers.Get("Date").value_or(""));
    if (!date)
        return AskNextSource();
    m_ServerTime = date->ToUniversalTime();
    // Both values are taken together: an answer of 12:00:00 at real time 50 s makes `UTCNow` give
    // 12:00:30 at 80 s.
    m_RealtimeSinceStartup = Time::Real();
}

} // namespace mahjong
