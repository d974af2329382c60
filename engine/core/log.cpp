#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {
struct LogState {
    std::vector<std::string> lines;
    bool to_stderr = false;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void log_debug(std::string_view line) {
    auto& s = state();
    // A long run must not grow the capture without bound.
    if (s.lines.size() >= 10000) s.lines.erase(s.lines.begin(), s.lines.begin() + 5000);
    s.lines.emplace_back(line);
    if (s.to_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
void set_log_to_stderr(bool on) {
    state().to_stderr = on;
}
const std::vector<std::string>& log_lines() {
    return state().lines;
}
void clear_log() {
    state().lines.clear();
}

}  // namespace eng
