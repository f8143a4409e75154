// A game library whose entry point reports failure.
extern "C" __attribute__((visibility("default"))) int fernquill_entry() {
    return 7;
}
