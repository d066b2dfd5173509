// A child process plays the game and keeps books of the props that the player should have. It is killed, and the next
// one starts on what it left behind, with the books of the last frame that reached the disk.
#include "engine/Time.h"
#include "foundation/storage/GameDefine.h"
#include "game/board/CardController.h"
#include "game/level/GameController.h"
#include "game/rank/RankManager.h"
#include "game/signin/SignInModel.h"
#include "game/tasks/TaskModel.h"
#include "services/NuboSDK.h"
#include "support/ProgressionTest.h"
#include "support/Soak.h"

#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mahjong {
namespace {

using Props = glm::ivec2; ///< Hints, then shuffles.

// The values index both Page::entries and EntryNames, so a new entry goes before EntryCount and
// gets its name at the same position.
enum Entry { Win, LevelChest, TaskStage, SignIn, ContestPrize, Doubling, Spending, EntryCount };
constexpr const char* EntryNames[]{"levels won",     "level chests", "task stages", "sign-in days",
                                   "contest prizes", "doublings",    "props spent"};

// The comparison picks the component: 1 for shuffles, 0 for any other type. Two shuffles and one
// hint give {1, 2}.
Props PropsOf(const std::vector<RewardInfo>& rewards)
{
    Props props(0);
    for (const RewardInfo& reward : rewards)
        props[reward.m_PropType == PropType::Shuffle] += reward.m_Num;
    return props;
}

// An absent or unreadable record becomes an empty object, so the callers can read fields without
// asking whether it exists.
Json RecordOf(const KeyValueStore& store, std::string_view key)
{
    return TryParseJson(store.GetString(key)).value_or(Json::object());
}

/// Of everything that the player would miss.
std::size_t DigestOf(const KeyValueStore& store)
{
    using namespace GameDefine;
    std::string text;
    // Each key is read as a number and as text, so the list needn't say which of them it holds.
    // With -1 as the default, an absent number differs from a stored 0.
    for (const char* key : {CurrentLevel, HintPropCount, ShufflePropCount, PendingRewards, LevelHistoryStr,
                            FirstLevelSaveData, DailyPuzzleHistoryData, DailyTaskData, GameDefine::SignInData,
                            ThemeUnLockData, RankConst::RankDataKey, "DailyPuzzleMonthData_2026_3"})
        text += std::to_string(store.GetInt(key, -1)) + store.GetString(key);
    // The child computes this hash and the test compares it with its own. That works because a
    // forked child is the same program.
    return std::hash<std::string>()(text);
}

/// What a store says about props, and about everything that earns them.
struct Progress {
    // Reads the raw records and doesn't ask the game's managers, so it works as well on a copy of
    // the store with no game running.
    static Progress Of(const KeyValueStore& store)
    {
        Progress progress{.digest = DigestOf(store), .level = store.GetInt(GameDefine::CurrentLevel)};
        progress.owned = {store.GetInt(GameDefine::HintPropCount), store.GetInt(GameDefine::ShufflePropCount)};
        for (const Json& chest : RecordOf(store, GameDefine::PendingRewards))
            progress.owed += Props(chest.value("hints", 0), chest.value("shuffles", 0));

        const auto tasks = RecordOf(store, GameDefine::DailyTaskData).get<TaskData>();
        progress.taskDay = tasks.m_TimeStamp;
        // Stages count from 1, so being at stage 3 means that two are done. After the last one the
        // stage number stays, and the flag adds the missing one.
        progress.stagesDone = tasks.m_Stage - 1 + tasks.m_IsAllComplete;
        // The list must not be empty, since all_of is true for no tasks at all.
        progress.isStageHeld = !tasks.m_IsAllComplete && !tasks.m_StageTaskLists.empty() &&
                               std::ranges::all_of(tasks.m_StageTaskLists,
                                                   [&](const TaskInfo& task) { return task.IsReached(tasks.m_Stage); });
        // Counts and doesn't just mark, so a day recorded twice shows as 2. A day beyond the range
        // throws.
        for (const int day : RecordOf(store, GameDefine::SignInData).get<SignInData>().m_RewardDayLists)
            ++progress.signIns.at(day);

        auto contest = RecordOf(store, RankConst::RankDataKey).get<RankData>();
        auto& rows = contest.m_BotDataLists;
        // A stable sort keeps rows with equal scores in their stored order. The place counts from
        // 1, and 0 means that there is no contest.
        std::ranges::stable_sort(rows, std::greater(), &RankBotData::m_Score);
        progress.contestEnd = contest.m_EndTime;
        progress.place = rows.empty() ? 0 : 1 + int(std::ranges::find_if(rows, &RankBotData::IsSelf) - rows.begin());
        return progress;
    }

    std::size_t digest = 0;
    int level = 0;
    Props owned{0};
    Props owed{0};
    std::int64_t taskDay = 0;
    int stagesDone = 0;
    bool isStageHeld = false; ///< Every task of the stage is done, and the board has not moved on.
    std::array<int, SignInModel::DayCount + 1> signIns{};
    DateTime contestEnd;
    int place = 0;
};

/// The books as a frame leaves them.
struct Page {
    void Enter(Entry entry, Props props)
    {
        due += props;
        ++entries[entry];
    }

    Progress progress;
    DateTime now;
    Props due{0}; ///< Owned or owed, by the rules.
    std::array<int, EntryCount> entries{};
};

/// Lies in memory that the child shares with the test.
struct Books {
    // Frame 7 lies in page 1, frame 6 in page 0, and frame 8 is being written to page 2. The two
    // newest whole pages are therefore never overwritten.
    Page& PageOf(int number) { return pages[number % pages.size()]; }

    std::array<Page, 3> pages; ///< The last two frames', and room for one that is half written.
    // Counts up only after its page is complete, and goes on from run to run, as the books outlive
    // each child.
    std::atomic<int> frame = 0;
    std::atomic<int> rewardCount = 0;
    std::atomic<int> stageWinCount = 0;   ///< Wins that finished a task stage.
    std::atomic<bool> hasStarted = false; ///< This run has reached the home screen.
};

/// Writes a page for every frame. It poses as the device, which is updated last of all before a frame is committed.
class Bookkeeper : public SilentDevice {
public:
    explicit Bookkeeper(Books& books) : m_Books(books) {}

    void Update(Seconds) override
    {
        // Works on a copy. A kill at any point before the count goes up leaves the last page whole
        // and valid.
        Page page = m_Books.PageOf(m_Books.frame);
        page.now = Time::UtcNow();
        // In most frames nothing of value changes, and comparing the digest saves parsing all the
        // records.
        if (DigestOf(Prefs()) != page.progress.digest)
            Account(page, Progress::Of(Prefs()));
        // A failure recorded in the child is unknown to the test's process. Ending at once turns
        // it into an exit that RunAndKill notices.
        if (testing::Test::HasFailure())
            GiveUp();
        m_Books.PageOf(m_Books.frame + 1) = page;
        // Must follow the write of the page: this is what makes the page count for the parent.
        ++m_Books.frame;
    }

    // The child must not return into the test runner it was forked from. _exit skips destructors
    // and exit handlers, and also the flushing of buffers, hence the explicit flush.
    [[noreturn]] static void GiveUp()
    {
        std::fflush(nullptr);
        _exit(EXIT_FAILURE);
    }

    std::optional<std::pair<Entry, Props>> deal; ///< What the player has asked for, until it has happened.
    // The last change of the owned props that no deal explains. Double takes it as the amount that
    // an ad adds once more.
    Props lastChest{0};

private:
    void Account(Page& page, const Progress& now)
    {
        const Progress before = std::exchange(page.progress, now);
        const Props dueBefore = page.due;
        const int stagesBefore = page.entries[TaskStage];
        // Earnings are booked first, from what the records say was achieved. Only then are they
        // compared with the props in the store.
        EnterEarnings(page, before, now);
        EXPECT_FALSE(now.isStageHeld)
            << "a finished task stage is moved on from, and owed, in the frame that finishes it";
        // A deal counts once the store shows exactly its effect. With {3, 3} due and one hint to
        // be spent, that is a total of {2, 3}. Until then it stays open for a later frame.
        if (deal && now.owned + now.owed == page.due + deal->second) {
            page.Enter(deal->first, deal->second);
            deal.reset();
        } else if (now.owned != before.owned) {
            lastChest = now.owned - before.owned;
        }
        // Moving a chest from owed to owned leaves the sum as it was. A reward paid twice, or
        // lost, shows up in the frame where it happens.
        const Props surplus = now.owned + now.owed - page.due;
        EXPECT_EQ(std::pair(surplus.x, surplus.y), std::pair(0, 0)) << "hints and shuffles too many, at " << now.level;
        // Adds 0 or 1: it counts frames in which something was earned, which is what RunAndKill
        // waits for.
        m_Books.rewardCount += page.due.x > dueBefore.x || page.due.y > dueBefore.y;
        m_Books.stageWinCount += page.entries[TaskStage] > stagesBefore && now.level != before.level;
    }

    static void EnterEarnings(Page& page, const Progress& before, const Progress& now)
    {
        if (now.level != before.level) {
            EXPECT_EQ(now.level, before.level + 1);
            page.Enter(Win, {});
            // Goes by the level just won. Level 5 gives {1, 0}, level 10 gives {1, 1} and level 7
            // nothing.
            if (before.level % 5 == 0)
                page.Enter(LevelChest, {1, before.level % 10 == 0});
        }
        // Only within one day: a new day starts its stages over, and that drop is no earning.
        if (now.taskDay == before.taskDay && now.stagesDone != before.stagesDone) {
            EXPECT_EQ(now.stagesDone, before.stagesDone + 1);
            page.Enter(TaskStage, PropsOf(RewardInfo::GetTaskReward(now.stagesDone)));
        }
        for (int day = 1; day <= SignInModel::DayCount; ++day) {
            const auto& gifts = SignInModel::Instance().m_RewardInfoDics;
            if (now.signIns[day] != before.signIns[day]) {
                EXPECT_EQ(now.signIns[day], 1) << "day " << day;
                page.Enter(SignIn, gifts.contains(day) ? PropsOf(gifts.at(day)) : Props(0));
            }
        }
        // A new end time means that the old contest was settled. The prize goes by the place held
        // before, as the rows may already be those of the next contest.
        if (now.contestEnd != before.contestEnd && before.place >= 1 && before.place <= RankConst::RewardedPlaces)
            page.Enter(ContestPrize, PropsOf(RewardInfo::GetCompleteReward(before.place, GameMode::Rank)));
    }

    Books& m_Books;
};

/// Goes for every reward, from whatever state a start finds.
class KeenPlayer {
public:
    KeenPlayer(Driver& game, Bookkeeper& keeper, std::uint64_t seed)
        : m_Game(game), m_Keeper(keeper), m_Player(game), m_Random(seed)
    {
    }

    // Takes one step. The first action that finds its button ends the search, and the plainest
    // button is what leads on when there is nothing to gain.
    void Act()
    {
        if (m_Player.IsBoardReady())
            return Move();
        // Listed once for each step, and Tap searches this list. A method that taps outside this
        // flow has to refresh it first, as Move does.
        m_Buttons = m_Game.Buttons();
        if (!Double() && !Revive() && !SignInToday() && !GoToDailyPuzzle())
            m_Player.TapPlainestButton();
        m_Game.Wait(0.25s);
    }

private:
    bool Tap(std::string_view path)
    {
        const auto button = std::ranges::find_if(m_Buttons, [&](auto& each) { return each.path.ends_with(path); });
        if (button != m_Buttons.end())
            m_Game.Tap(button->center);
        return button != m_Buttons.end();
    }

    /// A tap that may be refused, and otherwise costs one prop.
    bool Spend(Props price, std::string_view path)
    {
        // Set before the tap, because the bookkeeper looks during the frames that the tap plays.
        // If the tap was refused, the reset drops the deal without an entry.
        m_Keeper.deal = {Spending, -price};
        const bool isTapped = Tap(path);
        m_Keeper.deal.reset();
        return isTapped;
    }

    void Move()
    {
        const PlayerDataModule& stock = PlayerDataModule::Instance();
        if (m_Random.Chance(0.01f) && stock.HintPropCount() > 0 && stock.ShufflePropCount() > 0) {
            m_Buttons = m_Game.Buttons();
            m_Random.Chance(0.5f) ? Spend({1, 0}, "m_BtnHint") : Spend({0, 1}, "m_BtnShuffle");
        } else if (!m_Player.TakePair()) {
            m_Game.Wait(0.25s);
        }
    }

    bool Revive() { return PlayerDataModule::Instance().ShufflePropCount() > 0 && Spend({0, 1}, "m_BtnRevive"); }

    bool Double()
    {
        // The tap comes last, so the button is only touched when an ad is ready. Three times in
        // ten the offer is passed up, to keep plain chests in the mix.
        if (!NuboSDK::IsRewardAdReady() || m_Random.Chance(0.3f) || !Tap("m_BtnDoubleAd"))
            return false;
        // Stays open after the tap, unlike in Spend, since the ad takes many frames. Each look
        // waits two seconds and then taps whatever leads on, such as the button that closes the
        // ad.
        m_Keeper.deal = {Doubling, m_Keeper.lastChest};
        for (int looks = 0; m_Keeper.deal && looks < 60; ++looks) {
            if (!m_Game.WaitUntil([&] { return !m_Keeper.deal; }, 2s))
                m_Player.TapPlainestButton();
        }
        EXPECT_FALSE(m_Keeper.deal) << "an ad was watched, and the chest was not doubled";
        return true;
    }

    bool SignInToday()
    {
        const SignInModel& model = SignInModel::Instance();
        return model.CanClaim(model.m_SignData.m_CurDay) && (Tap("SignInDialog/m_BtnGet") || Tap("m_BtnSign"));
    }

    bool GoToDailyPuzzle()
    {
        const auto& tasks = TaskModel::Instance().m_TaskData.m_StageTaskLists;
        // With the daily task done, or no tasks at all, the only thing left is to leave the
        // puzzle's screen if it is open.
        if (tasks.empty() || tasks[std::size_t(TaskEnum::Daily)].IsReached(1))
            return Tap("DailyPuzzleUI/m_BtnBack");
        return Tap("HomePanel/m_BtnDaily") || Tap("DailyPuzzleUI/m_BtnPlay");
    }

    Driver& m_Game;
    Bookkeeper& m_Keeper;
    TestPlayer m_Player;
    Random m_Random;
    std::vector<ReachableButton> m_Buttons;
};

class KillSoak : public ProgressionTest, public testing::WithParamInterface<int> {
protected:
    // Only a child's bookkeeper writes to the books, so they can go before the base class takes
    // down the game of this process.
    ~KillSoak() override { munmap(&m_Books, sizeof m_Books); }

    /// Two pairs from a chest and a task stage, with a contest to settle and a day to sign in.
    void PrepareRewards()
    {
        constexpr int Level = 30;
        // Winning level 30 earns the larger chest, as 30 divides by 5 and by 10.
        TestPlayer::Prepare(Store(), Level, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, {1, 1, 2, 2});
        Store().SetInt(GameDefine::HintPropCount, 3);
        Store().SetInt(GameDefine::ShufflePropCount, 3);
        Boot();
        RankManager::Instance().CheckRankActive();
        RankManager::Instance().GmSetScore(100);
        Game().Skip(Day);
        TaskModel& tasks = TaskModel::Instance();
        tasks.InitData();
        // Every task is filled up but the one for wins, which lacks one: with a target of 3 it
        // stands at 2. The next win finishes the stage.
        for (TaskInfo& task : tasks.m_TaskData.m_StageTaskLists)
            task.m_CurCount = task.Target(1) - (task.m_TaskEnum == TaskEnum::Success);
        tasks.SaveData();
        // Lets a frame pass, so that the store has been written before the books are opened on it.
        Game().Wait(EngineHost::FrameTime);

        // The first page is the state that the first child starts from. From here on, due changes
        // only through entries.
        Page& page = m_Books.PageOf(0) = {.progress = Progress::Of(Store()), .now = Time::UtcNow()};
        page.due = page.progress.owned;
        Quit();
    }

    [[noreturn]] void PlayUntilKilled()
    {
        // The child dies with its parent, so a test that is aborted leaves no game playing on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const auto keeper = std::make_shared<Bookkeeper>(m_Books);
        m_Options.engine.device = keeper;
        m_Options.engine.seed = m_Random.Next();
        // The clock goes on from the last page. Starting from another time could change the day,
        // and with it the tasks and the contest.
        m_Options.engine.utcNow = LastPage().now;
        Boot();
        EXPECT_TRUE(WaitForPanel("HomePanel"));
        EXPECT_FALSE(Store().Has(GameDefine::PendingRewards)) << "a start pays what the last run owed";
        m_Books.hasStarted = true;
        if (RankManager& contest = RankManager::Instance(); contest.m_RankData.m_Score < 20)
            contest.GmSetScore(m_Random.Range(20, 70)); // Enough for any of the prizes, in a day of a few levels.

        KeenPlayer player(Game(), *keeper, m_Random.Next());
        // Counts the steps in a row after which the digest was still the same. 500 of them mean
        // that the player is stuck.
        for (std::size_t digest = 0, idle = 0; !HasFailure(); player.Act()) {
            idle = std::exchange(digest, LastPage().progress.digest) == LastPage().progress.digest ? idle + 1 : 0;
            EXPECT_LT(idle, 500u) << "stuck at " << Game().Panels().back();
            EXPECT_THAT(m_Log.Lines(LogType::Exception), testing::IsEmpty());
            m_Log.Clear();
        }
        // Reached only after a failure, since a sound run goes on until the signal.
        Bookkeeper::GiveUp();
    }

    /// The child runs on meanwhile, so the signal meets it anywhere within a frame, or within a commit.
    void RunAndKill(int latestFrame)
    {
        const int firstFrame = m_Books.frame;
        // Drawn before the fork. What the child draws never comes back to this process, so this
        // draw is what makes the next child play differently.
        const std::uint64_t seed = m_Random.Next();
        // Still true from the run before, which would make the parent take the new child for
        // started.
        m_Books.hasStarted = false;
        // Buffered text would be copied by the fork and then printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            PlayUntilKilled();

        int status = 0;
        bool hasEnded = false;
        // Also ends when the child exits by itself. waitpid has collected it then, so hasEnded
        // keeps it from being called again for a process that is gone.
        const auto waitUntil = [&](const auto& condition) {
            while (!hasEnded && !condition() && !(hasEnded = waitpid(child, &status, WNOHANG) == child))
                std::this_thread::sleep_for(50us);
        };
        const auto waitFrames = [&](int count) {
            waitUntil([&, end = m_Books.frame + count] { return m_Books.frame >= end; });
        };

        // One kill in ten comes during start-up, and half of them in the seconds after a reward was earned: one in ten
        // after a win that finished a task stage.
        Random chance(seed);
        // Range leaves out its upper end, so aim is 0 to 9: 0 is a kill during start-up, 1 to 4 at
        // any time, 5 to 8 after a reward, and 9 after a win that finished a stage.
        if (const int aim = chance.Range(0, 10); aim == 0) {
            waitUntil([&] { return m_Books.frame > firstFrame; });
            waitFrames(chance.Range(0, 3));
        } else {
            waitUntil([&] { return m_Books.hasStarted.load(); });
            waitFrames(chance.Range(0, latestFrame));
            if (aim > 4) {
                std::atomic<int>& count = aim == 9 ? m_Books.stageWinCount : m_Books.rewardCount;
                // The wait has an end, as the hoped-for reward may not come: at most 600 more
                // frames in the short form, where latestFrame is 100.
                const int before = count, end = m_Books.frame + 6 * latestFrame;
                waitUntil([&] { return count > before || m_Books.frame >= end; });
                ReportFigure("kill: kills soon after a win that finished a task stage", aim == 9 && count > before);
                // Four in ten strike as soon as the reward is seen, where the commit is most
                // likely still under way.
                waitFrames(chance.Chance(0.4f) ? 0 : chance.Range(0, 240));
            }
        }
        ASSERT_FALSE(hasEnded) << "the game ended by itself, with status " << status;
        kill(child, SIGKILL);
        // Waits until the process is really gone, so that nobody writes to the store while it is
        // copied.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    /// Turns the books back to the frame that is on disk. A copy is read, which leaves recovery to the next start.
    void FindFrameOnDisk()
    {
        const TempFolder copy;
        std::filesystem::copy(m_Options.engine.folders.data, copy.Path());
        KeyValueStore store(copy / "prefs.db");
        ASSERT_FALSE(store.TakeNotice());
        // The bookkeeper runs before the commit, so the books can be one frame ahead of the disk
        // but not behind. If the digests differ, the last frame was lost, and the one before has
        // to match.
        if (DigestOf(store) != LastPage().progress.digest) {
            --m_Books.frame;
            ReportFigure("kill: last frames lost", 1);
        }
        ASSERT_EQ(DigestOf(store), LastPage().progress.digest) << "the store is that of neither of the last two frames";
        ReportFigure("kill: kills with a chest owed", LastPage().progress.owed != Props(0));
    }

    Page& LastPage() { return m_Books.PageOf(m_Books.frame); }

    // Shared memory is needed because a fork gives the child its own copy of everything else: with
    // ordinary memory, the parent would see none of its pages.
    Books& m_Books =
        *new (mmap(nullptr, sizeof(Books), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Books;
    Random m_Random{std::uint64_t(GetParam())};
};

TEST_P(KillSoak, TheNextStartWorksAndEveryRewardIsPaidOnce)
{
    const int kills = IsSoak() ? 25 : 2;
    PrepareRewards();
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        ASSERT_NO_FATAL_FAILURE(RunAndKill(IsSoak() ? 4000 : 100));
        ASSERT_NO_FATAL_FAILURE(FindFrameOnDisk());
        // Once two of today's stages are done, little is left to earn from tasks. Moving the clock
        // on by a day brings new tasks, a new sign-in and the end of a contest.
        if (Page& page = LastPage();
            page.progress.stagesDone >= 2 && page.progress.taskDay == page.now.Date().UnixSeconds())
            page.now = page.now + Day;
    }

    m_Options.engine.utcNow = LastPage().now;
    Boot();
    ASSERT_TRUE(WaitForPanel("HomePanel"));
    // The last start has paid what was owed, so the owned props alone have to equal what is due.
    EXPECT_EQ(OwnedProps(), LastPage().due);

    ReportFigure("kill: kills", kills);
    for (int entry = 0; entry < EntryCount; ++entry)
        ReportFigure(std::string("kill: ") + EntryNames[entry], LastPage().entries[entry]);
}

// Four seeds with two kills each in the short form, eight with 25 each in the long one.
INSTANTIATE_TEST_SUITE_P(Seed, KillSoak, testing::Range(0, IsSoak() ? 8 : 4));

} // namespace
} // namespace mahjong
