/// The resource paths by which panels are opened.
#pragma once

namespace mahjong::UIPath {

// The constant's name and its text differ here: `SettingPanel` stands for the template
// `Prefabs/SettingDialog`. Only the text reaches `ShowUI`. A text that matches no template still
// compiles and shows up at run time as an empty `Ref`, so a template and its text here must change
// together.
inline constexpr const char* SettingPanel = "Prefabs/SettingDialog";
inline constexpr const char* SettingHomePanel = "Prefabs/SettingHomeDialog";
// This path and the next end in `Content` though the constants end in `Dialog`, so a path can't be
// worked out from a constant's name.
inline constexpr const char* FailDialog = "Prefabs/FailContent";
inline constexpr const char* SuccessDialog = "Prefabs/SuccessContent";
inline constexpr const char* ThemeDialog = "Prefabs/ThemeDialog";
inline constexpr const char* HowToPlayDialog = "Prefabs/HowToPlayDialog";
inline constexpr const char* AdGetItemDialog = "Prefabs/AdGetItemDialog";
inline constexpr const char* ReviewDialog = "Prefabs/ReviewDialog";
inline constexpr const char* RewardCollectDialog = "Prefabs/RewardCollectDialog";
// `UIManager` tells panels apart by this text. `IsOnTop` compares characters, not pointers, so an
// equal path from another string names the same panel, and two constants with one text would share
// one open panel.
inline constexpr const char* HomePanel = "Prefabs/HomePanel";
inline constexpr const char* DailyPuzzleUI = "Prefabs/DailyPuzzleUI";
inline constexpr const char* DailyTrophyUI = "Prefabs/DailyTrophyUI";
inline constexpr const char* GamePanel = "Prefabs/GamePanel";
inline constexpr const char* LoadPanel = "Prefabs/LoadPanel";
inline constexpr const char* PrivacyDialog = "Prefabs/PrivacyDialog";
inline constexpr const char* TaskDialog = "Prefabs/TaskDialog";
inline constexpr const char* ActPanel = "Prefabs/ActPanel";
inline constexpr const char* ActSeasonTrophyDialog = "Prefabs/ActSeasonTrophyDialog";
inline constexpr const char* ActSuccessPanel = "Prefabs/ActSuccessPanel";
inline constexpr const char* ActStartDialog = "Prefabs/ActStartDialog";
inline constexpr const char* TaskTipDialog = "Prefabs/TaskTipDialog";
inline constexpr const char* ActCollectTrophyPanel = "Prefabs/ActCollectTrophyPanel";
inline constexpr const char* RateDialog = "Prefabs/RateDialog";
// The three `Rate` paths are separate panels to `UIManager`: having one open doesn't make `ShowUI`
// return it for another.
inline constexpr const char* RateFiveDialog = "Prefabs/RateFiveDialog";
inline constexpr const char* RateLittleDialog = "Prefabs/RateLittleDialog";
inline constexpr const char* ExitDialog = "Prefabs/ExitDialog";
inline constexpr const char* AdShortDialog = "Prefabs/AdShortDialog";
inline constexpr const char* SignInDialog = "Prefabs/SignInDialog";
inline constexpr const char* ThemeCollectDialog = "Prefabs/ThemeCollectDialog";
inline constexpr const char* SignCollectDialog = "Prefabs/SignCollectDialog";
inline constexpr const char* PlayerHeadDialog = "Prefabs/PlayerHeadDialog";
inline constexpr const char* PlayerNameDialog = "Prefabs/PlayerNameDialog";
inline constexpr const char* RankPanel = "Prefabs/RankPanel";
inline constexpr const char* RankStartDialog = "Prefabs/RankStartDialog";
inline constexpr const char* RankResultDialog = "Prefabs/RankResultDialog";
inline constexpr const char* RankTipDialog = "Prefabs/RankTipDialog";

} // namespace mahjong::UIPath
