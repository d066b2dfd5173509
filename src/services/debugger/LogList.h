/// The console's scrolling list. Only the lines in view have nodes. It follows the newest line until it is scrolled up.
#pragma once

#include "services/debugger/ConsoleLog.h"

namespace mahjong {

class ScrollView;
class Text;

class LogList : public Component {
public:
    void Build();

    /// Leaves only the lines that contain the keyword, whatever its case.
    void SetFilter(const std::string& keyword);
    void ScrollToEnd() { m_ShouldScrollToEnd = true; }

    /// The texts that pass the filter, oldest first, in view or not.
    std::vector<std::string> Matches() const;

private:
    struct Entry {
        ConsoleLog::Line line;
        bool isMatch = true;
        float height = 0; ///< 0 until it has been measured.
    };

    void OnUpdate() override;
    bool IsMatch(const Entry& entry) const;
    float TakeNews();
    float HeightOf(Entry& entry);
    void ShowRows(float top, float bottom);
    Node& Row(int index);

    Ref<ScrollView> m_Scroll;
    Ref<Text> m_Ruler; ///< Never shown: measures the lines.
    std::deque<Entry> m_Entries;
    std::uint64_t m_NextNumber = 0;
    std::string m_Filter; ///< In lower case.
    bool m_ShouldScrollToEnd = true;
};

} // namespace mahjong
