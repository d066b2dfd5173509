/// The studio's toolbox. Each operation stands alone and keeps no state.
#pragma once

#include "core/DateTime.h"
#include "core/Json.h"
#include "core/Math.h"
#include "engine/Engine.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong::Zelvora::Util {

using Bytes = std::vector<std::uint8_t>;

// ---- Texts

/// From digits such as "ff8800"; black when they are no colour.
Color ColorHtmlString(std::string_view digits, float alpha);
std::string GetNumKMStr(int number); ///< 1550 is "1.5k", 2345678 is "2.3m".
std::string getMonthString(std::string_view number);
std::string getWeekName(std::string_view number);

/// Undecoded. Throws `std::invalid_argument` when a key comes twice.
std::map<std::string, std::string> GetUrlParameters(std::string_view url);

// ---- Dates

int GetDifferenceDay(std::string_view date);      ///< Days from that date to today.
int GetDifferenceDay(DateTime to, DateTime from); ///< Cut towards zero.

// ---- Digests, files and bytes

std::string md5(std::string_view text);
std::string md5byte(std::span<const std::uint8_t> bytes);
std::string md5file(const std::filesystem::path& file); ///< Throws `std::runtime_error` when it can't be read.
std::string Get16Md5Str(std::string_view text);         ///< The middle half of the digest, in upper case.

/// Writes one line, under `secondName` if there is one and `name` is taken. Throws `std::system_error` on failure.
void CreateFile(const std::string& folder, const std::string& name, std::string_view content,
                const std::string& secondName = {});

/// Any value that has a JSON form.
template <class T>
Bytes Serialize(const T& value)
{
    return Json::to_cbor(Json(value));
}

/// Throws when the bytes hold no `T`.
template <class T>
T Deserialize(const Bytes& bytes)
{
    T value{};
    ReadJson(Json::from_cbor(bytes), value);
    return value;
}

// ---- The device

bool NetAvailable();
std::string GetMacAddress();
std::string GetDiffOrderID();

// ---- Pictures

Bitmap GetCaptureCameraTexture();           ///< The whole screen, opaque.
Bitmap GetCaptureTexture(const Rect& area); ///< A block of the screen, given in world space.
Bitmap TextureCompress(const Bitmap& source, float ratio);

// ---- Lists

/// Orders [x, y, layer] entries for drawing. Never 0, so not for a standard sort.
int LevelDataComapre(std::span<const double> a, std::span<const double> b);

/// So many different elements in the order drawn, or the whole list when it has fewer.
template <class T>
std::vector<T> GetRandomList(const std::vector<T>& list, int count)
{
    if (std::ssize(list) < count)
        return list;
    std::vector<T> picks;
    std::vector<bool> isDrawn(list.size());
    while (std::ssize(picks) < count) {
        const int index = Rng().Range(0, int(list.size()));
        if (!isDrawn[index])
            picks.push_back(list[index]);
        isDrawn[index] = true;
    }
    return picks;
}

template <class T>
void Reshuffle(std::vector<T>& list)
{
    for (std::size_t place = list.size(); place-- > 0;)
        std::swap(list[Rng().Range(0, int(list.size()))], list[place]);
}

/// The indexes of a grid's cells, filled row by row, in the order of a zigzag walk along its diagonals.
std::vector<int> DiagonalOrder(int count, int columns);

template <class T>
std::vector<T> FindDiagonalOrder(const std::vector<T>& items, int columns)
{
    std::vector<T> ordered;
    for (const int index : DiagonalOrder(int(items.size()), columns))
        ordered.push_back(items[index]);
    return ordered;
}

} // namespace mahjong::Zelvora::Util
