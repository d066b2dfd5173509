/// The ad service's stored state: one JSON record, changed from any thread and written on the main one.
#pragma once

#include "core/DateTime.h"
#include "engine/scene/Component.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace mahjong {

class AdsModelStorage;

struct AdsRecord {
    bool hasFirstRadsReward = false;
    double tchAd001Value = 0; ///< Dollars earned since this sum was last reported.
    double tchAd02Value = 0;
    bool buyNoAds = false;
    std::string prevFbAdDate; ///< UTC, to the minute.
};

/// Every change asks for a save.
class AdsModel {
public:
    /// Loads the stored record; an unreadable one gives the defaults. On the main thread.
    static std::shared_ptr<AdsModel> Create();

    AdsModel(AdsRecord record, Ref<AdsModelStorage> storage);

    bool HasFirstRadsReward() const { return Record().hasFirstRadsReward; }
    void SetHasFirstRadsReward(bool value);
    double TchAD001RevValue() const { return Record().tchAd001Value; }
    void SetTchAD001RevValue(double value);
    double TchAD02RevValue() const { return Record().tchAd02Value; }
    void SetTchAD02RevValue(double value);
    bool BuyNoAds() const { return Record().buyNoAds; }
    void SetBuyNoAds(bool value);

    /// When the social network's ad source last paid; 1970-01-01 for never.
    DateTime PreviousFBAdRevenueDate() const;
    void SetPreviousFBAdRevenueDate(DateTime date);

    /// Adds to a sum and gives the total. In the same step, a sum that has reached `threshold` starts again from 0.
    double AddRevenue(double AdsRecord::*sum, double revenue, double threshold);

    AdsRecord Record() const;
    std::string ToJson() const;

private:
    template <class T>
    void Set(T AdsRecord::*field, T value);
    void Save() const;

    const Ref<AdsModelStorage> m_Storage;
    mutable std::mutex m_Mutex;
    AdsRecord m_Record;
};

/// Writes the model at most every two seconds, and at once when the app is put away, held under a full-screen ad or
/// ends. Main thread only.
class AdsModelStorage : public Component {
public:
    static constexpr std::string_view INSTANCE_NAME = "NuboSDK";
    static constexpr std::string_view SaveKey = "AdsModel";

    /// The stored model, tied to the one storage component.
    static std::shared_ptr<AdsModel> Create();

    /// An unforced save that comes too soon is made when its time comes, or at once while the game is held.
    void Save(bool forceSave);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    void OnApplicationQuit() override { Save(true); }

    /// Revenue can still come in between the quit and the end of the callback thread.
    void OnDestroy() override { Save(true); }

private:
    bool IsWriteDue() const;
    Routine SaveWhenDue();

    std::shared_ptr<AdsModel> m_Model;
    std::optional<Seconds> m_LastSavedTime; ///< Real time, which unlike the wall clock can't be set back.
    RoutineHandle m_DeferredSave;
};

} // namespace mahjong
