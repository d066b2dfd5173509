/// The mail to the game's support, for the settings dialogs and the feedback dialog.
#pragma once

#include <string_view>

namespace mahjong {

/// Opens the player's mail program with a message that says which version and device this is, followed by `feedback`.
/// The game sends nothing itself.
void OpenSupportMail(std::string_view feedback = {});

} // namespace mahjong
