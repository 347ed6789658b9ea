// A downloaded layout movie parsed, built and painted. A movie that cannot be parsed is refused with an error; one
// that parses builds and paints.

#include "fuzz/Fuzzing.h"
#include "platform/EventLoop.h"
#include "platform/Strings.h"
#include "platform/display/Stage.h"
#include "platform/display/painting/Window.h"
#include "platform/layout/Movie.h"

using namespace kestu;

namespace {

OffscreenDisplay* display = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    stage().setSize({960, 640});
    display = new OffscreenDisplay({960, 640});
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("layout"), .fixedMiB = 64, .keptMiB = 256});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(size);
    Movie movie;
    bool parsed = false;
    fuzz::handle([&] {
        try {
            movie = Movie::parse(fuzz::bytesOf(data, size), "fuzz");
            parsed = true;
        } catch (const Error&) {
        }
    });
    if (!parsed)
        return 0;
    fuzz::handle([&] {
        const Ref<Clip> layout = movie.instantiate();
        stage().addChild(layout);
        display->refresh();
        EventLoop::getInstance().advance(100);
        display->refresh();
        layout->dispose();
    });
    EventLoop::getInstance().advance(0);
    return 0;
}
