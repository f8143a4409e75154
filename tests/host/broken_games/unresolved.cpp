// A game library built against a symbol nothing provides: loading it must fail, not calling it.
extern "C" int fernquill_missing_helper();

extern "C" __attribute__((visibility("default"))) int fernquill_entry() {
    return fernquill_missing_helper();
}
