/*
 * Pairs a map for lookup with a queue that remembers arrival order, both changed under one lock so
 * that they hold the same keys.
 */
#include "services/ads/mediation/MaxReviewCreativeIdCache.h"

#include <fmt/format.h>

namespace mahjong {
namespace {

std::string BuildKey(const AdInfo& ad)
{
    return fmt::format("{}_{}_{}_{}_{}", ad.adUnitId, ad.networkName, ad.networkPlacement, ad.creativeId, ad.revenue);
}

} // namespace

void MaxReviewCreativeIdCache::AddOrUpdate(const AdInfo& ad, std::string reviewCreativeId)
{
    const std::lock_guard lock(m_Mutex);
    const auto [entry, isNew] = m_Cache.insert_or_assign(BuildKey(ad), std::move(reviewCreativeId));
    // Only a new key joins the queue. Queuing updates too would list a key twice, and its first
    // copy would evict an entry still wanted.
    if (isNew)
        m_Keys.push_back(entry->first);
    if (m_Keys.size() > m_Capacity) {
        m_Cache.erase(m_Keys.front());
        m_Keys.pop_front();
    }
}

std::string MaxReviewCreativeIdCache::GetReviewedCreativeId(const AdInfo& ad) const
{
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Cache.find(BuildKey(ad));
    return found == m_Cache.end() ? "" : found->second;
}

} // namespace mahjong
