#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kestu::fuzz {

/// What a target may spend on one input of `longest` bytes: at most 64 bytes of peak heap for each byte, on top of what
/// it holds before its first input and a fixed amount (the address sanitizer keeps 64 MiB of freed blocks aside, the
/// renderer 64 MiB of rasters, and libFuzzer its corpus), and a second at most.
struct Bounds {
    std::size_t longest;

    /// Where an input is followed by the frames in which screens react to it, and which load and build layouts,
    /// these may take longer; each event that handles the input itself still goes through `handle`.
    int seconds = 1;

    /// The fixed amount, in MiB. The address sanitizer's own records grow with the number of inputs run, not with
    /// their size, by some 30 MiB for every 100,000 small inputs, so a long run needs room for them. Content that holds
    /// pictures fills the renderer's and the loaders' caches, and its corpus is large, so its targets need more.
    std::size_t fixedMiB = 1024;
};

/// Makes the process a client without a display, a sound card or real time, as the tests' harness does, and puts the
/// bounds before the command line's own options, which may still narrow them. Call it from `LLVMFuzzerInitialize`
/// before anything else, and `limit` once the target holds what it keeps between inputs.
void startOffscreen(int* argc, char*** argv);
void limit(int* argc, char*** argv, Bounds bounds);

/// Runs one event that handles untrusted bytes, which may keep the event loop busy for a second at most.
void handle(const std::function<void()>& event);

/// Stops the run with a finding.
[[noreturn]] void fail(const QString& what);

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace kestu::fuzz
