/*
 * Runs the game's shared services against the test engine: events, audio, settings, language,
 * canvas scaling and scene changes. The services are reached through their singletons, and the
 * tests watch the results in audio sources, the canvas, the log or a list of steps. Settings act
 * at once on what is already playing or waiting, so the order of switching and playing is part of
 * what is checked.
 */
#include "engine/input/Input.h"
#include "engine/resources/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Canvas.h"
#include "engine/text/Localization.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioModule.h"
#include "foundation/events/EventManager.h"
#include "foundation/storage/SettingModule.h"
#include "foundation/util/LanguageController.h"
#include "foundation/util/SceneController.h"
#include "foundation/util/ScreenAdapter.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

class Managers : public EngineTest {
protected:
    /// The music's source, then those of the effects.
    std::vector<AudioSource*> AddAudio()
    {
        Node& node = CanvasNode().AddChild();
        // The manager is given its clip loader first; the sources then appear as its children, and
        // they are collected in that order.
        node.Add<AudioManager>(
                [](std::string_view name) { return Resources::LoadAudioClip("Sounds/" + std::string(name)); })
            .AddAudioComponent();
        return node.GetAllInChildren<AudioSource>();
    }
};

TEST_F(Managers, ASendReachesThoseWhoListenedWhenItBegan)
{
    struct Listener {
        void Hear(const EventInfo& event)
        {
            heard.push_back(std::any_cast<int>(event.Value));
            // Removes itself in the middle of a send, which works because a new `Bind` of the same
            // object and method equals the registered one.
            EventManager::Instance().RemoveEvent(event.Name, Bind(this, &Listener::Hear));
        }
        std::vector<int> heard;
    } listener;
    EventManager& bus = EventManager::Instance();
    bus.RegisterEvent("e", Bind(&listener, &Listener::Hear));
    bus.RegisterEvent("e", Bind(&listener, &Listener::Hear));
    bus.TriggerEvent("e", 1);
    bus.TriggerEvent("e", 2);
    // Both registrations hear 1 although the first call already removes a listener, so a send
    // works from the list as it stood at its start. Nobody is left to hear 2.
    EXPECT_THAT(listener.heard, ElementsAre(1, 1));
}

TEST_F(Managers, MusicChosenWhileOffStartsQuietlyWithTheSwitch)
{
    const AudioSource& music = *AddAudio().front();
    SettingModule::Instance().SetAudioMusicState(false);
    // The choice is remembered while music is off, and the switch below starts it without another
    // call to play.
    AudioModule::Instance().PlayBackgroundMusic("mahjong_level_bgm");
    RunFrames(2);
    EXPECT_FALSE(music.IsPlaying());

    SettingModule::Instance().SetAudioMusicState(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), 0.125f);
    SettingModule::Instance().SetAudioMusicState(false);
    EXPECT_FALSE(music.IsPlaying());
    // The setting must come back from storage after a restart, not from memory.
    Restart();
    EXPECT_FALSE(SettingModule::Instance().AudioMusicState());
}

TEST_F(Managers, TheFifthEffectCutsOffTheFirst)
{
    const std::vector<AudioSource*> sources = AddAudio();
    // Six names but five sounds: the unknown one must neither play nor stop the rest.
    for (const char* name : {"btn_click", "dialog_show", "no_such_sound", "dialog_show", "dialog_show", "dialog_close"})
        AudioModule::Instance().PlayAudioEffect(name);
    // Index 0 is the music, so this is one of the effect sources, used a second time.
    EXPECT_EQ(sources[2]->Clip()->name, "dialog_close");

    SettingModule::Instance().SetAudioEffectState(false);
    AudioModule::Instance().PlayAudioEffect("btn_click");
    // Still the five from before: with effects switched off the last call plays nothing.
    EXPECT_EQ(PlayedSounds().size(), 5u);
}

TEST_F(Managers, TheLanguageFollowsTheLocale)
{
    // A region is dropped for English, bare Chinese gets the mainland code, and a locale that
    // names no language falls back to English.
    for (const auto& [locale, code] :
         {std::pair("zh_CN.UTF-8", "zh-CN"), {"en_GB", "en"}, {"zh", "zh-CN"}, {"C", "en"}}) {
        m_Device->facts.SetLocale(locale);
        LanguageController::Instance().RefreshLanguage();
        EXPECT_EQ(Localization::CurrentLanguageCode(), code) << locale;
    }
    // The message comes once over four refreshes, so the usual locales do not cause it.
    EXPECT_EQ(m_Log.Count("GetDeviceIsNull!"), 1);
}

TEST_F(Managers, TheCanvasKeepsTheWholeDesignInViewAsTheWindowChanges)
{
    const ScreenAdapter& adapter = CanvasNode().Add<ScreenAdapter>();
    // The design is 1080 by 1920. A taller screen keeps the width and gains height, 1200 * 2 =
    // 2400; a wider one keeps the height and gains width, 720 * 2 = 1440.
    for (const auto& [screen, canvas] : {std::pair(Vec2(540, 1200), Vec2(1080, 2400)), {{720, 960}, {1440, 1920}}}) {
        Host().Resize(screen);
        RunFrames(2);
        EXPECT_EQ(CanvasNode().Size(), canvas);
        EXPECT_EQ(adapter.m_IsFixedWidth, canvas.x == 1080);
    }
}

TEST_F(Managers, OneSceneLoadsAtATime)
{
    std::vector<std::string> steps;
    SceneLoader::Add("Game", [&] { steps.emplace_back("built"); });
    EventManager::Instance().RegisterEvent(EventName::SCENE_CHANGED,
                                           [&](const EventInfo&) { steps.emplace_back("sent"); });
    SceneController& scenes = SceneController::Instance();
    scenes.LoadSceneWithTransitions(
        GameScene::Game, [&] { steps.emplace_back("complete"); }, [&] { steps.emplace_back("end"); });
    // Both further requests arrive while the first is under way, and neither may replace it or add
    // steps.
    scenes.LoadSceneWithTransitions(GameScene::Load);
    EXPECT_FALSE(scenes.LoadScene(GameScene::Load));
    RunFor(0.5s);
    // After half a second the transition is still running and nothing has been built.
    EXPECT_THAT(steps, ElementsAre());
    RunFor(0.5s);
    // The scene is built before the completion callback, the event follows, and the end callback
    // comes last, so listeners to the event find the new scene in place.
    EXPECT_THAT(steps, ElementsAre("built", "complete", "sent", "end"));
    EXPECT_EQ(scenes.CurrentScene(), GameScene::Game);
    EXPECT_EQ(Input::DragThreshold(), 9);
}

} // namespace
} // namespace mahjong
