// Sanitizer builds only: the leak check's default suppressions. SDL connects to
// the session's D-Bus when it starts with a display set, and the D-Bus library
// keeps a buffer it never frees.

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
