// The thread checker's settings for every program that the build or the tests run under it. The client tells it of
// its own hand-offs between threads (`Threads`); these settle what the libraries built without it do. The test
// programs and the bake link this file in the tsan build alone.

#include "platform/ThreadCheckerBuild.h"

#ifdef KESTU_THREAD_CHECKER

// What the libraries built without the checker read and write through the C library (copies, comparisons, the heap)
// is left unchecked, since their own locks and atomics, which order it, are unseen: Qt's fonts and its processes,
// Fontconfig's caches and HarfBuzz's tables all reported so. Their locks through the C library still count, and so
// does every access of the client's own code.
extern "C" const char* __tsan_default_options() {
    return "ignore_noninstrumented_modules=1";
}

// Reports that lie wholly inside libraries built without the checker, each with its reason. A report with a frame of
// the client's own code on top stays a fault.
extern "C" const char* __tsan_default_suppressions() {
    return
        // HarfBuzz sets up its tables of scripts and languages lazily, guarded by atomics that the checker does not
        // see, when Qt shapes text on several threads at once.
        "race:libharfbuzz.so\n";
}

#endif
