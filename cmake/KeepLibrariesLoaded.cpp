// Linked into the executable of the sanitizer build only (dromak_keep_libraries_loaded). LeakSanitizer
// names the library of a stack frame only while that library is mapped, and SDL closes what it opened
// (the GL driver and its helpers) before the leak check at exit: their frames would read "<unknown
// module>", and no suppression could name them. Defined in the executable, this dlclose comes first for
// every library's calls and keeps each library mapped until the process ends.
extern "C" int dlclose(void* /*handle*/) {
  return 0;
}
