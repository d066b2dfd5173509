/// The table from resource path to template.
#pragma once

namespace mahjong {

void AddTemplates();

} // namespace mahjong
