// vesmire_sweep: plays a selection of stage rooms with the stage bot, each
// run in a process of its own, and writes one CSV row per run.
//
//   vesmire_sweep [--rooms 13-84|none] [--characters 0,1,2] [--difficulties 0,1,2]
//                 [--modes defence,survival|none] [--jobs 4] [--wall-limit 900]
//                 [--max-frames N] [--stuck-frames N] [--level-add N] [--out FILE]
//                 [--progress] [--list]
//
// --level-add plays every run that many levels above (or below) the level
// table's, to tell a balance wall from one the bot cannot pass.
// Rows come in the selection's order (rooms, then characters, then
// difficulties; the modes last). --progress writes "progress DONE TOTAL" lines
// to stderr as runs end. A run past the wall-clock limit is killed and
// reported as "killed"; one whose process dies as "crashed".

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/rooms.h"
#include "tests/support/game_env.h"
#include "tests/sweep/sweep_run.h"

namespace {

using vm::sweep::RunLimits;
using vm::sweep::RunPlan;
using vm::sweep::RunRow;

constexpr int kMaxJobs = 6;
// Marks the result in a child's standard output, so finished_row() can tell it from anything else
// the run printed.
constexpr const char* kRowMark = "ROW,";

// The handler does nothing but set this flag; the loop in main() tests it before each pass and
// does the stopping itself.
volatile sig_atomic_t g_interrupted = 0;

void on_signal(int) {
    g_interrupted = 1;
}

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "vesmire_sweep: " << why << "\n"
              << "usage: vesmire_sweep [--rooms 13-84|none] [--characters 0,1,2]"
                 " [--difficulties 0,1,2] [--modes defence,survival|none] [--jobs N (1-6)]"
                 " [--wall-limit SECONDS] [--max-frames N] [--stuck-frames N] [--level-add N]"
                 " [--out FILE]"
                 " [--progress] [--list]\n";
    std::exit(2);
}

// stoi stops at the first character it cannot use, so "12x" would give 12; comparing the used
// length with the size refuses it. Text without digits and numbers out of range throw, and end in
// usage() as well. That call does not return, so no value is needed after it.
int to_int(const std::string& s, const std::string& what) {
    try {
        std::size_t used = 0;
        const int v = std::stoi(s, &used);
        if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    usage(what + ": \"" + s + "\" is not a number");
}

// An option's comma-separated parts; "none" has none.
std::vector<std::string> comma_parts(const std::string& text) {
    std::vector<std::string> parts;
    if (text == "none") return parts;
    std::size_t at = 0;
    // With <= a trailing comma still yields its empty part: "13," gives "13" and "". An empty text
    // gives one empty part. The callers refuse such a part with a usage message.
    while (at <= text.size()) {
        std::size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// "13-84", "13,31,49" or a mix: the numbers in order, each once.
std::vector<int> number_list(const std::string& text, int low, int high, const std::string& what) {
    std::vector<int> out;
    for (const std::string& part : comma_parts(text)) {
        // "13-84" splits into 13 and 84, and a part without a dash is a range of one. A leading
        // minus, as in "-5", leaves nothing before the dash, which to_int refuses. "13,15-17,16"
        // gives 13, 15, 16, 17.
        const std::size_t dash = part.find('-');
        const int a = to_int(dash == std::string::npos ? part : part.substr(0, dash), what);
        const int b = dash == std::string::npos ? a : to_int(part.substr(dash + 1), what);
        if (a < low || b > high || a > b)
            usage(what + ": " + part + " is outside " + std::to_string(low) + "-" +
                  std::to_string(high));
        for (int v = a; v <= b; ++v)
            if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    return out;
}

std::vector<int> mode_rooms(const std::string& text) {
    std::vector<int> out;
    for (const std::string& part : comma_parts(text)) {
        if (part == "defence")
            out.push_back(vm::kRoomDefence);
        else if (part == "survival")
            out.push_back(vm::kRoomSurvival);
        else
            usage("--modes: \"" + part + "\" is neither defence nor survival");
    }
    return out;
}

// A running child process, with the read end of the pipe on its standard output and the text read
// so far. The index is its place in both the runs and the rows, so children that end out of order
// still fill the right row.
struct Child {
    pid_t pid = -1;
    int out = -1;
    std::size_t index = 0;
    std::string text;
    std::chrono::steady_clock::time_point began;
};

// Reads what is there without waiting. The descriptor is non-blocking, so read gives -1 when the
// pipe is empty for now and 0 once it is closed; both end the loop. Calling this regularly also
// keeps a talkative child from blocking on a full pipe.
void drain(Child& c) {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(c.out, buf, sizeof buf);
        if (n <= 0) break;
        c.text.append(buf, static_cast<std::size_t>(n));
    }
}

// The row a run's process printed, or one saying why there is none.
std::string finished_row(const Child& c, const RunPlan& plan, int status, double seconds,
                         bool killed, int wall_limit) {
    // The last mark counts, so an earlier one in the run's own output does no harm. A killed run
    // is reported as killed even if its text holds a row.
    const std::size_t at = c.text.rfind(kRowMark);
    if (!killed && at != std::string::npos) {
        std::string row = c.text.substr(at + std::strlen(kRowMark));
        const std::size_t nl = row.find('\n');
        if (nl != std::string::npos) row.resize(nl);
        return row;
    }
    RunRow r;
    // The plan goes into the substitute row too, so it still says which run failed.
    r.plan = plan;
    r.wall_seconds = seconds;
    if (killed) {
        r.outcome = "killed";
        r.why = "past the wall-clock limit of " + std::to_string(wall_limit) + " s";
    } else {
        r.outcome = "crashed";
        // A child whose execv failed leaves with 127 and shows up here as "exit 127 without a
        // row".
        r.why = WIFSIGNALED(status)
                    ? "signal " + std::to_string(WTERMSIG(status))
                    : "exit " + std::to_string(WEXITSTATUS(status)) + " without a row";
    }
    return vm::sweep::csv_row(r);
}

}  // namespace

// Works in one of two roles. With --one it plays a single run in this process and prints the
// marked row. Otherwise it builds the selection and keeps up to the given number of children
// going, each this same program started with --one, then writes their rows together at the end.
int main(int argc, char** argv) {
    std::string rooms_text = "13-84", characters_text = "0-2", difficulties_text = "0-2";
    std::string modes_text = "defence,survival", out_path;
    int jobs = 4, wall_limit = 900, level_add = 0;
    bool progress = false, list = false;
    RunLimits limits;
    std::optional<RunPlan> one;

    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on to the value, so the option loop does not take it for an option.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " needs a value");
            return argv[++i];
        };
        if (a == "--rooms")
            rooms_text = value();
        else if (a == "--characters")
            characters_text = value();
        else if (a == "--difficulties")
            difficulties_text = value();
        else if (a == "--modes")
            modes_text = value();
        else if (a == "--jobs")
            jobs = to_int(value(), a);
        else if (a == "--wall-limit")
            wall_limit = to_int(value(), a);
        else if (a == "--max-frames")
            limits.max_frames = to_int(value(), a);
        else if (a == "--stuck-frames")
            limits.stuck_frames = to_int(value(), a);
        else if (a == "--level-add")
            level_add = to_int(value(), a);
        else if (a == "--out")
            out_path = value();
        else if (a == "--progress")
            progress = true;
        else if (a == "--list")
            list = true;
        else if (a == "--one") {
            // One run in this process (the driver's own children): room,
            // character, difficulty.
            if (i + 3 >= argc) usage("--one needs a room, a character and a difficulty");
            const int room = to_int(argv[++i], a);
            const int c = to_int(argv[++i], a);
            const int d = to_int(argv[++i], a);
            // Only planned here and played after the loop, so options that follow --one, such as
            // the driver's --level-add, still apply.
            one = vm::sweep::plan_for(room, c, d);
        } else
            usage("unknown option " + a);
    }
    if (jobs < 1 || jobs > kMaxJobs) usage("--jobs: 1 to " + std::to_string(kMaxJobs));
    if (wall_limit < 1) usage("--wall-limit: at least 1 second");
    if (limits.max_frames < 1 || limits.stuck_frames < 1) usage("frame limits: at least 1");

    const auto leveled = [&](RunPlan s) {
        // Keeps the level within 1 to 80: level 78 with --level-add 5 gives 80, not 83. The driver
        // and the child each start from plan_for() and add the offset once.
        s.level = std::clamp(s.level + level_add, 1, 80);
        return s;
    };
    if (one) {
        one = leveled(*one);
        // Only the process that plays registers the game; the driver just plans, starts and
        // collects.
        vm::test::register_game();
        const RunRow row = vm::sweep::play_run(*one, limits);
        std::cout << kRowMark << vm::sweep::csv_row(row) << std::endl;
        return 0;
    }

    std::vector<RunPlan> runs;
    const auto characters = number_list(characters_text, 0, 2, "--characters");
    const auto difficulties = number_list(difficulties_text, 0, 2, "--difficulties");
    for (const int room : number_list(rooms_text, vm::kRoomFirstMap, vm::kRoomLastMap, "--rooms"))
        for (const int c : characters)
            for (const int d : difficulties)
                runs.push_back(leveled(vm::sweep::plan_for(room, c, d)));
    for (const int room : mode_rooms(modes_text))
        for (const int c : characters)
            for (const int d : difficulties)
                runs.push_back(leveled(vm::sweep::plan_for(room, c, d)));
    // Listing returns before the output file is opened, so it leaves an existing file as it is.
    if (list) {
        for (const RunPlan& s : runs)
            std::cout << s.room << " " << s.character << " " << s.difficulty << " level " << s.level
                      << "\n";
        return 0;
    }

    std::ofstream file;
    if (!out_path.empty()) {
        // Opened before any run starts, so a path that cannot be written ends the program at once
        // and not after a long sweep.
        file.open(out_path);
        if (!file) {
            std::cerr << "vesmire_sweep: cannot write " << out_path << "\n";
            return 2;
        }
    }
    std::ostream& out = out_path.empty() ? std::cout : file;

    ::signal(SIGINT, on_signal);
    ::signal(SIGTERM, on_signal);
    // Names the running program itself, whatever argv[0] or the working directory say. After the
    // fork it still resolves to the same program.
    const std::string self = "/proc/self/exe";
    // One slot per run, in the selection's order. A slot stays empty until its run has ended.
    std::vector<std::string> rows(runs.size());
    std::vector<Child> active;
    std::size_t next = 0, done = 0;
    const auto tell = [&] {
        if (progress) std::cerr << "progress " << done << " " << runs.size() << std::endl;
    };
    tell();
    while ((next < runs.size() || !active.empty()) && g_interrupted == 0) {
        while (next < runs.size() && active.size() < static_cast<std::size_t>(jobs)) {
            int fds[2];
            if (::pipe(fds) != 0) {
                std::perror("pipe");
                return 1;
            }
            const RunPlan& s = runs[next];
            // Built before the fork, so the child has its own copy of the strings. The level is
            // not passed: the child works it out again from the plan and --level-add.
            const std::vector<std::string> args = {argv[0],
                                                   "--one",
                                                   std::to_string(s.room),
                                                   std::to_string(s.character),
                                                   std::to_string(s.difficulty),
                                                   "--max-frames",
                                                   std::to_string(limits.max_frames),
                                                   "--stuck-frames",
                                                   std::to_string(limits.stuck_frames),
                                                   "--level-add",
                                                   std::to_string(level_add)};
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::dup2(fds[1], 1);
                // Discards the child's error output, which would otherwise mix with the driver's
                // progress lines.
                const int null = ::open("/dev/null", O_WRONLY);
                if (null >= 0) ::dup2(null, 2);
                ::close(fds[0]);
                ::close(fds[1]);
                // execv takes an array of pointers closed by a null one. They point into args,
                // which stays alive until the call replaces the process.
                std::vector<char*> cargs;
                for (const std::string& x : args) cargs.push_back(const_cast<char*>(x.c_str()));
                cargs.push_back(nullptr);
                ::execv(self.c_str(), cargs.data());
                ::_exit(127);
            }
            ::close(fds[1]);
            ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
            // The wall clock starts here, so the child's own start-up and registration count
            // towards its limit.
            active.push_back({pid, fds[0], next, "", std::chrono::steady_clock::now()});
            ++next;
        }
        // Rebuilt on every pass because children come and go. The poll waits at most 200 ms, so
        // ended and overdue children are noticed even when none of them prints.
        std::vector<pollfd> polls;
        for (const Child& c : active) polls.push_back({c.out, POLLIN, 0});
        ::poll(polls.data(), polls.size(), 200);
        for (std::size_t i = 0; i < active.size();) {
            Child& c = active[i];
            drain(c);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - c.began).count();
            int status = 0;
            bool killed = false;
            // Gives 0 while the child is still running, and its pid once it has ended and been
            // reaped.
            pid_t ended = ::waitpid(c.pid, &status, WNOHANG);
            if (ended == 0 && seconds > wall_limit) {
                ::kill(c.pid, SIGKILL);
                // Waiting without WNOHANG is fine after SIGKILL, which a process cannot catch or
                // ignore. It also collects the status, so no zombie remains.
                ended = ::waitpid(c.pid, &status, 0);
                killed = true;
            }
            if (ended == 0) {
                ++i;
                continue;
            }
            // Reads again because the child may have written its row between the first drain and
            // its exit. Once it has ended, the rest of its output is in the pipe.
            drain(c);
            ::close(c.out);
            rows[c.index] = finished_row(c, runs[c.index], status, seconds, killed, wall_limit);
            ++done;
            tell();
            // Erasing moves the next child into place i, so i is not advanced, and c must not be
            // used after this.
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Has work only after an interrupt, since otherwise the loop above ends with no child left.
    // These runs get no row.
    for (Child& c : active) {
        ::kill(c.pid, SIGKILL);
        ::waitpid(c.pid, nullptr, 0);
        ::close(c.out);
    }

    out << vm::sweep::csv_header() << "\n";
    // After an interrupt the rows of finished runs are still written; the empty slots are skipped.
    for (const std::string& row : rows)
        if (!row.empty()) out << row << "\n";
    out.flush();
    if (g_interrupted != 0) {
        std::cerr << "vesmire_sweep: interrupted after " << done << " of " << runs.size()
                  << " runs\n";
        // 130 is the shell's usual code for a program ended by SIGINT (128 + 2); it is returned
        // for SIGTERM as well.
        return 130;
    }
    return 0;
}
