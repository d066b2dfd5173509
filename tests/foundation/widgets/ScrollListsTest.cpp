/*
 * Checks the scrolling lists, which show many items with few nodes, and the scroll views that
 * report or shape a drag. A test builds its list on the shared view node, shows some items, then
 * drags, moves or resizes and runs frames. Each row remembers the item it was last filled with, so
 * the common check can compare a node's place with its content. Rows are filled by the list's
 * callback or through RefreshItem, depending on the kind of list.
 */
#include "foundation/widgets/ExpandCircularScrollRect.h"
#include "foundation/widgets/LoopScrollRect.h"
#include "foundation/widgets/PageViewCircularScrollRect.h"
#include "foundation/widgets/ScrollRectEx.h"
#include "foundation/widgets/ScrollRectWrapper.h"
#include "support/EngineTest.h"

namespace mahjong {
namespace {

using testing::ElementsAre;

constexpr Vec2 Middle{540, 960};

/// Remembers what it was told to show.
struct Row : LoopScrollRectItem {
    void RefreshItem(int index) override { shown = index; }
    // Matches no item, so a node that was never filled can't pass for a row.
    int shown = -1;
};

class ScrollListsTest : public EngineTest {
protected:
    /// Rows are 90 high and 10 apart.
    static void BuildRow(Node& row) { row.SetSize({200, 90}).Add<Row>(); }

    // Sets the cell and the spacing, which the test must follow with Init and ShowList. A row of
    // 90 and a gap of 10 give the step of 100 that the expected positions rest on.
    template <class List>
    List& AddList()
    {
        List& list = m_View.Add<List>();
        list.m_CellGameObject = BuildRow;
        list.m_Spacing = 10;
        return list;
    }

    LoopScrollRect& AddLoop()
    {
        auto& list = m_View.Add<LoopScrollRect>();
        list.ScrollRect = m_View.Add<ScrollView>();
        list.ItemCell = BuildRow;
        return list;
    }

    // Notes the index both in the cell and in m_Filled, so a test can check what a node shows as
    // well as which items were filled, and in what order.
    Callback<Node&, int> Fill()
    {
        return [this](Node& cell, int index) { m_Filled.push_back(cell.Get<Row>()->shown = index); };
    }

    ScrollView& View() { return *m_View.Get<ScrollView>(); }
    // The content moves up as the list scrolls on, so y is the distance scrolled from the top.
    Vec2 Scroll() { return View().Content().AnchoredPosition(); }

    /// Every row that overlaps the view is there, in its place, showing its own item.
    void ExpectViewFilled()
    {
        std::set<int> shown;
        for (const Node* cell : View().Content().Children()) {
            // Inactive nodes are spare ones waiting for reuse, and what they last showed doesn't
            // matter.
            if (const int index = cell->Get<Row>()->shown; cell->IsActive()) {
                EXPECT_EQ(cell->AnchoredPosition().y, -100.0f * float(index));
                // The insertion fails if two active nodes show the same item.
                EXPECT_TRUE(shown.insert(index).second);
            }
        }
        // Starts with the row at the top edge, so a scroll of 450 starts at row 4. A row that
        // reaches less than 10 into the view at the bottom isn't demanded.
        for (int index = int(Scroll().y / 100); float(index) * 100 < Scroll().y + m_View.Size().y - 10; ++index)
            EXPECT_TRUE(shown.contains(index)) << index;
    }

    Node& m_View = CanvasNode().AddChild().SetSize({620, 1000});
    std::vector<int> m_Filled;
};

TEST_F(ScrollListsTest, TenThousandRowsNeedOnlyAScreenfulOfNodes)
{
    auto& list = AddList<CircularScrollRect>();
    list.Init(Fill());
    list.ShowList(10'000, 5000);
    // The start is counted from 1: item 5000 has the index 4999, and 4999 x 100 = 499900.
    EXPECT_EQ(Scroll().y, 499'900);
    RunFrames();
    Drag(Middle, Middle + Vec2(0, 450));
    RunFor(0.5s);
    // The drag alone leads to 500350, so passing 500400 takes the glide after the release.
    EXPECT_GT(Scroll().y, 500'400);
    ExpectViewFilled();

    // Ends any glide that is left, which would otherwise carry the list on from the position set
    // next.
    View().StopMovement();
    list.SetPosition(3);
    RunFrames();
    ExpectViewFilled();
    // The jump back over thousands of rows reuses the nodes there are, and their number stays near
    // what the view can show.
    EXPECT_LE(View().Content().ChildCount(), 12);

    m_View.SetSize({620, 1500});
    RunFrames();
    ExpectViewFilled();
}

TEST_F(ScrollListsTest, AGridPlacesItsCellsAndScrollsByLines)
{
    auto& list = AddList<CircularScrollRect>();
    list.m_Row = 3;
    list.Top = 30;
    list.m_SetSiblingIndex = list.m_SiblingReversal = true;
    list.Init(Fill());
    list.ShowList(100, -4);
    EXPECT_EQ(list.GetCellInfos()[7].pos, Vec2(210, -230));
    // In reversed order the first cell is the last sibling.
    EXPECT_EQ(View().Content().Children().back()->Name(), "0");
    EXPECT_EQ(list.CulContentPosition(6, true), Vec2(0, 100));
    EXPECT_EQ(list.CulContentPosition(6, false), Vec2(0, 200));
    // The position stops at the end of the content: 100 cells fill 34 lines, so 30 + 3400 less the
    // view's 1000.
    EXPECT_EQ(list.CulContentPosition(99, true), Vec2(0, 30 + 3400 - 1000));
    EXPECT_EQ(list.GetCellCount(), 11);
}

TEST_F(ScrollListsTest, AShorterListKeepsTheNodesThatStayAndAnEmptyOneChangesNothing)
{
    auto& list = AddList<CircularScrollRect>();
    list.Init(Fill());
    list.ShowList(10, 0);
    const Ref<Node> kept = list.GetCellInfos()[3].obj;
    const Ref<Node> pooled = list.GetCellInfos()[9].obj;
    m_Filled.clear();
    list.ShowList(4, 9);
    list.ShowList(0, 0);
    // Only the list of four filled any cells. A start beyond its end did no harm, and the empty
    // list left everything as it was.
    EXPECT_THAT(m_Filled, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(list.GetCellInfos()[3].obj, kept);
    EXPECT_FALSE(pooled->IsActive());

    // A spare node may be destroyed from outside. The list has to notice this when it grows again
    // and not hand the dead node out.
    pooled->Destroy();
    list.ShowList(10, 0);
    ExpectViewFilled();
}

TEST_F(ScrollListsTest, AMoveGivesScrollingBackHoweverItEnds)
{
    auto& list = AddList<CircularScrollRect>();
    list.Init(Fill());
    list.ShowList(100, 0);
    list.TweenMoveToPos(80, 1s);
    RunFrames(5);
    // The second move replaces the first. It ends at item 41 counted from 1, which is 40 x 100 =
    // 4000, and the first must not pull the list on towards item 80.
    list.TweenMoveToPos(41, 0.3s);
    // Scrolling by hand is off during a move, so each way in which a move can end has to switch it
    // on again.
    EXPECT_FALSE(View().IsEnabled());
    RunFor(0.4s);
    EXPECT_EQ(Scroll().y, 4000);
    EXPECT_TRUE(View().IsEnabled());
    ExpectViewFilled();

    list.TweenMoveToPos(0, 1s);
    // Switching the view off cuts the move short before its end is reached, and scrolling must
    // still come back.
    m_View.SetActive(false).SetActive(true);
    EXPECT_TRUE(View().IsEnabled());
}

TEST_F(ScrollListsTest, AnOpenCellPushesTheLaterOnesDown)
{
    auto& list = AddList<ExpandCircularScrollRect>();
    list.m_ExpandTipsHeight = 200;
    list.m_TipsSpacing = 20;
    std::vector<std::pair<int, bool>> animated;
    list.Init([&](Node& cell, int index, bool, bool isOpen, bool isShowAni) {
        cell.Get<Row>()->shown = index;
        if (isShowAni)
            animated.emplace_back(index, isOpen);
    });
    list.ShowList(50, 0, true, 0);
    const auto yOf = [&](int index) { return list.GetCellInfos()[index].obj->AnchoredPosition().y; };

    list.OnClickCell(0, true);
    list.OnClickCell(2, true);
    RunFor(0.4s);
    // Cell 2 stands at its closed place, so cell 0 no longer takes up room. Cell 3 would be at
    // -310 and is pushed down by 230.
    EXPECT_EQ(Vec2(yOf(2), yOf(3)), Vec2(-210, -540));
    list.OnClickCell(4, false);
    // The second click on the same cell closes it. Opening cell 4 had closed cell 2 before, which
    // gives the order of the animations below.
    list.OnClickCell(4, false);
    RunFor(0.4s);
    EXPECT_THAT(animated,
                ElementsAre(std::pair(2, true), std::pair(2, false), std::pair(4, true), std::pair(4, false)));
    for (const auto& cell : list.GetCellInfos()) {
        // Cells outside the view have no node.
        if (cell.obj) {
            EXPECT_EQ(cell.obj->Get<Row>()->shown, cell.Index);
            EXPECT_EQ(yOf(cell.Index), -10.0f - 100.0f * float(cell.Index));
        }
    }
}

TEST_F(ScrollListsTest, AFlingTurnsOnePageAndASlowDragNone)
{
    auto& pages = m_View.Add<PageViewCircularScrollRect>();
    pages.m_Direction = e_Direction::Horizontal;
    pages.m_CellGameObject = [](Node& page) { page.SetSize({620, 1000}).Add<Row>(); };
    pages.Init(Fill());
    pages.ShowList(3, 0);
    RunFrames();

    Press(Middle);
    MoveTo(Middle - Vec2(100, 0));
    MoveTo(Middle - Vec2(200, 0));
    // Held still for a second, the pointer has no speed left on release. The 200 dragged are less
    // than half a page, so the page returns.
    RunFor(1s);
    Release(Middle - Vec2(200, 0));
    RunFor(2s);
    EXPECT_NEAR(Scroll().x, 0, 0.1);

    // Of the three pages the last has index 2, so the third fling has nowhere to go and stays
    // there.
    for (const int page : {1, 2, 2}) {
        Drag(Middle, Middle - Vec2(100, 0));
        RunFor(2s);
        EXPECT_EQ(pages.NowIndex(), page);
        EXPECT_NEAR(Scroll().x, -620 * page, 0.1);
    }
    pages.SetToPageIndex(3);
    // An index past the last page leaves the current page unchanged.
    EXPECT_EQ(pages.NowIndex(), 2);
}

TEST_F(ScrollListsTest, ALoopListRecyclesBothWays)
{
    auto& list = AddLoop();
    list.RefreshScrollView(0, 50);
    ExpectViewFilled();
    RunFrames(2);
    // Forwards, backwards, and then at 300 rows a second, which runs into the end of the 50 rows.
    for (const float velocity : {1500.0f, -1000.0f, 30000.0f}) {
        View().SetVelocity({0, velocity});
        RunFor(4s);
        ExpectViewFilled();
    }
    EXPECT_EQ(View().Content().ChildCount(), 11);

    list.CurShowPlace = ShowPlaceType::Center;
    list.MoveToItemByIndex(20, 0.2s);
    RunFor(0.3s);
    // Row 20 lies at 2000, so it now stands 400 below the top edge of the view.
    EXPECT_EQ(Scroll().y, 1600);
    ExpectViewFilled();
}

TEST_F(ScrollListsTest, ALoopListSurvivesShrinkingInTheMiddleOfAMove)
{
    auto& list = AddLoop();
    list.RefreshScrollView(0, 50);
    list.MoveToItemByIndex(40, 1s);
    RunFrames(5);
    m_View.SetSize({620, 100});
    // Refreshing has to end the running move, which would still have most of its second to go, and
    // give scrolling back.
    list.RefreshScrollView(3, 50);
    RunFrames(2);
    EXPECT_TRUE(View().IsEnabled());
    // A view of 100 needs two nodes, so the surplus from the taller view is removed.
    EXPECT_EQ(View().Content().ChildCount(), 2);

    list.RefreshScrollView(5, 5);
    // The result has the sign of a scroll position, 7 x 100, and not that of the row's own y,
    // which would be -700.
    EXPECT_EQ(list.GetItemAnchoredPositionByIndex(7).y, 700);
}

TEST_F(ScrollListsTest, TheWrapperReportsRestOnlyAfterTheLastDrag)
{
    auto& view = m_View.Add<ScrollRectWrapper>();
    view.Content().SetSizeDelta({0, 9000});
    std::string events;
    view.Init([&] { events += 'b'; }, [&] { events += 'e'; }, [&] { events += 's'; });
    RunFrames();
    Drag(Middle, Middle + Vec2(0, 200));
    RunFrames(5);
    // Begins the second drag while the first is still gliding, so no rest is reported between
    // them.
    view.OnBeginDrag({});
    RunFrames(5);
    EXPECT_EQ(events, "beb");
    view.OnEndDrag({});
    // Without a new speed the list could come to rest at once. A second later it is still moving,
    // and only the end of the drag has been added.
    view.SetVelocity({0, 1000});
    RunFor(1s);
    EXPECT_EQ(events, "bebe");
    RunFor(5s);
    EXPECT_EQ(events, "bebes");
}

TEST_F(ScrollListsTest, AQuickFlingGlidesFreelyBeforeItBrakes)
{
    auto& view = m_View.Add<ScrollRectEx>();
    view.Content().SetSizeDelta({0, 9000});
    RunFrames();
    Drag(Middle, Middle + Vec2(0, 200));
    RunFor(0.7s);
    // The higher rate lets the list glide on almost freely. Between 0.7 s and 0.9 s after the drag
    // it gives way to the lower one, which brakes.
    EXPECT_EQ(view.DecelerationRate(), 0.8f);
    RunFor(0.2s);
    EXPECT_EQ(view.DecelerationRate(), 0.135f);

    Drag(Middle, Middle - Vec2(0, 400));
    RunFor(0.15s);
    EXPECT_EQ(view.DecelerationRate(), 0.135f);
}

} // namespace
} // namespace mahjong
