/*
 * Plays the game far longer than other tests and watches for what builds up or fails only then.
 * One test wins levels one after another in a single run and compares the process's memory at
 * level 20 with that at level 200. The other loads the first level of a stretch, hands over to an
 * AutoTestLevel component, and from then on only watches the level number, the tiles and the log.
 * Outside a soak both shrink to a few levels.
 */
#include "engine/render/Capture.h"
#include "game/board/CardController.h"
#include "game/level/AutoTestLevel.h"
#include "game/level/GameController.h"
#include "game/level/GamePanel.h"
#include "rules/LevelConstant.h"
#include "support/GameTest.h"
#include "support/Soak.h"
#include "support/TestPlayer.h"

#include <fstream>

namespace mahjong {
namespace {

/// "VmRSS" is the memory that the process holds now, and "VmHWM" the most it has held.
long Kilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    long value = 0;
    // A line reads like "VmRSS: 51200 kB", so stopping at the word with its colon leaves the
    // number next in the stream. If the field is absent, the stream has failed by then and the
    // result is 0.
    for (std::string word; status >> word && word != field + ':';) {
    }
    status >> value;
    return value;
}

/// The parameter says whether the screen is drawn, so that pictures and glyphs count.
class MemorySoak : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // Stops as soon as the stored level reaches the given one, which is then still unplayed; a
    // second call carries on from there. Its assertions only leave this function, so a caller with
    // more to do must wrap it in ASSERT_NO_FATAL_FAILURE.
    void PlayUpTo(int level)
    {
        TestPlayer player(Game());
        while (Store().GetInt("CurrentLevel", 1) < level) {
            ASSERT_TRUE(player.WinLevel());
            for (Draw(); !player.ReachBoard(1s); Draw())
                ASSERT_LT(++m_Waits, 100'000);
            Draw();
            // What the test itself collects is not the game's.
            ASSERT_THAT(m_Log.Lines(LogType::Exception), testing::IsEmpty());
            m_Log.Clear();
            PlayedSounds().clear();
            m_Device->rumbles.clear();
        }
    }

    void Draw()
    {
        if (GetParam())
            CaptureScreen();
    }

private:
    int m_Waits = 0;
};

TEST_P(MemorySoak, StaysLevelFromLevel20To200)
{
    if (!IsSoak())
        m_Options.engine.screenSize = Vec2(135, 240);
    Boot();
    if (!IsSoak())
        return PlayUpTo(2); // The sanitizers look for leaks here; their own memory would spoil the measure.

    ASSERT_NO_FATAL_FAILURE(PlayUpTo(20));
    const long early = Kilobytes("VmRSS");
    // 201 and not 200, because level 200 counts as played only once the store has moved past it.
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(201));
    const long late = Kilobytes("VmRSS");

    const std::string name = GetParam() ? "memory, drawn at 1080 x 1920: KB " : "memory, not drawn: KB ";
    ReportFigure(name + "at level 20", early);
    ReportFigure(name + "at level 200", late);
    ReportFigure(name + "at most", Kilobytes("VmHWM"));
    // Integer arithmetic: 100,000 KB early allows up to 105,000 KB late. The peak below belongs to
    // the whole process, so it also covers whatever ran in it before this case.
    EXPECT_LE(late, early * 105 / 100);
    EXPECT_LT(Kilobytes("VmHWM"), 200'000);
}

INSTANTIATE_TEST_SUITE_P(Drawn, MemorySoak, testing::Bool());

/// A stretch of a ladder.
struct Walk {
    GameMode mode;
    int first;
    // Included in the walk.
    int last;
};

void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << LowerCaseName(walk.mode) << '_' << walk.first << '_' << walk.last;
}

std::vector<Walk> Walks()
{
    constexpr int Stretch = 2500, Slice = 8;
    std::vector<Walk> walks;
    for (const auto& [mode, count] : {std::pair(GameMode::Main, LevelConstant::Main_1_LevelCount),
                                      std::pair(GameMode::Daily, LevelConstant::Daily_LevelCount)}) {
        // With 6000 levels, a soak gets 1 to 2500, 2501 to 5000 and 5001 to 6000. A short run
        // starts at 5992 and gets one walk of nine levels, since the next start lies beyond the
        // end.
        for (int first = IsSoak() ? 1 : count - Slice; first <= count; first += Stretch)
            walks.push_back({mode, first, std::min(first + Stretch - 1, count)});
    }
    return walks;
}

class LevelWalkSoak : public GameTest, public testing::WithParamInterface<Walk> {};

TEST_P(LevelWalkSoak, EveryLevelIsDealtAndBuilt)
{
    const Walk walk = GetParam();
    TestPlayer::Prepare(Store(), 11);
    Boot();
    ASSERT_TRUE(TestPlayer(Game()).ReachBoard());
    GameController& game = *GameController::Instance();
    // Loaded before the walker starts, so that the walk begins at this level and not at the one
    // the store led to.
    game.Load(walk.mode, walk.first, false);
    AutoTestLevel& walker = game.Owner().Add<AutoTestLevel>();
    walker.m_GameMode = walk.mode;
    walker.m_IsStart = true;

    for (int level = walk.first; level <= walk.last; ++level) {
        // Waits for exactly this number, so each level has to be seen in turn; one that never
        // comes up fails after five seconds and is named.
        ASSERT_TRUE(Game().WaitUntil([&] { return game.LevelID() == level; }, 5s)) << "level " << level;
        ASSERT_EQ(CardController::Instance()->RemainingCardCount(), game.LevelGemCount()) << "level " << level;
        for (const LogType type : {LogType::Exception, LogType::Error})
            ASSERT_THAT(m_Log.Lines(type), testing::IsEmpty()) << "level " << level;
        m_Log.Clear();
    }
    ReportFigure(fmt::format("walk: {} levels", LowerCaseName(walk.mode)), walk.last - walk.first + 1);
}

INSTANTIATE_TEST_SUITE_P(Ladder, LevelWalkSoak, testing::ValuesIn(Walks()));

} // namespace
} // namespace mahjong
