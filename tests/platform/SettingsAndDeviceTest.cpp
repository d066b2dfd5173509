/*
 * Checks how layers of settings are merged, read and reported when a file is bad. Two tests on the
 * device follow: which addresses it agrees to open, and how a system's locale name is cut down.
 */
#include "core/Files.h"
#include "core/Json.h"
#include "platform/Settings.h"
#include "platform/SilentDevice.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mahjong {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(SettingsTest, AnOverlayMergesObjectsAndReplacesTheRest)
{
    Settings settings;
    settings.Overlay(ParseJson(R"({"ads": {"fill": 1, "delay": 2}, "sources": ["a", "b"]})"));
    // Objects merge key by key: "fill" stays 1 and "delay" goes from 2 to 0.5. The list is
    // replaced whole, so "a" and "b" are gone.
    settings.Overlay(ParseJson(R"({"ads": {"delay": 0.5}, "sources": ["c"]})"));
    EXPECT_EQ(settings.GetInt("ads.fill"), 1);
    EXPECT_EQ(settings.GetNumber("ads.delay"), 0.5);
    EXPECT_THAT(settings.GetStrings("sources"), testing::ElementsAre("c"));
    // A value of another kind gives the default, and so does a path that leads on through a
    // number.
    EXPECT_EQ(settings.GetString("ads.fill", "other kind"), "other kind");
    EXPECT_EQ(settings.GetInt("ads.fill.deeper", -1), -1);
}

TEST(SettingsTest, ABadFileIsNamedWithThePlaceInIt)
{
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"version\": oops\n}", "line 2"}, {R"({"version": 2})", "\"version\""}, {"[]", "object"}};
    for (const auto& [text, place] : cases) {
        Settings settings;
        // Makes "version" a text in the layer below, so that the number 2 in the second case is of
        // the wrong kind.
        settings.Overlay({{"version", "1.0.0"}});
        // ReplaceFile gives something that tests as true on failure, so false means the file was
        // written.
        ASSERT_FALSE(ReplaceFile(folder / "mine.json", text));
        EXPECT_THAT([&] { settings.OverlayFile(folder / "mine.json"); },
                    testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr("mine.json"), HasSubstr(place))));
    }
}

TEST(DeviceTest, OpensOnlyAddressesOfKnownSchemes)
{
    SilentDevice device;
    for (const char* url :
         {"file:///etc/passwd", "--help", "/bin/sh", "javascript:x", "", "HTTPS://a/$(b)", "mailto:a"})
        device.OpenUrl(url);
    // The address comes through unchanged, shell characters included, and its scheme counts in
    // capitals too.
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("HTTPS://a/$(b)", "mailto:a"));
}

TEST(DeviceTest, ReadsLocaleNames)
{
    // The name ends at the first "." or "@"; "C" names no language and gives an empty locale.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh_CN"}, {"de_DE@euro", "de_DE"}, {"pt", "pt"}, {"C.UTF-8", ""}, {"", ""}};
    for (const auto& [name, locale] : cases) {
        DeviceFacts facts;
        facts.SetLocale(name);
        EXPECT_EQ(facts.Locale(), locale);
    }
}

} // namespace
} // namespace mahjong
