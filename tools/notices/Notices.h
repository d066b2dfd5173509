/// The licences of what the game carries from others, gathered into one text that ships with it.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong::notices {

/// A work of others that the game holds a copy of, or something made from it.
struct Work {
    std::string title;               ///< "Lato (typeface)"
    std::string package;             ///< The Debian package that it comes from.
    std::filesystem::path copyright; ///< That package's copyright file.
    std::vector<std::string> items;  ///< What of the game holds it or was made from it.
};

/// Reads works given as "TITLE|PACKAGE|COPYRIGHT|ITEM", one item each, and merges those of one package in the
/// order in which they first come. Throws on an entry of another form.
std::vector<Work> ParseWorks(std::span<const std::string> entries);

/// What of a Debian copyright file concerns the files that its package installs. In the machine-readable form that
/// leaves out the list of upstream's files that the package's source excludes, the paragraphs of files under debian/,
/// and the licences that only those paragraphs name. A file of any other form is kept whole, paragraph by paragraph.
std::string InstalledPart(std::string_view copyright);

/// The whole text: a list of the sections, a section for each work with its package's notice, and one for the libraries
/// from `libraries` (lines "Library: licence"; blank lines and those that begin with '#' left out). Throws when a
/// copyright file can't be read, is empty or isn't UTF-8, or a line of `libraries` is of another form.
std::string Gather(const std::vector<Work>& works, std::string_view libraries);

} // namespace mahjong::notices
