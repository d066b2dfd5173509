/*
 * Boots the game with a debugging property set on the device, then drives the debugger panel and
 * the console by taps on node paths. The outcome is judged by the text that can be read below a
 * node, by the copy buffer and by the reachable buttons. The test is one long sequence in which a
 * step starts from the screen the one before it left, so steps can't be moved freely.
 */
#include "engine/text/Text.h"
#include "providers/Masking.h"
#include "services/NuboSDK.h"
#include "services/debugger/LogList.h"
#include "support/FakeBackend.h"
#include "support/GameTest.h"

namespace mahjong {
namespace {

using testing::HasSubstr;
using testing::Not;

class TestersToolsTest : public GameTest {
protected:
    ~TestersToolsTest() override { Quit(); }

    /// All that can be read below the node.
    std::string TextOf(std::string_view path)
    {
        // Inactive or disabled texts add nothing, so a hidden node reads as "". Each shown text
        // ends in a newline, which lets a test match a label together with its value.
        std::string all;
        for (const Text* text : Game().Find(path)->GetAllInChildren<Text>())
            all += text->IsActiveAndEnabled() ? text->GetText() + '\n' : "";
        return all;
    }

    std::string OpenPage(const std::string& tab)
    {
        Game().Tap("_tabContent/" + tab);
        return TextOf("_optContent");
    }

    void RunCommand(std::string line)
    {
        Game().Tap("__console__/m_InputCommand");
        Game().Type(std::move(line));
        Game().Tap("__console__/m_BtnRun");
    }

    FakeBackend m_Backend;
};

TEST_F(TestersToolsTest, APropertyBringsUpTheMonitorAndFromThereEveryPageAndTheConsole)
{
    OverrideSettings(m_Backend.SettingsJson());
    Store().SetInt("PrivacyConfirm", 1);
    Store().SetInt("AppFirstOpen", 1);
    m_Device->properties["debug.com.nubo.debugger"] = "com.nubo.mahjong";
    Boot();
    ASSERT_TRUE(WaitForPanel("HomePanel"));
    Game().Tap("__debugger__/ads_status");

    const std::string info = TextOf("_optContent");
    EXPECT_THAT(info, HasSubstr("Uid\nMJ-A1B2\n"));
    // The secrets are expected in rows opt_6, opt_7 and opt_8, in the order of this list; a row
    // added above them moves the start number.
    int row = 6;
    for (const std::string& secret : {NuboSDK::DeviceId(), NuboSDK::PushToken(), NuboSDK::AuthToken()}) {
        EXPECT_THAT(info, Not(HasSubstr(secret)));
        Game().Tap("opt_" + std::to_string(row++) + "/Copy");
        EXPECT_EQ(m_Device->copyBuffer, StringExtensions::ToSecretString(secret));
    }

    EXPECT_THAT(OpenPage("Ads"), HasSubstr("Banner Id"));
    Game().Tap("_optContent/Show Ads Mediation Debugger");
    Game().Wait(1s);
    // ElementsAre allows no second button, so the ad has to cover the debugger too.
    EXPECT_THAT(Game().Buttons(), testing::ElementsAre(testing::Field(&ReachableButton::name, "m_BtnAdClose")));
    Game().Tap("MediationDebugger/m_BtnAdClose");
    Game().Wait(1s);
    EXPECT_THAT(OpenPage("Remote"), HasSubstr("Fetch All"));
    EXPECT_THAT(OpenPage("Vibration"), HasSubstr("是"));
    Game().Tap("_optContent/Heavy");
    EXPECT_FALSE(m_Device->rumbles.empty());

    OpenPage("Console");
    Game().Tap("_optContent/显示控制台");
    RunCommand("loadrw");
    EXPECT_THAT(TextOf("__console__/m_LabelMistake"), HasSubstr("Unknown command"));
    RunCommand("loadrv");
    RunCommand("nubo");
    const auto lines = Game().Find("__console__/m_List")->Get<LogList>()->Matches();
    EXPECT_THAT(lines, testing::Contains("[Nubo] --- Force call load RV"));
    // Contains would also pass on an unfiltered list; this line proves that "nubo" narrowed the
    // matches.
    EXPECT_THAT(lines, testing::Each(HasSubstr("[Nubo]")));

    Game().Tap("__console__/m_BtnHide");
    Game().Tap("__debugger__/ads_status");
    Game().Tap("_optContent/Close Debugger");
    // Hidden texts don't count, so the nodes may still exist.
    EXPECT_EQ(TextOf("__debugger__") + TextOf("__console__"), "");
    ASSERT_TRUE(TapWhenReady("HomePanel/m_BtnLevel"));
    EXPECT_TRUE(WaitForPanel("GamePanel"));
}

} // namespace
} // namespace mahjong
