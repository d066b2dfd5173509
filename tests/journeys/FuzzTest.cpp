// Mutated forms of everything that the game reads from outside. None may crash it, log an exception or stop play.
#include "core/Files.h"
#include "core/Strings.h"
#include "drive/Commands.h"
#include "engine/render/Capture.h"
#include "foundation/panels/UIManager.h"
#include "foundation/widgets/HyperlinkText.h"
#include "game/board/CardController.h"
#include "game/level/GameController.h"
#include "rules/Deal.h"
#include "rules/FacePool.h"
#include "rules/LevelCheck.h"
#include "rules/LevelDataGroup.h"
#include "services/NuboSDK.h"
#include "support/BoardTest.h"
#include "support/FakeBackend.h"
#include "support/Layouts.h"
#include "support/Mutator.h"
#include "support/Soak.h"

namespace mahjong {
namespace {

// The sound document that RemoteConfigurationLeavesTheGamePlayable parses and mutates for each
// input. A setting is tried near its valid form only if it stands here.
constexpr const char* RemoteValues = R"({
    "remote_rate_is_launch": 1, "remote_rate_inAppReview_level_interval": 1, "remote_rate_again_interval": 7,
    "remote_auto_pause": 1, "remote_interstitial_enable": 6, "remote_first_ads_enable": 1,
    "nubo_analytics_exp": {"enable": true,
        "experiments": [{"groupId": "C", "baseUrl": "", "uploadIpAddress": [""], "enableErrorLog": true}]},
    "nubo_services": {"version": 2,
        "app_settings": {"app_id": "a", "bundle_id": "b", "support_email": "c", "enable_firebase": true,
                         "enable_facebook": true, "enable_adjust": true, "enable_appsflyer": true},
        "parameters": {"token_valid_time": 600, "level_end_success_num": 50, "enable_keywords": true, "tch_020": 0.2,
                       "tch_fb_mode": 2, "using_uuid": true, "dma_map_rule": "1,1,3&4,1&7", "cdn_host": "d",
                       "dma_country_check": true, "ads_compliance": true, "url_schema": ["e"]},
        "adjust_settings": {"app_token": ["f", "g"], "events": ["level_end,h,i"]},
        "fb_settings": {"fb_app_id": "j", "fb_client_token": "k"},
        "ad_settings": {"sdk_key": "l", "max_ids_android": ["m", "n", "o"],
                        "amazon_ids_android": ["p", "q", "r", "s"]}}})";

/// The parameter is the seed.
class FuzzSoak : public BoardTest, public testing::WithParamInterface<int> {
protected:
    /// Past the first interstitial and the rating prompt, and with a chest.
    static constexpr int LateLevel = 30;

    // Quits while the mutator and the random numbers still exist. The locals of the test body are
    // gone by now, so a test whose locals the running game uses has to quit by itself.
    ~FuzzSoak() override { Quit(); }

    /// Hands inputs to `take`: `few` of them in the short form, and `many` in the long one.
    void Fuzz(std::string_view name, int few, int many, const std::function<std::string()>& make,
              const std::function<void(const std::string&)>& take)
    {
        const int count = IsSoak() ? many : few;
        // Stops at the first failure, so the input shown last is the one that caused it.
        for (int done = 0; done < count && !HasFailure(); ++done) {
            const std::string input = make();
            // PrintToString escapes what can't be printed, and the cut at 2000 bytes keeps the log
            // readable when a mutation has grown the input.
            const std::string shown = testing::PrintToString(input.substr(0, 2000));
            SCOPED_TRACE(shown);
            // Logged before the input is used: after a crash no trace is printed, and this line is
            // what names the input.
            Log::Info("Fuzzing with " + shown);
            take(input);
            EXPECT_THAT(m_Log.Lines(LogType::Exception), testing::IsEmpty());
            // Each input answers only for the exceptions that it caused itself.
            m_Log.Clear();
        }
        ReportFigure(fmt::format("fuzz: {}", name), count);
    }

    // Sets one flip tile and a target, so that these fields are there to be mutated as well.
    static GameLevel SmallLevel(int id)
    {
        GameLevel level = test::Pyramid(3, 2, 2);
        level.id = id;
        level.cardList[0].kind = CardType::Flip;
        level.targetType = 5;
        level.targetCount = 2;
        return level;
    }

    /// Loads a main level, uses every prop on it, and takes a pair after each.
    void PlayHard(int level, bool isRetry)
    {
        // The game stands still under a full-screen ad until that is closed.
        if (Node* close = Game().Find("m_BtnAdClose"))
            Game().Tap(*close);
        // Dialogs that the last input left open would cover the board and take the taps meant for
        // it.
        for (const std::string& panel : Game().Panels()) {
            if (panel != UIPath::GamePanel)
                UIManager::Instance()->CloseUI(panel, false);
        }
        Level().Load(GameMode::Main, level, isRetry);
        TestPlayer player(Game());
        for (const char* button : {"m_BtnHint", "m_BtnUndo", "m_BtnShuffle"}) {
            // Stocked anew for each button, since the press before may have used a prop up.
            Store().SetInt("HintPropCount", 1);
            Store().SetInt("ShufflePropCount", 1);
            // A mutated level may be won, lost or stuck before all buttons had their turn. The
            // button is then skipped without a failure, and the caller decides what state is
            // acceptable.
            if (Game().WaitUntil([&] { return Level().CurState() == GameState::Start; }, 3s)) {
                Press(button);
                player.TakePair();
            }
        }
    }

    /// Leaves the game stopped, on the save of a returning player with two pairs left on the board.
    void StartOver()
    {
        // The game has to let go of its store before the folder is deleted. The store opened below
        // closes when this function returns, before a caller boots the game on it.
        Quit();
        std::filesystem::remove_all(m_Options.engine.folders.data);
        KeyValueStore store(m_Options.engine.folders.StoreFile());
        // The faces 1, 2, 2, 1 lie in a row: once the outer pair of 1s is taken, the 2s are left
        // as the last pair.
        TestPlayer::Prepare(store, LateLevel, test::Row(4).cardList, {1, 2, 2, 1});
    }

    // A failed assertion here leaves only this helper. The loop in Fuzz then stops, because it
    // asks HasFailure before the next input.
    void WinAndGoOn()
    {
        TestPlayer player(Game());
        ASSERT_TRUE(player.WinLevel());
        ASSERT_TRUE(player.ReachBoard());
    }

    // Two generators with the same seed: a seed repeats its whole run, and the mutator's draws
    // don't shift the choices that the tests make.
    Mutator m_Mutator{std::uint64_t(GetParam())};
    Random m_Random{std::uint64_t(GetParam())};
};

TEST_P(FuzzSoak, LevelFilesAreDealtOrRefused)
{
    // A level is JSON text inside a JSON string. It goes into the third place of the list, where
    // TextOf has to find PlainLevel.
    const auto groupOf = [](const std::string& text) { return Json{{"m_LevelDataLists", {"", "", text}}}; };
    const Json sound = SmallLevel(PlainLevel);
    // One input in ten damages the group around the level, the rest the level within. Mutating
    // only the finished file would mostly break the outer JSON and seldom get as far as the
    // level's own fields.
    const auto make = [&] {
        return m_Random.Chance(0.1f) ? m_Mutator.MutateJson(groupOf(ToJsonText(sound)))
                                     : ToJsonText(groupOf(m_Mutator.MutateJson(sound)));
    };
    // The files that could be dealt in main mode. The second pass plays a few of them for real,
    // which is far slower than parsing and dealing.
    std::vector<std::string> dealt;
    Fuzz("level files", 300, 20'000, make, [&](const std::string& file) {
        const auto group = LevelDataGroup::Parse(file);
        // A group that doesn't parse passes on an empty text, so the level parser meets that case
        // too.
        auto level = GameLevel::Parse(group ? group->TextOf(PlainLevel) : "");
        if (!level || !level->IsPlayable())
            return;
        for (const GameMode mode : {GameMode::Act, GameMode::Main}) {
            const GameLevel played = level->PlayedIn(mode);
            const DealOptions options{FixedFacesOf(level->id), TrapCount(mode, level->id), 5};
            const std::vector<int> pool = ResolveLevel(mode, played, m_Random);
            // Refusing to deal is an acceptable end. If there is a deal, each tile has to get
            // exactly one face.
            if (const auto deal = DealFaces(pool, level->cardList, level->groupCount, m_Random, options)) {
                EXPECT_EQ(deal->faces.size(), level->cardList.size());
                // Whatever a level lays out, the board dealt from it resumes: tiles half over each other too.
                const LevelHistoryData board{.gameLevel = played, .valueList = deal->faces};
                EXPECT_TRUE(LevelHistoryData::Parse(board.ToJson())) << board.ToJson();
                if (mode == GameMode::Main)
                    dealt.push_back(file);
            }
        }
        // The result doesn't matter here: the check only has to come back from any playable level
        // without crashing.
        CheckGameLevel(*level, GameMode::Act, level->targetType, level->targetCount);
    });

    StartLevel(PlainLevel);
    const auto path =
        m_Options.engine.folders.UserResources() / "Levels/Main_1" / LevelDataGroup::FileNameOf(PlainLevel);
    Fuzz(
        "level files played", 5, 500, [&] { return m_Random.Pick(dealt); },
        [&](const std::string& file) {
            ASSERT_FALSE(ReplaceFile(path, file));
            // Without this, the load could resume the board saved for the previous file and never
            // look at the new one.
            Level().ClearLevelHistory();
            PlayHard(PlainLevel, true);
        });
}

TEST_P(FuzzSoak, SavedBoardsAreRestoredOrDealtAnew)
{
    // The eight faces make four pairs: 1, 2, 35 and 5.
    const Json sound = ParseJson(LevelHistoryData{.gameLevel = SmallLevel(LateLevel),
                                                  .valueList = {1, 2, 1, 35, 2, 35, 5, 5},
                                                  .RankCardID = 1,
                                                  .RankCardCount = 2}
                                     .ToJson());
    // Mutates until the parser accepts the text. A refused save only leads to a new deal, so
    // spending one of the few slow rounds on it would test little.
    const auto makePossible = [&] {
        for (;;) {
            if (std::string text = m_Mutator.MutateJson(sound); LevelHistoryData::Parse(text))
                return text;
        }
    };
    StartLevel(LateLevel);
    Fuzz("saved boards restored", 5, 500, makePossible, [&](const std::string& text) {
        Store().SetString("LevelHistoryStr", text);
        // This is no retry, so the load takes up the board just written to the store.
        PlayHard(LateLevel, false);
        // A restored board must either end or let a pair be matched within five seconds.
        EXPECT_TRUE(Game().WaitUntil([&] { return Level().IsGameOver() || Board().MatchCount() > 0; }, 5s))
            << "the board is stuck, and no dialog says so";
        EXPECT_TRUE(Level().IsGameOver() || Saved());
    });
}

TEST_P(FuzzSoak, RichTextIsLaidOutAndDrawn)
{
    // Nested tags in one text, and links, a line break and multi-byte characters in the other. The
    // bytes are mutated, so a tag or a character can be cut in two.
    constexpr const char* Sound[] = {"Level <b>12</b> <color=#59ff1f><size=48>9<i>7</i>%</size></color> done",
                                     "请阅读<a i=terms>服务条款</a>，\nand <a i=privacy>the <b>policy</b></a>."};
    Boot();
    Node& node = Game().Find("LoadPanel")->AddChild("label");
    node.SetActive(true);
    const auto make = [&] { return m_Mutator.MutateBytes(m_Random.Pick(Sound)); };
    Fuzz("rich texts", 100, 10'000, make, [&](const std::string& text) {
        // One node serves for all inputs, with a new label each time. A width near 1 leaves no
        // room for even a single glyph, which wrapping and best fit have to survive.
        HyperlinkText& label = node.SetSize({m_Random.Range(1, 400), 100}).Add<HyperlinkText>(text);
        label.Set_TextLinkFuncCB([](const std::string&) {});
        label.SetRichText(m_Random.Chance(0.9f)).SetWrap(m_Random.Chance(0.8f));
        label.SetOutline(Color::White(), float(m_Random.Range(0, 2)));
        if (m_Random.Chance(0.3f))
            label.SetBestFit(20, m_Random.Chance(0.5f) ? 0.7f : 1).SetEllipsis(m_Random.Chance(0.5f));
        // A mutated size tag must not turn the layout into infinity or NaN.
        const Vec2 size = label.PreferredSize();
        EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
        label.Links();
        CaptureNode(node, 0.25f);
        // The label goes before the frame is stepped, so anything that still refers to it is found
        // out with this input and not a later one.
        node.Remove(label);
        Game().Host().Step();
    });
}

TEST_P(FuzzSoak, RemoteConfigurationLeavesTheGamePlayable)
{
    const auto path = m_Folder / "remote.json";
    // The configuration is read from a local file, so each input only has to replace that file
    // before the boot.
    OverrideSettings(ToJsonText({{"remote_config", path.string()}}));
    const auto make = [&] { return m_Mutator.MutateJson(ParseJson(RemoteValues)); };
    Fuzz("remote configurations", 1, 150, make, [&](const std::string& text) {
        ASSERT_FALSE(ReplaceFile(path, text));
        // The values hold a country check, so a European and an American locale are both tried.
        m_Device->facts.SetLocale(m_Random.Chance(0.5f) ? "de_DE" : "en_US");
        // Wipes what the previous input left in the data folder, so that each one is fetched and
        // stored from the start.
        StartOver();
        Boot();
        Game().Wait(0.5s);
        Restart(); // The services start with what the last run has fetched.
        ASSERT_TRUE(WaitForPanel("HomePanel"));
        // Has to come before Fuzz reads the log, which may hold no exception at all.
        ForgiveRefusedRecords(m_Log);
        WinAndGoOn();
    });
}

TEST_P(FuzzSoak, BackendAnswersAreUsedOrRetried)
{
    FakeBackend backend;
    OverrideSettings(backend.SettingsJson());
    // The clock's source is the same backend, so the game's idea of the time can be damaged along
    // with the sign-in.
    OverrideSettings(ToJsonText({{"time_sources", {backend.Url("/time")}}}));
    const Json sound = ParseJson(FakeBackend::LoginAnswer);
    const auto make = [&] { return m_Mutator.MutateJson(sound); };
    Fuzz("backend answers", 3, 400, make, [&](const std::string& answer) {
        // First all sound answers, then those of this input on top, so nothing mutated is left
        // over from the round before.
        backend.AnswerWell();
        backend.On(
            "/time",
            HttpResponse{.status = 200, .headers = {{"Date", m_Mutator.MutateBytes("Sun, 01 Mar 2026 12:00:00 GMT")}}});
        // In three rounds of ten the sign-in stays sound, which lets the game get on to the
        // requests that follow it.
        if (m_Random.Chance(0.7f))
            backend.Answer(FakeBackend::Login, answer);
        for (const char* path : {FakeBackend::RenewAccess, FakeBackend::RenewSignIn, FakeBackend::Devices})
            backend.Answer(path, answer);
        StartOver();
        Boot();
        Game().Wait(0.5s);
        // Eight days on, whatever the first run kept from its sign-in has aged, and the second run
        // starts from that.
        Restart(8 * 24h);
        ASSERT_TRUE(WaitForPanel("HomePanel"));
    });
    // Text from an answer may end up in a later request. A line break in it must not begin a
    // header of its own.
    for (const HttpRequest& request : backend.Requests())
        EXPECT_FALSE(request.headers.Get("X-Smuggled"));
    // The backend is a local and dies before the destructor of the class runs, so the game has to
    // stop using it here.
    Quit();
}

TEST_P(FuzzSoak, ASettingsFileIsRefusedOrStartsTheGame)
{
    const Json sound = ParseJson(ReadFile(m_Options.engine.folders.resources / "settings.json").value());
    const auto path = m_Folder / "settings.json";
    std::vector<std::string> accepted;
    Fuzz(
        "settings files", 40, 1000, [&] { return m_Mutator.MutateJson(sound); },
        [&](const std::string& text) {
            ASSERT_FALSE(ReplaceFile(path, text));
            // SettingsError is the one way to refuse a file. Any other exception leaves the lambda
            // and fails the test.
            try {
                LoadSettings(m_Options.engine.folders, path);
                accepted.push_back(text);
            } catch (const SettingsError&) {
            }
        });
    Fuzz(
        "settings files played", 1, 150, [&] { return m_Random.Pick(accepted); },
        [&](const std::string& text) {
            ASSERT_FALSE(ReplaceFile(path, text));
            // Loaded again from the file, as the first pass kept only texts. The options must be
            // set before the boot that reads them.
            m_Options.engine.settings = LoadSettings(m_Options.engine.folders, path);
            StartOver();
            Boot();
            ASSERT_TRUE(WaitForPanel("HomePanel"));
            Game().Wait(1s);
        });
}

TEST_P(FuzzSoak, EveryDriveCommandGetsOneAnswer)
{
    // "shot" is left out, since it writes wherever it is told to.
    constexpr const char* Sound[] = {"wait 0.1",
                                     "tap 540 960",
                                     "tap GamePanel/m_BtnHint",
                                     "drag 400 900 700 1100",
                                     "type abc",
                                     "skip 86400",
                                     "skip -60",
                                     "back",
                                     "pause",
                                     "resume",
                                     "panels",
                                     "buttons"};
    StartLevel(LateLevel);
    // Draws again when a wait would last two seconds or more, as a mutated number could hold up
    // the run for hours. "wait 0.1" passes, and so does a wait without a readable number, which
    // counts as 0.
    const auto make = [&] {
        for (;;) {
            const std::string line =
                m_Random.Chance(0.3f) ? m_Random.Pick(Sound) : m_Mutator.MutateBytes(m_Random.Pick(Sound));
            const std::string_view command = Trim(line);
            if (!command.starts_with("wait") || ParseNumber<double>(Trim(command.substr(4))).value_or(0) < 2)
                return line;
        }
    };
    Fuzz("drive commands", 200, 30'000, make, [&](const std::string& line) {
        const std::string answer = Answer(Game(), line);
        // Whoever drives the game reads one line for each command, so an answer must not contain a
        // line break.
        EXPECT_EQ(answer.find('\n'), answer.npos);
        EXPECT_TRUE(ParseJson(answer).at("ok").is_boolean());
        // Some inputs end the game, and the next command needs a running one.
        if (Game().HasQuit())
            Restart();
    });
}

// One seed in the short form, four in the long one.
INSTANTIATE_TEST_SUITE_P(Seed, FuzzSoak, testing::Range(0, IsSoak() ? 4 : 1));

} // namespace
} // namespace mahjong
