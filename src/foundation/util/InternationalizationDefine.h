/// Fixed English texts, for where no translation is looked up, and the links that the deployment settings supply.
#pragma once

#include <string>

namespace mahjong::InternationalizationDefine {

inline constexpr const char* StrPlayGame = "Play";
inline constexpr const char* VideoLoadFail = "Sorry, a video isn't available at this time.";
inline constexpr const char* NoVideo = "No Video Available";
inline constexpr const char* ShareFail = "No File Or Application Found";
inline constexpr const char* InProduction = "In production";
inline constexpr const char* NextChallenge = "Next challenge at level ";

std::string ShareApp();
std::string ShareAppIOS();
std::string ShareSubject();

// Each is empty while its address is not set.
std::string PlayStore();
std::string AppStore();
std::string PrivacyURL();
std::string TermsOfServiceURL();

} // namespace mahjong::InternationalizationDefine
