#include "game/moves/move_book.h"

#include <string>

#include "game/actors/actor.h"
#include "game/core/registry.h"
#include "game/moves/monsters/monster_moves.h"
#include "game/moves/move_vocabulary.h"
#include "game/moves/pc0/pc0_moves.h"
#include "game/moves/pc1/pc1_moves.h"
#include "game/moves/pc2/pc2_moves.h"

namespace vm {

void MoveBook::fill(std::string_view timeline, std::span<const eng::Real> times,
                    std::span<const MoveMoment> moments) {
    const std::string what = "move timeline \"" + std::string(timeline) + "\"";
    const int number = find_move_timeline(timeline);
    if (number < 0) GameRegistry::fail(what + " is not in the registry");
    Filled& f = filled_[static_cast<std::size_t>(number)];
    if (!f.moments.empty()) GameRegistry::fail(what + " is filled twice");
    if (times.size() != moments.size() || moments.empty())
        GameRegistry::fail(what + " has " + std::to_string(moments.size()) + " moments and " +
                           std::to_string(times.size()) + " step times");
    for (std::size_t k = 1; k < times.size(); ++k)
        if (!(times[k] > times[k - 1]))
            GameRegistry::fail(what + ": the time of moment " + std::to_string(k) +
                               " does not rise");
    f.times.assign(times.begin(), times.end());
    f.moments.assign(moments.begin(), moments.end());
}

namespace {

// The rising and falling poses hold their motion's sprite with no moments
// at all; the physics changes the motion. Nothing starts the other two.
constexpr eng::Real kUnwrittenMoveLength = 30;

bool empty_by_design(int number) {
    return number == 25 || number == 26 || number == 55 || number == 110;
}

}  // namespace

std::vector<eng::Moment> MoveBook::moments(int number) const {
    std::vector<eng::Moment> out;
    if (number < 0 || number >= kMoveTimelineCount) return out;
    const Filled& f = filled_[static_cast<std::size_t>(number)];
    if (f.moments.empty() && !empty_by_design(number)) {
        // A move whose moments are not written yet plays for a short while
        // and ends as a finished move ends, so the actor that chose it is
        // not left acting for good.
        out.push_back({kUnwrittenMoveLength, [](eng::Instance& i) {
                           if (auto* e = dynamic_cast<sys_entity*>(&i)) {
                               re_controll_key_atkreset(*e);
                               settle(*e);
                           }
                       }});
        return out;
    }
    for (std::size_t k = 0; k < f.moments.size(); ++k) {
        const MoveMoment run = f.moments[k];
        out.push_back({f.times[k], [run](eng::Instance& i) {
                           if (auto* e = dynamic_cast<sys_entity*>(&i)) run(*e);
                       }});
    }
    return out;
}

bool MoveBook::filled(int number) const {
    return number >= 0 && number < kMoveTimelineCount &&
           !filled_[static_cast<std::size_t>(number)].moments.empty();
}

void fill_move_sets(MoveBook& book) {
    pc0_moves(book);
    pc1_moves(book);
    pc2_moves(book);
    monster_moves(book);
}

}  // namespace vm
