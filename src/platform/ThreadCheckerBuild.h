#pragma once

// Defines KESTU_THREAD_CHECKER in a build under the thread checker, whichever compiler made it: clang tells it through
// `__has_feature`, GCC through `__SANITIZE_THREAD__`.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KESTU_THREAD_CHECKER
#endif
#endif
#if defined(__SANITIZE_THREAD__) && !defined(KESTU_THREAD_CHECKER)
#define KESTU_THREAD_CHECKER
#endif
