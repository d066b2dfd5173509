#include "services/device/NuboWebview.h"

#include "providers/Providers.h"
#include "services/util/Logging.h"

namespace mahjong {

void NuboWebview::OpenPage(std::string_view url)
{
    LogInfo("---- Nubo Open Url: {}", url);
    RunGuarded([url] { Providers::Instance().pages->OpenPage(url); });
}

} // namespace mahjong
