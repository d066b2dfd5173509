/*
 * Puts together the sharing texts and links from the app settings, read afresh at each call. A
 * share text takes the product name and the link of its store, and both store links go through
 * `StorePage`.
 */
#include "foundation/util/InternationalizationDefine.h"

#include "engine/Engine.h"
#include "platform/Settings.h"

namespace mahjong::InternationalizationDefine {

namespace {

std::string StorePage(std::string_view addressKey, const std::string& appId)
{
    const std::string address = AppSettings().GetString(addressKey);
    // The id is appended with nothing between, so the configured address must end where the id
    // belongs. An unset address stays empty instead of yielding a bare id as a link.
    return address.empty() ? address : address + appId;
}

std::string Recommendation(const std::string& link)
{
    return ShareSubject() + " is so amazing! Try it: " + link;
}

} // namespace

std::string ShareApp()
{
    return Recommendation(PlayStore());
}

std::string ShareAppIOS()
{
    return Recommendation(AppStore());
}

std::string ShareSubject()
{
    return AppSettings().ProductName();
}

std::string PlayStore()
{
    return StorePage("store.android_page", AppSettings().BundleId());
}

std::string AppStore()
{
    // This store's id is a setting of its own, while the Android page uses the bundle id.
    return StorePage("store.ios_page", AppSettings().GetString("store.ios_id"));
}

std::string PrivacyURL()
{
    return AppSettings().GetString("privacy_url");
}

std::string TermsOfServiceURL()
{
    return AppSettings().GetString("terms_url");
}

} // namespace mahjong::InternationalizationDefine
