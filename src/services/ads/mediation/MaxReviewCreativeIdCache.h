/// Remembers the review creative ids of the latest ads, so that each ad's later events can carry its own. From any
/// thread.
#pragma once

#include "providers/AdProviders.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace mahjong {

class MaxReviewCreativeIdCache {
public:
    explicit MaxReviewCreativeIdCache(std::size_t capacity) : m_Capacity(capacity) {}

    /// When full, forgets the ad that was added longest ago. An update does not make an entry younger.
    void AddOrUpdate(const AdInfo& ad, std::string reviewCreativeId);

    /// Empty when none was reported.
    std::string GetReviewedCreativeId(const AdInfo& ad) const;

private:
    const std::size_t m_Capacity;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Cache;
    std::deque<std::string> m_Keys; ///< Oldest first.
};

} // namespace mahjong
