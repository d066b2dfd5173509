/*
 * Filters the field's text on start and after each reported change, in two passes: a pattern drops
 * the unwanted ranges, then a font check drops what can't be drawn. Only the second pass raises
 * `UndrawnRefused`.
 */
#include "foundation/widgets/InputFieldNoEmoji.h"

#include "core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "foundation/util/Regex.h"

#include <optional>

namespace mahjong {

namespace {

/// The text without what the font of the field's label doesn't draw, or nothing when it draws it all.
std::optional<std::string> WithoutUndrawn(const InputField& field, std::string_view text)
{
    const Font font = field.Label() ? field.Label()->Settings().font : Font::Body;
    std::u32string codes = DecodeUtf8(text);
    // Nothing erased gives an empty optional, which is how the caller knows not to raise the
    // event.
    if (std::erase_if(codes, [font](char32_t code) { return !FontLibrary::Instance().Draws(font, code); }) == 0)
        return std::nullopt;
    return EncodeUtf8(codes);
}

} // namespace

void InputFieldNoEmoji::OnStart()
{
    static const Regex unwanted(R"([\x{10000}-\x{10FFFF}\p{Co}\p{Cn}\x{2702}-\x{27B0}])");
    const Ref<InputField> field = Owner().Get<InputField>();
    const auto clean = [this, field](const std::string& text) {
        const std::string wanted = unwanted.Replace(text, "");
        const std::optional<std::string> drawn = WithoutUndrawn(*field, wanted);
        // `drawn` was made from `wanted`, so it has been through both passes.
        field->SetText(drawn.value_or(wanted));
        if (drawn)
            UndrawnRefused.Raise();
    };
    field->ValueChanged.Add(Bind(this, clean));
    // Text that the field held before the handler was added is filtered here.
    clean(field->GetText());
}

} // namespace mahjong
