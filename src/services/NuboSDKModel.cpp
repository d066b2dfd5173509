/*
 * Loads one JSON record from the key-value store, answers from the copy in memory and writes the
 * whole record back on each accepted change.
 */
#include "services/NuboSDKModel.h"

#include "engine/Time.h"
#include "foundation/storage/JsonUtil.h"
#include "platform/KeyValueStore.h"
#include "services/util/Logging.h"

namespace mahjong {
namespace {

constexpr Seconds SyncInterval = 3s;

} // namespace

MAHJONG_JSON_RECORD(NuboSDKSerializedModel, uid, b_level, b_play, no_ads, debug_mode)

void NuboSDKModel::OnInit()
{
    // Without a readable record the defaults stand.
    if (const auto stored = JsonUtil::DeserializeJsonToObj<NuboSDKSerializedModel>(Prefs().GetString(SaveKey), SaveKey))
        m_Record = *stored;
}

void NuboSDKModel::SetUserId(std::string uid)
{
    m_Record.uid = std::move(uid);
    Save();
}

void NuboSDKModel::SetBLevel(int level)
{
    // With 7 stored, 6 is refused, while 7 or 8 is saved.
    if (level < m_Record.b_level) {
        LogWarning("[SDK] :: Set b_level [{}] should not be less than original value [{}]", level, m_Record.b_level);
        return;
    }
    m_Record.b_level = level;
    Save();
}

void NuboSDKModel::SetBPlay(int count)
{
    m_Record.b_play = count;
    Save();
}

void NuboSDKModel::SetIsNoAds(bool isNoAds)
{
    m_Record.no_ads = isNoAds;
    Save();
}

void NuboSDKModel::SetIsDebugMode(bool isDebugMode)
{
    m_Record.debug_mode = isDebugMode;
    Save();
}

void NuboSDKModel::Save(bool forceSave)
{
    Prefs().SetString(SaveKey, ToString());
    const DateTime now = Time::LocalNow();
    // After a sync at 12:00:00, a save at 12:00:02 stops here and one at 12:00:03 syncs. The first
    // comparison covers a clock set back: the negative difference would otherwise block syncing
    // until the clock caught up.
    if (!forceSave && now >= m_LastSavedTime && now - m_LastSavedTime < SyncInterval)
        return;
    m_LastSavedTime = now;
    Prefs().Save();
}

void NuboSDKModel::ClearData()
{
    Prefs().Delete(SaveKey);
}

std::string NuboSDKModel::ToString() const
{
    return ToJsonText(m_Record);
}

} // namespace mahjong
