/// The log console on screen: a search field, the log, and a command line. Put away, it leaves a small button that
/// brings it back.
#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace mahjong {

class InputField;
class LogList;
class Text;

class LogConsole : public Component {
public:
    static constexpr std::string_view ResourcePath = "ui/debug_console";
    static constexpr std::string_view WindowName = "LogWindow"; ///< Its canvas group is clear while it is put away.
    static constexpr std::string_view SearchName = "m_InputSearch";

    void Build();

    void ShowLogWindow() { SetWindowShown(true); }
    void HideLogWindow() { SetWindowShown(false); }

private:
    void OnCreate() override;
    void SetWindowShown(bool isShown);
    void RunCommand();

    Ref<Node> m_Window;
    Ref<Node> m_BtnShow;
    Ref<InputField> m_InputSearch;
    Ref<InputField> m_InputCommand;
    Ref<LogList> m_List;
    Ref<Text> m_LabelMistake;
};

} // namespace mahjong
