/*
 * Shows the stage through a Renderer, either in a window on the screen or in an image in memory.
 * The window passes pointer, wheel, key and input method events to the stage; after each frame it
 * brings the draw list up to date and asks Qt to repaint what differs, which the paint event then
 * does. Qt counts in logical units and the renderer in device pixels, so regions and points are
 * converted at each crossing. The image has no events: reading a pixel or saving first refreshes
 * it.
 */
#include "platform/display/painting/Window.h"

#include "platform/Numbers.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/painting/Renderer.h"
#include "platform/display/pictures/ImageSource.h"

#include <QDir>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QRasterWindow>

namespace kestu {
namespace {

KeyEvent toKeyEvent(const QKeyEvent& event) {
    static const QHash<int, Key> keys{{Qt::Key_Return, Key::Enter},  {Qt::Key_Enter, Key::Enter},
                                      {Qt::Key_Delete, Key::Delete}, {Qt::Key_Backspace, Key::Backspace},
                                      {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
                                      {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
                                      {Qt::Key_Back, Key::Back},     {Qt::Key_Escape, Key::Back}};
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    // With Ctrl held, the event's text is a control character rather than the letter, so the
    // letter comes from the key code: Ctrl+C gives "C", in upper case whatever Shift says.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return {Key::Letter, ctrl ? QString(QChar(event.key())) : event.text(), ctrl};
    return {keys.value(event.key(), Key::Other), event.text(), ctrl};
}

// Rounds each rectangle outwards, so that no pixel touched in part is lost: at a factor of 1.5,
// the span from 1 to 4 becomes 1.5 to 6, and then 1 to 6.
QRegion scaled(const QRegion& region, double factor) {
    if (factor == 1)
        return region;
    QRegion result;
    for (const QRect& rect : region)
        result += QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
    return result;
}

} // namespace

class Window::Surface : public QRasterWindow, public Owner {
public:
    Surface() { FrameClock::getInstance().exitFrame.add({this, &Surface::refresh}); }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::InputMethod) {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            stage().composeText(input->commitString(), input->preeditString());
            refresh();
            return true;
        }
        if (event->type() == QEvent::InputMethodQuery) {
            answer(*static_cast<QInputMethodQueryEvent*>(event));
            return true;
        }
        return QRasterWindow::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        // An expose or a resize can come between frames; what it finds changed besides is painted next.
        const QRegion region = scaled(event->region(), devicePixelRatio());
        // The renderer reports a change only once, since it then compares with the new list. What
        // changed outside the region painted here is therefore kept until refresh asks for it.
        _stale += _renderer.update(size() * devicePixelRatio()) - region;
        QPainter painter(this);
        // Undoes the scale that Qt gives the painter, so that the renderer paints in device
        // pixels.
        painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
        _renderer.paint(painter, region);
    }

    void mouseMoveEvent(QMouseEvent* event) override { stage().movePointer(toStage(*event)); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            stage().pressPointer(toStage(*event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            stage().releasePointer(toStage(*event));
    }

    void wheelEvent(QWheelEvent* event) override {
        stage().turnWheel(toStage(*event), event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
    }

    void keyPressEvent(QKeyEvent* event) override { stage().pressKey(toKeyEvent(*event)); }

private:
    // The inverse of how the stage is shown: with a pixel ratio of 2 and a viewport that scales by
    // 2 and shifts by 100, an event at 150 is device pixel 300, and (300 - 100) / 2 is 100 on the
    // stage.
    Point toStage(const QSinglePointEvent& event) const {
        const QPointF pixel = event.position() * devicePixelRatio();
        return _renderer.viewport().inverted().map(Point{pixel.x(), pixel.y()});
    }

    // The renderer's update comes first, since the caret's place is worked out from the viewport
    // it sets.
    void refresh() {
        const QRegion dirty = _renderer.update(size() * devicePixelRatio()) + std::exchange(_stale, {});
        if (!dirty.isEmpty())
            update(scaled(dirty, 1 / devicePixelRatio()));

        const Qt::CursorShape shape = stage().wantsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (cursor().shape() != shape)
            setCursor(shape);
        // The exchange returns the old rectangle by value, while the right side is a reference
        // read after the new one is stored, so this compares old with new. The input method is
        // told only when they differ.
        if (std::exchange(_caret, caretInWindow()) != _caret)
            QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    }

    /// Empty while no field takes the keyboard.
    QRect caretInWindow() const {
        const Ref<TextField> field = stage().focus();
        if (!field)
            return {};
        const Rect caret = field->caretBounds();
        const Point top = _renderer.viewport().map(field->localToGlobal(caret.topLeft()));
        const double ratio = devicePixelRatio();
        // One logical unit wide; the height goes through the viewport's scale and back out of
        // device pixels: 20 at a scale of 3 and a ratio of 2 is 30.
        return QRectF(top.x / ratio, top.y / ratio, 1, caret.height * _renderer.viewport().d / ratio).toAlignedRect();
    }

    void answer(QInputMethodQueryEvent& query) const {
        const Ref<TextField> field = stage().focus();
        const bool secret = field && field->inputRules().password;
        query.setValue(Qt::ImEnabled, field != nullptr);
        query.setValue(Qt::ImHints, secret ? int(Qt::ImhHiddenText | Qt::ImhSensitiveData) : 0);
        query.setValue(Qt::ImCursorRectangle, caretInWindow());
        query.accept();
    }

    Renderer _renderer;
    QRegion _stale;
    QRect _caret;
};

Window::Window(const QString& title, Size size) : _surface(std::make_unique<Surface>()) {
    _surface->setTitle(title);
    _surface->resize(cut(size.width), cut(size.height));
    _surface->show();
    // What loads before the first paint is then made for this window.
    Renderer::fitStage(_surface->size() * _surface->devicePixelRatio());
}

Window::~Window() = default;

// The two belong together: the renderer paints only what differs from its last list, so the image
// must still hold what was painted before.
struct OffscreenDisplay::State {
    QImage pixels;
    Renderer renderer;
};

// The image starts with undefined pixels. The first refresh finds a device size the renderer has
// not seen, and so paints all of it.
OffscreenDisplay::OffscreenDisplay(Size size)
    : _state(new State{QImage(cut(size.width), cut(size.height), QImage::Format_RGB32)}) {
    Renderer::fitStage(_state->pixels.size());
}

OffscreenDisplay::~OffscreenDisplay() = default;

// Returns how many pixels were repainted, 0 if nothing changed. A region's rectangles do not
// overlap, so their areas simply add up.
std::int64_t OffscreenDisplay::refresh() {
    const QRegion dirty = _state->renderer.update(_state->pixels.size());
    if (dirty.isEmpty())
        return 0;
    QPainter painter(&_state->pixels);
    _state->renderer.paint(painter, dirty);

    std::int64_t painted = 0;
    for (const QRect& rect : dirty)
        painted += std::int64_t{rect.width()} * rect.height();
    return painted;
}

Color OffscreenDisplay::pixel(int x, int y) {
    refresh();
    return _state->pixels.pixel(x, y) & RGB_MASK;
}

bool OffscreenDisplay::save(const QString& path) {
    // The second pass sharpens what the first drew provisionally.
    refresh();
    refresh();
    // Without a format named, Qt picks one by the path's suffix. The result is false if either the
    // folder or the file cannot be made.
    return QDir().mkpath(QFileInfo(path).path()) && _state->pixels.save(path, nullptr, 80);
}

} // namespace kestu
