/*
 * Fills the resource table with the templates of the game's panels and dialogs. `AddTemplates()`
 * makes one `Add` call per component, and `Add` gets the template from the component's type with
 * `TemplateOf` and hands it to `Resources` along with the path. Type and path are paired nowhere
 * else here, so a path need not resemble its class name. Until this has run, the paths have no
 * template from this table.
 */
#include "app/Templates.h"

#include "engine/resources/Resources.h"
#include "foundation/panels/UIPath.h"
#include "game/activity/ActCollectTrophyPanel.h"
#include "game/activity/ActMedalsDialog.h"
#include "game/activity/ActPanel.h"
#include "game/activity/ActStartDialog.h"
#include "game/activity/ActSuccessPanel.h"
#include "game/daily/DailyPuzzleUI.h"
#include "game/daily/DailyTrophyUI.h"
#include "game/level/GamePanel.h"
#include "game/rank/RankPanel.h"
#include "game/rank/RankResultDialog.h"
#include "game/rank/RankStartDialog.h"
#include "game/rank/RankTipDialog.h"
#include "game/rating/RateDialogs.h"
#include "game/screens/AdGetItemDialog.h"
#include "game/screens/AdShortDialog.h"
#include "game/screens/ConsentDialog.h"
#include "game/screens/ExitDialog.h"
#include "game/screens/FailContent.h"
#include "game/screens/HomePanel.h"
#include "game/screens/HowToPlayDialog.h"
#include "game/screens/LoadPanel.h"
#include "game/screens/PrivacyDialog.h"
#include "game/screens/ProfileDialogs.h"
#include "game/screens/RewardCollectDialog.h"
#include "game/screens/SettingDialogs.h"
#include "game/screens/SignCollectDialog.h"
#include "game/screens/SuccessContent.h"
#include "game/screens/ThemeCollectDialog.h"
#include "game/screens/ThemeDialog.h"
#include "game/signin/SignInDialog.h"
#include "game/startup/MessagePanel.h"
#include "game/tasks/TaskDialog.h"
#include "game/tasks/TaskTipDialog.h"
#include "services/debugger/DebuggerViewRoot.h"
#include "services/debugger/LogConsole.h"

namespace mahjong {
namespace {

/// Makes the component's `Build()` the template at a path.
template <class T>
void Add(std::string path)
{
    // `path` is taken by value and moved on, so literals, `UIPath` constants and ready-made
    // strings all fit the one parameter.
    Resources::AddTemplate(std::move(path), TemplateOf<T>());
}

} // namespace

// A new component needs its header among the includes and one `Add` line here. The path has to be
// spelled exactly as the code that asks for it spells it; where a `UIPath` constant exists, using
// it keeps both sides the same.
void AddTemplates()
{
    // Start-up
    Add<LoadPanel>("Prefabs/LoadPanel");
    Add<PrivacyDialog>("Prefabs/PrivacyDialog");
    Add<MessagePanel>("Prefabs/MessagePanel");

    // The board and the level
    Add<GamePanel>("Prefabs/GamePanel");

    // Screens and dialogs
    Add<HomePanel>("Prefabs/HomePanel");
    Add<SuccessContent>("Prefabs/SuccessContent");
    Add<FailContent>("Prefabs/FailContent");
    Add<AdGetItemDialog>("Prefabs/AdGetItemDialog");
    Add<AdShortDialog>("Prefabs/AdShortDialog");
    Add<RewardCollectDialog>("Prefabs/RewardCollectDialog");
    Add<SignCollectDialog>("Prefabs/SignCollectDialog");
    Add<ThemeCollectDialog>("Prefabs/ThemeCollectDialog");

    // Settings, help and the player's choices
    Add<SettingDialog>(UIPath::SettingPanel);
    // This constant says Panel while the class says Dialog, as in the line above. Renaming one
    // doesn't call for renaming the other.
    Add<SettingHomeDialog>(UIPath::SettingHomePanel);
    Add<ExitDialog>(UIPath::ExitDialog);
    Add<ThemeDialog>(UIPath::ThemeDialog);
    Add<HowToPlayDialog>(UIPath::HowToPlayDialog);
    Add<PlayerHeadDialog>(UIPath::PlayerHeadDialog);
    Add<PlayerNameDialog>(UIPath::PlayerNameDialog);

    // Activity, daily puzzle and themes
    Add<ActPanel>("Prefabs/ActPanel");
    Add<ActStartDialog>("Prefabs/ActStartDialog");
    Add<ActSuccessPanel>("Prefabs/ActSuccessPanel");
    Add<ActCollectTrophyPanel>("Prefabs/ActCollectTrophyPanel");
    // The path differs from the class name here: the component is found under
    // `ActSeasonTrophyDialog`, not `ActMedalsDialog`. Changing the string to match the class would
    // break lookups by the present path.
    Add<ActMedalsDialog>("Prefabs/ActSeasonTrophyDialog");
    Add<DailyPuzzleUI>("Prefabs/DailyPuzzleUI");
    Add<DailyTrophyUI>("Prefabs/DailyTrophyUI");

    // Leaderboard, tasks, sign-in and rating
    Add<RankPanel>(UIPath::RankPanel);
    Add<RankResultDialog>(UIPath::RankResultDialog);
    Add<RankStartDialog>(UIPath::RankStartDialog);
    Add<RankTipDialog>(UIPath::RankTipDialog);
    Add<TaskDialog>(UIPath::TaskDialog);
    Add<TaskTipDialog>(UIPath::TaskTipDialog);
    Add<SignInDialog>(UIPath::SignInDialog);
    Add<RateDialog>(UIPath::RateDialog);
    Add<RateFiveDialog>(UIPath::RateFiveDialog);
    Add<RateLittleDialog>(UIPath::RateLittleDialog);

    // Ads, consent and the testers' tools
    Add<ConsentDialog>("Prefabs/ConsentDialog");
    // This class and the next carry their own path, so it is changed there and not here. The
    // constant is converted explicitly to the string that `Add` takes.
    Add<DebuggerViewRoot>(std::string(DebuggerViewRoot::ResourcePath));
    Add<LogConsole>(std::string(LogConsole::ResourcePath));
}

} // namespace mahjong
