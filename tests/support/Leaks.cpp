// What the leak checker is told of the libraries that the game stands on.

/// Fontconfig keeps its patterns for good, behind offsets that do not look like pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
