/*
 * Ties the configuration's records to JSON and works out the answers that need more than reading a
 * field. The lists of ad ids are positional, and the TryGet methods read Android's lists. Where
 * the parameters are absent as a whole, a fixed fallback is given.
 */
#include "services/remote/NuboServicesConfig.h"

#include "core/Json.h"

namespace mahjong {
namespace {

std::optional<AdChannelUnitIds> UnitIds(const std::vector<std::string>& ids, std::size_t first = 0)
{
    // `first` is where the banner's id stands, followed by the interstitial's and the rewarded
    // ad's. Starting at 1, the list needs four entries. Further entries are ignored, and an empty
    // id is not rejected here.
    if (ids.size() < first + 3)
        return std::nullopt;
    return AdChannelUnitIds{ids[first], ids[first + 1], ids[first + 2]};
}

} // namespace

MAHJONG_JSON_RECORD(NuboAppSettings, app_id, product_name, bundle_id, support_email, privacy_url, terms_url,
                    android_store, ios_store, enable_firebase, enable_facebook, enable_adjust, enable_appsflyer,
                    enable_thinkingdata, custom_keystore)
MAHJONG_JSON_RECORD(NuboParameters, token_valid_time, level_end_success_num, enable_keywords, tch_020, tch_fb_mode,
                    using_uuid, dma_map_rule, dma_country_check, apple_review, enable_errorlog, ads_compliance,
                    cdn_host, url_schema)
MAHJONG_JSON_RECORD(NuboAdjustSettings, app_token, events)
MAHJONG_JSON_RECORD(NuboFbSettings, fb_app_id, fb_client_token)
MAHJONG_JSON_RECORD(NuboAdSettings, sdk_key, admob_app_id, max_ids_android, max_ids_ios, amazon_ids_android,
                    amazon_ids_ios, pubmatic_ids_android, pubmatic_ids_ios, moloco_ids_android, moloco_ids_ios,
                    tradplus_ids_android, tradplus_ids_ios)
MAHJONG_JSON_RECORD(NuboServicesConfig, version, app_settings, parameters, adjust_settings, fb_settings, ad_settings)

std::optional<AdChannelUnitIds> NuboAdSettings::TryGetMaxUnitIds() const
{
    return UnitIds(max_ids_android);
}

std::optional<AdChannelUnitIds> NuboAdSettings::TryGetPubmaticUnitIds() const
{
    return UnitIds(pubmatic_ids_android);
}

std::optional<AdChannelUnitIds> NuboAdSettings::TryGetMolocoUnitIds() const
{
    return UnitIds(moloco_ids_android);
}

std::optional<AdChannelUnitIds> NuboAdSettings::TryGetTradPlusUnitIds() const
{
    return UnitIds(tradplus_ids_android);
}

std::optional<BiddingUnitIds> NuboAdSettings::TryGetAmazonUnitIds() const
{
    // This list begins with the app's id, so {"app", "b", "i", "r"} gives the app id "app" and the
    // slots b, i and r. A result also proves that entry 0 exists.
    const auto slots = UnitIds(amazon_ids_android, 1);
    return slots ? std::optional(BiddingUnitIds{amazon_ids_android[0], *slots}) : std::nullopt;
}

int NuboServicesConfig::GetLevelEndSuccessNum() const
{
    // The default of 50 stands in only for an absent section. A section that is present is taken
    // at its word, even with 0.
    return parameters ? parameters->level_end_success_num : DefaultLevelEndSuccessNum;
}

TchFbModeEnum NuboServicesConfig::GetTchFacebookMode() const
{
    // Either setting is enough for Mode02: a tch_020 of 0.01 selects it even when tch_fb_mode is
    // 1. Any other mode number, such as 0 or 7, ends as Mode001 and is not an error.
    const bool isSecond =
        parameters && (parameters->tch_020 > 0 || parameters->tch_fb_mode == int(TchFbModeEnum::Mode02));
    return isSecond ? TchFbModeEnum::Mode02 : TchFbModeEnum::Mode001;
}

std::vector<std::string> NuboServicesConfig::GetUrlSchemaList() const
{
    return parameters ? parameters->url_schema : std::vector<std::string>();
}

} // namespace mahjong
