// A game library that forgot to export its entry point.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int fernquill_start() {
    return 0;
}
