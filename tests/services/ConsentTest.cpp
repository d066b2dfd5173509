/*
 * Starts the SDK in a chosen region and checks whether the player is asked for consent, which
 * status comes back and how the granted purposes turn into the four-digit DMA result. The question
 * is replaced by a callback that the test answers itself, and the statuses are collected in order.
 */
#include "services/ServicesTest.h"
#include "services/consent/GoogleDMAHelper.h"
#include "services/consent/NuboConsent.h"
#include "services/util/NuboSDKCallback.h"

namespace mahjong {
namespace {

using namespace NuboConsent::StatusCode;

class ConsentTest : public ServicesTest {
protected:
    // The region is set before Restart so that the new run sees it, and the question is replaced
    // before Start. Clearing m_Answer matters when a test calls this twice: a leftover callback
    // would look like a second question.
    void StartIn(std::string region)
    {
        m_Device->facts.region = std::move(region);
        Restart();
        m_Statuses.clear();
        m_Answer = {};
        Providers::Instance().askForConsent = [this](Callback<bool> answer) { m_Answer = answer; };
        Start(0.1s);
        NuboConsent::StartConsent([this](int status) { m_Statuses.push_back(status); },
                                  [this](const ConsentData& data) { m_Data = data; }, "", -1, "", false);
        RunFrames(2);
    }

    Callback<bool> m_Answer; ///< There once the player has been asked.
    std::vector<int> m_Statuses;
    ConsentData m_Data;
};

TEST_F(ConsentTest, NobodyIsAskedElsewhereOrWithoutARegion)
{
    for (const char* region : {"US", ""}) {
        StartIn(region);
        EXPECT_FALSE(m_Answer);
        EXPECT_THAT(m_Statuses, ElementsAre(NOT_REQUIRED));
        EXPECT_EQ(GoogleDMAHelper::DmaResult(), "not_eea");
    }
    EXPECT_THAT(Events("service", "dma_gg"), IsEmpty());
}

TEST_F(ConsentTest, TheAnswerOutlastsOtherMessagesAndIsRemembered)
{
    StartIn("GR");
    ASSERT_TRUE(m_Answer);
    // The message contains "gdpr" but belongs to another action, so it must not be taken for the
    // answer. The same goes for text that isn't JSON.
    NuboSDKCallback::Instance().OnCallback(R"({"action": "logger_error", "data": {"code": 1, "msg": "gdpr"}})");
    NuboSDKCallback::Instance().OnCallback("noise");
    EXPECT_THAT(m_Statuses, IsEmpty());

    m_Answer(true);
    RunFrames();
    EXPECT_THAT(m_Statuses, ElementsAre(OBTAINED));
    EXPECT_TRUE(m_Data.IsEea);

    StartIn("GR");
    // The second run reports the remembered consent without asking. Both runs together send just
    // two dma_gg events.
    EXPECT_FALSE(m_Answer);
    EXPECT_THAT(m_Statuses, ElementsAre(OBTAINED));
    EXPECT_THAT(Events("service", "dma_gg"), ElementsAre(R"({"purpose":"00000000000","result":"0100"})",
                                                         R"({"purpose":"11111111111","result":"1111"})"));
}

TEST_F(ConsentTest, ABrokenAnswerCountsAsUnknown)
{
    StartIn("DE");
    // Cut off before its data, yet recognisable as the consent answer, so it ends the wait with
    // UNKNOWN.
    NuboSDKCallback::Instance().OnCallback(R"({"action": "gdpr", "data": )");
    EXPECT_THAT(m_Statuses, ElementsAre(UNKNOWN));
}

TEST_F(ConsentTest, PurposesAreMappedByTheRule)
{
    Start(0s);
    const struct {
        const char* purposes;
        const char* rule;
        const char* result;
    } cases[] = {
        {"10000000000", "", "1100"},
        {"0011", "", "0110"},
        {"1000001000001", "", "1101"},
        {"11111111111", "1,0,3", "0000"},
        {"11111111111", "12, ,1 & 2,1&", "0110"},
        {"11x", "", "not_eea"},
    };
    // The cases share one stored result, so the last also shows that unreadable purposes replace
    // the earlier "0110" with "not_eea".
    for (const auto& [purposes, rule, result] : cases) {
        GoogleDMAHelper::UpdateDmaStatus(purposes, rule, false);
        EXPECT_EQ(GoogleDMAHelper::DmaResult(), result) << purposes << ' ' << rule;
    }
}

} // namespace
} // namespace mahjong
