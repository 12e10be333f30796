// Default options of the sanitizers, read by their run time before main().
// Linked into every program of the sanitizer build; options given in the
// environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still override them.

extern "C" {

const char* __asan_default_options() {
  return "check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks reported inside third-party libraries only; see the file for each entry.
const char* __lsan_default_options() {
  return "suppressions=" ZEMBA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
}
