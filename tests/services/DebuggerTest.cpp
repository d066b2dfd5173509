/*
 * Operates the in-game debugger as a player would, by tapping, dragging, scrolling and typing, and
 * reads back the texts on screen. It covers the option pages and their tabs, the ad-status
 * monitor, the log console with its commands, the remote-data page and the masking of secrets. The
 * views are built from templates that have to be registered before they are first shown. A Restart
 * drops these, so tests that restart and still want the views register them again.
 */
#include "services/ServicesTest.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "providers/Masking.h"
#include "services/ads/AdService.h"
#include "services/debugger/AdStatus.h"
#include "services/debugger/AdStatusMonitorView.h"
#include "services/debugger/DebuggerViewRoot.h"
#include "services/debugger/LogConsole.h"
#include "services/debugger/LogList.h"
#include "services/debugger/NuboSDKDebugger.h"

#include <ranges>

namespace mahjong {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DebuggerTest : public ServicesTest {
protected:
    DebuggerTest() { AddTemplates(); }

    // Static and separate from the constructor because a test calls it again after a Restart.
    static void AddTemplates()
    {
        Resources::AddTemplate(std::string(DebuggerViewRoot::ResourcePath), TemplateOf<DebuggerViewRoot>());
        Resources::AddTemplate(std::string(LogConsole::ResourcePath), TemplateOf<LogConsole>());
    }

    static NuboDebugger& Registry() { return NuboDebugger::Instance(); }
    static Node& Panel() { return DebuggerViewRoot::Instance()->Options(); }
    static AdStatusMonitorView& Monitor() { return *DebuggerViewRoot::Instance()->AdStatusMonitor(); }
    static LogList& List() { return *Scene::Current().Root().GetInChildren<LogList>(); }
    // Dereferences what it finds, as do the helpers above, so the view must be open and the node
    // present.
    static Node& Named(std::string_view name) { return *Scene::Current().Root().FindDescendant(name); }

    /// What can be read below the node, in drawing order.
    static Texts TextsIn(const Node& node)
    {
        Texts texts;
        for (const Text* text : node.GetAllInChildren<Text>()) {
            // Skips hidden and empty texts; otherwise rows waiting in the pool would be read as
            // part of the page.
            if (text->IsActiveAndEnabled() && !text->GetText().empty())
                texts.push_back(text->GetText());
        }
        return texts;
    }

    static Texts Tabs() { return TextsIn(Named("_tabContent")); }
    static Texts Page() { return TextsIn(Named("_optContent")); }

    void TapNamed(std::string_view name)
    {
        // Lets a page that was just drawn settle, so the tap is aimed at the node's current place.
        RunFrames();
        Tap(Named(name));
    }
};

TEST_F(DebuggerTest, SplitsPathsAndRefusesAnOptionThatIsAlreadyThere)
{
    // Only the first slash splits. An empty option name becomes "Opt", an empty tab name stays
    // empty, and a path without a slash gets both defaults, losing its own text.
    const std::pair<const char*, const char*> paths[] = {{"Info/Version", "Info|Version"},
                                                         {"A/b/c", "A|b/c"},
                                                         {"Remote/", "Remote|Opt"},
                                                         {"/x", "|x"},
                                                         {"x", "Tab|Opt"}};
    for (const auto& [path, expected] : paths) {
        const auto layout = Registry().AddOption(path);
        EXPECT_EQ(layout->tabName + '|' + layout->optName, expected);
    }

    // Refused, since the loop above has added the same option with the same empty content. The
    // call can still be chained, but the button appears nowhere. The two Uid options differ in
    // content, so both are accepted.
    Registry().AddOption("Info/Version")->AddButton("never shown", {});
    Registry().AddOption("Info/Uid", "one")->AddCopyButton();
    Registry().AddOption("Info/Uid", "two")->AddLabel("note");
    Registry().AddOption("Info/Whole row", "", [] {});
    Registry().ShowPage({});
    EXPECT_THAT(Page(), ElementsAre("Version", "Uid", "one", "Copy", "Uid", "two", "note", "Whole row"));

    // Removes only the first match, so "two" stays.
    EXPECT_TRUE(Registry().DeleteOption("Info/Uid"));
    EXPECT_FALSE(Registry().DeleteOption("Info/Nothing"));
    Registry().ShowPage("Info");
    EXPECT_THAT(Page(), ElementsAre("Version", "Uid", "two", "note", "Whole row"));
    // The first page needed four rows and the second needs three. The spare one waits in the bin,
    // and no new row was made.
    EXPECT_EQ(Named("_optContent").ChildCount() + Named("_binNode").ChildCount(), 4) << "rows are pooled";
}

TEST_F(DebuggerTest, ANewTabTakesThePlaceFreedLast)
{
    for (const char* path : {"A/x", "B/x", "C/x"})
        Registry().AddOption(path);
    // Frees the first place and then the third. D takes the third, which was freed last, E the
    // first, and F is appended, giving E, B, D, F.
    Registry().DeleteTable("A");
    Registry().DeleteTable("C");
    for (const char* path : {"D/x", "E/x", "F/x"})
        Registry().AddOption(path);
    // A tab that no longer exists leaves the page empty and logs a line, while the other tabs are
    // still drawn.
    Registry().ShowPage("A");
    EXPECT_THAT(Tabs(), ElementsAre("E", "B", "D", "F"));
    EXPECT_THAT(Page(), ElementsAre());
    EXPECT_TRUE(m_Log.Contains("Tab [A] not found!"));
}

TEST_F(DebuggerTest, AClickMayDeleteAndRedrawItsOwnPage)
{
    // The callback deletes the very button that runs it and then uses its captured text. Forty
    // characters don't fit the inline buffer of common std::string implementations, so destroying
    // the callback too early would show up as a read of freed memory.
    Registry().AddOption("A/Row")->AddButton("Go", [next = std::string(40, 'n')] {
        Registry().DeleteTable("A");
        Registry().AddOption("A/First");
        Registry().ShowPage("A");
        Registry().AddOption("A/" + next);
    });
    Registry().ShowPage("A");
    TapNamed("Go");
    // The second option was added after ShowPage, so the page is drawn once more before it is
    // read.
    TapNamed("tab_0");
    EXPECT_THAT(Page(), ElementsAre("First", std::string(40, 'n')));
}

TEST_F(DebuggerTest, WithoutItsTemplatesItLogsAndShowsNothing)
{
    // Drops the templates that the constructor registered.
    Restart();
    Start();
    EXPECT_TRUE(NuboSDK::ShowDebugger());
    NuboSDK::ShowDebugConsole();
    NuboDebugConsole::Instance().SetSearchKeyword("x");
    AdStatus::ShowMonitor();
    NuboSDK::CloseDebugger(true);
    // Each fragment belongs to one of the calls above: each logs what it couldn't find and goes
    // on.
    for (const char* line : {"debugger's view", "console's template", "<searchInput>", "find the ad-status monitor"})
        EXPECT_TRUE(m_Log.Contains(line)) << line;
}

TEST_F(DebuggerTest, TheMonitorShowsTheLatestEventOfEachKindWhileItIsVisible)
{
    AdService& ads = AdService::Instance();
    Registry().ShowEntry();
    EXPECT_EQ(Monitor().Info(), "ads is on loading...");
    // An event that arrives before the ad service is ready replaces the loading text with the
    // warning.
    ads.OnBadsLoad.Raise(BadsLoadEvent({.adUnitId = "b1"}));
    EXPECT_EQ(Monitor().Info(), "<color=#FF0000>AdService not initialized...</color>");

    m_Config.UseCustomConsent = false;
    Start(20s);
    ASSERT_TRUE(ads.IsReady());
    // Start may already have loaded banners, so the total is compared with this baseline.
    const int bannerLoads = AdStatusPresenter::Instance().Model().Of(AdType::Banner).totalCount;
    for (int time = 0; time < 25; ++time) {
        // Opening the monitor again each round must not make it count an event twice: 25 failures
        // have to add exactly 25. The list of infos stops at its maximum while the total goes on.
        Registry().ShowEntry();
        ads.OnBadsFailed.Raise(BadsFailedEvent({.errorCode = 204}));
    }
    AdPaidFacts paid;
    paid.value = 0.25;
    ads.OnBadsPaid.Raise(BadsPaidEvent(paid));
    ads.OnIadsLoaded.Raise(IadsLoadedEvent({.adSource = "net", .waterfallName = "fall"}));
    ads.SetTch02Revenue(0.0123456789);
    ads.OnRadsClose.Raise(RadsCloseEvent({}));
    // Each block reflects the latest event of its kind, so the paid banner hides the 25 failures
    // before it. A missing network is shown as unknown for the banner, and the revenue is rounded
    // to 0.012345679.
    const std::string expected = "BADS: <color=#88FF00>display</color>\n\tnetwork: unknown\n\trevenue: 0.25\n"
                                 "IADS: <color=#88FF00>loaded</color>\n\tnetwork: net\n\twaterfall: fall\n"
                                 "RADS: <color=#747474>waiting</color>\n\tstatus: <color=#FFE700>Closed</color>\n"
                                 "\n Tch-001: <color=cyan>0</color>\n Tch-020: <color=cyan>0.012345679</color>";
    EXPECT_EQ(Monitor().Info(), expected);
    const auto& banner = AdStatusPresenter::Instance().Model().Of(AdType::Banner);
    EXPECT_EQ(banner.infos.size(), AdStatusConsts::MaxInfoCount);
    EXPECT_EQ(banner.totalCount, bannerLoads + 25);

    // A closed monitor no longer follows events, so the text must stay as it was.
    Registry().CloseAll();
    ads.OnRadsLoad.Raise(RadsLoadEvent({}));
    EXPECT_EQ(Monitor().Info(), expected);
}

TEST_F(DebuggerTest, TheMonitorIsDraggedWithoutOpeningThePanelAndFadesAfterATouch)
{
    Registry().ShowEntry();
    RunFrames();
    const Vec2 start = Monitor().Owner().WorldRect().Center();
    // The monitor has to follow the pointer to within one unit, and letting go must not count as
    // the tap that opens the panel.
    Drag(start, start + Vec2(400, 600), 4);
    EXPECT_NEAR(glm::distance(Monitor().Owner().WorldRect().Center(), start + Vec2(400, 600)), 0, 1);
    EXPECT_FALSE(Panel().IsActive());

    RunFor(3s);
    Tap(Monitor().Owner());
    EXPECT_TRUE(Panel().IsActive());
    TapNamed("_btnClose");
    RunFor(4s);
    // Still opaque four seconds after the panel is closed, and back at its starting alpha one and
    // a half seconds later.
    EXPECT_EQ(Monitor().Alpha(), 1);
    RunFor(1.5s);
    EXPECT_EQ(Monitor().Alpha(), AdStatusConsts::MonitorStartAlpha);

    // The target lies far beyond the right edge; the monitor has to stop there instead of
    // following.
    Drag(Monitor().Owner().WorldRect().Center(), {5000, 900});
    EXPECT_LE(Monitor().Owner().WorldRect().Center().x, 1081);
}

TEST_F(DebuggerTest, CommandsParseTheirArgumentsOrSayWhatIsWrong)
{
    std::string ran;
    NuboSDK::AddDebugConsoleCommand("go", "", Action([&] { ran = "go"; }));
    // Shares its name with the command above. The arguments choose between them: "go" runs the
    // first and "go 1.5" this one, while "go far" fits neither and lists both usages.
    NuboSDK::AddDebugConsoleCommand("go", "", Callback<float>([&](float x) { ran = fmt::format("go {}", x); }));
    NuboSDK::AddDebugConsoleCommand("set", "", Callback<std::string, int, bool>([&](std::string a, int b, bool c) {
                                        ran = fmt::format("{}|{}|{}", a, b, c);
                                    }));
    const char* usage = "Usage: set <text> <integer> <true|false>";
    // Names ignore case, and surrounding blanks are dropped. Quotes join words or pass an empty
    // text, and 1 and 0 work as booleans. A missing argument, a fraction or an overflowing number
    // for the integer, and an unclosed quote all give the usage line.
    const std::pair<const char*, const char*> lines[] = {
        {"  ", ""},
        {" GO ", "go"},
        {"go 1.5", "go 1.5"},
        {"set \"two words\"  -3 True", "two words|-3|true"},
        {"set \"\" 1 0", "|1|false"},
        {"set a 1", usage},
        {"set a 1.5 true", usage},
        {"set a 99999999999 true", usage},
        {"set \"a 1 true", usage},
        {"go far", "Usage: go, or go <number>"},
        {"og", "Unknown command \"og\"; \"help\" lists them"},
    };
    for (const auto& [line, expected] : lines) {
        ran.clear();
        const auto mistake = ConsoleCommands::Instance().Execute(line);
        // Joining both texts also proves that a command which ran reports no mistake, and that a
        // mistake ran nothing.
        EXPECT_EQ(ran + mistake.value_or(""), expected) << line;
    }
}

TEST_F(DebuggerTest, TheConsoleFollowsTheLogUntilItIsScrolledAndKeepsOnlyTheLatestLines)
{
    const auto write = [&](int from, int to) {
        for (int line = from; line < to; ++line)
            Log::Info(fmt::format("[Line] {}.", line));
        RunFrames(2);
    };
    NuboSDK::ShowDebugConsole();
    write(0, 1200);
    EXPECT_EQ(List().Matches().size(), ConsoleLog::Capacity);
    EXPECT_THAT(TextsIn(List().Owner()), Contains("[Line] 1199."));
    // Only the rows around the visible part have nodes, however many lines match.
    EXPECT_LT(List().Owner().Get<ScrollView>()->Content().ChildCount(), 50);

    // Scrolls up, which stops the list from following. The 100 lines written next push old ones
    // out, yet the visible texts must not move.
    Wheel(List().Owner().WorldRect().Center(), 20);
    RunFor(1s);
    const Texts scrolledUp = TextsIn(List().Owner());
    EXPECT_THAT(scrolledUp, Not(Contains("[Line] 1199.")));
    write(1200, 1300);
    EXPECT_EQ(TextsIn(List().Owner()), scrolledUp);

    // Matched without regard to case, with the brackets taken literally.
    NuboDebugConsole::Instance().SetSearchKeyword("[line] 777");
    EXPECT_THAT(List().Matches(), ElementsAre("[Line] 777."));

    TapNamed("m_BtnHide");
    NuboDebugConsole::Instance().ClearLogs();
    NuboDebugConsole::Instance().PrintSystemInfo();
    TapNamed("m_BtnAll");
    TapNamed("m_InputCommand");
    Type("oops");
    // A command that fails writes its mistake to the log. Neither of the two lines left contains
    // the earlier keyword, so the filter is gone too.
    PressKey(Key::Enter);
    RunFrames();
    EXPECT_THAT(List().Matches(), ElementsAre(HasSubstr("System information"), HasSubstr("Unknown command")));
}

TEST_F(DebuggerTest, EachSwitchIsOnOnlyWhenItsValueIsTheBundleId)
{
    // Only an exact match with the bundle id of the settings counts. The same id in capitals,
    // another id and "true" all leave the switches off.
    for (const std::string value : {"", "true", "COM.EXAMPLE.TILES", "com.nubo.mahjong", "com.example.tiles"}) {
        for (const std::string name : {"debugger", "watermark", "console"})
            m_Device->properties["debug.com.nubo." + name] = value;
        RestartWithSettings(R"({"bundle_id": "com.example.tiles"})");
        AddTemplates();
        Start();
        const bool isOn = value == "com.example.tiles";
        EXPECT_EQ(m_Log.Count("[SDK][Debug]--- Show"), isOn ? 3 : 0) << value;
        // The check comes first because Monitor dereferences the panel, which doesn't exist while
        // the switch is off. The line below does the same for the console.
        EXPECT_EQ(NuboDebugger::CheckInstance() && Monitor().IsActive(), isOn);
        EXPECT_EQ(NuboDebugConsole::CheckInstance() && List().IsActiveAndEnabled(), isOn);
    }
}

TEST_F(DebuggerTest, OpensOnlyOnceTheServicesAreReadyAndTellsTheHubOnce)
{
    std::vector<bool> displayed;
    NuboSDK::Callbacks::SDK::OnDebuggerDisplayed().Add([&](bool isShown) { displayed.push_back(isShown); });
    // Too early, so it returns false and doesn't even create the debugger.
    EXPECT_FALSE(NuboSDK::ShowDebugger());
    EXPECT_FALSE(NuboDebugger::CheckInstance());

    m_Device->canRumble = false;
    Start();
    // The panel opens twice with the same tabs in the same order, but the hub hears of only the
    // first opening and closing.
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(NuboSDK::ShowDebugger());
        EXPECT_THAT(Tabs(), ElementsAre("Info", "Ads", "Console", "Remote", "Vibration"));
        NuboSDK::CloseDebugger();
    }
    EXPECT_THAT(displayed, ElementsAre(true, false));

    NuboDebugger::Show("Vibration");
    // Without rumble the page still offers the ability test but leaves out "Light".
    EXPECT_THAT(Page(), testing::AllOf(Contains("测试 [震动能力]"), Not(Contains("Light"))));
}

TEST_F(DebuggerTest, TheRemotePageIsRebuiltInPlaceAndMasksSecrets)
{
    RestartWithRemoteFile({{"second", "fetched"}});
    AddTemplates();
    // The fetched value wins for "second" and is labelled Remote; "first" has only its default.
    m_Config.DefaultRemoteData = {{"first", 1}, {"second", 2}};
    Start();
    NuboSDK::ShowDebugger();
    TapNamed("Remote");
    EXPECT_THAT(Page(),
                ElementsAre("Fetch", "Fetch All", "first\n<size=10><color=#666666>Default</color></size>", "1", "Copy",
                            "second\n<size=10><color=#88FF00>Remote</color></size>", "fetched", "Copy"));

    WriteRemoteFile(R"({"ads": {"sdk_key": "key-0123456789"}})");
    TapNamed("Fetch All");
    RunFor(1s);
    TapNamed("Remote");
    // The page was deleted and built anew by the fetch, yet keeps its place among the tabs.
    EXPECT_EQ(Tabs()[3], "Remote");
    RunFrames();
    Tap(*Named("_optContent").Children().back()->FindDescendant("Copy"));
    // What is copied is masked like what is shown. Of the 14 characters the first and last three
    // remain, with eight stars between them.
    EXPECT_EQ(m_Device->copyBuffer, R"({"sdk_key":"key********789"})");
    EXPECT_THAT(Page(), Contains(m_Device->copyBuffer));
    EXPECT_FALSE(m_Log.Contains("0123456"));
}

TEST_F(DebuggerTest, ValuesLineUpInOneColumnBesideNamesOfAnyLength)
{
    m_Config.DefaultRemoteData = {{"a", 1}, {"remote_rate_inAppReview_level_interval", 2}, {"remote_auto_pause", 3}};
    Start();
    NuboSDK::ShowDebugger();
    TapNamed("Remote");
    RunFrames();

    std::optional<float> column;
    const std::vector<Node*> rows = Named("_optContent").Children();
    // One row of fetch buttons and one for each of the three values. The first has no value and is
    // skipped below.
    ASSERT_EQ(rows.size(), 4u);
    for (const Node* row : rows | std::views::drop(1)) {
        Text& name = *row->FindDescendant("_label")->Get<Text>();
        const Node& value = *row->FindDescendant("_content");
        SCOPED_TRACE(name.GetText());
        // The first row is compared with itself and sets the column; the others must start at the
        // same x.
        EXPECT_FLOAT_EQ(value.WorldRect().min.x, column.value_or(value.WorldRect().min.x));
        column = value.WorldRect().min.x;
        // Checks each line of a wrapped name, since a single long one could run into the values.
        for (const TextLine& line : name.Layout().lines)
            EXPECT_LE(name.Owner().WorldTransform().Bounds(line.box).max.x, *column);
    }
}

TEST(MaskingTest, MasksRemoteSecretsWhereverTheyAre)
{
    // A secret is found by its key, also inside arrays and in JSON held as text. Ten characters
    // keep three at each end, while the five of 12345 are hidden completely and become a string.
    // Text that doesn't parse but mentions a secret key is masked as a whole: 26 characters, 20 of
    // them stars.
    const std::array<const char*, 3> cases[] = {
        {"plain", "{ \"a\": 1 }", "{ \"a\": 1 }"},
        {"sdk_key", "abcdefghij", "abc****hij"},
        {"x", R"([{"a":{"fb_client_token":"abcdefghij"}},2])", R"([{"a":{"fb_client_token":"abc****hij"}},2])"},
        {"x", R"({"a":"{\"sdk_key\":12345}"})", R"({"a":"{\"sdk_key\":\"*****\"}"})"},
        {"x", R"({"sdk_key":"abcdefghij",,,)", R"({"s********************,,,)"},
    };
    for (const auto& [key, value, shown] : cases)
        EXPECT_EQ(LoggableRemoteValue(key, value), shown);
}

} // namespace
} // namespace mahjong
