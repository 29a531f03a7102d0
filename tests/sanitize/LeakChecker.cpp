// Linked into every program of the sanitize preset: what the leak checker must know of the libraries underneath.

/// Fontconfig keeps what it has read for good, behind offsets that do not look like pointers.
/// SDL drops a buffer of D-Bus when it shuts its connection down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// No library is ever unloaded, or all that the graphics drivers hold in their globals would count as lost.
extern "C" int dlclose(void*) {
    return 0;
}
