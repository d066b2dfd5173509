#include "app/Application.h"

#include "app/Scenes.h"
#include "app/Templates.h"
#include "engine/render/Capture.h"
#include "engine/resources/AtlasPages.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/ShippedFiles.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "services/remote/NuboSettings.h"

#include <malloc.h>
#include <span>

namespace mahjong {
namespace {

Bitmap WindowIcon()
{
    constexpr float Side = 128;
    Node& node = Node::CreateRoot("WindowIcon").SetSize({Side, Side});
    node.Add<Image>().SetSprite(Resources::LoadSprite("logo/window_icon"));
    Bitmap icon = CaptureNode(node);
    node.Destroy();
    return icon;
}

} // namespace

Settings LoadSettings(const Folders& folders, const std::optional<std::filesystem::path>& file)
{
    // The shipped settings are read before the engine, which checks every other shipped file as it reads it.
    constexpr const char* Shipped = "settings.json";
    ShippedFiles(folders.resources).CheckWhole(Shipped);
    Settings settings;
    settings.OverlayFile(folders.resources / Shipped);
    const std::filesystem::path overlay = file.value_or(folders.config / "settings.json");
    if (std::error_code missing; file || std::filesystem::exists(overlay, missing))
        settings.OverlayFile(overlay);
    return settings;
}

Application::Application(const ApplicationOptions& options) : m_Engine(options.engine)
{
    // Left to adjust this by itself, the allocator would keep the memory of dropped atlas pages from the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    if (!options.engine.isHeadless) {
        // The pages of the loading screen are decoded side by side while the scene is built: a sprite of each.
        constexpr const char* FirstPages[] = {"loading/scene", "logo/logo", "skin/bar_track", "effects/spark"};
        for (const char* name : options.opensEditor ? std::span<const char* const>() : FirstPages) {
            if (const Sprite* sprite = Resources::LoadSprite(name))
                AtlasPages::Hurry(*sprite->texture);
        }
        m_Engine.SetWindowIcon(WindowIcon());
    }
    AddTemplates();
    AddScenes();
    // Before the first frame, so that a table that doesn't read stops the game before it has shown or stored anything.
    if (!options.opensEditor) {
        try {
            GameTables::Current();
            NuboSettings::Instance();
        } catch (const Resources::DamagedResource&) {
            // A table may lack a picture because the atlas that holds it is damaged: that is the reason to give.
            m_Engine.ThrowFailure();
            throw;
        }
    }
    SceneLoader::Load(options.opensEditor ? EditorSceneName : GameSceneName);
}

} // namespace mahjong
