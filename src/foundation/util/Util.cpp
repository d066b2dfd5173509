#include "foundation/util/Util.h"

#include "core/Files.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "engine/Time.h"
#include "engine/render/Capture.h"
#include "foundation/util/TimeUtil.h"
#include "platform/Device.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace mahjong::Zelvora::Util {
namespace {

constexpr std::string_view OrderPrefix = "ZLV";

std::string NameByNumber(std::string_view number, int first, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        if (number == std::to_string(first++))
            return std::string(name);
    }
    return "";
}

/// The two sides of a separator that the text holds exactly once.
std::optional<std::pair<std::string_view, std::string_view>> SplitInTwo(std::string_view text, char separator)
{
    if (std::ranges::count(text, separator) != 1)
        return std::nullopt;
    const auto at = text.find(separator);
    return std::pair(text.substr(0, at), text.substr(at + 1));
}

Color SampleBilinear(const Bitmap& picture, Vec2 point)
{
    const auto at = [&](int x, int y) {
        return picture.At(std::min(x, picture.Width() - 1), std::min(y, picture.Height() - 1)).ToColor();
    };
    const int x = int(point.x);
    const int y = int(point.y);
    const Vec2 share = glm::fract(point);
    return Lerp(Lerp(at(x, y), at(x + 1, y), share.x), Lerp(at(x, y + 1), at(x + 1, y + 1), share.x), share.y);
}

} // namespace

Color ColorHtmlString(std::string_view digits, float alpha)
{
    return Color::Parse(Format("#{0}", digits)).value_or(Color::Black()).WithAlpha(alpha);
}

std::string GetNumKMStr(int number)
{
    if (number < 1000)
        return std::to_string(number);
    const bool isMillions = number >= 1'000'000;
    const int tenths = number / (isMillions ? 100'000 : 100);
    return Format("{0}{1}", tenths / 10.0, isMillions ? "m" : "k");
}

std::string getMonthString(std::string_view number)
{
    return NameByNumber(number, 1,
                        {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"});
}

std::string getWeekName(std::string_view number)
{
    return NameByNumber(number, 0, {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"});
}

std::map<std::string, std::string> GetUrlParameters(std::string_view url)
{
    std::map<std::string, std::string> parameters;
    const auto halves = SplitInTwo(url, '?');
    for (const std::string& part : Split(halves ? halves->second : "", '&')) {
        if (const auto pair = SplitInTwo(part, '='); pair && !parameters.emplace(*pair).second)
            throw std::invalid_argument("repeated parameter: " + std::string(pair->first));
    }
    return parameters;
}

int GetDifferenceDay(std::string_view date)
{
    return TimeUtil::DateDiff(TimeUtil::ToDateTime(date), Time::LocalNow());
}

int GetDifferenceDay(DateTime to, DateTime from)
{
    return int((to - from) / std::chrono::days(1));
}

std::string md5(std::string_view text)
{
    return md5byte({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string md5byte(std::span<const std::uint8_t> bytes)
{
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("GetMD5Hash() fail,error:MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string md5file(const std::filesystem::path& file)
{
    if (const auto content = ReadFile(file))
        return md5(*content);
    throw std::runtime_error(Format("md5file() fail, error:{0}{1}", std::strerror(errno), file.string()));
}

std::string Get16Md5Str(std::string_view text)
{
    return ToUpper(md5(text).substr(8, 16));
}

void CreateFile(const std::string& folder, const std::string& name, std::string_view content,
                const std::string& secondName)
{
    std::string file = folder + "//" + name;
    if (!secondName.empty() && std::filesystem::exists(file))
        file = folder + "//" + secondName;
    if (const auto error = ReplaceFile(file, std::string(content) + '\n'))
        throw std::system_error(error, file);
}

bool NetAvailable()
{
    return ThisDevice().IsOnline();
}

std::string GetMacAddress()
{
    for (const NetworkInterface& interface : ThisDevice().NetworkInterfaces()) {
        Log::Info(interface.name);
        if (interface.name == "en0" || !interface.hardwareAddress.empty())
            return interface.hardwareAddress;
    }
    return "";
}

std::string GetDiffOrderID()
{
    return Format("{0}-{1}-{2:D10}-{3:D6}", OrderPrefix, GetMacAddress(), TimeUtil::GetCurrTime(),
                  Rng().Range(0, 1'000'000));
}

Bitmap GetCaptureCameraTexture()
{
    return CaptureScreen();
}

Bitmap GetCaptureTexture(const Rect& area)
{
    const Bitmap screen = GetCaptureCameraTexture();
    Bitmap block(std::max(int(area.Width()), 0), std::max(int(area.Height()), 0));
    const int left = int(area.min.x);
    const int top = screen.Height() - int(area.min.y) - block.Height();
    const PixelBox shown = screen.Box().Intersection({left, top, left + block.Width(), top + block.Height()});
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x)
            block.At(x - left, y - top) = screen.At(x, y);
    }
    return block;
}

Bitmap TextureCompress(const Bitmap& source, float ratio)
{
    const Vec2 sourceSize(source.Width(), source.Height());
    const glm::ivec2 size = sourceSize * std::max(ratio, 0.0f);
    Bitmap scaled(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            scaled.At(x, y) = Pixel::Of(SampleBilinear(source, Vec2(x, y) / Vec2(size) * sourceSize));
    }
    return scaled;
}

int LevelDataComapre(std::span<const double> a, std::span<const double> b)
{
    // The entries are decimal numbers: 0.4 - 0.1 must not beat 0.3 by its binary rounding.
    constexpr double Tolerance = 1e-9;
    const bool isFirst = a[2] != b[2] ? b[2] > a[2] : b[0] - a[0] > b[1] - a[1] + Tolerance;
    return isFirst ? -1 : 1;
}

std::vector<int> DiagonalOrder(int count, int columns)
{
    columns = std::max(columns, 1);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [columns](int index) {
        const int row = index / columns;
        const int diagonal = row + index % columns;
        return std::pair(diagonal, diagonal % 2 == 0 ? -row : row);
    });
    return order;
}

} // namespace mahjong::Zelvora::Util
