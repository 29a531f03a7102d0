// Linked into every program of the thread preset: what ThreadSanitizer must know of the libraries underneath, which
// are built without it, so that it sees neither their atomics nor whatever they order with them.
//
// Pango has Fontconfig read its cache on a thread of its own while the main thread lays text out. The software
// renderer's threads share fences and scenes with the main thread under counts of references, and the last to let go
// of one destroys it, locks and all. The game shares nothing of either with a thread of its own.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n"
           "race:swrast_dri.so\n";
}
