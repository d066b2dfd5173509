/// The facade's view of the player and the app: identifiers, stored flags, build facts, pages, rating and mail.
/// Whatever is not known yet is the empty text.
#pragma once

#include <string>
#include <string_view>

namespace mahjong::NuboSDK {

std::string UID();
std::string UUID();
std::string DeviceId();  ///< A secret: the backend login rests on it.
std::string PushToken(); ///< A secret.
std::string AuthToken(); ///< A secret.
bool IsNewUser();
std::string FirebaseId();
std::string IDFA();
std::string IDFV();
std::string AdjustId();
std::string GSADID();

bool DebugModeEnabled();
void SetDebugModeEnabled(bool isEnabled);
int BLevel();
void SetBLevel(int level); ///< Never lowers it.
int BPlay();
void SetBPlay(int count);

/// Deletes everything in the settings store, the game's own state included, and the stored identity.
void ClearData();

std::string SupportEmail();
std::string StoreUrl();
std::string PrivacyUrl();
std::string TermsUrl();
std::string AppBuildVersion();
std::string AppBuildNumber();
std::string AppVersionString();
std::string CdnHost();
std::string AppBundleId();

/// The platform's API level; 0 when it can't be had.
int GetAndroidSystemVersion();

void OpenURL(std::string_view url);
void OpenPrivacyPage();
void OpenTermsPage();

/// Starts the store's review flow. The store decides whether anything is shown.
void ShowRating();

/// Opens a prepared mail. An empty subject or body is replaced by a standard one.
void SetEmailFeedback(std::string_view address, std::string_view subject = {}, std::string_view body = {});

} // namespace mahjong::NuboSDK
