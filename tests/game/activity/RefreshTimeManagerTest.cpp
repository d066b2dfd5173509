/*
 * Checks the shared clock that calls its listeners once a second, above all that adding and
 * removing them, even from inside a call, never leaves two loops running.
 */
#include "game/activity/RefreshTimeManager.h"

#include "support/EngineTest.h"

namespace mahjong {
namespace {

class RefreshTimeManagerTest : public EngineTest {
protected:
    static RefreshTimeManager& Clock() { return RefreshTimeManager::Instance(); }

    int m_Ticks = 0;
    const Action m_Counter = [this] { ++m_Ticks; };
};

TEST_F(RefreshTimeManagerTest, AListenerIsCalledAtOnceAndThenEverySecondHoweverOftenItIsAdded)
{
    Clock().AddTimeChangeAction(m_Counter);
    // One call comes from being added and one from the first tick of the loop that this starts.
    // Adding it again gives the immediate call alone, and 3.5 s then bring three ticks, not six.
    EXPECT_EQ(m_Ticks, 2);
    Clock().AddTimeChangeAction(m_Counter);
    EXPECT_EQ(m_Ticks, 3);
    Clock().RemoveTimeChangeAction([] {});
    RunFor(3.5s);
    EXPECT_EQ(m_Ticks, 6);

    Clock().RemoveTimeChangeAction(m_Counter);
    RunFor(3s);
    EXPECT_EQ(m_Ticks, 6);
}

TEST_F(RefreshTimeManagerTest, ThereIsOneLoopWheneverAListenerLeaves)
{
    // On being added, in the first tick, and in a later one.
    for (const int lastCall : {1, 2, 3}) {
        SCOPED_TRACE(lastCall);
        int calls = 0;
        Action leaver;
        leaver = [&] {
            if (++calls < lastCall)
                return;
            Clock().RemoveTimeChangeAction(leaver);
            Clock().AddTimeChangeAction(m_Counter);
        };
        Clock().AddTimeChangeAction(leaver);
        RunFor(1.5s);
        m_Ticks = 0;
        RunFor(4s);
        // A second loop would make this 8. Half seconds keep the counts clear of a tick.
        EXPECT_EQ(m_Ticks, 4);
        EXPECT_EQ(calls, lastCall);
        Clock().RemoveTimeChangeAction(m_Counter);
    }
}

} // namespace
} // namespace mahjong
