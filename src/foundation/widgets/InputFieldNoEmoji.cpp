#include "foundation/widgets/InputFieldNoEmoji.h"

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "foundation/util/Regex.h"

namespace mahjong {

void InputFieldNoEmoji::OnStart()
{
    static const Regex unwanted(R"([\x{10000}-\x{10FFFF}\p{Co}\p{Cn}\x{2702}-\x{27B0}])");
    const Ref<InputField> field = Owner().Get<InputField>();
    const auto clean = [field](const std::string& text) { field->SetText(unwanted.Replace(text, "")); };
    field->ValueChanged.Add(Bind(this, clean));
    clean(field->GetText());
}

} // namespace mahjong
