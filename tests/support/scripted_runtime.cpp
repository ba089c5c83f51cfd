// Lies beside the library under the runtime's name. The fixture fills its table: the real runtime's
// entries, with the clock and the dialogs replaced.
#include "runtime/vexrun.h"

extern "C" __declspec(dllexport) const VexTable* vexrunTable() {
    static VexTable table;
    return &table;
}
