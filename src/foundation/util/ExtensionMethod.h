/// Small operations on scene objects, lists, texts, colours and dates.
#pragma once

#include "core/DateTime.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong::ExtensionMethod {

/// Takes a node, a component or a handle, and does nothing for an empty one.
void SafeSetActive(const TweenTarget& object, bool active);

/// Destroys the children, last first; with `checkActive`, only the active ones.
void ClearTransformChild(Node& parent, bool checkActive = false);

/// Colours the picture or the text on the node, if there is one.
void SetColor(Node& node, Color color);

/// Calls back after that much game time, unless the host is deactivated or destroyed first.
RoutineHandle DelayToInvoke(Component& host, Action action, Seconds time);

/// Seven moves of `duration` / 6 each, every swing `weaken` times as wide as the one before.
Sequence DoShakeLocalPosX(Node& node, Seconds duration, float range, float weaken, Action onComplete = {});

/// Swings until they are within one unit. `weaken` must lie between 0 and 1.
Sequence DoShakeLocalPosY(Node& node, Seconds duration, float range, float weaken, Action onComplete = {},
                          bool needPlay = true);

/// Wobbles from `range` times the scale, each swing `weaken` smaller than the one before.
Sequence DoShakeScale(Node& node, Seconds duration, float range, float weaken, Action onComplete = {},
                      bool needPlay = true);

Tween DOAnchorSize(Node& node, Vec2 size, Seconds time);

/// Leaves no item in its place.
template <class T>
void Shuffle(std::vector<T>& list)
{
    Rng().Cycle(list);
}

/// Makes every order equally likely.
template <class T>
void Shuffle(std::span<T> items)
{
    Rng().Shuffle(items);
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list)
{
    return list;
}

/// 1, -1 or 0. The longer text is the greater, so that digits sort by their value.
int Compare(std::string_view a, std::string_view b);
void Sort(std::vector<std::string>& texts, bool isForward = true);

/// Their length in UTF-16 code units; with `addSpace`, one more for each gap.
int Total(std::span<const std::string> texts, bool addSpace = false);

/// Up to and including the last slash, with backslashes turned into slashes.
std::string GetDirPath(std::string_view path);

bool IsSameColor(Color a, Color b);

/// "September", or "Sep" with `isSample`.
std::string ToMonthString(DateTime date, bool isSample = false);

} // namespace mahjong::ExtensionMethod
