// Compiled, not run, by a test of the build: with a control's name it compiles, with a
// misspelt one the compiler must refuse it.
#include "base/view.h"

bool probeChecked(const korvalen::FormView& view) {
    return view.checked(korvalen::names::KORVALEN_PROBE_NAME);
}
