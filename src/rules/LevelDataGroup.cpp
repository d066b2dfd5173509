/*
 * Finds a level's text within its group and turns the group to and from JSON; a group does not
 * know its own file number, so the caller must open the one that FileNameOf gives.
 */
#include "rules/LevelDataGroup.h"

#include "core/Format.h"
#include "core/Json.h"

namespace mahjong {
namespace {

constexpr auto ListKey = "m_LevelDataLists";

} // namespace

std::string LevelDataGroup::FileNameOf(int id)
{
    // Levels 1 to 100 are in file 0, and level 101 opens file 1 at entry 0.
    return Format("LevelDataGroup_{0}.asset", (id - 1) / Size);
}

std::string LevelDataGroup::TextOf(int id) const
{
    return EntryOf(id) < m_LevelDataLists.size() ? m_LevelDataLists[EntryOf(id)] : "";
}

void LevelDataGroup::Put(int id, std::string text)
{
    if (m_LevelDataLists.size() < Size)
        m_LevelDataLists.resize(Size);
    m_LevelDataLists.at(EntryOf(id)) = std::move(text);
}

std::string LevelDataGroup::ToJson() const
{
    return ToJsonText({{ListKey, m_LevelDataLists}}, 0) + '\n';
}

std::optional<LevelDataGroup> LevelDataGroup::Parse(std::string_view text)
{
    const auto json = TryParseJson(text);
    auto texts = json ? MemberOr<std::optional<std::vector<std::string>>>(*json, ListKey, std::nullopt) : std::nullopt;
    return texts ? std::optional(LevelDataGroup{std::move(*texts)}) : std::nullopt;
}

} // namespace mahjong
