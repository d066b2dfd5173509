/// The services configuration: the JSON under the remote key "nubo_services", or in the resource of that name.
#pragma once

#include "core/JsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mahjong {

/// Which of the two ad-revenue events also goes to the social network.
enum class TchFbModeEnum { Mode001 = 1, Mode02 = 2 };

// Comes to 604800, which is seven days.
inline constexpr int DefaultTokenValidTime = 7 * 24 * 60 * 60; ///< Seconds.
inline constexpr int DefaultLevelEndSuccessNum = 50;

// The texts start empty and the switches off. UpdateAppSettings in NuboSettings skips empty texts,
// so an unset one does not erase a shipped value.
struct NuboAppSettings {
    std::string app_id;
    std::string product_name;
    std::string bundle_id;
    std::string support_email;
    std::string privacy_url;
    std::string terms_url;
    std::string android_store;
    std::string ios_store;
    bool enable_firebase = false;
    bool enable_facebook = false;
    bool enable_adjust = false;
    bool enable_appsflyer = false;
    bool enable_thinkingdata = false;
    bool custom_keystore = false;
};

// These starting values differ from the Default constants above, which apply only when the whole
// section is absent. A section that is present but leaves the number of wins at 0 yields 0, not
// 50.
struct NuboParameters {
    int token_valid_time = 0; ///< Seconds.
    int level_end_success_num = 0;
    bool enable_keywords = false;
    // Above 0 it selects Mode02, whatever tch_fb_mode says.
    float tch_020 = 0;
    // Compared with the numbers of TchFbModeEnum. It is a plain int, so a number outside the enum
    // can be held and reads as Mode001.
    int tch_fb_mode = 0;
    bool using_uuid = false;
    std::string dma_map_rule;
    bool dma_country_check = false;
    bool apple_review = false;
    bool enable_errorlog = false;
    bool ads_compliance = false;
    std::string cdn_host;
    std::vector<std::string> url_schema;
};

struct NuboAdjustSettings {
    std::vector<std::string> app_token; ///< Android's, then iOS's.
    // "win,abc,def" gives the event "win" the tokens "abc" and "def".
    // NuboSettings::UpdateAdjustEvents does the splitting and skips an entry with fewer than three
    // fields.
    std::vector<std::string> events;    ///< Each is "name,Android token,iOS token".

    // Returned by value, because the empty case makes a new string that a reference would outlive.
    std::string AndroidToken() const { return app_token.empty() ? "" : app_token[0]; }
    // A list with a single token has Android's only, so this gives an empty string.
    std::string iOSToken() const { return app_token.size() < 2 ? "" : app_token[1]; }
};

struct NuboFbSettings {
    std::string fb_app_id;
    std::string fb_client_token;
};

// The order of the fields is the order of the ids in the configuration's lists. UnitIds fills them
// by position, so reordering them would swap the ids without a compile error.
struct AdChannelUnitIds {
    std::string bannerUnitID;
    std::string interUnitID;
    std::string rewardUnitID;

    bool operator==(const AdChannelUnitIds&) const = default;
};

// The three getters read Android's ids. Those of iOS can be reached only through the field.
struct AdChannelSettings {
    AdChannelUnitIds Android;
    AdChannelUnitIds iOS;

    const std::string& BannerUnitID() const { return Android.bannerUnitID; }
    const std::string& InterUnitID() const { return Android.interUnitID; }
    const std::string& RewardUnitID() const { return Android.rewardUnitID; }
};

/// The header-bidding service's slots come with an id for the app.
struct BiddingUnitIds {
    // The first entry of the list, ahead of the three slots.
    std::string appId;
    AdChannelUnitIds slots;
};

// Each list of unit ids holds the banner, the interstitial and the rewarded ad in that order;
// Amazon's have the app's id in front. The TryGet methods turn Android's lists into named ids.
struct NuboAdSettings {
    std::string sdk_key;
    std::vector<std::string> admob_app_id;
    std::vector<std::string> max_ids_android;
    std::vector<std::string> max_ids_ios;
    std::vector<std::string> amazon_ids_android;
    std::vector<std::string> amazon_ids_ios;
    std::vector<std::string> pubmatic_ids_android;
    std::vector<std::string> pubmatic_ids_ios;
    std::vector<std::string> moloco_ids_android;
    std::vector<std::string> moloco_ids_ios;
    std::vector<std::string> tradplus_ids_android;
    std::vector<std::string> tradplus_ids_ios;

    /// None when the list is too short.
    std::optional<AdChannelUnitIds> TryGetMaxUnitIds() const;
    std::optional<AdChannelUnitIds> TryGetPubmaticUnitIds() const;
    std::optional<AdChannelUnitIds> TryGetMolocoUnitIds() const;
    std::optional<AdChannelUnitIds> TryGetTradPlusUnitIds() const;
    // Needs four entries, one more than the others, because of the app's id.
    std::optional<BiddingUnitIds> TryGetAmazonUnitIds() const;
};

// Each section is optional, so one that is absent can be told from one that holds zeros. The
// getters hide the difference: without the section they give an empty text, false or a default,
// and callers need no check of their own.
struct NuboServicesConfig {
    std::int64_t version = 0;
    std::optional<NuboAppSettings> app_settings;
    std::optional<NuboParameters> parameters;
    std::optional<NuboAdjustSettings> adjust_settings;
    std::optional<NuboFbSettings> fb_settings;
    std::optional<NuboAdSettings> ad_settings;

    std::string AppBundleId() const { return app_settings ? app_settings->bundle_id : ""; }
    // Gives Android's link; ios_store is not consulted.
    std::string GetStoreUrl() const { return app_settings ? app_settings->android_store : ""; }
    // False means either that the section is absent or that the switch is off, as for the other
    // switches below.
    bool IsFirebaseEnabled() const { return app_settings && app_settings->enable_firebase; }
    bool IsFacebookEnabled() const { return app_settings && app_settings->enable_facebook; }
    bool IsAdjustEnabled() const { return app_settings && app_settings->enable_adjust; }
    bool IsAppsflyerEnabled() const { return app_settings && app_settings->enable_appsflyer; }
    bool IsThinkingDataEnabled() const { return app_settings && app_settings->enable_thinkingdata; }
    bool UseCustomKeystore() const { return app_settings && app_settings->custom_keystore; }

    // The seven days apply only without the section; a 0 inside it is passed on.
    int GetTokenValidTime() const { return parameters ? parameters->token_valid_time : DefaultTokenValidTime; }
    int GetLevelEndSuccessNum() const;
    TchFbModeEnum GetTchFacebookMode() const;
    bool GetKeywordsEnabled() const { return parameters && parameters->enable_keywords; }
    bool GetUsingUUID() const { return parameters && parameters->using_uuid; }
    // A second name for the same answer.
    bool GetUseUUID() const { return GetUsingUUID(); }
    std::string GetDMAMapRule() const { return parameters ? parameters->dma_map_rule : ""; }
    bool GetDMACountryCheck() const { return parameters && parameters->dma_country_check; }
    bool GetIsAppReview() const { return parameters && parameters->apple_review; }
    bool GetEnableAnaErrorLog() const { return parameters && parameters->enable_errorlog; }
    bool GetIsAdsCompliance() const { return parameters && parameters->ads_compliance; }
    std::string GetCdnHost() const { return parameters ? parameters->cdn_host : ""; }
    std::vector<std::string> GetUrlSchemaList() const;

    // Here and below, enabled means that the list is not empty. A single id is enough for that,
    // while the matching TryGet method gives none until the list is long enough.
    bool IsAmazonAndroidEnabled() const { return HasIds(&NuboAdSettings::amazon_ids_android); }
    bool IsAmazonIOSEnabled() const { return HasIds(&NuboAdSettings::amazon_ids_ios); }
    bool IsPubmaticAndroidEnabled() const { return HasIds(&NuboAdSettings::pubmatic_ids_android); }
    bool IsPubmaticIOSEnabled() const { return HasIds(&NuboAdSettings::pubmatic_ids_ios); }
    bool IsMolocoAndroidEnabled() const { return HasIds(&NuboAdSettings::moloco_ids_android); }
    bool IsMolocoIOSEnabled() const { return HasIds(&NuboAdSettings::moloco_ids_ios); }
    bool IsTradPlusAndroidEnabled() const { return HasIds(&NuboAdSettings::tradplus_ids_android); }
    bool IsTradPlusIOSEnabled() const { return HasIds(&NuboAdSettings::tradplus_ids_ios); }

private:
    // The pointer to member picks the list, so one check serves both platforms of each network. An
    // absent ad section counts as having no ids.
    bool HasIds(std::vector<std::string> NuboAdSettings::*ids) const
    {
        // The outer parentheses are needed, since a call binds tighter than the pointer-to-member
        // operator.
        return ad_settings && !(*ad_settings.*ids).empty();
    }
};

MAHJONG_DECLARE_JSON(NuboServicesConfig);

} // namespace mahjong
