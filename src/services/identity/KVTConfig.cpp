/*
 * Reads and writes the installation's identity, with ordinary values in the plain store and
 * secrets in the secret store. Several getters also write: reading a secret moves a plain copy
 * over, and reading the device id, the UUID or the first open time fills in a missing value and
 * then returns what was stored. Some values have an older name as well, which is read first and
 * deleted once the value has moved. The new-user flag and the Android id live in ThisRun and are
 * gone after the run. The remaining getters pass on what the settings, the providers or DeviceUtil
 * report.
 */
#include "services/identity/KVTConfig.h"

#include "core/Strings.h"
#include "engine/Time.h"
#include "platform/Device.h"
#include "platform/SecretStore.h"
#include "platform/Settings.h"
#include "providers/Providers.h"
#include "services/identity/DeviceUtil.h"
#include "services/identity/IDHelper.h"
#include "services/remote/NuboSettings.h"
#include "services/util/Logging.h"

namespace mahjong::KVTConfig {
namespace {

constexpr std::string_view NoSupport = "no_support_for_android";

/// Where a value is stored, and where earlier versions had it.
struct Key {
    std::string_view name;
    std::string_view olderName;
};

constexpr Key DeviceIdKey{"SavedDeviceId"};
constexpr Key AuthTokenKey{"KVT_AUTH_TOKEN", "KVT_TOKEN"};
constexpr Key SignInTokenKey{"FIREBASE_AUTH_TOKEN", "KVT_FIREBASE_TOKEN"};
constexpr Key PushTokenKey{"FIREBASE_PUSH_TOKEN", "KVT_PUSH_TOKEN"};
constexpr Key CreatedKey{"USER_CREATED_TIMESTAMP", "KVT_CREATED_TIMESTAMP"};

/// What is known for this run only.
struct ThisRun : Singleton<ThisRun> {
    bool isNewUser = false;
    // Has no value until ANDROID_ID is first called, so that a failed lookup can be told from one
    // not yet made.
    std::optional<std::string> androidId;
};

// An empty text leaves the stored one as it is, so a value can't be cleared through here.
void WriteText(std::string_view name, std::string_view text)
{
    if (!text.empty())
        Prefs().SetString(name, text);
}

// The fallback is only returned, not stored, so a later write still finds the name unset.
std::string ReadText(std::string_view name, std::string_view fallback)
{
    const std::string text = Prefs().GetString(name);
    return text.empty() ? std::string(fallback) : text;
}

/// The older key wins: it is only there when nothing has read or written the value since.
std::string ReadPlain(Key key)
{
    // A key such as DeviceIdKey has no older name, and then the store is asked for the current
    // name alone.
    const std::string older = key.olderName.empty() ? "" : Prefs().GetString(key.olderName);
    return older.empty() ? Prefs().GetString(key.name) : older;
}

void DeletePlain(Key key)
{
    Prefs().Delete(key.name);
    if (!key.olderName.empty())
        Prefs().Delete(key.olderName);
}

void WriteSecret(Key key, std::string_view secret)
{
    // Returns before DeletePlain, so an empty secret doesn't cost a plain copy that has yet to be
    // moved.
    if (secret.empty())
        return;
    // An unchanged secret isn't written to the store again.
    if (Secrets().Get(key.name) != secret)
        Secrets().Set(key.name, secret);
    // A plain copy left here would win at the next ReadSecret and overwrite the new secret with
    // the old value.
    DeletePlain(key);
}

/// A plain copy stays until the secret store has it on disk: without its device id an account is lost.
std::string ReadSecret(Key key)
{
    // When Set fails, the plain copy is kept and the next read tries the move again.
    if (const std::string plain = ReadPlain(key); !plain.empty() && Secrets().Set(key.name, plain))
        DeletePlain(key);
    return Secrets().Get(key.name);
}

/// The store's integers end in 2038; later times are kept as text.
void WriteTime(std::string_view name, std::int64_t time)
{
    // 2147483647 is still stored as an integer, 2147483648 as text. Both go under the same name,
    // so the value has to be read through ReadNumber, which knows both forms.
    if (std::in_range<int>(time))
        Prefs().SetInt(name, int(time));
    else
        Prefs().SetString(name, std::to_string(time));
}

std::int64_t ReadNumber(std::string_view name)
{
    // Text comes first. When it is missing or isn't wholly a number, the integer stored under the
    // same name counts.
    return ParseExactNumber<std::int64_t>(Prefs().GetString(name)).value_or(Prefs().GetInt(name));
}

} // namespace

void MoveSecrets()
{
    // The secrets that are read get dropped here; the call is made for the move that ReadSecret
    // does on the way.
    for (const Key key : {DeviceIdKey, AuthTokenKey, SignInTokenKey, PushTokenKey})
        ReadSecret(key);
}

std::string KVT_DEVICE_ID()
{
    // The unique id is stored on the first call, so later calls answer from the store and don't
    // ask the device again.
    if (ReadSecret(DeviceIdKey).empty())
        SetKVT_DEVICE_ID(ThisDevice().Facts().uniqueId);
    return ReadSecret(DeviceIdKey);
}

void SetKVT_DEVICE_ID(std::string_view id)
{
    WriteSecret(DeviceIdKey, id);
}

std::string KVT_UID()
{
    return Prefs().GetString("KVT_UID");
}

void SetKVT_UID(std::string_view uid)
{
    WriteText("KVT_UID", uid);
}

std::int64_t KVT_UID_INT()
{
    return ReadNumber("KVT_UID_INT");
}

void SetKVT_UID_INT(std::int64_t uid)
{
    // Goes in as text whatever its size, so all 64 bits survive; ReadNumber looks at text first.
    WriteText("KVT_UID_INT", std::to_string(uid));
}

std::string KVT_UUID()
{
    // Derived only while no UUID is stored, and only from a uid that isn't empty. Once stored, it
    // stays the same until SetKVT_UUID is called; SetKVT_UID alone doesn't change it.
    if (Prefs().GetString("KVT_UUID").empty() && !KVT_UID().empty())
        SetKVT_UUID(IDHelper::GenUUID(KVT_UID()));
    return Prefs().GetString("KVT_UUID");
}

void SetKVT_UUID(std::string_view uuid)
{
    WriteText("KVT_UUID", uuid);
}

bool KVT_NEW_USER()
{
    return ThisRun::Instance().isNewUser;
}

void SetKVT_NEW_USER(bool isNew)
{
    ThisRun::Instance().isNewUser = isNew;
}

std::string KVT_AUTH_TOKEN()
{
    return ReadSecret(AuthTokenKey);
}

void SetKVT_AUTH_TOKEN(std::string_view token)
{
    WriteSecret(AuthTokenKey, token);
}

std::int64_t KVT_AUTH_TOKEN_TIME()
{
    return ReadNumber("KVT_AUTH_TOKEN_TIME");
}

void SetKVT_AUTH_TOKEN_TIME(std::int64_t time)
{
    WriteTime("KVT_AUTH_TOKEN_TIME", time);
}

std::string FIREBASE_AUTH_TOKEN()
{
    return ReadSecret(SignInTokenKey);
}

void SetFIREBASE_AUTH_TOKEN(std::string_view token)
{
    WriteSecret(SignInTokenKey, token);
}

std::int64_t KVT_FIREBASE_TOKEN_TIME()
{
    return ReadNumber("KVT_FIREBASE_TOKEN_TIME");
}

void SetKVT_FIREBASE_TOKEN_TIME(std::int64_t time)
{
    WriteTime("KVT_FIREBASE_TOKEN_TIME", time);
}

std::string FIREBASE_PUSH_TOKEN()
{
    return ReadSecret(PushTokenKey);
}

void SetFIREBASE_PUSH_TOKEN(std::string_view token)
{
    WriteSecret(PushTokenKey, token);
}

bool IS_UPLOAD_DEVICE_SUCCESS()
{
    return Prefs().GetInt("IS_UPLOAD_DEVICE_SUCCESS") == 1;
}

void SetIS_UPLOAD_DEVICE_SUCCESS(bool isUploaded)
{
    Prefs().SetInt("IS_UPLOAD_DEVICE_SUCCESS", isUploaded);
}

std::string USER_CREATED_TIMESTAMP()
{
    // Must be read before the setter below runs, since that deletes the older name.
    const std::string timestamp = ReadPlain(CreatedKey);
    // Asks whether the older name exists, not whether it holds text, so an empty older entry is
    // cleared away too and the current value is kept.
    if (Prefs().Has(CreatedKey.olderName))
        SetUSER_CREATED_TIMESTAMP(timestamp);
    return timestamp;
}

void SetUSER_CREATED_TIMESTAMP(std::string_view timestamp)
{
    // ReadPlain prefers the older name, so an entry left there would hide the new timestamp.
    Prefs().Delete(CreatedKey.olderName);
    Prefs().SetString(CreatedKey.name, timestamp);
}

std::string FIREBASE_ID()
{
    return Prefs().GetString("FIREBASE_ID");
}

void SetFIREBASE_ID(std::string_view id)
{
    WriteText("FIREBASE_ID", id);
}

std::string APPSFLYER_ID()
{
    return ReadText("APPSFLYER_ID", "unknown");
}

void SetAPPSFLYER_ID(std::string_view id)
{
    WriteText("APPSFLYER_ID", id);
}

std::string ADJUST_DEVICE_ID()
{
    return ReadText("ADJUST_DEVICE_ID", "not_set");
}

void SetADJUST_DEVICE_ID(std::string_view id)
{
    // Compares with what the getter answers, so storing "not_set" while nothing is set writes
    // nothing.
    if (id != ADJUST_DEVICE_ID())
        WriteText("ADJUST_DEVICE_ID", id);
}

std::string FIRST_OPEN_TIME()
{
    constexpr std::string_view Name = "FIRST_OPEN_TIME";
    // Dividing the time since 1970 by 1ms leaves a plain count: one day gives 86400000. Later
    // calls find the text and leave it alone.
    if (Prefs().GetString(Name).empty())
        WriteText(Name, std::to_string((Time::UtcNow() - DateTime::FromUnixSeconds(0)) / 1ms));
    return Prefs().GetString(Name);
}

DateTime GetFirstOpenDate()
{
    // Asking for the date also fixes it: on a first call FIRST_OPEN_TIME stores the present time.
    const std::chrono::milliseconds sinceEpoch(ParseExactNumber<std::int64_t>(FIRST_OPEN_TIME()).value_or(0));
    return DateTime::FromUnixSeconds(0) + sinceEpoch;
}

std::string IDFA()
{
    return std::string(NoSupport);
}

std::string IDFV()
{
    return std::string(NoSupport);
}

std::string GOOGLE_ADID()
{
    std::string id;
    // An exception from the provider leaves the id empty. Nothing is remembered, so the next call
    // asks the provider again.
    TryOrLog(LogType::Error,
             "获取 Android 广告 ID 失败:", [&] { id = Providers::Instance().deviceInfo->AdvertisingId(); });
    return id;
}

std::string ANDROID_ID()
{
    std::optional<std::string>& id = ThisRun::Instance().androidId;
    if (!id) {
        // Set before the provider is asked, so a lookup that throws leaves "not_set" behind and
        // isn't repeated in this run.
        id = "not_set";
        RunGuarded([&] { id = Providers::Instance().deviceInfo->SystemId(); });
    }
    return *id;
}

std::string KVT_X_APP_ID()
{
    return NuboSettings::Instance().KVTSetting.AppId();
}

int TOKEN_VALID_TIME()
{
    return NuboSettings::Instance().KVTSetting.TokenValidTime();
}

std::string KVT_APP_PACKAGE_NAME()
{
    return AppSettings().BundleId();
}

std::string KVT_APP_VERSION()
{
    return AppSettings().Version();
}

std::string KVT_IOS_APP_GROUP()
{
    // The bundle id com.example.game gives group.com.example.game.
    return "group." + KVT_APP_PACKAGE_NAME();
}

std::string KVT_BRAND()
{
    return DeviceUtil::KnownDeviceInfo().brand;
}

std::string KVT_LANGUAGE()
{
    return DeviceUtil::KnownDeviceInfo().language;
}

std::string KVT_MODEL()
{
    return DeviceUtil::KnownDeviceInfo().model;
}

std::string KVT_TIMEZONE()
{
    return DeviceUtil::KnownDeviceInfo().timezone;
}

std::string KVT_LOCALE()
{
    return DeviceUtil::KnownDeviceInfo().locale;
}

std::string KVT_COUNTRY_CODE()
{
    return DeviceUtil::KnownDeviceInfo().countryCode;
}

} // namespace mahjong::KVTConfig
