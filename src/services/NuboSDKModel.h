/// The service layer's own small stored state. Every change is saved; the store is synced at most every three seconds.
#pragma once

#include "core/DateTime.h"
#include "foundation/util/Singleton.h"

#include <string>
#include <string_view>

namespace mahjong {

struct NuboSDKSerializedModel {
    std::string uid;
    int b_level = 0;
    int b_play = 0;
    bool no_ads = false;
    bool debug_mode = false;
};

class NuboSDKModel : public Singleton<NuboSDKModel> {
public:
    static constexpr std::string_view SaveKey = "com.nubo.sdk.model.save";

    const std::string& UserId() const { return m_Record.uid; }
    void SetUserId(std::string uid);

    /// The best level reached. A lower one is refused.
    int BLevel() const { return m_Record.b_level; }
    void SetBLevel(int level);

    int BPlay() const { return m_Record.b_play; }
    void SetBPlay(int count);
    bool IsNoAds() const { return m_Record.no_ads; }
    void SetIsNoAds(bool isNoAds);
    bool IsDebugMode() const { return m_Record.debug_mode; }
    void SetIsDebugMode(bool isDebugMode);

    void Save(bool forceSave = false);

    /// Deletes the stored record. The values in memory stay.
    void ClearData();

    /// The record as it is stored.
    std::string ToString() const;

private:
    void OnInit() override;

    NuboSDKSerializedModel m_Record;
    DateTime m_LastSavedTime = DateTime::FromUnixSeconds(0); ///< Local time of the last sync.
};

} // namespace mahjong
