/*
 * Runs the tutorial as a count of steps, 0 to 2, each of which picks a fixed board with its text.
 * StartGuide shows the step's text, and EndGuide moves on to the next step. On step 0 PointAt sets
 * the one tile that may be tapped and puts the hand on it, so the two always change together.
 */
#include "game/board/GuideController.h"

#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "game/board/CardController.h"
#include "game/board/CardGroup.h"
#include "game/data/PlayerDataModule.h"
#include "game/level/GameController.h"
#include "game/reporting/AnalyticsManager.h"

#include <algorithm>
#include <array>

namespace mahjong {
namespace {

// Face i belongs to place i, so the two lists must be equally long.
struct GuideBoard {
    const char* textKey;
    CardPositions places;
    std::vector<int> faces;
};

/// Each can be cleared in one order only: a pair, then a covered pair, then a hemmed-in pair.
const std::array<GuideBoard, 3> Boards{{
    {"k_new_guide_1", {{-1, 0, 0}, {1, 0, 0}}, {2, 2}},
    {"k_new_guide_2", {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {-1, 0, 1}}, {2, 2, 28, 28}},
    {"k_new_guide_3", {{-3, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {-2, 0, 1}, {2, 0, 1}}, {1, 2, 2, 1, 28, 28}},
}};
constexpr int LastStep = 2;
// For the overlay's hand, whose fingertip is offset by (-70, 128): the first position makes it tap
// at (-80.3, -60), the second at (109.7, -60).
constexpr std::array<Vec2, 2> HandPositions{{{-10.3f, -188}, {179.7f, -188}}};

const GuideBoard& BoardOf(int step)
{
    // The step is 3 once the last board is cleared; it then still yields the last board instead of
    // reading past the array.
    return Boards[static_cast<std::size_t>(std::min(step, LastStep))];
}

CardGroup& Group()
{
    return *CardController::Instance()->cardGroup();
}

} // namespace

void GuideController::OnInit()
{
    if (PlayerDataModule::Instance().GameGuideStep() > LastStep)
        PlayerDataModule::Instance().SetIsGameGuideStep(false);
}

bool GuideController::IsGuide() const
{
    const GameController* game = GameController::Instance();
    return game && IsGuideLevel(game->GetGameMode(), game->LevelID());
}

bool GuideController::IsGuideLevel(GameMode mode, int level) const
{
    return mode == GameMode::Main && level == 1 && PlayerDataModule::Instance().IsGameGuideStep();
}

const CardPositions& GuideController::GetGuideGroupLists() const
{
    return BoardOf(m_GuideStep).places;
}

const std::vector<int>& GuideController::GetGuildCardValueLists() const
{
    return BoardOf(m_GuideStep).faces;
}

void GuideController::StartGuide()
{
    if (!IsGuide())
        return;
    CardGroup& group = Group();
    Node& label = *group.m_GuideLabelRoot;
    group.m_LabelGuide->SetText(Localize(BoardOf(m_GuideStep).textKey));
    group.m_GuideCard->SetActive(true);

    // The first board keeps the label where it stands; the others, which are larger, have it at
    // height 510. It slides down 200 to that place while it fades in.
    const Vec2 position = m_GuideStep == 0 ? label.AnchoredPosition() : Vec2(0, 510);
    label.SetAnchoredPosition(position + Vec2(0, 200));
    SetAlpha(label, 0);
    Sequence(label).Append(FadeTo(label, 1, 0.2s)).Join(AnchorMoveTo(label, position, 0.2s));

    AnalyticsManager::Instance().GuideLogEvent(m_GuideStep, true);
    PointAt(0);
}

void GuideController::EndGuide()
{
    AnalyticsManager::Instance().GuideLogEvent(m_GuideStep, false);
    // Steps 0 and 1 end here. Only when the step goes from 2 to 3 is the tutorial closed.
    if (++m_GuideStep <= LastStep)
        return;
    // The overlay is captured now and tested later, as it may be gone after the wait. Until the
    // flag is cleared, IsGuide can still be true.
    const auto finish = [overlay = Group().m_GuideCard] {
        PlayerDataModule::Instance().SetIsGameGuideStep(false);
        if (overlay)
            overlay->SetActive(false);
    };
    SpawnAfter(0.8s, finish);
}

bool GuideController::IsGuideClick(const Card& card) const
{
    // Before the first PointAt there is no click point, so on step 0 every tile is refused.
    return m_GuideStep != 0 || (m_ClickPoint && IsSamePlace(card.Place(), *m_ClickPoint));
}

void GuideController::OnNextCardPoint()
{
    PointAt(1);
}

void GuideController::PointAt(int index)
{
    if (m_GuideStep != 0 || !IsGuide())
        return;
    m_ClickPoint = Boards.front().places[static_cast<std::size_t>(index)];
    SetGuildObjState(true, index);
}

void GuideController::SetGuildObjState(bool state, int index)
{
    if (m_GuideStep == 0 && IsGuide())
        Group().m_GuideEffectObj->SetActive(state).SetLocalPosition(HandPositions[index == 0 ? 0 : 1]);
}

} // namespace mahjong
