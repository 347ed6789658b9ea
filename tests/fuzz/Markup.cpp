// Markup from tables and replies laid out in a text field, and what a player typed escaped and read back as typed.

#include "platform/display/text/Markup.h"

#include "fuzz/Fuzzing.h"
#include "platform/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/painting/Window.h"

using namespace kestu;

namespace {

// Feeds each input, decoded as UTF-8, down two paths: as markup into one wrapping field that all
// inputs share, and as plain text through escaping and parsing. The first path compares no result;
// the second fails on any difference. The initializer must run first, as it sets both globals.
OffscreenDisplay* display = nullptr;
Ref<TextField> field;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    stage().setSize({960, 640});
    display = new OffscreenDisplay({960, 640});
    field = stage().add<TextField>(TextStyle{.wrap = true}, Size{400, 300});
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("markup")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(size);
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    fuzz::handle([&] {
        field->setHtml(text);
        // Counts UTF-16 units, so a longer input may be cut inside a tag or entity.
        field->appendHtml(text.left(64));
        static_cast<void>(field->textHeight() + field->numLines());
        display->refresh();
    });

    const std::vector<TextRun> typed{{.text = text}};
    // Empty text must parse to no runs, whereas typed then holds one empty run, so it needs its
    // own test.
    if (text.isEmpty() ? !parseMarkup(escapeMarkup(text)).empty() : parseMarkup(escapeMarkup(text)) != typed)
        fuzz::fail("escaped text did not read back as typed");
    return 0;
}
