// The transition table of the integer automaton: one action code per state
// and character class.
#include "automaton/automaton_core.hpp"

namespace zorvelan {

// Rows are states, columns character classes:
//                 Blank Plus Minus Digit End Other
// clang-format off
const TransitionTableType TransitionTable = {
    /* StateStart    */ 0,    1,   2,    3,    6,  6,
    // Blanks between the sign and the first digit are allowed, so a blank
    // is skipped here rather than rejected.
    /* StateSigned   */ 0,    6,   6,    3,    6,  6,
    /* StateDigits   */ 4,    6,   6,    3,    5,  6,
    /* StateTrailing */ 0,    6,   6,    6,    5,  6,
};
// clang-format on

}  // namespace zorvelan
