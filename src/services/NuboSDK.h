/// The one entry point through which the game reaches the service layer. Its operations are declared by topic.
#pragma once

#include "services/NuboSDKApp.h"
#include "services/NuboSDKCallbacks.h"
#include "services/NuboSDKStart.h"
#include "services/ads/NuboSDKAds.h"
#include "services/analytics/NuboSDKAnalytics.h"
#include "services/device/NuboSDKDevice.h"
#include "services/remote/NuboSDKRemote.h"
