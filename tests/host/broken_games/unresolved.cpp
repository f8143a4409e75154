// A game library built against a symbol nothing provides: loading it must fail, not calling it.
#include <QtGlobal>

extern "C" int fernquill_missing_helper();

extern "C" Q_DECL_EXPORT int fernquill_entry() {
    return fernquill_missing_helper();
}
