// Debug lines, kept until their unscaled time is up.
#include "platform/engine/screen/DebugLines.h"

#include "platform/engine/Time.h"

namespace Platform {

namespace {
// One list, created on first use, holds the lines; Add stamps each with an end time and Live
// prunes before returning it.
std::vector<DebugLines::Line>& Lines() {
    static std::vector<DebugLines::Line> lines;
    return lines;
}
}  // namespace

void DebugLines::Add(Vector3 from, Vector3 to, Color color, float duration) {
    Lines().push_back({from, to, color, Time::UnscaledTime() + (duration > 0 ? duration : 0)});
}

const std::vector<DebugLines::Line>& DebugLines::Live() {
    double now = Time::UnscaledTime();
    // Strictly less, so a line of zero duration added at 5.0 survives while the time still reads
    // 5.0.
    std::erase_if(Lines(), [now](const Line& l) { return l.until < now; });
    return Lines();
}

void DebugLines::Clear() {
    Lines().clear();
}

}  // namespace Platform
