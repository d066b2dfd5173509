/*
 * Brings the game to a playable board, from a prepared save or a new deal, and offers taps and
 * lookups on it. The start methods write to the store first and then call `Enter`, which boots the
 * game and taps its way from the home screen to the board.
 */
#include "support/BoardTest.h"

namespace mahjong {

void BoardTest::Start(CardPositions places, std::vector<int> faces, int level)
{
    TestPlayer::Prepare(Store(), level, std::move(places), std::move(faces));
    Enter();
}

void BoardTest::StartLoose(std::vector<int> faces, int level)
{
    CardPositions places;
    for (int i = 0; i < std::ssize(faces); ++i)
        places.push_back({4 * (i % 4), -2 * (i / 4), 0});
    Start(std::move(places), std::move(faces), level);
}

void BoardTest::StartLevel(int level)
{
    TestPlayer::Prepare(Store(), level);
    Enter();
}

void BoardTest::Enter()
{
    // Ends a running game first, which also carries its clock over to the next boot.
    Quit();
    Boot();
    const auto isBuilt = [] { return GameController::Instance() && Board().cardGroup(); };
    // Gives the board up to 100 waits of 0.25 seconds, and after each one in vain taps a button to
    // get past whatever screen is up.
    for (int glance = 0; glance < 100 && !Game().WaitUntil(isBuilt, 0.25s); ++glance)
        TestPlayer(Game()).TapPlainestButton();
    if (!isBuilt())
        throw DriveError("no board came");
    // The board exists before it takes input, so this waits for the lock to end.
    Game().WaitUntil([] { return Level().CurState() != GameState::Lock; });
}

void BoardTest::Take(const Card& first, const Card& second)
{
    Tap(first);
    Tap(second);
}

void BoardTest::Settle()
{
    Game().Wait(0.9s);
}

bool BoardTest::IsShown(const std::string& name)
{
    const Node* node = Game().Find("GamePanel/" + name);
    return node && node->IsActiveInScene();
}

std::optional<LevelHistoryData> BoardTest::Saved(GameMode mode)
{
    return LevelHistoryData::Parse(Store().GetString(LevelHistoryData::KeyOf(mode)));
}

} // namespace mahjong
