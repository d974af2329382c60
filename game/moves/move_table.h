#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/core/types.h"
#include "game/moves/move_book.h"

namespace vm {

// A family of moves written as data: each member is a constant that names
// its timeline and its step times (`timeline`, `times`) beside whatever
// table its family reads, and one function of the family runs moment k of
// a member, `Run(e, member, k)`. The member's moments are made from it, one
// per step time.
//
//     constexpr Member kSlam = {"tl_slam", steady_times<25>(), ...};
//     void run_moment(sys_entity& e, const Member& m, std::size_t k);
//     fill_table<kSlam, run_moment>(book);

template <const auto& M, auto Run, std::size_t K>
void table_moment(sys_entity& e) {
    Run(e, M, K);
}

template <const auto& M, auto Run, std::size_t... K>
constexpr std::array<MoveMoment, sizeof...(K)> table_moments(std::index_sequence<K...> /*unused*/) {
    return {&table_moment<M, Run, K>...};
}

template <const auto& M, auto Run>
void fill_table(MoveBook& book) {
    static constexpr auto kMoments =
        table_moments<M, Run>(std::make_index_sequence<M.times.size()>{});
    book.fill(M.timeline, M.times, kMoments);
}

// Moment k at time k, for n moments.
template <std::size_t N>
constexpr std::array<eng::Real, N> steady_times() {
    std::array<eng::Real, N> t{};
    for (std::size_t k = 0; k < N; ++k) t[k] = static_cast<eng::Real>(k);
    return t;
}

}  // namespace vm
