/*
 * Passes each call on to one shared Android agent, which is initialised on the way, so callers
 * need not begin with `Initialize`.
 */
#include "services/device/NotificationService.h"

#include "foundation/util/Singleton.h"
#include "services/device/NotificationAgentAndroid.h"

namespace mahjong::NotificationService {
namespace {

struct Chosen : Singleton<Chosen> {
    NotificationAgentAndroid agent;
};

INotificationAgent& Agent()
{
    INotificationAgent& agent = Chosen::Instance().agent;
    // Runs on every call, but the agent returns at once after the first.
    agent.Init();
    return agent;
}

} // namespace

void Initialize()
{
    Agent();
}

std::string GetStatus()
{
    return Agent().GetStatus();
}

bool IsPermissionGranted()
{
    return Agent().IsAllowed();
}

void RequestPermission(Callback<const std::string&> callback)
{
    Agent().RequestPermission(std::move(callback));
}

void CreatePushChannels()
{
    Agent().CreatePushChannels();
}

} // namespace mahjong::NotificationService
