/*
 * Draws the testers' buttons over a dialog with ImGui and carries out what they ask for.
 * `OnCreate` adds an overlay that calls `Draw`, which issues both windows anew on each call. A
 * button reports its tap in the very call that draws it, so the actions run in the middle of
 * drawing. Between calls the panel itself keeps just the dialog and the two text fields.
 */
#include "game/screens/TestPanel.h"

#include "core/Format.h"
#include "core/Strings.h"
#include "engine/Engine.h"
#include "engine/effects/Overlay.h"
#include "foundation/panels/UIManager.h"
#include "foundation/storage/PlayerPrefsUtil.h"
#include "foundation/timing/TimeCenter.h"
#include "foundation/timing/TimestampUtility.h"
#include "foundation/util/DebugManager.h"
#include "foundation/widgets/FPSDisplay.h"
#include "game/activity/ActManager.h"
#include "game/daily/DailyMonthData.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/rank/RankManager.h"
#include "game/signin/SignInModel.h"
#include "game/tasks/TaskModel.h"
#include "platform/KeyValueStore.h"
#include "platform/SecretStore.h"

#include <imgui.h>

#include <numeric>
#include <span>

namespace mahjong {

namespace {

constexpr Vec2 Corner{30, 390};
constexpr Vec2 ControlSize{160, 60};
constexpr float WideControl = 260;
constexpr float Gap = 4;
constexpr float FontSize = 35;

/// Leaves room for the game to go on counting from it.
constexpr int LargestNumber = 1'000'000'000;

/// A window just as large as its controls, so that the dialog stays within reach around them.
void BeginGroup(const char* name, Vec2 corner)
{
    ImGui::SetNextWindowPos({corner.x, corner.y});
    // Whoever calls this must close the window with `ImGui::End`, also after a button has been
    // pressed.
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize);
    // Brings the text to a size of 35, whatever size the overlay's font has.
    ImGui::SetWindowFontScale(FontSize / Overlay::FontSize);
}

// ImGui also takes the caption as the button's id, so two buttons in one window need different
// captions.
bool IsPressed(const std::string& caption, float width = ControlSize.x)
{
    return ImGui::Button(caption.c_str(), {width, ControlSize.y});
}

// An `id` that begins with `##` shows no label. ImGui edits `text` in place and keeps the ending
// zero within its size.
void DrawField(const char* id, std::span<char> text)
{
    ImGui::SetNextItemWidth(ControlSize.x);
    ImGui::InputText(id, text.data(), text.size());
}

// Gives nothing for text that isn't a number or for a number outside the range; both bounds are
// allowed.
std::optional<int> NumberIn(const char* text, int least, int most)
{
    const std::optional<int> number = ParseNumber<int>(text);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

// Sets both counts to 10 rather than adding to them.
void FillProps()
{
    constexpr int Count = 10;
    PlayerDataModule::Instance().SetShufflePropCount(Count);
    PlayerDataModule::Instance().SetHintPropCount(Count);
    GameController::Instance()->RefreshPropCount();
}

/// Wins the first 28 days of every month of the calendar before this one.
void FillDailyPuzzles()
{
    constexpr int FirstYear = 2024;
    // 28 days exist in every month, February included, so one record fits all of them.
    DailyMonthData record{.m_CompleteDayLists = std::vector<int>(28)};
    std::iota(record.m_CompleteDayLists.begin(), record.m_CompleteDayLists.end(), 1);

    const DateTime now = TimeCenter::Instance().UTCNow();
    for (int year = FirstYear; year <= now.Year(); ++year) {
        // Past years run to December, the current one to last month. In March 2025 that is all of
        // 2024 plus January and February; in January the bound is 0 and the current year adds
        // nothing.
        const int lastMonth = year < now.Year() ? 12 : now.Month() - 1;
        for (int month = 1; month <= lastMonth; ++month)
            PlayerPrefsUtil::Set(Format(GameDefine::DailyPuzzleMonthData, year, month), record);
    }
}

/// Leaves the first stage one won level short.
void NearlyFinishTasks()
{
    // One count for each task, in the order of the stage's list. `at` throws if that list is
    // shorter.
    constexpr std::array<int, TaskConst::TaskCount> Counts{4, 1, 4};
    TaskData& board = TaskModel::Instance().m_TaskData;
    board.m_IsAllComplete = false;
    board.m_Stage = 1;
    for (std::size_t task = 0; task < Counts.size(); ++task)
        board.m_StageTaskLists.at(task).m_CurCount = Counts[task];
    TaskModel::Instance().SaveData();
}

void OpenAllSignInDays()
{
    const DateTime now = TimeCenter::Instance().UTCNow();
    // Replaces the whole record, so members that aren't named here fall back to their defaults.
    SignInModel::Instance().m_SignData = {
        .m_CurDay = SignInModel::DayCount,
        .m_LastTime = TimestampUtility::TimeConvertToTUCStamp(now.Year(), now.Month(), now.Day())};
}

void ClearDataAndQuit()
{
    // The board and the services save on their way out, which must not bring anything back.
    Prefs().Wipe();
    Secrets().Wipe();
    RequestQuit();
}

} // namespace

void TestPanel::OnCreate()
{
    Owner().Add<Overlay>(Bind(this, &TestPanel::Draw));
}

void TestPanel::Draw()
{
    // A dialog that is on its way out takes no more presses, so an action that closes it can't be
    // set off twice.
    if (m_Dialog->IsClosing())
        return;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {ControlSize.x, ControlSize.y});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {Gap, Gap});
    // A text field has no height of its own to set. The padding of (60 - 35) / 2 = 12.5 above and
    // below makes it as high as the buttons.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {8, (ControlSize.y - FontSize) / 2});
    DrawFirstRow();
    DrawColumn();
    // Must match the number of pushes above, or the styles would leak into whatever ImGui draws
    // next.
    ImGui::PopStyleVar(4);
}

void TestPanel::DrawFirstRow()
{
    BeginGroup("test_row", Corner);
    DrawField("##level", m_GmLevel);
    ImGui::SameLine();
    if (IsPressed("确定"))
        GoToLevel();
    ImGui::SameLine();
    if (IsPressed("增加道具", WideControl))
        FillProps();
    ImGui::SameLine();
    if (IsPressed("游戏胜利"))
        EndLevel(true);
    ImGui::SameLine();
    bool& showsFps = FPSDisplay::Instance()->m_IsShowFPS;
    if (IsPressed(showsFps ? "显示fps" : "隐藏fps"))
        showsFps = !showsFps;
    ImGui::End();
}

void TestPanel::DrawColumn()
{
    // Starts one control and one gap below the row, at 390 + 64 = 454.
    BeginGroup("test_column", Corner + Vec2(0, ControlSize.y + Gap));
    if (IsPressed("每日挑战"))
        FillDailyPuzzles();
    if (IsPressed("游戏失败"))
        EndLevel(false);
    if (IsPressed("任务GM"))
        NearlyFinishTasks();
    if (IsPressed("签到系统"))
        OpenAllSignInDays();
    int& group = DebugManager::Instance().m_GroupIndex;
    // Switches between 1 and 2; any other value goes to 1.
    if (IsPressed(Format("关卡组:{0}", group)))
        group = group == 1 ? 2 : 1;
    if (IsPressed("清除数据"))
        ClearDataAndQuit();
    DrawField("##score", m_RankTxt);
    if (IsPressed("排行榜分数"))
        SetRankScore();
    ImGui::End();
}

void TestPanel::GoToLevel()
{
    GameController& game = *GameController::Instance();
    ActManager& activity = ActManager::Instance();
    const bool isAct = game.GetGameMode() == GameMode::Act;
    // An activity ends at its own last level, while the main ladder takes numbers up to the
    // general limit.
    const auto level = NumberIn(m_GmLevel.data(), 1, isAct ? activity.GetMaxLevelCount() : LargestNumber);
    // A bad number or a daily puzzle changes nothing, and the dialog stays open with the text as
    // typed.
    if (!level || game.GetGameMode() == GameMode::Daily)
        return;

    if (isAct)
        activity.TestGoLevel(*level);
    game.Load(isAct ? GameMode::Act : GameMode::Main, *level, false);
    // Fills the field with zeros, which empties it.
    m_GmLevel = {};
    activity.CheckActivitie();
    UIManager::Instance()->CloseUI(*m_Dialog);
}

void TestPanel::EndLevel(bool isSuccess)
{
    GameController::Instance()->GameOver(isSuccess);
    UIManager::Instance()->CloseUI(*m_Dialog);
}

// Unlike the level actions, this leaves the dialog open. Text that is no valid score is ignored.
void TestPanel::SetRankScore() const
{
    if (const auto score = NumberIn(m_RankTxt.data(), 0, LargestNumber))
        RankManager::Instance().GmSetScore(*score);
}

} // namespace mahjong
