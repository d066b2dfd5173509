#include "services/debugger/LogList.h"

#include "core/Strings.h"
#include "engine/ui/ScrollView.h"
#include "services/debugger/DebuggerLook.h"
#include "services/debugger/GlobalVars.h"

#include <algorithm>
#include <utility>

namespace mahjong {
namespace {

using namespace DebuggerLook;

constexpr float LineFontSize = 14;
constexpr float Padding = 4;
constexpr float TimeWidth = 64;
constexpr float TextWidth = PanelWidth - 2 * Gap - TimeWidth - 2 * Padding;

Color InkOf(LogType type)
{
    return type == LogType::Info ? Ink : type == LogType::Warning ? WarningInk : ErrorInk;
}

Text& AddLineText(Node& parent, std::string name, float left, float fontSize)
{
    Node& node = parent.AddChild(std::move(name)).Stretch({left, Padding, Padding, Padding});
    return node.Add<Text>("", fontSize, DimInk).SetAlign(Align::TopLeft).SetRichText(false);
}

} // namespace

void LogList::Build()
{
    m_Scroll = Owner().Add<ScrollView>().SetElastic(false).SetWheelStep(80);
    m_Ruler = AddLineText(Owner(), "Ruler", 0, LineFontSize);
    m_Ruler->SetActive(false);
}

void LogList::SetFilter(const std::string& keyword)
{
    m_Filter = ToLower(keyword);
    for (Entry& entry : m_Entries)
        entry.isMatch = IsMatch(entry);
    ScrollToEnd();
}

bool LogList::IsMatch(const Entry& entry) const
{
    return ToLower(entry.line.text).find(m_Filter) != std::string::npos;
}

std::vector<std::string> LogList::Matches() const
{
    std::vector<std::string> texts;
    for (const Entry& entry : m_Entries) {
        if (entry.isMatch)
            texts.push_back(entry.line.text);
    }
    return texts;
}

void LogList::OnUpdate()
{
    Node& content = m_Scroll->Content();
    const float viewHeight = Owner().Size().y;
    float top = content.AnchoredPosition().y;
    const bool isAtEnd = top + viewHeight >= content.Size().y - 1 && !m_Scroll->IsDragging();

    top -= TakeNews();
    float height = 0;
    for (Entry& entry : m_Entries)
        height += HeightOf(entry);
    const float end = std::max(height - viewHeight, 0.0f);
    top = std::exchange(m_ShouldScrollToEnd, false) || isAtEnd ? end : std::clamp(top, 0.0f, end);
    content.SetSizeDelta({0, height}).SetAnchoredPosition({0, top});

    // The view moves after this, so rows wait just outside it.
    ShowRows(top - viewHeight / 2, top + viewHeight * 3 / 2);
}

/// Gives the height of what has left the top of the list.
float LogList::TakeNews()
{
    ConsoleLog::News news = ConsoleLog::Instance().Since(m_NextNumber);
    float dropped = 0;
    for (; !m_Entries.empty() && m_Entries.front().line.number < news.oldest; m_Entries.pop_front())
        dropped += HeightOf(m_Entries.front());
    for (ConsoleLog::Line& line : news.lines) {
        m_NextNumber = line.number + 1;
        Entry& entry = m_Entries.emplace_back(Entry{std::move(line)});
        entry.isMatch = IsMatch(entry);
    }
    return dropped;
}

float LogList::HeightOf(Entry& entry)
{
    if (entry.isMatch && entry.height == 0)
        entry.height = std::max(m_Ruler->SetText(entry.line.text).PreferredSize(TextWidth).y, FontSize) + 2 * Padding;
    return entry.isMatch ? entry.height : 0;
}

void LogList::ShowRows(float top, float bottom)
{
    int rowCount = 0;
    bool isShaded = false;
    float y = 0;
    for (const Entry& entry : m_Entries) {
        if (!entry.isMatch)
            continue;
        isShaded = !isShaded;
        if (y + entry.height > top && y < bottom) {
            Node& row = Row(rowCount++).SetActive(true).DockTop(entry.height, y);
            row.Get<Image>()->SetColor(isShaded ? GlobalVars::Colors::Gray2 : Color::Clear());
            row.Child(0).Get<Text>()->SetText(entry.line.time.ToString("HH:mm:ss"));
            row.Child(1).Get<Text>()->SetText(entry.line.text).SetColor(InkOf(entry.line.type));
        }
        y += entry.height;
    }
    for (int spare = rowCount; spare < m_Scroll->Content().ChildCount(); ++spare)
        Row(spare).SetActive(false);
}

Node& LogList::Row(int index)
{
    Node& content = m_Scroll->Content();
    if (index < content.ChildCount())
        return content.Child(index);
    Node& row = content.AddChild("Line");
    row.Add<Image>();
    AddLineText(row, "Time", Padding, LineFontSize - 1);
    AddLineText(row, "Text", Padding + TimeWidth, LineFontSize);
    return row;
}

} // namespace mahjong
