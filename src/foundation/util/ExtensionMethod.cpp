/*
 * Holds independent helpers that share no state. The shakes read the node's present position or
 * scale as its rest, line up tweens around it in a `Sequence`, and end with a move back to it. The
 * text helpers convert to UTF-16 first, so lengths and order go by its code units, not by bytes.
 */
#include "foundation/util/ExtensionMethod.h"

#include "core/Strings.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scheduler.h"
#include "foundation/util/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace mahjong::ExtensionMethod {

namespace {

Sequence Finish(const Sequence& shake, Action onComplete, bool needPlay)
{
    // The completion callback is attached before any pause, so a caller that asked for no play
    // only has to start the returned sequence.
    shake.OnComplete(std::move(onComplete));
    return needPlay ? shake : shake.Pause();
}

} // namespace

void SafeSetActive(const TweenTarget& object, bool active)
{
    if (object.GetNode())
        object.GetNode()->SetActive(active);
}

void ClearTransformChild(Node& parent, bool checkActive)
{
    // Walks a list of its own, so that destroying children can't disturb the loop.
    const std::vector<Node*> children = parent.Children();
    for (Node* child : std::views::reverse(children)) {
        if (!checkActive || child->IsActive())
            child->Destroy();
    }
}

void SetColor(Node& node, Color color)
{
    if (Graphic* graphic = node.Get<Graphic>())
        graphic->SetColor(color);
}

RoutineHandle DelayToInvoke(Component& host, Action action, Seconds time)
{
    return host.StartRoutine(CallLater(std::move(action), time));
}

Sequence DoShakeLocalPosX(Node& node, Seconds duration, float range, float weaken, Action onComplete)
{
    constexpr int Swings = 6;
    // Read at the call, so the node should be at rest: a shake begun in the middle of another
    // would settle at the displaced position.
    const float rest = node.LocalPosition().x;
    const Seconds step = duration / Swings;
    const Sequence shake(node);
    float offset = range;
    for (int swing = 0; swing < Swings; ++swing) {
        // Flips the side and narrows the swing before the first move. A range of 10 with `weaken`
        // 0.5 goes to -5, 2.5, -1.25 and so on, six swings in all.
        offset *= -weaken;
        shake.Append(LocalMoveXTo(node, rest + offset, step));
    }
    return shake.Append(LocalMoveXTo(node, rest, step)).OnComplete(std::move(onComplete));
}

Sequence DoShakeLocalPosY(Node& node, Seconds duration, float range, float weaken, Action onComplete, bool needPlay)
{
    // Written as a negation so that NaN is refused too. At 1 or more the offset would not shrink,
    // and the loop below would not end.
    if (!(weaken > 0 && weaken < 1))
        throw std::invalid_argument("a shake must weaken, or it never ends");
    const float rest = node.LocalPosition().y;
    // Works out ahead how many times the loop below will run, to share out the time. A range of 10
    // with `weaken` 0.5 gives 4, for -5, 2.5, -1.25 and 0.625. With the half steps at both ends
    // that makes 5 steps, the whole duration. A range within one unit gives 0.
    const float swings = std::ceil(std::log(std::max(std::abs(range), 1.0f)) / std::log(1 / weaken));
    const Seconds step = duration / (swings + 1);
    const Sequence shake = Sequence(node).Append(LocalMoveYTo(node, rest + range, step / 2));
    for (float offset = range; std::abs(offset) > 1;) {
        offset *= -weaken;
        shake.Append(LocalMoveYTo(node, rest + offset, step));
    }
    return Finish(shake.Append(LocalMoveYTo(node, rest, step / 2)), std::move(onComplete), needPlay);
}

Sequence DoShakeScale(Node& node, Seconds duration, float range, float weaken, Action onComplete, bool needPlay)
{
    // No upper limit is needed, unlike for the position shake, because `weaken` is subtracted here
    // and not multiplied.
    if (!(weaken > 0))
        throw std::invalid_argument("a shake must weaken, or it never ends");
    // 1.3 is not quite three times 0.1 above 1 in binary, which must neither add a swing nor lose one.
    constexpr float Tolerance = 1e-4f;
    const Vec2 rest = node.Scale();
    const Seconds step = duration / (std::ceil(std::abs(range - 1) / weaken - Tolerance) + 1);
    const Sequence shake = Sequence(node).Append(ScaleTo(node, rest * range, step / 2));
    for (float factor = range; std::abs(1 - factor) >= weaken * (1 - Tolerance);) {
        // Mirrors the factor about 1, then draws it `weaken` closer: from 1.3 with 0.1, the swings
        // go to 0.8, 1.1 and 1.
        factor = 2 - factor;
        factor += factor < 1 ? weaken : -weaken;
        shake.Append(ScaleTo(node, rest * factor, step));
    }
    return Finish(shake.Append(ScaleTo(node, rest, step / 2)), std::move(onComplete), needPlay);
}

Tween DOAnchorSize(Node& node, Vec2 size, Seconds time)
{
    return SizeTo(node, size, time);
}

int Compare(std::string_view a, std::string_view b)
{
    // Length decides first, so "9" comes before "10". Only texts of equal length are compared unit
    // by unit, and a leading zero counts towards the length.
    const std::u16string left = StringUtil::ToUtf16(a);
    const std::u16string right = StringUtil::ToUtf16(b);
    if (left.size() != right.size())
        return left.size() > right.size() ? 1 : -1;
    return (left > right) - (left < right);
}

void Sort(std::vector<std::string>& texts, bool isForward)
{
    // Equal texts compare as 0 and so precede each other in neither direction, which the sort
    // needs from its predicate.
    std::ranges::sort(texts, [=](const auto& a, const auto& b) { return Compare(a, b) == (isForward ? -1 : 1); });
}

int Total(std::span<const std::string> texts, bool addSpace)
{
    int total = addSpace ? int(texts.size()) - 1 : 0;
    for (const std::string& text : texts)
        total += int(StringUtil::ToUtf16(text).size());
    return total;
}

std::string GetDirPath(std::string_view path)
{
    // "a\b\c.txt" gives "a/b/", and a bare file name gives an empty text.
    const std::string slashed = ReplaceAll(path, "\\", "/");
    const auto last = slashed.rfind('/');
    return last == std::string::npos ? "" : slashed.substr(0, last + 1);
}

bool IsSameColor(Color a, Color b)
{
    // Just under 1/255, about 0.00392, so colours one byte step apart in a single channel already
    // differ. Alpha counts like the other channels.
    constexpr float OneStepOfAByte = 0.0039f;
    return std::hypot(std::hypot(a.r - b.r, a.g - b.g), std::hypot(a.b - b.b, a.a - b.a)) < OneStepOfAByte;
}

std::string ToMonthString(DateTime date, bool isSample)
{
    return date.ToString(isSample ? "MMM" : "MMMM");
}

} // namespace mahjong::ExtensionMethod
