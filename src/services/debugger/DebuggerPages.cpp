/*
 * Fills the debugger with its standard rows and registers the matching console commands.
 * InitBaseOptionLayout runs the page builders in turn and then hooks two debugger events: one
 * rebuilds the Remote page before it is drawn, the other reports the closing. The part of a row's
 * path before the slash names its page. Many rows are given a function instead of a text, so their
 * value can be read after the page is built. Most console actions only set the console's search
 * keyword.
 */
#include "services/debugger/DebuggerPages.h"

#include "core/Log.h"
#include "engine/Screen.h"
#include "platform/Settings.h"
#include "providers/Masking.h"
#include "services/NuboSDK.h"
#include "services/ads/AdService.h"
#include "services/debugger/NuboSDKDebugger.h"
#include "services/remote/NuboSettings.h"
#include "services/util/NuboLog.h"

namespace mahjong {
namespace {

using namespace NuboSDK;

void AddInfoPage(NuboDebugger& debugger)
{
    // Adds a row with a copy button for a value that is read through a plain function.
    const auto addIdentifier = [&](std::string_view path, std::string (*read)(), bool isSecret = false) {
        // Captured by value, since the row keeps this function after addIdentifier has returned.
        // Emptiness is tested before masking, so a secret that is not there yet shows as NULL and
        // not as a mask.
        const auto content = [read, isSecret]() -> std::string {
            const std::string value = read();
            return value.empty() ? "NULL" : isSecret ? StringExtensions::ToSecretString(value) : value;
        };
        debugger.AddOption(path, content)->AddCopyButton();
    };
    const auto addSecret = [&](std::string_view path, std::string (*read)()) { addIdentifier(path, read, true); };

    debugger.AddOption("Info/Nubo SDK", std::string(MAIN_VERSION));
    debugger.AddOption("Info/Vantor Version", AppSettings().Version()); // The engine is released with the game.
    debugger.AddOption("Info/Name", [] { return NuboSettings::Instance().ProductName; });
    debugger.AddOption("Info/Bundle Id", [] { return NuboSettings::Instance().GameIdentifier; });
    debugger.AddOption("Info/Version", [] {
        const NuboAppVersion version = NuboAppVersion::Load();
        return fmt::format("{} ({})", version.buildVersion, version.buildNumber);
    });
    addIdentifier("Info/Uid", UID);
    addSecret("Info/Device ID", DeviceId);
    addSecret("Info/Push Token", PushToken);
    addSecret("Info/Auth Token", AuthToken);
    addIdentifier("Info/Firebase Id", FirebaseId);
    addIdentifier("Info/Adjust Id", AdjustId);
    addIdentifier("Info/IDFA", IDFA);
    addIdentifier("Info/GSADID", GSADID);
    debugger.AddOption("Info/Debug Mode", [] { return DebugModeEnabled() ? "true" : "false"; });
    debugger.AddOption("Info/Screen size", [] { return fmt::format("{} x {}", Screen::Size().x, Screen::Size().y); });
    debugger.AddOption("Info/Boost Duration", [] { return fmt::format("{:.2f}(s)", BoostDuration()); });
    debugger.AddOption("Info/Close Debugger", "", [] { CloseDebugger(true); });
}

void AddAdsPage(NuboDebugger& debugger)
{
    debugger.AddOption("Ads/Show Ads Mediation Debugger", "", ShowMaxMediationDebugger);
    debugger.AddOption("Ads/Show Ads Creative Debugger", "", ShowMaxCreativeDebugger);
    debugger.AddOption("Ads/Banner Id", [] { return NuboSettings::Instance().ADSetting.Android_Banner_ID; });
    debugger.AddOption("Ads/Interstitial Id",
                       [] { return NuboSettings::Instance().ADSetting.Android_Interstitial_ID; });
    debugger.AddOption("Ads/Rewarded Id", [] { return NuboSettings::Instance().ADSetting.Android_Rewarded_ID; });
}

// The keyword is copied into the action, which runs long after this call has ended.
Action SearchFor(std::string keyword)
{
    return [keyword] { NuboDebugConsole::Instance().SetSearchKeyword(keyword); };
}

void PrintSystemInfoOnConsole()
{
    // Replaces the keyword that an earlier button or command may have left, which could otherwise
    // hide the lines printed next.
    NuboDebugConsole::Instance().SetSearchKeyword({});
    NuboDebugConsole::Instance().PrintSystemInfo();
}

void ClearLogs()
{
    NuboDebugConsole::Instance().ClearLogs();
}

void DebugSendTch001Event()
{
    // Hands AdService a fixed amount with no ad behind it, so the event can be tried at will.
    // DebugSendTch02Event does the same with 0.2.
    AdService::Instance().SetTch001Revenue(0.01);
}

void DebugSendTch02Event()
{
    AdService::Instance().SetTch02Revenue(0.2);
}

void AddConsolePage(NuboDebugger& debugger)
{
    const auto add = [&](std::string_view path, std::string caption, Action onClick) {
        debugger.AddOption(path)->AddButton(std::move(caption), std::move(onClick));
    };
    // Decided once, when the page is built. A press raises the level, but nothing here takes the
    // row away again.
    if (Nubo::Log::LogLevel() < LogLevel::Info)
        add("Console/Log", "显示日志", [] { Nubo::Log::SetLogLevel(LogLevel::Max); });
    add("Console/Console", "显示控制台", [] {
        ShowDebugConsole();
        NuboDebugger::Instance().Close();
    });
    add("Console/Show System Info", "打印系统信息", PrintSystemInfoOnConsole);
    add("Console/Clear Logs", "清除所有", ClearLogs);
    // The keyword has to be the tag as the log lines write it, which can differ from the caption:
    // the Facebook row below searches for [FB].
    add("Console/Event: Adjust", "只显示 [Adjust] 事件", SearchFor("[Adjust]"));
    add("Console/Event: Firebase", "只显示 [Firebase] 事件", SearchFor("[Firebase]"));
    add("Console/Event: Facebook", "只显示 [Facebook] 事件", SearchFor("[FB]"));
    add("Console/Event: Nubo", "只显示 [自打点] 事件", SearchFor("[Nubo]"));
    add("Console/Event: Test Tch001", "测试 [Tch001] 打点", DebugSendTch001Event);
    add("Console/Event: Test Tch02", "测试 [Tch02] 打点", DebugSendTch02Event);
}

void AddNuboCommand()
{
    // The handler is an Action, so none of these commands takes an argument.
    const auto add = [](std::string command, std::string description, Action action) {
        AddDebugConsoleCommand(std::move(command), std::move(description), std::move(action));
    };
    add("nubo", "Show SDK Debug Info", SearchFor(std::string(LOG_TAG)));
    add("ads", "Show Ads Debug Info", SearchFor("[Ads]"));
    // The tag is asked for each time the command runs. SearchFor would fix it at registration, and
    // a tag that changed later would be missed.
    add("max", "Show MAX Debug Info",
        [] { NuboDebugConsole::Instance().SetSearchKeyword(AdService::Instance().GetMediationLogTag()); });
    add("fb", "Show Facebook Debug Info", SearchFor("[FB]"));
    // Has no brackets, unlike the row on the Console page, so it can also match lines that mention
    // Firebase without the tag.
    add("firebase", "Show Firebase Debug Info", SearchFor("Firebase"));
    // The line logged before the call marks in the log where the forced load begins, so what
    // follows can be told from ordinary loading.
    add("loadrv", "Force to load RV", [] {
        Log::Info("[Nubo] --- Force call load RV");
        LoadRewardAd();
    });
    add("loadiv", "Force to load IV", [] {
        Log::Info("[Nubo] --- Force call load IV");
        LoadInterstitialAd();
    });
}

std::string_view ColorOf(ValueSource source)
{
    // Indexed by the enum's numeric value with no range check, so the order must follow
    // ValueSource, and a new source needs its color here too. A source of value 2 gets yellow.
    constexpr std::string_view Colors[] = {"white", "#666666", "yellow", "#88FF00"};
    return Colors[int(source)];
}

void DebuggerSetRemoteConfigValues(NuboDebugger& debugger, const NuboConfigValues& values)
{
    // This runs again before each drawing of the Remote page, so the old rows go first, or every
    // key could be listed twice.
    debugger.DeleteTable(TAB_NAME_REMOTE);
    debugger.AddOption("Remote/Fetch")->AddButton("Fetch All", FetchAllRemote);
    for (const auto& [key, value] : values) {
        // The row's name has two lines: the key, and below it in small colored type the source
        // that its value came from.
        const std::string path = fmt::format("Remote/{}\n<size=10><color={}>{}</color></size>", key,
                                             ColorOf(value.Source), ToString(value.Source));
        debugger.AddOption(path, LoggableRemoteValue(key, value.Value))->AddCopyButton();
    }
}

std::string YesOrNo(bool isYes)
{
    return isYes ? "<color=88ff00>是</color>" : "<color=red>否</color>";
}

void DebugVibrationSection(NuboDebugger& debugger)
{
    constexpr std::pair<const char*, VibrateType> Presets[] = {
        {"Light", VibrateType::Light},   {"Medium", VibrateType::Medium},       {"Heavy", VibrateType::Heavy},
        {"Double", VibrateType::Double}, {"Selection", VibrateType::Selection},
    };
    // Read once, so the row that states the support and the note at the end cannot disagree.
    const bool supportsCustom = SupportsCustomVibration();

    debugger.AddOption("Vibration/支持 [震动]", [] { return YesOrNo(HasVibrationCapability()); });
    debugger.AddOption("Vibration/支持 [振幅调整]", [] { return YesOrNo(SupportsAmplitudeControl()); });
    debugger.AddOption("Vibration/支持 [震动特效]", [] { return YesOrNo(SupportsVibrationEffect()); });
    debugger.AddOption("Vibration/支持 [自定义震动]", YesOrNo(supportsCustom));
    if (HasVibrationCapability()) {
        // The preset is copied into the action by its own initializer, since the action outlives
        // the loop and its variables.
        for (const auto& [name, type] : Presets)
            debugger.AddOption(fmt::format("Vibration/{}", name))->AddButton(name, [type = type] { Vibrate(type); });
    } else {
        debugger.AddOption("Vibration/测试 [震动能力]", "<color=yellow>设备不支持震动，无测试项目</color>");
    }
    if (!supportsCustom)
        debugger.AddOption("Vibration/测试 [自定义参数]", "<color=yellow>设备不支持自定义参数，无测试项目</color>");
}

// Brings the Remote page up to date with values that arrived after it was built; for other pages
// it does nothing. The event passes only the tab's name, so the debugger is fetched through its
// singleton.
void BeforeTabPageRender(const std::string& tabName)
{
    if (tabName == TAB_NAME_REMOTE)
        DebuggerSetRemoteConfigValues(NuboDebugger::Instance(), GetAllConfigValues());
}

void OnDebuggerClosed()
{
    // Takes itself off the event first, so one opening reports one closing. InitBaseOptionLayout
    // adds it again.
    NuboDebugger::OnClosed().Remove(OnDebuggerClosed);
    Callbacks::SDK::OnDebuggerDisplayed().Raise(false);
}

} // namespace

// The displayed event is raised last, so its listeners find the pages and both handlers in place.
// OnDebuggerClosed raises the matching false.
void InitBaseOptionLayout(NuboDebugger& debugger)
{
    AddInfoPage(debugger);
    AddAdsPage(debugger);
    AddConsolePage(debugger);
    AddNuboCommand();
    DebuggerSetRemoteConfigValues(debugger, GetAllConfigValues());
    DebugVibrationSection(debugger);
    NuboDebugger::BeforeTabPageRender().Add(BeforeTabPageRender);
    NuboDebugger::OnClosed().Add(OnDebuggerClosed);
    Callbacks::SDK::OnDebuggerDisplayed().Raise(true);
}

} // namespace mahjong
