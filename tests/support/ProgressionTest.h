/// The whole game from its home screen, for the features around the main ladder.
#pragma once

#include "core/Json.h"
#include "engine/text/Text.h"
#include "game/data/PlayerDataModule.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace mahjong {

class ProgressionTest : public GameTest {
protected:
    /// Hints, then shuffles.
    using Props = glm::ivec2;

    static constexpr Seconds Day = std::chrono::days(1);

    /// Boots as a returning player at that main level, and clears the home screen of its automatic dialogs.
    void BootAtHome(int level)
    {
        TestPlayer::Prepare(Store(), level);
        Boot();
        ReachHome();
    }

    void ReachHome()
    {
        ASSERT_TRUE(WaitForPanel("HomePanel"));
        Game().Wait(2s);
        for (int tries = 0; Game().Panels().back() != "Prefabs/HomePanel"; ++tries) {
            ASSERT_LT(tries, 10) << Game().Panels().back() << " does not close";
            Game().Back();
            Game().Wait(1s);
        }
    }

    static Props OwnedProps()
    {
        return {PlayerDataModule::Instance().HintPropCount(), PlayerDataModule::Instance().ShufflePropCount()};
    }

    Json Record(std::string_view key) { return ParseJson(Store().GetString(key)); }
    bool IsShown(std::string_view path) { return Game().Find(path) && Game().Find(path)->IsActiveInScene(); }
    const std::string& TextOf(std::string_view path)
    {
        return Ref(Game().Find(path))->GetInChildren<Text>()->GetText();
    }
};

} // namespace mahjong
