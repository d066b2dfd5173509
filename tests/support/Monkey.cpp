/*
 * Picks one action after another at random and plays it through the `Driver`. `Act` draws a mood,
 * whose shares decide which of five methods runs next. `TakePair` falls back to `TapButton` and
 * that to `DoMischief`, so a turn without tiles or buttons still does something. The choices all
 * draw on `m_Random`, so one draw more or less in any branch changes the rest of the run for a
 * given seed.
 */
#include "support/Monkey.h"

#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "game/board/CardController.h"

#include <fmt/format.h>

#include <algorithm>

namespace mahjong {
namespace {

constexpr Seconds Frame = EngineHost::FrameTime;

// Empty when there is no board, so that callers need no check of their own.
std::span<const Ref<Card>> Tiles()
{
    const CardController* board = CardController::Instance();
    return board ? board->LiveCards() : std::span<const Ref<Card>>();
}

std::string ToText(Vec2 point)
{
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

} // namespace

Monkey::Monkey(Driver& game, std::uint64_t seed, Reboot reboot)
    : m_Game(game), m_Random(seed), m_Reboot(std::move(reboot)), m_Player(game)
{
}

std::string Monkey::Act()
{
    // The first five numbers of a row add up to 100. `Act` doesn't read the last of them:
    // interruptions get what the other four leave.
    static constexpr Mood Moods[] = {
        {90, 0, 5, 4, 1, 0.2f},   // out to win
        {60, 0, 20, 19, 1, 0.1f}, // the same, in a hurry
        {0, 90, 5, 4, 1, 0.2f},   // careless
        {0, 0, 80, 17, 3, 1.5f},  // curious
        {5, 0, 50, 43, 2, 0.15f}, // frantic
    };
    // The count starts at 0, so the first call picks a mood. The call that picks uses the mood
    // too: a draw of 10 serves 11 actions.
    if (m_MoodActionsLeft-- == 0) {
        m_Mood = m_Random.Pick(Moods);
        m_MoodActionsLeft = m_Random.Range(10, 70);
    }

    int roll = m_Random.Range(0, 100);
    // Takes the share off the roll for good, so each question goes on where the one before ended.
    // In the first mood a roll of 93 leaves 3 after `pairs`, still 3 after `anyPairs`, and -2
    // after `buttons`, which taps a button.
    const auto comesUp = [&](int share) { return (roll -= share) < 0; };
    const std::string action = comesUp(m_Mood.pairs)      ? TakePair(true)
                               : comesUp(m_Mood.anyPairs) ? TakePair(false)
                               : comesUp(m_Mood.buttons)  ? TapButton()
                               : comesUp(m_Mood.mischief) ? DoMischief()
                                                          : Interrupt();
    // The product leans towards short pauses: two draws of 0.5 give a quarter of the longest one.
    m_Game.Wait(Seconds(m_Random.Value() * m_Random.Value() * m_Mood.longestPause));
    // An action may have made the game quit by itself. It is booted again here, after the pause,
    // so that the next action finds it running.
    if (m_Game.HasQuit())
        m_Reboot(false, AnyTimeAway());
    return action;
}

std::string Monkey::TakePair(bool isPlanned)
{
    std::vector<Ref<Card>> free;
    std::ranges::copy_if(Tiles(), std::back_inserter(free), [](const Ref<Card>& card) { return card->IsCanTouch(); });
    // Tiles are played when the game panel is the one panel open. With anything over it, half the
    // time the way on is the plainest button.
    if (free.empty() || m_Game.Panels() != std::vector<std::string>{"Prefabs/GamePanel"}) {
        m_Game.Wait(Seconds(m_Random.Range(0.f, 0.8f)));
        if (m_Random.Chance(0.5f))
            return TapButton();
        m_Player.TapPlainestButton();
        return "go on";
    }

    // This matters to planned pairs alone; the unplanned ones below are tapped.
    m_Player.drags = m_Random.Chance(0.1f);
    if (isPlanned)
        return m_Player.TakePair() ? "take a pair" : TapButton();

    m_Random.Shuffle(free);
    // The search starts behind `first`, so no tile is matched with itself. The shuffle before it
    // makes the pair found a random one.
    for (auto first = free.begin(); first != free.end(); ++first) {
        const auto isTwin = [&](const Ref<Card>& card) { return card->Value() == (*first)->Value(); };
        if (const auto second = std::find_if(first + 1, free.end(), isTwin); second != free.end()) {
            // Both points are worked out before the first tap, so what that tap moves doesn't
            // shift the second.
            for (const Vec2 point : {m_Player.PointOn(**first), m_Player.PointOn(**second)})
                m_Game.Tap(point);
            return "take any pair";
        }
    }
    return TapButton();
}

std::string Monkey::TapButton()
{
    const std::vector<ReachableButton> buttons = m_Game.Buttons();
    if (buttons.empty()) {
        m_Game.Wait(Seconds(m_Random.Range(0.f, 0.5f)));
        return DoMischief();
    }

    // Of two it takes the less worn one, which leads it into the far corners.
    const ReachableButton &one = m_Random.Pick(buttons), &other = m_Random.Pick(buttons);
    // A path not tapped before is added with a count of 0, and on a tie `one` wins.
    const ReachableButton& button = m_Taps[one.path] <= m_Taps[other.path] ? one : other;
    ++m_Taps[button.path];
    m_Game.Tap(button.center);
    if (!m_Random.Chance(0.25f))
        return "tap " + button.path;

    // The centre dates from before the first tap, so by now the second tap may land on something
    // else.
    const ReachableButton& next = m_Random.Chance(0.5f) ? button : m_Random.Pick(buttons);
    const int frames = m_Random.Range(0, 20);
    m_Game.Wait(Frame * frames);
    m_Game.Tap(next.center);
    return fmt::format("tap {}, and {} frames later {}", button.path, frames, next.path);
}

std::string Monkey::DoMischief()
{
    static constexpr const char* Texts[] = {"7",    "26",     "-1",     "99999999999", "Ann",
                                            "麻将", "<b>{0}", "\xff\n", "😀",           " "};
    static constexpr Key Keys[] = {Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::End};

    // One roll settles both the action and its variant: below 25 a tap anywhere, below 45 a tap on
    // a target, below 51 a drag to anywhere, below 57 a drag to a target.
    const int roll = m_Random.Range(0, 100);
    if (roll < 45) {
        const Vec2 point = roll < 25 ? AnyPoint() : AnyTarget();
        m_Game.Tap(point);
        return "tap " + ToText(point);
    }
    if (roll < 57) {
        const Vec2 from = AnyTarget(), to = roll < 51 ? AnyPoint() : AnyTarget();
        m_Game.Drag(from, to);
        return fmt::format("drag {} {}", ToText(from), ToText(to));
    }
    if (roll < 80) {
        m_Game.Back();
        return "back";
    }
    if (roll < 90)
        return HoldAndMeddle();
    m_Game.Type(m_Random.Pick(Texts));
    if (roll < 95)
        m_Game.Host().Post(KeyInput{m_Random.Pick(Keys)});
    return "type";
}

/// Whatever happens, happens while the finger is down or in the very frame in which it lifts.
std::string Monkey::HoldAndMeddle()
{
    const Vec2 from = AnyTarget(), to = m_Random.Chance(0.6f) ? from : AnyTarget();
    m_Game.Press(from);
    m_Game.MoveTo(to);
    // 0 posts the key and lifts without a wait, 1 posts it and waits, 2 pauses and resumes, 3 just
    // waits. `Names` is indexed by this roll and must keep its order.
    const int roll = m_Random.Range(0, 4);
    if (roll <= 1)
        m_Game.Host().Post(KeyInput{Key::Escape});
    if (roll == 2) {
        m_Game.Pause();
        m_Game.Resume();
    }
    if (roll > 0)
        m_Game.Wait(Seconds(m_Random.Range(0.f, 2.f)));
    m_Game.Release(to);
    constexpr const char* Names[] = {"back key as it lifts", "back key", "pause", "wait"};
    return fmt::format("hold {} to {}: {}", ToText(from), ToText(to), Names[roll]);
}

std::string Monkey::Interrupt()
{
    static constexpr Vec2 Screens[] = {{1080, 1920}, {450, 1050}, {768, 1024}, {1920, 1080}};

    const int roll = m_Random.Range(0, 100);
    // Drawn even if the screen is then resized, which has no use for it.
    const Seconds away = AnyTimeAway();
    if (roll < 40) {
        m_Game.Pause();
        m_Game.Skip(away);
        m_Game.Resume();
        return fmt::format("pause for {:.0f} s", away.count());
    }
    if (roll < 65) {
        m_Game.Skip(away);
        return fmt::format("skip {:.0f} s", away.count());
    }
    if (roll < 75) {
        const Vec2 size = m_Random.Pick(Screens);
        m_Game.Host().Resize(size);
        m_Game.Wait(Frame);
        return "resize to " + ToText(size);
    }
    const bool isKill = roll < 90;
    m_Reboot(isKill, away);
    return fmt::format("{}, and start {:.0f} s later", isKill ? "kill" : "quit", away.count());
}

Vec2 Monkey::AnyPoint()
{
    // The root lies at the middle of the screen, so twice its point is the size: 540 960 gives
    // 1080 1920.
    const Vec2 screen = m_Game.PointOf(Scene::Current().Root()) * 2.f;
    return {m_Random.Range(0.f, screen.x), m_Random.Range(0.f, screen.y)};
}

Vec2 Monkey::AnyTarget()
{
    // Covered tiles count as well, since nothing here asks whether a tile can be touched.
    if (const auto tiles = Tiles(); !tiles.empty() && m_Random.Chance(0.6f))
        return m_Player.PointOn(*m_Random.Pick(tiles));
    const std::vector<ReachableButton> buttons = m_Game.Buttons();
    return buttons.empty() ? AnyPoint() : m_Random.Pick(buttons).center;
}

Seconds Monkey::AnyTimeAway()
{
    constexpr Seconds Day = std::chrono::days(1);
    // At 22:00 UTC this is two hours. Two seconds less lands at 23:59:58, so that the date changes
    // during play. Repeated entries in `spans` come up more often, and negative ones set the clock
    // back.
    const Seconds toMidnight = Time::UtcNow().Date() + Day - Time::UtcNow();
    const Seconds spans[] = {0s, 0s, 0s, 5s, 40s, 10min, 1h, toMidnight - 2s, toMidnight - 2s, Day, -2s, -1h, -Day};
    const Seconds leaps[] = {Day * 8, Day * 40, Day * -40, Day * -1000};
    return m_Random.Chance(0.03f) ? m_Random.Pick(leaps) : m_Random.Pick(spans);
}

} // namespace mahjong
