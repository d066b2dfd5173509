/*
 * Drives the engine host through pauses, covers, restarts, failures and shutdown, and checks its
 * clocks, log, stores, scene loads, resources, sounds and web requests. Callbacks mostly report
 * through Note, which appends to one string in the preferences, so a single comparison checks both
 * what happened and in which order. Time moves as the tests step it with RunFrames and RunFor, so
 * waits of many seconds can be checked exactly.
 */
#include "core/Files.h"
#include "engine/Time.h"
#include "engine/Worker.h"
#include "engine/resources/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/WebRequest.h"
#include "platform/SecretStore.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace mahjong {
namespace {

using testing::ElementsAre;
using EngineHostTest = EngineTest;

// Keeps the events in the preferences rather than in a variable, so that those noted during
// shutdown can still be read after Restart().
void Note(std::string_view event)
{
    Prefs().SetString("events", Prefs().GetString("events") + std::string(event) + ';');
}

class Witness : public Component {
    void OnApplicationFocus(bool isFocused) override { Note(isFocused ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

TEST_F(EngineHostTest, PauseAndQuitComeInOrderAndWhatTheyWriteIsSaved)
{
    CanvasNode().Add<Witness>();
    AtShutdown([] { Note("first added"); });
    // The inner call is registered while shutdown is already running. It still runs, and before
    // the one added first, because the latest addition goes first.
    AtShutdown([] { AtShutdown([] { Note("added late"); }); });
    Host().SetPaused(true);
    // Pausing again while paused must add no second blur and pause to the expected events.
    Host().SetPaused(true);
    Host().SetPaused(false);
    Restart();
    EXPECT_EQ(Prefs().GetString("events"), "blur;pause;focus;resume;quit;destroy;added late;first added;");
}

TEST_F(EngineHostTest, EachClockMovesOnlyWithWhatItMeasures)
{
    const DateTime start = Time::UtcNow();
    RunFor(10s);
    Host().SetPaused(true);
    RunFor(5s);
    // Moves the wall clock alone: game time stays at the 10 s before the pause, real time is 10 +
    // 5 = 15 s, and UTC has gained the hour on top of those 15 s.
    Host().SkipWallClock(1h);
    EXPECT_NEAR(Time::Elapsed().count(), 10, 1e-6);
    EXPECT_EQ(Time::Real(), 15s);
    EXPECT_EQ(Time::UtcNow(), start + 1h + 15s);
}

/// Notes each of its updates, and a call a second after it was enabled.
class Ticker : public Component {
    void OnEnable() override
    {
        // The delay runs with its own node, so under a cover the window's call comes after a
        // second while the game's call waits for the uncovering.
        Invoke([this] { Note(Owner().Name() + " call"); }, 1s);
    }
    void OnUpdate() override { ++updates; }

public:
    int updates = 0;
};

TEST_F(EngineHostTest, ACoverPausesTheGameOnceWhileTheNodesOfItsWindowGoOn)
{
    CanvasNode().Add<Witness>();
    Ticker& game = CanvasNode().AddChild("game").Add<Ticker>();
    Node& window = Node::CreateRoot("window");
    // Exempts this root from the hold that Cover() puts on the rest of the game; the ticker added
    // to it below keeps updating.
    window.RunWhileHeld();
    Host().Cover();
    Ticker& ad = window.Add<Ticker>();
    RunFrames(1);
    EXPECT_EQ(Prefs().GetString("events"), "blur;pause;");

    const Seconds elapsed = Time::Elapsed();
    const int updates = game.updates;
    RunFor(2s);
    // A pause that comes and goes under the cover must neither report itself again nor release the
    // game: time, updates and sound stay held until Uncover().
    Host().SetPaused(true);
    Host().SetPaused(false);
    EXPECT_EQ(Time::Elapsed(), elapsed);
    EXPECT_EQ(game.updates, updates);
    // Two seconds at 60 frames a second make 120 updates.
    EXPECT_GE(ad.updates, 120);
    EXPECT_TRUE(Host().IsSoundSuspended());

    Host().Uncover();
    RunFor(1s);
    EXPECT_FALSE(Host().IsSoundSuspended());
    EXPECT_EQ(Prefs().GetString("events"), "blur;pause;window call;focus;resume;game call;");
}

TEST_F(EngineHostTest, WorkDoneOffTheMainThreadIsBackInTheNextFrameWhateverThrows)
{
    Worker worker;
    worker.Post([] {
        // The exception must end up in the log without keeping the next queued action from
        // running.
        RunOnMainThread([] { throw std::runtime_error("oops"); });
        // The capture is evaluated on the worker as the lambda is made, the body later on the main
        // thread, so the two answers must differ.
        RunOnMainThread([wasMain = IsMainThread()] { Note(IsMainThread() && !wasMain ? "switched" : "wrong"); });
    });
    RunFrames(2);
    EXPECT_EQ(Prefs().GetString("events"), "switched;");
    EXPECT_THAT(ReadFile(m_Options.folders.state / "mahjong.log").value(), testing::HasSubstr("oops"));
    m_Log.Clear();
}

TEST_F(EngineHostTest, AStoppedRunWritesNeitherStoreFromThenOn)
{
    Prefs().SetString("kept", "1");
    ASSERT_TRUE(Secrets().Set("kept", "1"));
    // The end of this frame saves \"kept\"; \"lost\" is set after it and has no completed frame to
    // save it before the run stops.
    RunFrames(1);
    Prefs().SetString("lost", "1");
    StopRun(std::make_exception_ptr(std::runtime_error("broken")));
    // A secret goes to disk as it is set, not at the frame's end.
    Secrets().Set("lost", "1");
    Secrets().Delete("kept");
    EXPECT_THROW(RunFrames(1), std::runtime_error);
    Quit();
    // Both stores are opened afresh from their files, so the checks see what reached the disk and
    // not what was held in memory.
    const KeyValueStore store(m_Options.folders.StoreFile());
    const SecretStore secrets(m_Options.folders.SecretsFile());
    EXPECT_TRUE(store.Has("kept") && !store.Has("lost"));
    EXPECT_TRUE(secrets.Has("kept") && !secrets.Has("lost"));
}

TEST_F(EngineHostTest, TheLogFileHasAllUpToAWarningAtOnceAndTheRestByTheEnd)
{
    const auto written = [this] { return ReadFile(m_Options.folders.state / "mahjong.log").value(); };
    Log::Info("first");
    // Writing the warning also brings out the info line before it, in order, without waiting for
    // the end of the run.
    Log::Warning("second");
    EXPECT_THAT(written(), testing::ContainsRegex("Info: first\n.* Warning: second\n"));

    AtShutdown([] { Log::Info("after the workers"); });
    Quit();
    EXPECT_THAT(written(), testing::HasSubstr("Info: after the workers\n"));
}

TEST_F(EngineHostTest, ASceneWaitsForItsActivationAndReplacesWhatIsNotKept)
{
    SceneLoader::Add("Next", [] { Note("built"); });
    const Ref<Node> old = CanvasNode(), kept = Node::CreateRoot("kept");
    kept->KeepAcrossScenes();
    const auto load = SceneLoader::LoadAsync("Next");
    // Holds the finished load at ReadyProgress: the old scene lives on and the builder has not
    // run, however long the wait.
    load->allowActivation = false;
    RunFor(1s);
    EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);
    EXPECT_TRUE(old && !load->isDone);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !old);
    EXPECT_EQ(Prefs().GetString("events"), "built;");
}

TEST_F(EngineHostTest, ResourcesPreferTheUsersFilesAndStayInsideTheirFolders)
{
    // ReplaceFile returns an error, so a false result means that the file was written.
    ASSERT_FALSE(ReplaceFile(m_Options.folders.UserResources() / "settings.json", "mine"));
    std::optional<std::string> text;
    Resources::LoadTextAsync("settings.json", [&](auto loaded) { text = loaded; });
    RunFrames(2);
    EXPECT_EQ(text, "mine");
    // In turn a path that climbs out, an absolute one, a folder and an empty one; each must yield
    // nothing.
    for (const char* path : {"../../prefs.db", "/etc/passwd", "Art", ""})
        EXPECT_FALSE(Resources::LoadText(path)) << path;

    // Both lookups run because the first one yields nothing, yet the missing sprite is logged
    // once.
    EXPECT_FALSE(Resources::LoadSprite("tiles0/nothing") || Resources::LoadSprite("tiles0/nothing"));
    EXPECT_EQ(m_Log.Count("tiles0/nothing"), 1);
}

TEST_F(EngineHostTest, ASourcePlaysForItsClipsLengthPausesAside)
{
    const AudioClip* clip = Resources::LoadAudioClip("Sounds/mahjong_success");
    ASSERT_TRUE(clip && clip->length > 0.5s && clip->length < 10s);
    auto& source = CanvasNode().Add<AudioSource>().SetClip(clip);
    source.Play();
    // Leaves 0.1 s of the clip. The second spent paused must not use it up, and the 0.2 s after
    // resuming must. Resuming does not count as another played sound.
    RunFor(clip->length - 0.1s);
    source.Pause();
    RunFor(1s);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(PlayedSounds(), ElementsAre("mahjong_success"));
}

TEST_F(EngineHostTest, RequestsAreAnsweredOnTheMainThreadAndTimeOutOnVirtualTime)
{
    LoopbackServer server;
    server.On("/quick", {200, {}, "quick"});
    server.Hang("/silent");
    const auto note = [](const HttpResponse& response) {
        EXPECT_TRUE(IsMainThread());
        Note(response.IsSuccess() ? response.body : "failed");
    };
    SendWebRequest({.url = server.Url("/quick")}, note);
    SendWebRequest({.url = ""}, note);
    SendWebRequest({.url = server.Url("/silent"), .timeout = 90s}, note);
    // A timeout of zero sets no limit: at 91 s the 90 s request has failed and this one is still
    // open, and Restart() drops it without a second \"failed\".
    SendWebRequest({.url = server.Url("/silent"), .timeout = 0s}, note);
    // Even the request with an empty address is not answered from inside the call that sends it.
    EXPECT_FALSE(Prefs().Has("events"));
    RunFor(89s);
    EXPECT_THAT(Prefs().GetString("events"), testing::AnyOf("quick;failed;", "failed;quick;"));
    Prefs().Delete("events");
    RunFor(2s);
    Restart();
    EXPECT_EQ(Prefs().GetString("events"), "failed;");
}

} // namespace
} // namespace mahjong
