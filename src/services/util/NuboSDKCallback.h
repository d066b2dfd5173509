/// The one place where the native libraries' messages arrive. Every subscriber hears every message.
#pragma once

#include "core/Callback.h"
#include "core/Json.h"
#include "foundation/util/Singleton.h"
#include "providers/AnalyticsProviders.h"

#include <string>

namespace mahjong {

class NuboSDKCallback : public Singleton<NuboSDKCallback> {
public:
    /// For a port whose native libraries look the receiver up by name.
    static constexpr const char* ObjectName = "NuboCallback";
    static constexpr const char* MethodName = "OnCallback";

    void AddCallback(NativeReceiver callback) { m_Callbacks.Add(std::move(callback)); }
    void RemoveCallback(const NativeReceiver& callback) { m_Callbacks.Remove(callback); }
    void OnCallback(const std::string& message) { m_Callbacks.Raise(message); }

    /// What a library is given to answer to.
    NativeReceiver Receiver() { return Bind(this, &NuboSDKCallback::OnCallback); }

    /// Null when the message has none.
    static Json DataOf(const Json& message) { return message.contains("data") ? message["data"] : Json(); }

private:
    Multicast<const std::string&> m_Callbacks;
};

} // namespace mahjong
