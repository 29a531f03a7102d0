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

/// The checker would also keep its own list of the thread-local blocks that libraries loaded at run time get from
/// __tls_get_addr. Now and then, with the graphics driver loaded, it lists a block at a nonsense address, and then
/// faults reading it ("Tracer caught signal 11") at exit, which fails a run that leaked nothing. Those blocks still
/// come from malloc, and the thread's own block points to them, so they are scanned all the same without that list.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// No library is ever unloaded, or all that the graphics drivers hold in their globals would count as lost.
extern "C" int dlclose(void*) {
    return 0;
}
