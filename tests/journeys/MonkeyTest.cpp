// A case is one seed, and runs the same every time; its short form is the start of its long one. With
// MAHJONG_TEST_LOG=1 the log shows each action.
#include "support/Monkey.h"
#include "core/Strings.h"
#include "foundation/storage/GameDefine.h"
#include "game/board/CardController.h"
#include "game/board/GuideController.h"
#include "game/level/GameController.h"
#include "support/GameTest.h"
#include "support/Soak.h"

#include <csignal>
#include <deque>
#include <set>

#include <unistd.h>

namespace mahjong {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// Picked by the seed modulo the table's size; a field left out keeps its default, so {16, 20} also
// has 3 props.
struct Save {
    int level = 0;       ///< 0 for a first launch.
    int seasonLevel = 0; ///< Of a season that is running; 0 leaves seasons to the game.
    int props = 3;
};

/// At the edges where a feature unlocks, a medal is due or a ladder ends. Their number is prime, so that the seeds
/// combine each with every other choice.
constexpr Save Saves[] = {{},         {4, 0, 0}, {10},          {11, 0, 0}, {15},    {16, 20},
                          {25, 1, 0}, {26, 89},  {120, 49, 50}, {1500},     {10'100}};

/// Writes where the monkey was when the program crashes, and then lets the crash take its course.
class CrashNote {
public:
    CrashNote()
    {
        // Zeroed, so no flags are set and no further signals are blocked. The former handlers are
        // kept by signal number for Restore().
        struct sigaction action {};
        action.sa_handler = &Write;
        for (const int signal : Signals)
            sigaction(signal, &action, &s_Before[signal]);
    }
    ~CrashNote() { Restore(); }

    // The text is made before each action, so that the handler has nothing to format or allocate.
    void Set(std::string text) { s_Text = std::move(text); }

private:
    static constexpr int Signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

    static void Restore()
    {
        for (const int signal : Signals)
            sigaction(signal, &s_Before[signal], nullptr);
    }

    // Calls only write() and sigaction(), which are allowed in a signal handler. Once the former
    // handlers are back, returning repeats the faulting instruction, which raises the signal again
    // for them; abort() ends the process even if its handler returns.
    static void Write(int)
    {
        [[maybe_unused]] const auto written = write(STDERR_FILENO, s_Text.data(), s_Text.size());
        Restore();
    }

    // Static, because a signal handler gets no object to work on. Hence only one note may exist at
    // a time.
    static inline std::string s_Text;
    static inline struct sigaction s_Before[NSIG];
};

class MonkeySoak : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Derives the whole case from the seed, before the game boots. Seed 16 takes Saves[5], level
    // 16 with season level 20; its clock is 592 hours ahead, its locale en_US, its season number 1
    // + 3 % 4 = 4, and it isn't in test mode.
    MonkeySoak()
    {
        const int seed = GetParam();
        const Save& save = Saves[seed % std::size(Saves)];
        m_Options.engine.seed = seed;
        // 37 hours is a day and 13 hours, so successive seeds differ in the time of day as well as
        // the date.
        m_Options.engine.utcNow = *m_Options.engine.utcNow + std::chrono::hours(seed * 37);
        // The first match wins: seed 21 divides by both 3 and 7 and gets zh_CN.
        m_Device->facts.SetLocale(seed % 3 == 0 ? "zh_CN" : seed % 7 == 0 ? "de_DE" : "en_US");
        if (IsTestMode())
            OverrideSettings(R"({"version": "1.0.1"})");
        // A first launch keeps its store empty, but the clock, locale and test mode above still
        // apply to it.
        if (save.level == 0)
            return;

        TestPlayer::Prepare(Store(), save.level);
        Store().SetInt(GameDefine::HintPropCount, save.props);
        Store().SetInt(GameDefine::ShufflePropCount, save.props);
        if (save.seasonLevel > 0) {
            // Counted from the shifted clock, so the season still has four days to run whatever
            // the seed.
            const std::string end = (*m_Options.engine.utcNow + std::chrono::days(4)).ToString("yyyy-MM-ddTHH:mm:ssZ");
            Store().SetString("ActSaveData", fmt::format(R"({{"m_Season":{0},"m_State":1,"m_EndTime":"{1}",)"
                                                         R"("m_NextStartTime":"{1}","m_CurLevel":{2}}})",
                                                         1 + seed / 5 % 4, end, save.seasonLevel));
        }
    }

    static bool IsTestMode() { return GetParam() % 5 == 0; }

    void Reboot(bool isKill, Seconds away)
    {
        isKill ? Kill() : Quit();
        // The next run gets another seed, yet the same one each time the case is repeated. m_Level
        // is kept across the restart, so a level lost or skipped by it is noticed too.
        ++*m_Options.engine.seed;
        Restart(away);
        ++m_Figures[isKill ? "kills" : "restarts"];
    }

    /// What holds after every action.
    AssertionResult IsSound()
    {
        // Gives a change of screens a moment to finish. The outcome is reported only after the
        // log's, since a logged error tells more than a blank screen.
        const bool showsScreen = Game().WaitUntil([&] { return ShowsScreen(); }, 0.1s);
        for (const LogType type : {LogType::Exception, LogType::Error}) {
            if (const auto lines = m_Log.Lines(type); !lines.empty())
                return AssertionFailure() << ToString(type) << ": " << lines.front();
        }
        m_Log.Clear();
        if (!showsScreen)
            return AssertionFailure() << "the screen is blank";
        if (Store().GetInt(GameDefine::HintPropCount) < 0 || Store().GetInt(GameDefine::ShufflePropCount) < 0)
            return AssertionFailure() << "a prop count is negative";

        // The testers' panel may go to any level.
        const int level = Store().GetInt(GameDefine::CurrentLevel, 1);
        // The first call has no earlier level and gains 0. After that, 15 to 16 passes, while 15
        // to 17 or 15 to 14 fails.
        const int gain = level - std::exchange(m_Level, level).value_or(level);
        if (!IsTestMode() && gain != 0 && gain != 1)
            return AssertionFailure() << "the level went from " << level - gain << " to " << level;
        return AssertionSuccess();
    }

    bool ShowsScreen()
    {
        return std::ranges::any_of(std::array{"LoadPanel", "PrivacyDialog", "HomePanel", "GamePanel", "DailyPuzzleUI",
                                              "ActPanel", "RankPanel"},
                                   [&](const char* screen) { return Game().IsOpen(screen); });
    }

    /// From wherever the game is, plain buttons and the back key lead to a board that is in order and can be played.
    AssertionResult CanGetBackToPlay()
    {
        TestPlayer player(Game());
        const auto isSettled = [&] {
            if (!player.ReachBoard(5s))
                return false;
            // Something may still open over a board just reached, so the board must also be there
            // after a pause, without further waiting.
            Game().Wait(2.5s);
            return bool(player.ReachBoard(0s));
        };
        for (int tries = 0; !isSettled(); ++tries) {
            // The back key is pressed at most 25 times, with a fresh attempt to reach the board
            // after each press.
            if (tries == 25)
                return AssertionFailure() << "there is no way back to a level";
            Game().Back();
        }
        ++m_Figures["ways back to a level"];

        const GameController& game = *GameController::Instance();
        const CardController& board = *CardController::Instance();
        if (Game().Panels().size() != 1)
            return AssertionFailure() << "the level is not alone on the screen";
        if (game.TimeIsLock() || board.IsPointCardDown())
            return AssertionFailure() << "the level's clock or its props are still locked";
        std::set<int> oddFaces;
        for (const Ref<Card>& card : board.LiveCards()) {
            if (card->State() != CardState::Active || card->IsCover() != board.CheckCovered(*card))
                return AssertionFailure() << "a tile has not landed, or is wrong about being free";
            // A selected tile is exempt from the check of its place.
            if (!card->isSelected() && glm::distance(card->Owner().LocalPosition(), card->GetOriPos()) > 1)
                return AssertionFailure() << "a tile is out of its place";
            // Each face is put in when met and taken out when met again, so only faces with an odd
            // count remain: 7, 7, 9 leaves 9.
            if (!oddFaces.erase(card->Value()))
                oddFaces.insert(card->Value());
        }
        if (!oddFaces.empty())
            return AssertionFailure() << "face " << *oddFaces.begin() << " has no twin";
        if (GuideController::Instance().IsGuide())
            return AssertionSuccess();

        // Proofs alternate: the first, at step 100, tries the back key, the second takes a pair. A
        // board without a free pair is accepted as it is.
        if (m_Figures["ways back to a level"] % 2 == 0) {
            if (board.MatchCount() > 0 && !player.TakePair())
                return AssertionFailure() << "a free pair can't be taken";
        } else {
            Game().Back();
            if (Game().IsOpen("GamePanel"))
                return AssertionFailure() << "the back key does not leave the level";
        }
        return AssertionSuccess();
    }

    // Counts openings, not steps: a panel that stays open for ten actions counts once, and again
    // if it closes and comes back.
    void CountPanels()
    {
        const std::vector<std::string> panels = Game().Panels();
        for (const std::string& panel : panels) {
            if (std::ranges::count(m_Panels, panel) == 0)
                ++m_Figures["saw " + panel];
        }
        m_Panels = panels;
    }

    std::map<std::string, int> m_Figures;

private:
    std::optional<int> m_Level;
    std::vector<std::string> m_Panels;
};

TEST_P(MonkeySoak, BreaksNothingAndAlwaysFindsAWayBack)
{
    constexpr int ActionsBetweenProofs = 100;
    constexpr std::size_t ActionsShown = 15;
    const int actions = IsSoak() ? 2500 : 100;

    // Made before Boot(), so that the handlers are in place while the game starts.
    CrashNote crashNote;
    std::deque<std::string> trail;
    Boot();
    Monkey monkey(Game(), GetParam(), [this](bool isKill, Seconds away) { Reboot(isKill, away); });
    for (int step = 1; step <= actions; ++step) {
        const std::string where = fmt::format("Monkey: seed {}, step {}\n", GetParam(), step);
        crashNote.Set(where);
        // Read in a statement of its own, because the order in which arguments are evaluated isn't
        // fixed and Act() may change the panels.
        const std::string before = Join(Game().Panels(), " ");
        trail.push_back(fmt::format("{}. [{}] {}", step, before, monkey.Act()));
        Log::Info("Monkey: " + trail.back());
        if (trail.size() > ActionsShown)
            trail.pop_front();
        CountPanels();

        AssertionResult result = IsSound();
        // The assignment keeps a failed proof's message for the assertion below. After a proof
        // that holds, soundness is checked again, because the proof has acted on the game too.
        if (result && step % ActionsBetweenProofs == 0 && (result = CanGetBackToPlay()))
            result = IsSound();
        ASSERT_TRUE(result) << where << fmt::format("{}\nOpen: {}", fmt::join(trail, "\n"), Join(Game().Panels(), " "));
    }

    m_Figures["actions"] = actions;
    for (const auto& [name, count] : m_Figures)
        ReportFigure("monkey: " + name, count);
}

// The end is excluded: a short run has seeds 0 to 10, one for each save, and a soak 0 to 399.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeySoak, testing::Range(0, IsSoak() ? 400 : int(std::size(Saves))));

} // namespace
} // namespace mahjong
