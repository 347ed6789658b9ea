/*
 * Plays the tutorial through the overlay: it reads what the overlay asks for, does it by tapping
 * or dragging on the stage, and keeps a record of both. followUntil repeats advances, which waits
 * for the step to move by itself or else calls follow once. follow waits until input is possible,
 * writes a line to _seen through note, and only then acts. The step is read from the server's
 * player, so progress counts only once the server knows of it.
 */
#include "support/Tutorial.h"

#include "core/AppSettings.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/guide/GuideView.h"
#include "platform/display/TextField.h"
#include "platform/media/Audio.h"

#include <QFileInfo>

namespace kestu {
namespace {

// Three minutes. A battle may play before the overlay asks for anything again, so both waits below
// allow for it.
constexpr Millis LongestBattle = 180'000;

/// How far the tutorial's hand moves to and fro.
constexpr double HandBob = 10;

/// The node and the one that holds it, which together tell most controls apart.
QString nameOf(const Node& node) {
    // Holders without a name are skipped, since they would tell nothing apart; a node with no
    // named holder gives its own name alone.
    const Node* holder = node.parent();
    while (holder && holder->name().isEmpty())
        holder = holder->parent();
    return holder ? concat(holder->name(), "/", node.name()) : node.name();
}

/// The stage's rectangle around what is drawn of the pictures in `node`, leaving out their transparent margins.
Rect drawnArea(const Node& node) {
    Rect area;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node); bitmap && bitmap->image()) {
        const Image& image = bitmap->image();
        const int width = static_cast<int>(image.width());
        const std::vector<std::uint32_t> pixels = image.argb();
        Rect drawn;
        for (int at = 0; at < sizeOf(pixels); ++at) {
            // The top byte is the alpha, so even a faint pixel counts. In a picture 10 wide, pixel
            // 23 is the unit square at column 3, row 2.
            if (pixels[at] >> 24 != 0)
                drawn = drawn.united({1.0 * (at % width), 1.0 * (at / width), 1, 1});
        }
        const Rect whole = bitmap->getBounds(stage());
        // One factor serves both axes, so the picture must be scaled evenly and not turned. A
        // picture 50 wide shown 100 wide has scale 2, and a margin of 5 becomes 10 on the stage.
        const double scale = whole.width / image.width();
        area = {whole.x + drawn.x * scale, whole.y + drawn.y * scale, drawn.width * scale, drawn.height * scale};
    }
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const Ref<Node>& child : container->children())
            area = area.united(drawnArea(*child));
    }
    return area;
}

} // namespace

Tutorial::Tutorial(Game& game) : _game(game) {
    // The step is read when the sound starts, so a voice is noted under the step that the server
    // held at that moment.
    Audio::getInstance().started.add({&_listening, [this](const QString& path) {
                                          if (path.contains("/music/guide/"))
                                              _voices << concat(step(), " ", QFileInfo(path).baseName());
                                      }});
}

void Tutorial::jumpTo(int step) {
    _game.act([&] {
        // The client forgets first, so that the step sent next is not met with what it remembered
        // of the old one.
        guide().clear();
        _game.world().setTutorialStep(_game.player(), step);
    });
}

std::vector<Rect> Tutorial::holes() const {
    const auto overlay = std::static_pointer_cast<GuideView>(guide().getGuideViw());
    std::vector<Rect> holes = overlay && overlay->visible() ? overlay->holes() : std::vector<Rect>();
    // The overlay gives its holes in the coordinates of MAIN. Both corners are converted, so the
    // size follows MAIN's scale as well as its position.
    for (Rect& hole : holes) {
        const Point from = AppSettings::MAIN->localToGlobal(hole.topLeft());
        const Point to = AppSettings::MAIN->localToGlobal({hole.right(), hole.bottom()});
        hole = {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    return holes;
}

bool Tutorial::pointsAt(const QString& path) const {
    // The test for no holes comes first, as front() needs one.
    return !holes().empty() && _game.node(path)->getBounds(stage()).contains(holes().front().center());
}

QString Tutorial::text() const {
    for (const char* path : {"guide/dialog/text", "guide/dialog_s/text"}) {
        if (_game.has(path))
            return _game.text(path);
    }
    return {};
}

void Tutorial::tapHole() {
    _game.tapAt(holes().at(0).center());
}

void Tutorial::tapMask() {
    _game.tap("guide_mask");
}

void Tutorial::dragBetweenHoles() {
    _game.drag(holes().at(0).center(), holes().at(1).center());
}

void Tutorial::follow() {
    _game.waitUntil([&] { return asks() && !stage().inputLocked(); }, LongestBattle);
    // Noted before acting, because the tap may take away what is on the screen.
    note();
    // The order matters: a dialog is answered on the mask even when holes are open too, and two
    // holes mean a drag from the first to the second.
    if (showsLesson())
        readLesson();
    else if (showsDialog())
        tapMask();
    else if (holes().size() == 2)
        dragBetweenHoles();
    else
        tapHole();
}

bool Tutorial::advances() {
    // A step that is a scene asks for nothing.
    const int before = step();
    _game.waitUntil([&] { return step() != before || asks(); }, LongestBattle);
    if (step() == before) {
        follow();
        // Gives the action time to take effect before the step is compared.
        _game.wait(600);
    }
    return step() != before;
}

void Tutorial::followUntil(int target) {
    constexpr int MostActionsOfAStep = 12;
    for (int actions = 0; step() < target;) {
        // Only actions in a row without progress count: a finished step sets the count back to 0,
        // and the thirteenth fruitless one throws.
        actions = advances() ? 0 : actions + 1;
        if (actions > MostActionsOfAStep)
            throw Error("the tutorial is stuck at step ", step());
    }
}

bool Tutorial::handFits() const {
    for (int side = 0; side < 4; ++side) {
        const QString hand = concat("guide/hand", side);
        if (!_game.has(hand))
            continue;
        // Wherever its bob takes it, along its side's axis.
        const Rect drawn = drawnArea(*_game.node(hand));
        const Point bob = side % 2 == 0 ? Point{0, HandBob} : Point{HandBob, 0};
        // A hand on side 1 drawn from x 5 to 45 sweeps from -5 to 55, and so does not fit although
        // it does at rest.
        const Rect reach = drawn.moved({-bob.x, -bob.y}).united(drawn.moved(bob));
        if (reach.x < 0 || reach.y < 0 || reach.right() > stage().size().width ||
            reach.bottom() > stage().size().height)
            return false;
    }
    return true;
}

bool Tutorial::textFits() const {
    for (const char* path : {"guide/dialog/text", "guide/dialog_s/text"}) {
        // A field that can scroll past its first line holds more text than it shows. No dialog
        // counts as fitting.
        if (_game.has(path) && std::static_pointer_cast<TextField>(_game.node(path))->maxScrollV() > 1)
            return false;
    }
    return true;
}

void Tutorial::note() {
    QStringList line{toText(step())};
    if (showsLesson())
        line << "lesson";
    else if (showsDialog())
        line << (textFits() ? "dialog" : "dialog, cut off");
    for (int side = 0; side < 4; ++side) {
        if (_game.has(concat("guide/hand", side)))
            line << concat("hand", side, handFits() ? "" : ", cut off");
    }
    for (const Rect& hole : holes())
        line << nameOf(stage().targetAt(hole.center()));
    _seen << line.join(' ');
}

bool Tutorial::asks() const {
    return showsDialog() || !holes().empty() || showsLesson();
}

bool Tutorial::showsLesson() const {
    return _game.has("combat/r_guide");
}

void Tutorial::readLesson() {
    // It takes no tap until it has been read for a while.
    const Point spot = _game.spotOn(*_game.node("combat/r_guide/m_dialog"));
    // The spot was found beforehand, since the node is gone once the lesson closes. The tap is
    // part of the condition, so it is repeated at each check.
    _game.waitUntil([&] {
        _game.tapAt(spot);
        return !showsLesson();
    });
}

bool Tutorial::showsDialog() const {
    return _game.has("guide/dialog") || _game.has("guide/dialog_s");
}

} // namespace kestu
