/// Spoils good input as disks, networks and careless hands do. A seed gives the same results every time.
#pragma once

#include "core/Json.h"
#include "core/Random.h"
#include "support/CapturedLog.h"

#include <string>
#include <vector>

namespace mahjong {

/// Values of every kind that are at or beyond the edge of what a reader expects. The first are the likeliest to pass
/// for sound and overflow later.
const std::vector<Json>& ExtremeValues();

/// Where the members of a record are, at any depth. The first and the last item of a list stand for all of them.
std::vector<Json::json_pointer> MembersOf(const Json& record);

/// The service layer logs a record that it refuses as an exception. This empties the log, and fails the test for any
/// exception that is not such a refusal.
void ForgiveRefusedRecords(CapturedLog& log);

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_Random(seed) {}

    /// A few bytes changed, or stretches cut, repeated or put in.
    std::string MutateBytes(std::string text);

    /// Mostly well-formed, so as to get past the parser: members made extreme, nudged, removed or repeated.
    std::string MutateJson(Json json);

private:
    void ChangeBytes(std::string& text);
    void ChangeMember(Json& json);

    Random m_Random;
};

} // namespace mahjong
