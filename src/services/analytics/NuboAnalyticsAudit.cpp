/*
 * Handles the texts that the agent sends back through `NuboSDKCallback`. `OnSDKCallback` filters
 * and parses them, `ReportWithCodeAndInfo` decides by the code whether one is worth an event, and
 * `ReportDevAuditEvent` builds the data for `Analytics::LogDevAudit`. No timer runs here: a report
 * that arrives while the device is online also sets off the periodic audit. Reports whose JSON
 * cannot be read go to the crash log instead. The counters and the last audit time, kept in
 * `NuboAnalytics`, limit how much is sent.
 */
#include "core/Json.h"
#include "core/Strings.h"
#include "engine/Time.h"
#include "platform/Device.h"
#include "providers/Providers.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/NuboAnalytics.h"
#include "services/util/Logging.h"
#include "services/util/NuboSDKCallback.h"

namespace mahjong {
namespace {

// Counted separately for failed uploads and for `ERROR_LOAD_MARK`. Nothing here resets the counts.
constexpr int MostReportsOfAKind = 5;
// Below this many events the upload rate is not judged at all.
constexpr int FewestEventsToJudge = 50;
constexpr double PoorUploadRate = 0.6;
constexpr Seconds AuditInterval = 5min;
// Counted in decoded characters, not in bytes.
constexpr std::size_t MostErrorCharacters = 96;

std::string NameOf(AnalyticsCode code)
{
    using enum AnalyticsCode;
    // A code missing from this table still gets a usable name from the fallback below: 0, which
    // the audit uses, becomes "ErrorCode:0".
    constexpr std::pair<AnalyticsCode, std::string_view> Names[] = {
        {VANTOR_INTERNAL_ERROR, "VANTOR_INTERNAL_ERROR"},
        {DELETE_EXPIRED, "DELETE_EXPIRED"},
        {UPLOAD_FAIL, "UPLOAD_FAIL"},
        {NETWORK_LOST, "NETWORK_LOST"},
        {CRONET_INIT_FAIL, "CRONET_INIT_FAIL"},
        {CRONET_INIT_EXCEPTION, "CRONET_INIT_EXCEPTION"},
        {ERROR_API, "ERROR_API"},
        {ERROR_RESPONSE, "ERROR_RESPONSE"},
        {ERROR_CACHE_CONTROL, "ERROR_CACHE_CONTROL"},
        {ERROR_DELETE_EXPIRED, "ERROR_DELETE_EXPIRED"},
        {ERROR_LOAD_MARK, "ERROR_LOAD_MARK"},
        {ERROR_DNS, "ERROR_DNS"},
        {ERROR_ZIP, "ERROR_ZIP"},
        {ERROR_DNS_CACHE, "ERROR_DNS_CACHE"},
        {CRONET_INTERCEPTOR, "CRONET_INTERCEPTOR"},
        {ERROR_SESSION_START_ERROR, "ERROR_SESSION_START_ERROR"},
        {EVENT_LOOKUP, "EVENT_LOOKUP"},
        {EVENT_SESSION_ACTIVE, "EVENT_SESSION_ACTIVE"},
    };
    for (const auto& [known, name] : Names) {
        if (known == code)
            return std::string(name);
    }
    return fmt::format("ErrorCode:{}", int(code));
}

// A text within the limit is returned untouched, leading blanks included. Only a longer one loses
// those blanks and is then cut to its first 96 characters.
std::string ShortenError(std::string_view text)
{
    if (text.empty())
        return "Empty";
    if (DecodeUtf8(text).size() <= MostErrorCharacters)
        return std::string(text);
    // For a text of blanks alone the search gives `npos`, and the `min` turns that into removing
    // everything. `SkipPast` does the same.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // Cutting the decoded text avoids splitting a character of several bytes in the middle.
    return EncodeUtf8(DecodeUtf8(text).substr(0, MostErrorCharacters));
}

/// Takes `prefix` and the blanks around it off the front of `text`, when they are there.
void SkipPast(std::string_view& text, std::string_view prefix)
{
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    if (text.starts_with(prefix))
        text.remove_prefix(prefix.size());
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
}

/// The message is often what broke the JSON, by holding quotes, and is the part worth knowing. Whether it was
/// written with blanks around its colon, or is not a text at all, is up to the library.
void ReportUnreadable(std::string_view raw)
{
    constexpr std::string_view Key = R"("msg")";
    // Works on the raw text: `{"msg": "a "b""}` gives `JsonEX:a "b""}`. The end is not trimmed,
    // since with stray quotes there is no telling where the message stops.
    const auto start = raw.find(Key);
    if (start == raw.npos)
        return;
    std::string_view message = raw.substr(start + Key.size());
    SkipPast(message, ":");
    if (message.starts_with('"'))
        message.remove_prefix(1);
    const std::string text = fmt::format("JsonEX:{}", message);
    // The same text is logged twice, with only the flag changed.
    Analytics::LogCrashlytics(text, false);
    Analytics::LogCrashlytics(text, true);
}

} // namespace

void NuboAnalytics::OnSDKCallback(const std::string& raw)
{
    // A cheap search that spares parsing the callbacks that are not error reports.
    if (raw.find(R"("logger_error")") == raw.npos)
        return;
    const auto message = TryParseJson(raw);
    if (!message) {
        ReportUnreadable(raw);
        return;
    }
    const Json data = NuboSDKCallback::DataOf(*message);
    const auto code = MemberOr<std::optional<int>>(data, "code", {});
    const auto info = MemberOr<std::optional<std::string>>(data, "msg", {});
    // Both members are needed. Any `int` may be cast, because codes outside the enum are handled
    // by `NameOf` and by the `default` case.
    if (code && info)
        TryOrLog(LogType::Error, "[GA] ", [&] { ReportWithCodeAndInfo(AnalyticsCode(*code), *info); });
}

void NuboAnalytics::ReportWithCodeAndInfo(AnalyticsCode code, std::string_view info)
{
    // Offline, the report is dropped whole: it uses up no count and starts no audit.
    if (!ThisDevice().IsOnline())
        return;
    // Guarded on its own, so that a failing audit does not stop the report that set it off.
    TryOrLog(LogType::Error, "[GA] ", [this] { ReportAnalyticsAudit(); });
    LogInfo("[GA] ------ Get Code And Info: code:{}[{}]  \tinfo:{}", NameOf(code), int(code), info);

    const auto reportCounted = [&](int& count) {
        if (count < MostReportsOfAKind) {
            ++count;
            ReportDevAuditEvent(code, info);
        }
    };
    switch (code) {
    case AnalyticsCode::UPLOAD_FAIL:
        // The rate is tested before counting, so failures during a good rate do not use up the
        // five reports.
        if (AreUploadsFailing())
            reportCounted(m_UploadFailureReports);
        break;
    case AnalyticsCode::ERROR_LOAD_MARK:
        reportCounted(m_RuntimeErrorReports);
        break;
    // This case and the two below are not counted, so every such report is sent, under a category
    // of its own.
    case AnalyticsCode::VANTOR_INTERNAL_ERROR:
        ReportDevAuditEvent(code, info, "vantor");
        break;
    case AnalyticsCode::EVENT_LOOKUP:
        ReportDevAuditEvent(code, info, "ga_dns");
        break;
    case AnalyticsCode::EVENT_SESSION_ACTIVE:
        ReportDevAuditEvent(code, info, "session_active");
        break;
    // Other codes end up in the log line above only.
    default:
        break;
    }
}

bool NuboAnalytics::AreUploadsFailing() const
{
    IAnalyticsAgent& agent = *Providers::Instance().analyticsAgent;
    const int total = agent.GetEventCountTotal();
    // With 50 events, 30 uploaded is 0.6 and counts as failing, 31 does not. Testing the total
    // first also keeps the division away from 0.
    return total >= FewestEventsToJudge && double(agent.GetEventCountUploaded()) / total <= PoorUploadRate;
}

void NuboAnalytics::ReportAnalyticsAudit()
{
    const DateTime now = Time::UtcNow();
    if (now - m_LastAuditTime < AuditInterval)
        return;
    // Set before the snapshot is read, so a failed or unreadable one also waits out the five
    // minutes.
    m_LastAuditTime = now;
    const auto snapshot = TryParseJson(Providers::Instance().analyticsAgent->GetAuditSnapshot());
    if (snapshot && snapshot->is_object())
        ReportDevAuditEvent(AnalyticsCode(0), "", "analytics_audit", ValueMap::FromJson(*snapshot));
}

void NuboAnalytics::ReportDevAuditEvent(AnalyticsCode code, std::string_view errorInfo, std::string_view category,
                                        const ValueMap& extra) const
{
    // The country and the network are filled in by `LogDevAudit`; they are named here to keep their places.
    ValueMap data{{"item_name", NameOf(code)}, {"country", {}}, {"network", {}}, {"exp", m_ExperimentGroupId}};
    // `extra` goes in last, so the entries of an audit snapshot win over those set here. An empty
    // `errorInfo` is sent as "Empty".
    data.SetUnlessEmpty("item_category", category).Set("err", ShortenError(errorInfo)).Merge(extra);
    Analytics::LogDevAudit(std::move(data));
}

} // namespace mahjong
