/*
 * Shows two developer's tools on the screen: a panel of recent log lines and a small meter of
 * frame rate and memory. The panel collects lines through `output` even while hidden, and rebuilds
 * its text from that cache when it is shown. The meter builds its fields each time it enters the
 * stage, then updates them from the frame clock until it leaves.
 */
#include "libs/utils/DebugViews.h"

#include "platform/device/Application.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

#include <map>

namespace kestu {
namespace {

constexpr std::size_t LinesKept = 100;
constexpr Rect FpsArea{0, 0, 100, 60};

} // namespace

ZDLoggerTargetView::ZDLoggerTargetView(Container& container)
    : _background(container.add<Shape>(Rect{0, 0, 700, 500}, 0x0C1021, 0.9)),
      _text(container.add<TextField>(TextStyle{.size = 14, .wrap = true}, Size{680, 480})) {
    _background->setMouseEnabled(false);
    _text->setPosition(10, 10);
    _text->setMouseEnabled(true);
    _text->wheel.add({this, [this](const PointerEvent& event) { _text->setScrollV(_text->scrollV() - event.delta); }});

    const auto button = container.add<Container>();
    button->add<Shape>(Rect{0, 0, 60, 40}, 0xB73B2A, 0.5);
    button->click.add({this, &ZDLoggerTargetView::toggle});
    toggle();
}

void ZDLoggerTargetView::output(Millis time, const QString& level, const QString& text) {
    // `at` throws for a name that is not in this map, so a level added to `ZDLogger` needs a
    // colour here too.
    static const std::map<QString, const char*> colors{
        {"ERROR", "#b82e21"}, {"WARN", "#fbde2d"}, {"INFO", "#61ce3c"}, {"DEBUG", "#f8f8f8"}};
    // The line is handed on as markup, so the message is escaped to keep its own angle brackets
    // from being read as tags.
    _cache.push_back(
        concat("<font color='", colors.at(level), "'>", time, " ", level, " ", escapeMarkup(text), "</font>"));
    // Each call adds one line, so dropping one is enough to hold the limit: the 101st line pushes
    // out the first.
    if (_cache.size() > LinesKept)
        _cache.pop_front();
    redraw();
}

void ZDLoggerTargetView::toggle() {
    _text->setVisible(!_text->visible());
    _background->setVisible(_text->visible());
    redraw();
}

void ZDLoggerTargetView::redraw() {
    // Skips the work of joining the lines while nobody sees them; `toggle` calls this again once
    // the text is visible.
    if (!_text->visible())
        return;
    _text->setHtml(QStringList(_cache.begin(), _cache.end()).join("<br>"));
    _text->scrollToEnd();
}

ZDFps::ZDFps() {
    setAlpha(0.5);
    addedToStage.add({this, &ZDFps::start});
    // Dropping the scope ends the frame callback, which writes to the fields that are disposed of
    // next. `start` makes both anew if the meter is added again.
    removedFromStage.add({this, [this] {
                              _onStage.reset();
                              disposeChildren();
                          }});
    click.add({this, &ZDFps::changeRate});
}

void ZDFps::start() {
    add<Shape>(FpsArea, 0x000033);
    const auto line = [this](int row, Color color) {
        Ref<TextField> field = add<TextField>(TextStyle{.size = 12, .color = color});
        field->setY(row * 14);
        return field;
    };
    _fps = line(0, 0xFFFF00);
    _ms = line(1, 0x00FF00);
    _mem = line(2, 0x00FFFF);
    _max = line(3, 0xFF0070);
    _lastFrame = _lastRefresh = getTimer();
    FrameClock::getInstance().enterFrame.add({&_onStage, [this] { frame(); }});
}

void ZDFps::frame() {
    const Millis now = getTimer();
    // The totals change about once a second. The frames counted since the last refresh are shown
    // and the count starts again at 0, with the present frame as the first of the next round.
    if (now - _lastRefresh > 1000) {
        const double megabytes = static_cast<double>(Application::memoryInUse()) * 9.54e-7;
        // The peak is sampled only at a refresh, so a shorter spike between two of them is not
        // seen. `start` does not reset it, so it outlasts a removal from the stage.
        _highest = std::max(_highest, megabytes);
        _fps->setText("FPS: ", std::exchange(_frames, 0), " / ", FrameClock::getInstance().frameRate());
        _mem->setText("MEM: ", QString::number(megabytes, 'f', 3), "(M)");
        _max->setText("MAX: ", QString::number(_highest, 'f', 3));
        _lastRefresh = now;
    }
    ++_frames;
    // `exchange` stores the present time and yields the previous one: frames at 5000 and 5016 show
    // 16.
    _ms->setText("MS: ", now - std::exchange(_lastFrame, now));
}

void ZDFps::changeRate() {
    FrameClock& clock = FrameClock::getInstance();
    // The area is 60 high, so a y above 30 lowers the rate by one and a y of 30 or less raises it
    // by one.
    clock.setFrameRate(clock.frameRate() + (pointer().y > FpsArea.height / 2 ? -1 : 1));
}

} // namespace kestu
