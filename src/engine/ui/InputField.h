/// One line of text that the player types. A tap starts editing; Enter, the back key or a tap elsewhere ends it.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

#include <string>

namespace mahjong {

class Text;

enum class InputContent { Any, Integer };

class InputField : public Control, public KeyboardHandler {
public:
    /// Under a letter limit, the characters that a letter carries after its first: marks, joiners, selectors. A few
    /// serve every script; a letter typed with more keeps its first ones.
    static constexpr std::size_t MostMarksPerLetter = 3;

    Multicast<const std::string&> ValueChanged; ///< By typing and by `SetText` alike.
    Multicast<const std::string&> EditEnded;

    const std::string& GetText() const { return m_Text; }
    /// Drops what could not be typed: control characters, those of the wrong kind, and those beyond the limit.
    InputField& SetText(std::string_view text);

    /// The label that shows the text, on a node of its own. It is made plain, unwrapped and left-aligned.
    InputField& SetLabel(Text& label);
    const Ref<Text>& Label() const { return m_Label; }
    /// A node that is active only while the text is empty.
    InputField& SetPlaceholder(Node& placeholder);
    /// In characters (code points); 0 is no limit.
    InputField& SetCharacterLimit(int limit);
    /// In letters that are drawn (grapheme clusters, `FontLibrary::StartsDrawnLetter`), so that a letter is taken or
    /// refused with its marks; 0 is no limit. Under a limit, as many clusters that draw nothing (blanks, marks on
    /// nothing) may stand among the letters, and each carries at most `MostMarksPerLetter`: the text stays short, and
    /// so does the work that each key costs.
    InputField& SetLetterLimit(int limit);
    /// The letters that are drawn, as the letter limit counts them.
    int LetterCount() const;
    InputField& SetContent(InputContent content);

    bool IsEditing() const { return m_IsEditing; }
    void BeginEdit();
    void EndEdit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnText(std::string_view typed) override;
    void OnKey(const KeyInput& input) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { EndEdit(); }

private:
    void Insert(std::u32string text, std::size_t caret, std::string_view typed);
    void Erase(std::size_t index);
    void MoveCaret(std::size_t caret);
    void Commit(const std::u32string& text, std::size_t caret);
    bool Accepts(const std::u32string& text, std::size_t index, char32_t code) const;
    bool IsWithinLetterLimit(std::u32string_view text) const;
    bool CarriesTooManyMarks(std::u32string_view text, std::size_t index) const;
    void Show();
    void PlaceCaret(float fromLeft);

    std::string m_Text;
    Ref<Text> m_Label;
    Ref<Node> m_Placeholder;
    Ref<Node> m_CaretNode;
    std::size_t m_Caret = 0;      ///< Characters before the caret.
    std::size_t m_FirstShown = 0; ///< Characters that have scrolled out of the label on the left.
    Seconds m_CaretAge{0};        ///< Since it last moved; it blinks by this.
    int m_CharacterLimit = 0;
    int m_LetterLimit = 0;
    InputContent m_Content = InputContent::Any;
    bool m_IsEditing = false;
};

} // namespace mahjong
