/*
 * Both log calls pass the line through keep, which stores an escaped copy in one shared LogState,
 * and then print that copy; the setters only change where later lines are printed.
 */
#include "engine/core/log.h"

#include "engine/core/str.h"

namespace eng {
namespace {
struct LogState {
    std::vector<std::string> lines;
    bool to_stderr = false;
    std::FILE* errors = nullptr;  // null: stderr
};
LogState& state() {
    static LogState s;
    return s;
}

// The reference points into the vector, so it holds only until the next keep or clear_log; both
// callers print before either can happen.
const std::string& keep(std::string_view line) {
    auto& s = state();
    // A long run must not grow the capture without bound.
    if (s.lines.size() >= 10000) s.lines.erase(s.lines.begin(), s.lines.begin() + 5000);
    return s.lines.emplace_back(str::escaped(line));
}
}  // namespace

void log_debug(std::string_view line) {
    const std::string& kept = keep(line);
    if (state().to_stderr) std::fprintf(stderr, "%s\n", kept.c_str());
}

void log_error(std::string_view line) {
    const std::string& kept = keep(line);
    std::FILE* out = state().errors != nullptr ? state().errors : stderr;
    std::fprintf(out, "vesmire: %s\n", kept.c_str());
    std::fflush(out);
}

void set_log_to_stderr(bool on) {
    state().to_stderr = on;
}
void set_log_error_stream(std::FILE* stream) {
    state().errors = stream;
}
const std::vector<std::string>& log_lines() {
    return state().lines;
}
void clear_log() {
    state().lines.clear();
}

}  // namespace eng
