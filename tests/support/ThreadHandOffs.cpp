// Under the thread checker, tells it of what Qt hands from one thread to another. Qt is built without the checker,
// which therefore sees neither its semaphores nor its pool's queue nor its event queue, and would take each result
// handed over that way for a race. So the few calls through which the client hands work over are defined here in
// front of Qt's own: each marks the hand-off on the checker's side and calls Qt's. The test programs and the bake
// link this file in the tsan build alone.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KESTU_THREAD_CHECKER
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define KESTU_THREAD_CHECKER
#endif

#ifdef KESTU_THREAD_CHECKER

#include <QMetaObject>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}

namespace {

/// Qt's definition of the function of that mangled name, which those below stand in front of.
template <class Function>
Function qtsOwn(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        std::fprintf(stderr, "Qt has no %s to hand over to\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

/// A pool's work, which takes over from the thread that started it before it touches anything.
class HandedOffWork : public QRunnable {
public:
    explicit HandedOffWork(std::function<void()> work) : _work(std::move(work)) { __tsan_release(this); }

    void run() override {
        __tsan_acquire(this);
        _work();
    }

private:
    std::function<void()> _work;
};

/// A call queued for another thread's event loop, which takes over from the caller before it touches anything; a
/// caller that waits for it takes over in turn once it has run, and so does whichever thread lets go of it last.
class HandedOffCall : public QtPrivate::QSlotObjectBase {
public:
    HandedOffCall(QtPrivate::QSlotObjectBase* call, void* callerWaits)
        : QSlotObjectBase(&impl), _call(call), _callerWaits(callerWaits) {
        __tsan_release(this);
    }

private:
    static void impl(int which, QSlotObjectBase* base, QObject* receiver, void** arguments, bool* result) {
        __tsan_acquire(base);
        auto* self = static_cast<HandedOffCall*>(base);
        switch (which) {
        case Call:
            self->_call->call(receiver, arguments);
            __tsan_release(base);
            if (self->_callerWaits)
                __tsan_release(self->_callerWaits);
            break;
        case Compare: *result = false; break;
        case Destroy:
            self->_call->destroyIfLastRef();
            delete self;
            break;
        default: break;
        }
    }

    QtPrivate::QSlotObjectBase* _call;
    void* _callerWaits;
};

} // namespace

void QSemaphore::release(int n) {
    static const auto own = qtsOwn<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    own(this, n);
}

void QSemaphore::acquire(int n) {
    static const auto own = qtsOwn<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    own(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n) {
    static const auto own = qtsOwn<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = own(this, n);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

bool QSemaphore::tryAcquire(int n, int timeout) {
    static const auto own = qtsOwn<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = own(this, n, timeout);
    if (acquired)
        __tsan_acquire(this);
    return acquired;
}

void QThreadPool::start(std::function<void()> functionToRun, int priority) {
    start(new HandedOffWork(std::move(functionToRun)), priority);
}

bool QThreadPool::tryStart(std::function<void()> functionToRun) {
    auto* work = new HandedOffWork(std::move(functionToRun));
    if (tryStart(work))
        return true;
    delete work;
    return false;
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret) {
    using Invoke = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const auto own = qtsOwn<Invoke>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    char waiting = 0;
    const bool waits = type == Qt::BlockingQueuedConnection;
    const bool invoked = own(object, new HandedOffCall(slot, waits ? &waiting : nullptr), type, ret);
    if (waits)
        __tsan_acquire(&waiting);
    return invoked;
}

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
