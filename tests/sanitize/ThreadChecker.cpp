// Linked into every program of the thread preset: what ThreadSanitizer must know of the libraries underneath.

/// Pango has Fontconfig read its cache on a thread of its own while the main thread lays text out. Fontconfig, built
/// without the sanitizer, orders that with atomics of its own, which the sanitizer does not see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n";
}
