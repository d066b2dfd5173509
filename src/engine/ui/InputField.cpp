/*
 * Edits one line of text held as UTF-8, with a caret counted in characters. Typing, pasting and
 * `SetText` go through `Insert`, which filters and limits the text, and deletions go through
 * `Erase`; both end in `Commit`, which stores the text, moves the caret and then tells the
 * listeners. `Show` fits a window of the text around the caret into the label and places the caret
 * node. Gaining or losing focus switches editing on and off, and the end of editing is announced
 * once.
 */
#include "engine/ui/InputField.h"

#include "core/Strings.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "platform/Device.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mahjong {

namespace {

constexpr Seconds BlinkTime = 0.5s;
constexpr float CaretWidth = 4;

} // namespace

InputField& InputField::SetText(std::string_view text)
{
    // Replaces everything by inserting into an empty text, so the same filter and limits hold as
    // for typing, and the caret ends up after the last character.
    if (text != m_Text)
        Insert({}, 0, text);
    return *this;
}

InputField& InputField::SetLabel(Text& label)
{
    // `Show` chooses what fits and measures it on one line from the left, so wrapping, fitting the
    // font size and other alignments would upset its sums. With rich text off, typed markup stays
    // visible as typed.
    m_Label = label.SetRichText(false).SetWrap(false).SetAlign(Align::Left).SetBestFit(std::nullopt);
    Show();
    return *this;
}

InputField& InputField::SetPlaceholder(Node& placeholder)
{
    m_Placeholder = placeholder;
    Show();
    return *this;
}

InputField& InputField::SetCharacterLimit(int limit)
{
    // Applies to what is inserted from now on; text already there is not cut. Zero or less means
    // no limit.
    m_CharacterLimit = limit;
    return *this;
}

InputField& InputField::SetLetterLimit(int limit)
{
    m_LetterLimit = limit;
    return *this;
}

InputField& InputField::SetContent(InputContent content)
{
    m_Content = content;
    return *this;
}

void InputField::BeginEdit()
{
    Input::SetFocus(&Owner());
}

void InputField::EndEdit()
{
    if (m_IsEditing && Input::Focus() == &Owner())
        Input::SetFocus(nullptr);
    // Called directly so that editing ends even when the focus lies elsewhere. If it has already
    // ended, the call does nothing.
    OnFocusChanged(false);
}

void InputField::OnFocusChanged(bool hasFocus)
{
    // A field that is not interactable may get the focus, but it does not start editing.
    const bool isEditing = hasFocus && IsInteractable();
    if (std::exchange(m_IsEditing, isEditing) == isEditing)
        return;
    Show();
    // Listeners get a copy, so one that changes the text does not alter what the later ones are
    // handed.
    if (!isEditing)
        EditEnded.Raise(std::string(m_Text));
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    if (!IsInteractable() || !m_Label)
        return;
    const float x = m_Label->Owner().WorldToLocal(event.position).x;
    const std::vector<PlacedGlyph>& glyphs = m_Label->Layout().glyphs;
    const auto after =
        std::ranges::find_if(glyphs, [x](const PlacedGlyph& glyph) { return glyph.cell.Center().x > x; });
    const std::string_view shown = m_Label->GetText();
    // The caret goes before the first glyph whose middle lies right of the tap, or to the end of
    // what is shown. Glyph offsets count bytes, so the text before the glyph is decoded to count
    // characters: in "héllo" the first l is at byte 3 but character 2. With 4 characters scrolled
    // off to the left, the caret lands at 6.
    MoveCaret(m_FirstShown + DecodeUtf8(after == glyphs.end() ? shown : shown.substr(0, after->offset)).size());
}

void InputField::OnText(std::string_view typed)
{
    if (m_IsEditing)
        Insert(DecodeUtf8(m_Text), m_Caret, typed);
}

void InputField::OnKey(const KeyInput& input)
{
    // The caret is unsigned, so Backspace and Left must not step down from 0. Right and End need
    // no check, as `MoveCaret` stops at the end; the byte count used for End is at least the
    // character count. Delete at the end erases nothing.
    if (input.key == Key::Enter || input.key == Key::Escape)
        Input::SetFocus(nullptr);
    else if (!m_IsEditing)
        return;
    else if (input.key == Key::Backspace && m_Caret > 0)
        Erase(m_Caret - 1);
    else if (input.key == Key::Delete)
        Erase(m_Caret);
    else if (input.key == Key::Left && m_Caret > 0)
        MoveCaret(m_Caret - 1);
    else if (input.key == Key::Right)
        MoveCaret(m_Caret + 1);
    else if (input.key == Key::Home)
        MoveCaret(0);
    else if (input.key == Key::End)
        MoveCaret(m_Text.size());
    else if (input.key == Key('v') && input.withControl)
        OnText(ThisDevice().CopyBuffer());
}

void InputField::OnStart()
{
    Control::OnStart();
    Show(); // The label may have got its size only after it was handed over.
}

void InputField::OnUpdate()
{
    if (!m_IsEditing || !m_CaretNode)
        return;
    m_CaretAge += Time::Delta();
    // Visible in even half seconds and hidden in odd ones: an age of 0.7 s gives 1, hidden.
    m_CaretNode->SetActive(int(m_CaretAge / BlinkTime) % 2 == 0);
}

/// The typed text goes in one letter at a time: a letter past the letter limit is dropped whole, so that its marks
/// don't land on the letter before it. A mark past the most that its letter carries is dropped alone, as it comes, so
/// the text never grows beyond the limits while a long run is typed.
void InputField::Insert(std::u32string text, std::size_t caret, std::string_view typed)
{
    const std::u32string codes = DecodeUtf8(typed);
    // Without a letter limit each character stands as its own letter, which saves finding the
    // grapheme clusters.
    const std::vector<bool> letterStarts =
        m_LetterLimit > 0 ? FontLibrary::Instance().GraphemeStarts(codes) : std::vector<bool>(codes.size(), true);
    for (std::size_t at = 0; at < codes.size();) {
        const std::size_t letterCaret = caret;
        do {
            // `continue` in a do-while goes on to the condition, so `at` still moves past the
            // refused character.
            if (!Accepts(text, caret, codes[at]))
                continue;
            text.insert(caret++, 1, codes[at]);
            // Tested after inserting, because the mark may join a letter that was already in the
            // text.
            if (CarriesTooManyMarks(text, caret - 1))
                text.erase(--caret, 1);
        } while (++at < codes.size() && !letterStarts[at]);
        if (!IsWithinLetterLimit(text)) {
            // Takes out what this letter added and no more. With a limit of 3 and "abc" in place,
            // a typed letter with an accent goes again together with its accent.
            text.erase(letterCaret, caret - letterCaret);
            caret = letterCaret;
        }
    }
    Commit(text, caret);
}

void InputField::Erase(std::size_t index)
{
    Commit(DecodeUtf8(m_Text).erase(index, 1), index);
}

void InputField::MoveCaret(std::size_t caret)
{
    m_Caret = std::min(caret, DecodeUtf8(m_Text).size());
    Show();
}

void InputField::Commit(const std::u32string& text, std::size_t caret)
{
    const std::string encoded = EncodeUtf8(text);
    const bool isChange = std::exchange(m_Text, encoded) != encoded;
    // The caret and the label are brought up to date before the event, so listeners find the field
    // consistent and may set the text again.
    MoveCaret(caret);
    if (isChange)
        ValueChanged.Raise(m_Text); // Not a copy: when a listener corrects the text, the later ones see that.
}

bool InputField::Accepts(const std::u32string& text, std::size_t index, char32_t code) const
{
    // Refuses line breaks, tabs and the other control characters, also when pasted.
    const bool isControl = code < ' ' || (code >= 0x7f && code < 0xa0);
    if (isControl || (m_CharacterLimit > 0 && int(text.size()) >= m_CharacterLimit))
        return false;
    if (m_Content == InputContent::Any)
        return true;
    // Unless any content is allowed, only digits and a leading minus pass. With "-5", nothing may
    // go in at position 0, before the sign; with "5", a minus may go there.
    const bool isBeforeSign = index == 0 && text.starts_with('-');
    return !isBeforeSign && ((code >= '0' && code <= '9') || (code == '-' && index == 0));
}

namespace {

/// Letters that are drawn, and the other grapheme clusters.
std::pair<int, int> CountClusters(std::u32string_view text)
{
    const std::vector<bool> starts = FontLibrary::Instance().GraphemeStarts(text);
    std::pair<int, int> counts{0, 0};
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (starts[index])
            ++(FontLibrary::StartsDrawnLetter(text[index]) ? counts.first : counts.second);
    }
    return counts;
}

} // namespace

int InputField::LetterCount() const
{
    return CountClusters(DecodeUtf8(m_Text)).first;
}

bool InputField::IsWithinLetterLimit(std::u32string_view text) const
{
    if (m_LetterLimit <= 0)
        return true;
    const auto [letters, others] = CountClusters(text);
    // The clusters that are not drawn letters have a limit of their own, since `LetterCount`
    // leaves them out and they could otherwise pile up unnoticed.
    return letters <= m_LetterLimit && others <= m_LetterLimit;
}

/// Whether the grapheme cluster that holds the character at `index` has more than its first and the most marks.
bool InputField::CarriesTooManyMarks(std::u32string_view text, std::size_t index) const
{
    if (m_LetterLimit <= 0)
        return false;
    const std::vector<bool> starts = FontLibrary::Instance().GraphemeStarts(text);
    // Widens from `index` to the start of its cluster and to the start of the next, whose distance
    // is the first character plus its marks.
    std::size_t begin = index;
    while (begin > 0 && !starts[begin])
        --begin;
    std::size_t end = index + 1;
    while (end < text.size() && !starts[end])
        ++end;
    return end - begin > 1 + MostMarksPerLetter;
}

/// The label holds as much of the text around the caret as fits in it.
void InputField::Show()
{
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Text.empty());
    if (!m_Label)
        return;
    const std::u32string text = DecodeUtf8(m_Text);
    const auto piece = [&](std::size_t begin, std::size_t end) { return EncodeUtf8(text.substr(begin, end - begin)); };
    const auto widthOf = [&](std::size_t begin, std::size_t end) {
        const TextLayout layout = LayOutText(piece(begin, end), m_Label->Settings(), {});
        return layout.glyphs.empty() ? 0 : layout.glyphs.back().cell.max.x;
    };
    const float room = m_Label->Owner().Size().x;
    // Out of editing, the window goes back to the beginning of the text.
    const std::size_t caret = m_IsEditing ? m_Caret : 0;

    // Grows leftwards from the caret, but not past the old start, so the view stays still while
    // the caret moves inside it. With room for 5 equal letters of "abcdefgh" and the caret at the
    // end, "defgh" shows; moving the caret to 5 keeps that view, and moving it to 1 shows "bcdef".
    const std::size_t earliest = std::min(m_FirstShown, caret);
    std::size_t first = caret;
    while (first > earliest && widthOf(first - 1, caret) <= room)
        --first;
    std::size_t end = caret;
    while (end < text.size() && widthOf(first, end + 1) <= room)
        ++end;
    // Reached with room to spare only when the text ends inside the window, for instance after
    // deleting at the end; earlier letters then fill the gap.
    while (first > 0 && widthOf(first - 1, end) <= room)
        --first;

    m_FirstShown = first;
    m_Label->SetText(piece(first, end));
    PlaceCaret(widthOf(first, caret));
}

void InputField::PlaceCaret(float fromLeft)
{
    // Made at first need, as a child of the label, so that the caret shares the label's
    // coordinates.
    if (!m_CaretNode) {
        m_CaretNode = m_Label->Owner().AddChild("Caret");
        m_CaretNode->Add<Image>();
    }
    m_CaretNode->Get<Image>()->SetColor(m_Label->GetColor());
    m_CaretNode->At(Anchor::Left, {fromLeft + CaretWidth / 2, 0}).SetSize({CaretWidth, m_Label->FontSize() * 1.1f});
    m_CaretNode->SetActive(m_IsEditing);
    // Starting the blink over keeps the caret visible while the player types or moves it.
    m_CaretAge = 0s;
}

} // namespace mahjong
