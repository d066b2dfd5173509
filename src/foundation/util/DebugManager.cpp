/*
 * Settles once, on initialisation, whether test mode is on, going by the app's version.
 */
#include "foundation/util/DebugManager.h"

#include "platform/Settings.h"

namespace mahjong {

void DebugManager::OnInit()
{
    m_IsTestMode = IsTestVersion(AppSettings().Version());
}

bool DebugManager::IsTestVersion(std::string_view version)
{
    // "1.0.7" is a test version, "1.0.8" and "1.0.7b" are not. `back` must not be called on an
    // empty text.
    return !version.empty() && std::string_view("13579").find(version.back()) != std::string_view::npos;
}

} // namespace mahjong
