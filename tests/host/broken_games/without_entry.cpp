// A game library that forgot to export its entry point.
extern "C" __attribute__((visibility("default"))) int fernquill_start() {
    return 0;
}
