/// Who the sign-in service takes the player to be.
#pragma once

#include <string>

namespace mahjong {

struct SignedInUser {
    std::string UserId;
};

} // namespace mahjong
