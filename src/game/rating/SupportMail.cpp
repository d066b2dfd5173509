/*
 * Fills a text with facts about the game and the device, and passes it to the system as a mailto
 * link.
 */
#include "game/rating/SupportMail.h"

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace mahjong {

namespace {

constexpr std::string_view Subject = "Mahjong - ContactUs";

/// The empty lines on top are room for the player to write in.
constexpr std::string_view Body = "\n\n\n\n\n"
                                  "---------------------------------------\n"
                                  "Version:{0}\n"
                                  "TimeZone:{1}\n"
                                  "Device:{2}\n"
                                  "OS:{3}\n"
                                  "Screen: {4}:{5} {6}\n"
                                  "{7}\n";

} // namespace

void OpenSupportMail(std::string_view feedback)
{
    const DeviceFacts& device = ThisDevice().Facts();
    // The arguments follow the numbers in Body, so both have to change together. The feedback
    // comes last, and without it that line stays empty.
    const std::string body =
        Format(Body, AppSettings().Version(), device.timeZone, device.model, device.operatingSystem,
               int(Screen::Size().x), int(Screen::Size().y), ThisDevice().ScreenDpi(), feedback);
    // Escaped as a whole after formatting, because a line break or an & in the feedback would
    // otherwise break up the link's parameters.
    ThisDevice().OpenUrl(Format("mailto:{0}?subject={1}&body={2}", AppSettings().GetString("support_mail"),
                                EscapeUrl(Subject), EscapeUrl(body)));
}

} // namespace mahjong
