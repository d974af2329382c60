#pragma once

#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

#include "engine/core/types.h"

namespace eng {

// A min-priority queue for scratch searches. Entries of equal priority come
// out in the order they were added, so a search over candidates in creation
// order stays deterministic.
template <class V>
class PriorityQueue final {
  public:
    void add(V value, Real priority) { heap_.push(Entry{priority, next_seq_++, std::move(value)}); }

    // The entry of least priority, removed; nullopt when empty.
    std::optional<V> pop_min() {
        if (heap_.empty()) return std::nullopt;
        V v = heap_.top().value;
        heap_.pop();
        return v;
    }
    std::optional<V> find_min() const {
        if (heap_.empty()) return std::nullopt;
        return heap_.top().value;
    }
    void clear() { heap_ = {}; }
    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }

  private:
    struct Entry {
        Real priority = 0;
        std::uint64_t seq = 0;
        V value{};
    };
    // std::priority_queue is a max-heap: "greater" means later out.
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            if (a.priority != b.priority) return a.priority > b.priority;
            return a.seq > b.seq;
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, Later> heap_;
    std::uint64_t next_seq_ = 0;
};

}  // namespace eng
