#include "services/device/NuboWebview.h"

#include "engine/resources/Resources.h"
#include "providers/Providers.h"
#include "services/util/Logging.h"

namespace mahjong {

void NuboWebview::OpenPage(std::string_view url)
{
    LogInfo("---- Nubo Open Url: {}", url);
    // A shipped page is read by the browser, not by the game: it is checked as it is handed over.
    Resources::FindCheckedFile(url);
    RunGuarded([url] { Providers::Instance().pages->OpenPage(url); });
}

} // namespace mahjong
