// Fontconfig (under Pango) keeps its font caches until the process ends; that memory is the library's,
// not a leak of the renderer's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
