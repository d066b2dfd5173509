#include "services/debugger/LogConsole.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SafeArea.h"
#include "services/debugger/DebuggerLook.h"
#include "services/debugger/DebuggerWidgets.h"
#include "services/debugger/GlobalVars.h"
#include "services/debugger/LogList.h"

namespace mahjong {
namespace {

using namespace DebuggerLook;

/// Enter submits the line and goes on editing.
class CommandField : public InputField {
public:
    explicit CommandField(Action onSubmit) : m_OnSubmit(std::move(onSubmit)) {}

    void OnKey(const KeyInput& input) override
    {
        if (input.key == Key::Enter)
            m_OnSubmit();
        else
            InputField::OnKey(input);
    }

private:
    Action m_OnSubmit;
};

Node& AsBar(Node& node)
{
    node.Add<HorizontalLayout>(6).SetStretchAcross();
    return node;
}

template <class Field, class... Args>
InputField& AddField(Node& bar, std::string_view name, std::string hint, Args... arguments)
{
    constexpr Insets Margins{Gap, 0, Gap, 0};
    constexpr int LongestText = 200;
    Node& node = bar.AddChild(std::string(name));
    node.Add<Flexible>();
    AddPlate(node, GlobalVars::Colors::Gray);
    Node& placeholder = node.AddChild("Placeholder").Stretch(Margins);
    placeholder.Add<Text>(std::move(hint), FontSize, DimInk).SetAlign(Align::Left);
    Text& label = node.AddChild("Text").Stretch(Margins).Add<Text>("", FontSize, Ink);
    return node.Add<Field>(arguments...).SetLabel(label).SetPlaceholder(placeholder).SetCharacterLimit(LongestText);
}

Node& AddButton(Node& parent, std::string name, std::string caption, Action onClick)
{
    VButton& button = Instantiate<VButton>(parent, std::move(name));
    button.SetLabel(std::move(caption));
    button.OnClicked = std::move(onClick);
    return button.Owner().SetSize({68, ControlHeight});
}

} // namespace

void LogConsole::Build()
{
    constexpr float BarPitch = ControlHeight + Gap;
    constexpr float MistakeHeight = 22;

    AddCanvas(Owner(), Layer::Console);
    Node& safeArea = Owner().AddChild("SafeArea").Stretch();
    safeArea.Add<SafeArea>();
    m_BtnShow = AddButton(safeArea, "m_BtnShow", "Log", Bind(this, &LogConsole::ShowLogWindow));
    m_BtnShow->SetPivot(Anchor::Top).At(Anchor::Top, {0, -2});

    // The upper part of the screen: the game stays playable below it.
    m_Window = safeArea.AddChild(std::string(WindowName)).SetAnchors({0.5f, 0.44f}, Anchor::Top);
    m_Window->SetSizeDelta({PanelWidth, -2 * Gap}).Add<CanvasGroup>();
    AddPlate(*m_Window, Backdrop).SetHitTarget(true);
    Node& inside = m_Window->AddChild("Inside").Stretch(Insets::All(Gap));

    Node& top = AsBar(inside.AddChild("SearchBar").DockTop(ControlHeight));
    m_InputSearch = AddField<InputField>(top, SearchName, "Search");
    AddButton(top, "m_BtnAll", "All", Bind(this, [this] { m_InputSearch->SetText({}); }));
    AddButton(top, "m_BtnClear", "Clear", [] { ConsoleLog::Instance().Clear(); });
    AddButton(top, "m_BtnHide", "Hide", Bind(this, &LogConsole::HideLogWindow));

    m_List = Instantiate<LogList>(inside, "m_List");
    m_List->Owner().Stretch({0, ControlHeight + MistakeHeight, 0, BarPitch});

    Node& mistake = inside.AddChild("m_LabelMistake").DockBottom(MistakeHeight, ControlHeight);
    m_LabelMistake = mistake.Add<Text>("", 14, WarningInk).SetAlign(Align::Left).SetRichText(false).SetBestFit(9);

    const Action run = Bind(this, &LogConsole::RunCommand);
    Node& bottom = AsBar(inside.AddChild("CommandBar").DockBottom(ControlHeight));
    m_InputCommand = AddField<CommandField>(bottom, "m_InputCommand", "Command, or help", run);
    AddButton(bottom, "m_BtnRun", "Run", run);
}

} // namespace mahjong
