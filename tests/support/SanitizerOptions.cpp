// Sanitizer settings built into every test program, so they hold however a test is started
// (ctest, a debugger, by hand).
//  - intercept_tls_get_addr=0: the leak checker's tracking of dynamically loaded libraries' thread
//    storage misreads some glibc layouts and then scans a wild range and crashes at exit (the
//    graphics drivers load such libraries); off, the check still covers every heap block.
//  - the suppressions of libraries that keep memory until exit (tests/lsan.supp).
#ifndef CAKEDAY_LSAN_SUPPRESSIONS
#define CAKEDAY_LSAN_SUPPRESSIONS ""
#endif

extern "C" {
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
const char* __lsan_default_options() {
    return "suppressions=" CAKEDAY_LSAN_SUPPRESSIONS;
}
}
