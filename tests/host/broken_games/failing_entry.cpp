// A game library whose entry point reports failure.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int fernquill_entry() {
    return 7;
}
