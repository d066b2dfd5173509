/*
 * Decides on this machine whether the player has to be asked for consent, has the question put by
 * the caller's callback, and keeps the answer in the preferences. RequestGDPR stores the geography
 * that MustAsk goes by, so GetPurposesValue can give a different result before and after it. Every
 * outcome leaves through Answer as a JSON text for the receiver passed to Init, which therefore
 * has to come before the request.
 */
#include "core/Json.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "providers/local/LocalProviders.h"

#include <algorithm>

namespace mahjong {
namespace {

using namespace ConsentStatusCode;
using namespace ConsentDebugGeography;

constexpr std::string_view AnswerKey = "LocalConsentPurposes";
constexpr std::size_t PurposeCount = 11;

/// The European Economic Area, the United Kingdom and Switzerland.
constexpr std::string_view AskedRegions[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                             "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                             "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

class LocalConsentAgent final : public IConsentAgent, public Tracked {
public:
    explicit LocalConsentAgent(const ConsentQuestion& question) : m_Question(question) {}

    void Init(NativeReceiver receiver) override { m_Receiver = std::move(receiver); }

    void RequestGDPR(std::string_view deviceId, int debugGeography) override
    {
        // A debug geography counts only together with a device id; without one the device's real
        // region decides.
        m_Geography = deviceId.empty() ? DEBUG_GEOGRAPHY_DISABLED : debugGeography;
        if (!MustAsk())
            Answer(NOT_REQUIRED, "not required");
        else if (Prefs().Has(AnswerKey))
            Answer(OBTAINED, "obtained");
        else if (!m_Question)
            Answer(NOT_AVAILABLE, "no form to ask with");
        else
            m_Question(Bind(this, &LocalConsentAgent::OnPlayerAnswered));
    }

    /// Nothing is granted until the player has answered.
    std::string GetPurposesValue() override
    {
        // Eleven characters, one for each purpose, where consent is needed, and an empty text
        // where it isn't.
        return MustAsk() ? Prefs().GetString(AnswerKey, std::string(PurposeCount, '0')) : "";
    }

private:
    bool MustAsk() const
    {
        if (m_Geography != DEBUG_GEOGRAPHY_DISABLED)
            return m_Geography == DEBUG_GEOGRAPHY_EEA;
        return std::ranges::count(AskedRegions, ThisDevice().Facts().region) > 0;
    }

    void OnPlayerAnswered(bool hasAgreed)
    {
        // A refusal is stored too, as eleven zeros, so that Has finds an answer next time and the
        // player isn't asked again.
        Prefs().SetString(AnswerKey, std::string(PurposeCount, hasAgreed ? '1' : '0'));
        Prefs().Save();
        Answer(OBTAINED, "obtained");
    }

    void Answer(int status, std::string_view message) const
    {
        AnswerLater(m_Receiver, ToJsonText({{"action", "gdpr"}, {"data", {{"status", status}, {"msg", message}}}}));
    }

    const ConsentQuestion& m_Question;
    NativeReceiver m_Receiver;
    int m_Geography = DEBUG_GEOGRAPHY_DISABLED;
};

} // namespace

std::shared_ptr<IConsentAgent> MakeLocalConsentAgent(const ConsentQuestion& question)
{
    return std::make_shared<LocalConsentAgent>(question);
}

} // namespace mahjong
