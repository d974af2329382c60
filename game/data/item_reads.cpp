/*
 * Hands every caller the same ItemReads, created on first use.
 */
#include "game/data/item_reads.h"

namespace vm {

ItemReads& item_reads() {
    static ItemReads reads;
    return reads;
}

}  // namespace vm
