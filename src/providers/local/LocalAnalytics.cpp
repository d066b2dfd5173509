/*
 * Answers as the analytics, social, crash and attribution services would, and writes what they are
 * told to a journal. Each service derives from Recorder, which ties it to one journal file and
 * passes user properties and identities through LoggableProperty before they are written. What a
 * line is about goes into its fields; a caller's own parameters go under "data". Questions are
 * answered at once or through AnswerLater, with ids that last between runs.
 */
#include "engine/Time.h"
#include "providers/Masking.h"
#include "providers/local/Journal.h"
#include "providers/local/LocalProviders.h"

#include <atomic>

namespace mahjong {
namespace {

/// One file of the journal.
class Recorder {
public:
    // The file name is kept as a view and handed on to the journal, so it must be a literal, as in
    // the factories below.
    Recorder(std::shared_ptr<Journal> journal, std::string_view file) : m_Journal(std::move(journal)), m_File(file) {}

protected:
    void Record(std::string_view type, ValueMap fields = {}, Journal::Data data = {})
    {
        m_Journal->Append(m_File, type, std::move(fields), std::move(data));
    }

    void RecordProperty(std::string_view key, std::string_view value) { RecordPair("property", key, value); }
    void RecordIdentity(std::string_view key, std::string_view id) { RecordPair("identity", key, id); }

    // Properties and identities both come through here, so the masking by key happens in one place
    // for every service.
    void RecordPair(std::string_view type, std::string_view key, std::string_view value)
    {
        Record(type, {{"key", key}, {"value", LoggableProperty(key, value)}});
    }

private:
    std::shared_ptr<Journal> m_Journal;
    std::string_view m_File;
};

class LocalAnalyticsService final : public IAnalyticsService, public Recorder {
public:
    using Recorder::Recorder;

    void CheckDependencies(Callback<const std::string&> onStatus) override
    {
        AnswerLater(onStatus, std::string(Available));
    }

    void FetchInstanceId(Callback<const std::string&> onId) override
    {
        // The same id on every call and in every run, made when first asked for.
        AnswerLater(onId, LastingLocalId("LocalInstanceId"));
    }

    void LogEvent(std::string_view name, ValueMap parameters) override
    {
        // Parameters travel as data and not as fields, so a parameter called "type" or "name"
        // cannot replace the line's own.
        Record("event", {{"name", name}}, std::move(parameters));
    }

    void SetUserProperty(std::string_view key, std::string_view value) override { RecordProperty(key, value); }
    void SetUserId(std::string_view uid) override { RecordIdentity("user_id", uid); }

    void SetConsent(const ConsentMap& consents) override
    {
        // The consent type is used as an index, so the names must stay in the order of that
        // enumeration, and a new type needs a name here.
        constexpr std::string_view Names[] = {"ad_storage", "analytics_storage", "ad_user_data", "ad_personalization"};
        ValueMap data;
        // Only the types the caller names are written. Any status other than Granted becomes
        // false.
        for (const auto& [type, status] : consents)
            data.Set(Names[int(type)], status == ConsentStatus::Granted);
        Record("consent", {}, std::move(data));
    }

    void EnableCollection(Seconds sessionTimeout) override
    {
        Record("start", {{"session_timeout", sessionTimeout.count()}});
    }
};

// Keeps its counter and flags in atomics, so they can be read on one thread while another logs
// events.
class LocalAnalyticsAgent final : public IAnalyticsAgent, public Recorder {
public:
    using Recorder::Recorder;

    void Init(const Options& options) override
    {
        m_IsDebug = options.isDebug;
        Record("start", {{"app_id", options.appId}, {"device", options.deviceInfo}, {"sdk", options.nuboSDKVersion}});
    }

    void SetScreen(std::string_view screenName) override { Record("screen", {{"name", screenName}}); }
    void SetAdId(std::string_view id) override { RecordIdentity("ad_id", id); }
    void SetUserProperty(std::string_view key, std::string_view value) override { RecordProperty(key, value); }
    void SetFirebaseId(std::string_view id) override { RecordIdentity("instance_id", id); }
    void SetAdjustId(std::string_view id) override { RecordIdentity("adjust_id", id); }
    void SetAppsflyerId(std::string_view id) override { RecordIdentity("appsflyer_id", id); }
    void SetDeviceId(std::string_view deviceId) override { RecordIdentity("device_id", deviceId); }
    void SetUid(std::string_view uid) override { RecordIdentity("user_id", uid); }

    void LogEvent(std::string_view eventName, std::string parameters, int priority) override
    {
        // Counted whether or not the parameters turn out to be JSON; the journal leaves out "data"
        // when they do not parse, but still writes the event.
        ++m_EventCount;
        Record("event", {{"name", eventName}, {"priority", priority}}, std::move(parameters));
    }

    bool IsDebug() override { return m_IsDebug; }
    bool EnableErrorLog() override { return m_IsErrorLogEnabled; }
    void SetEnableErrorLog(bool isEnabled) override { m_IsErrorLogEnabled = isEnabled; }

    // The file is where its events end, so all of them count as uploaded and there are no errors to tell of.
    void InitCallback(NativeReceiver) override {}
    // The snapshot is passed as text, and the journal parses it back, so "data" is an object:
    // after three events, total 3 and uploaded 3.
    void ReportEventSuccessRate() override { Record("success_rate", {}, GetAuditSnapshot()); }
    int GetEventCountTotal() override { return m_EventCount; }
    int GetEventCountUploaded() override { return m_EventCount; }

    std::string GetAuditSnapshot() override
    {
        // Read once, so the two numbers agree even if an event is logged on another thread
        // meanwhile.
        const int count = m_EventCount;
        return ValueMap{{"total", count}, {"uploaded", count}}.ToJsonText();
    }

private:
    std::atomic<int> m_EventCount = 0;
    std::atomic<bool> m_IsDebug = false;
    std::atomic<bool> m_IsErrorLogEnabled = false;
};

// Writes events and purchases with their amount as a field of the line and the caller's values as
// its data.
class LocalSocialService final : public ISocialService, public Recorder {
public:
    using Recorder::Recorder;

    void Start(Action onStarted) override { AnswerLater(onStarted); }
    void ActivateApp(bool, bool) override { Record("start"); }

    void LogEvent(std::string_view name, std::optional<double> valueToSum, const ValueMap& data) override
    {
        ValueMap fields{{"name", name}};
        // Without a sum the field is left out, which keeps an event with no value apart from one
        // worth 0.
        if (valueToSum)
            fields.Set("value", *valueToSum);
        Record("event", std::move(fields), data);
    }

    void LogPurchase(double amount, std::string_view currency, const ValueMap& data) override
    {
        Record("purchase", {{"value", amount}, {"currency", currency}}, data);
    }
};

// Messages and exceptions share the "message" field and differ in the line's type. Custom keys are
// masked like user properties.
class LocalCrashReporter final : public ICrashReporter, public Recorder {
public:
    using Recorder::Recorder;

    void EnableCollection() override {}
    void Log(std::string_view message) override { Record("log", {{"message", message}}); }
    void LogException(std::string_view description) override { Record("exception", {{"message", description}}); }
    void SetCustomKey(std::string_view key, std::string_view value) override { RecordProperty(key, value); }
    void SetUserId(std::string_view uid) override { RecordIdentity("user_id", uid); }
};

// Masks each text by its own key. TextMap is sorted, so the entries are added in key order.
ValueMap ToValueMap(const TextMap& texts)
{
    ValueMap values;
    for (const auto& [key, text] : texts)
        values.Set(key, LoggableProperty(key, text));
    return values;
}

/// No campaign led to a copy that runs here, so every install is organic.
class LocalAttributionService final : public IAttributionService, public Recorder {
public:
    using Recorder::Recorder;

    void Initialize(std::string_view, std::string_view appId, Receiver receiver) override
    {
        // Nothing is recorded or answered yet. Start uses both members, so Initialize has to come
        // first.
        m_AppId = appId;
        m_Receiver = std::move(receiver);
    }

    // Replaces the earlier data as a whole. Start writes what is held at that moment, so a later
    // call does not reach the "start" line.
    void SetAdditionalData(const TextMap& data) override { m_AdditionalData = data; }
    void SetCustomerUserId(std::string_view id) override { RecordIdentity("device_id", id); }
    void SetDebug(bool) override {}

    void Start() override
    {
        Record("start", {{"app_id", m_AppId}}, ToValueMap(m_AdditionalData));
        // The install time is the moment of this call and is not stored, so each Start reports a
        // new one. The answer is the text of a JSON object, sent through the receiver given to
        // Initialize.
        const ValueMap conversion{{"af_status", "Organic"}, {"install_time", Time::UtcNow().ToString()}};
        AnswerLater(m_Receiver.onConversionData, conversion.ToJsonText());
    }

    std::string AttributionId() override { return LastingLocalId("LocalAttributionId"); }

    void SetConsent(const Consent& consent) override
    {
        // An unanswered question becomes an absent value and is written as null, so it stays
        // distinct from a refusal, which is false.
        const auto value = [](std::optional<bool> flag) { return flag ? PlainValue(*flag) : PlainValue(); };
        Record("consent", {},
               ValueMap{{"gdpr", value(consent.isGdprSubject)},
                        {"data_usage", value(consent.dataUsage)},
                        {"ad_personalization", value(consent.adPersonalization)},
                        {"ad_storage", value(consent.adStorage)}});
    }

    void SetUninstallToken(std::string_view pushToken) override
    {
        // Masked here already, so RecordIdentity sees only the shortened token, whatever
        // LoggableProperty does with this key.
        RecordIdentity("push_token", StringExtensions::ToSecretString(pushToken));
    }

    void SendEvent(std::string_view name, const TextMap& parameters) override
    {
        Record("event", {{"name", name}}, ToValueMap(parameters));
    }

    void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) override
    {
        // Network, currency and amount are fields of the line itself; the extra parameters are
        // masked and go under "data".
        Record("ad_revenue",
               {{"network", revenue.monetisationNetwork},
                {"mediation", revenue.mediationNetwork},
                {"currency", revenue.currency},
                {"value", revenue.revenue}},
               ToValueMap(parameters));
    }

private:
    std::string m_AppId;
    TextMap m_AdditionalData;
    Receiver m_Receiver;
};

} // namespace

std::shared_ptr<IAnalyticsService> MakeLocalAnalyticsService(std::shared_ptr<Journal> journal)
{
    // Each factory names a file of its own, here "service.jsonl", so services that share the
    // journal do not mix their lines.
    return std::make_shared<LocalAnalyticsService>(std::move(journal), "service");
}

std::shared_ptr<IAnalyticsAgent> MakeLocalAnalyticsAgent(std::shared_ptr<Journal> journal)
{
    return std::make_shared<LocalAnalyticsAgent>(std::move(journal), "agent");
}

std::shared_ptr<ISocialService> MakeLocalSocialService(std::shared_ptr<Journal> journal)
{
    return std::make_shared<LocalSocialService>(std::move(journal), "social");
}

std::shared_ptr<ICrashReporter> MakeLocalCrashReporter(std::shared_ptr<Journal> journal)
{
    return std::make_shared<LocalCrashReporter>(std::move(journal), "crashes");
}

std::shared_ptr<IAttributionService> MakeLocalAttributionService(std::shared_ptr<Journal> journal)
{
    return std::make_shared<LocalAttributionService>(std::move(journal), "attribution");
}

} // namespace mahjong
