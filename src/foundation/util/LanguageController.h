/// Picks the language of the game's texts from the system's locale.
#pragma once

#include "foundation/util/Singleton.h"

namespace mahjong {

class LanguageController : public Singleton<LanguageController> {
public:
    void RefreshLanguage();
};

} // namespace mahjong
