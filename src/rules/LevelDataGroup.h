/// A file of levels: the texts of a hundred consecutive ones of a folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct LevelDataGroup {
    static constexpr int Size = 100;

    std::vector<std::string> m_LevelDataLists; ///< An empty text is a level that does not exist.

    /// Where a level, numbered from 1, is kept: the file within its folder, and the entry within that.
    static std::string FileNameOf(int id);
    static std::size_t EntryOf(int id) { return std::size_t((id - 1) % Size); }

    /// Empty when the group is too short.
    std::string TextOf(int id) const;
    /// Fills a short group up with empty texts first.
    void Put(int id, std::string text);

    std::string ToJson() const;
    /// None unless the text is an object with a list of texts under its key.
    static std::optional<LevelDataGroup> Parse(std::string_view text);
};

} // namespace mahjong
