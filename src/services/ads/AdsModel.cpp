/*
 * Keeps the ad record in memory behind a mutex and writes it to the key-value store as JSON,
 * spacing out unforced writes. A setter changes the record under the lock, then posts a save to
 * the main thread, where the storage component writes now or starts a routine that writes later.
 * The storage shares ownership of the model and asks it for its JSON at the moment of writing, so
 * the latest values are what get stored.
 */
#include "services/ads/AdsModel.h"

#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/storage/JsonUtil.h"
#include "platform/KeyValueStore.h"
#include "services/util/JsonParser.h"

#include <cmath>

namespace mahjong {

MAHJONG_JSON_RECORD(AdsRecord, hasFirstRadsReward, tchAd001Value, tchAd02Value, buyNoAds, prevFbAdDate)

namespace {

constexpr Seconds SaveInterval = 2s;

} // namespace

std::shared_ptr<AdsModel> AdsModel::Create()
{
    return AdsModelStorage::Create();
}

AdsModel::AdsModel(AdsRecord record, Ref<AdsModelStorage> storage)
    : m_Storage(std::move(storage)), m_Record(std::move(record))
{
}

template <class T>
void AdsModel::Set(T AdsRecord::*field, T value)
{
    std::unique_lock lock(m_Mutex);
    m_Record.*field = std::move(value);
    // Released before Save, because the write reads the record through Record(), which locks the
    // same non-recursive mutex.
    lock.unlock();
    Save();
}

void AdsModel::SetHasFirstRadsReward(bool value)
{
    Set(&AdsRecord::hasFirstRadsReward, value);
}

void AdsModel::SetTchAD001RevValue(double value)
{
    Set(&AdsRecord::tchAd001Value, value);
}

void AdsModel::SetTchAD02RevValue(double value)
{
    Set(&AdsRecord::tchAd02Value, value);
}

void AdsModel::SetBuyNoAds(bool value)
{
    Set(&AdsRecord::buyNoAds, value);
}

DateTime AdsModel::PreviousFBAdRevenueDate() const
{
    return DateTime::Parse(Record().prevFbAdDate).value_or(DateTime(1970, 1, 1));
}

void AdsModel::SetPreviousFBAdRevenueDate(DateTime date)
{
    // Seconds are cut off: 12:34:56 is stored as 12:34.
    Set(&AdsRecord::prevFbAdDate, date.ToString("yyyy-MM-dd HH:mm"));
}

double AdsModel::AddRevenue(double AdsRecord::*sum, double revenue, double threshold)
{
    std::unique_lock lock(m_Mutex);
    // What is not a number can't be written as JSON, and would make the whole record unreadable.
    const double total = m_Record.*sum + (std::isfinite(revenue) ? revenue : 0);
    // With a threshold of 0.01, a sum of 0.008 and a new 0.003 make 0.011: that is returned and 0
    // is stored, so the excess is not carried over.
    m_Record.*sum = total < threshold ? total : 0;
    lock.unlock();
    Save();
    return total;
}

AdsRecord AdsModel::Record() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Record;
}

std::string AdsModel::ToJson() const
{
    return JsonParser::ToJson(Record());
}

void AdsModel::Save() const
{
    // Captures the storage reference and not `this`, so the model may be gone by the time this
    // runs.
    InvokeOnMainThread([storage = m_Storage] {
        if (storage)
            storage->Save(false);
    });
}

std::shared_ptr<AdsModel> AdsModelStorage::Create()
{
    Node* node = Scene::Current().Root().Find(INSTANCE_NAME);
    if (!node) {
        node = &Node::CreateRoot(std::string(INSTANCE_NAME));
        node->KeepAcrossScenes();
    }
    AdsModelStorage& storage = node->GetOrAdd<AdsModelStorage>();
    const auto stored = JsonUtil::DeserializeJsonToObj<AdsRecord>(Prefs().GetString(SaveKey), SaveKey);
    return storage.m_Model = std::make_shared<AdsModel>(stored.value_or(AdsRecord()), storage);
}

void AdsModelStorage::Save(bool forceSave)
{
    // Under a full-screen ad the game is held, routines and all, and paused as in the background: rather than wait
    // for the ad to close, what the ad earns is written at once then, as the pause's own write was.
    if (!forceSave && !IsWriteDue() && !Scene::Current().IsHeld()) {
        // One pending routine serves the changes made meanwhile, since it writes the record as it
        // is when due.
        if (!m_DeferredSave)
            m_DeferredSave = StartRoutine(SaveWhenDue());
        return;
    }
    m_DeferredSave.Stop();
    if (const std::string text = m_Model ? m_Model->ToJson() : ""; !text.empty()) {
        Prefs().SetString(SaveKey, text);
        m_LastSavedTime = Time::Real();
    }
    Prefs().Save();
}

bool AdsModelStorage::IsWriteDue() const
{
    // Due at once before the first write. After one at 10.0 s, a change at 11.5 s waits until the
    // clock is past 12.0 s.
    return !m_LastSavedTime || Time::Real() - *m_LastSavedTime > SaveInterval;
}

Routine AdsModelStorage::SaveWhenDue()
{
    while (!IsWriteDue())
        co_await NextFrame();
    Save(true);
}

void AdsModelStorage::OnApplicationPause(bool paused)
{
    if (paused)
        Save(true);
}

} // namespace mahjong
