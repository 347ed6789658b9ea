/*
 * Runs the whole client against a sandbox in the same process and lets a test tap, type and look
 * at it by node paths. The constructor arranges the sandbox, attaches its listeners and launches
 * the client, in that order. Time moves only through wait(), which advances the client's clock
 * frame by frame and lets the network go quiet around each frame, and most actions end with such a
 * wait. Lookups see showing nodes only, and taps go through the stage as a pointer's would, so a
 * covered button cannot be pressed by mistake.
 */
#include "support/Game.h"

#include "commonModule/models/packets/SessionPackets.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "enterModule/signals/EnterViewSignalBus.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/services/ZDSocketService.h"
#include "platform/display/Clip.h"
#include "platform/display/painting/Window.h"
#include "platform/media/Audio.h"
#include "support/ContentApart.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kestu {
namespace {

constexpr Millis Frame = 33;

/// The part of a node that masks, clip areas and the screen's edges leave to be seen, in the stage's coordinates.
Rect visibleArea(const Node& node) {
    Rect area = node.getBounds(stage()).intersected({0, 0, stage().size().width, stage().size().height});
    // Starts at the node itself, since its own clip area or mask cuts it as much as those of its
    // parents do.
    for (const Node* each = &node; each; each = each->parent()) {
        if (each->clipArea())
            area = area.intersected(each->getBounds(stage()));
        if (const Ref<Node> mask = each->mask())
            area = area.intersected(mask->getBounds(stage()));
    }
    return area;
}

/// The showing nodes in `root`, itself included, from the bottom up.
void collectShowing(const Ref<Node>& root, std::vector<Ref<Node>>& nodes) {
    // A hidden container hides all that is in it, so its children are not looked at.
    if (!root->visible())
        return;
    nodes.push_back(root);
    if (const auto* container = dynamic_cast<const Container*>(root.get())) {
        for (const Ref<Node>& child : container->children())
            collectShowing(child, nodes);
    }
}

template <class T = Node>
std::vector<Ref<T>> showingIn(const Ref<Node>& root) {
    std::vector<Ref<Node>> nodes;
    collectShowing(root, nodes);
    std::vector<Ref<T>> matches;
    for (const Ref<Node>& node : nodes) {
        if (auto match = std::dynamic_pointer_cast<T>(node))
            matches.push_back(std::move(match));
    }
    return matches;
}

int depthOf(const Node& node) {
    return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

// Each name may lie at any depth below the one before: "menu/effect" is any showing "effect"
// somewhere inside a showing "menu". If the first candidate for "menu" holds no "effect", the next
// one is tried.
Ref<Node> findIn(const Ref<Node>& root, const QStringList& names) {
    if (names.isEmpty())
        return root;
    std::vector<Ref<Node>> candidates = showingIn(root);
    std::erase_if(candidates, [&](const Ref<Node>& node) { return node == root || node->name() != names.first(); });
    // The list runs from the bottom up. Reversed, it puts the topmost first, and the stable sort
    // keeps that order among equals.
    std::ranges::reverse(candidates);
    // Of a strip's three pages, the one in view goes first.
    std::ranges::stable_sort(candidates, {}, [](const Ref<Node>& node) {
        // False sorts before true, so nodes in view come first, and among those the ones nearest
        // the root. A node with empty bounds has no area to lose and is not held to be out of
        // view.
        return std::pair(!node->bounds().isEmpty() && visibleArea(*node).isEmpty(), depthOf(*node));
    });
    for (const Ref<Node>& candidate : candidates) {
        if (Ref<Node> found = findIn(candidate, names.sliced(1)))
            return found;
    }
    return nullptr;
}

// Nodes without a name are left out: "a", an unnamed one and "b" give "/a/b".
QString pathOf(const Node& node) {
    const QString above = node.parent() ? pathOf(*node.parent()) : QString();
    return node.name().isEmpty() ? above : concat(above, "/", node.name());
}

/// A package of links to the built one's files, but for those left out.
QString packageWithout(const QStringList& unshipped, const QString& folder) {
    const QDir built(buildRoot() + "/pack/package");
    for (QDirIterator each(built.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = built.relativeFilePath(each.next());
        // Entries of `unshipped` are relative to the package but start with a slash, as in
        // "/folder/file".
        if (unshipped.contains(u'/' + path))
            continue;
        const QString link = QDir(folder).filePath(path);
        if (!QDir().mkpath(QFileInfo(link).path()) || !QFile::link(each.filePath(), link))
            throw Error("cannot link ", link);
    }
    return folder;
}

// The whole encoded payload is compared, so a SocketSend47 that asks for anything but Query is
// still reported as sent.
bool isBackgroundNoise(const QByteArray& payload) {
    return payload == encode(SocketSend0{}) || payload == encode(SocketSend47{SocketSend47::Query});
}

} // namespace

// Lives on the heap, so the listeners can hold its address. Members are destroyed in reverse
// order, so the temporary folder goes last, after the sandbox and the display.
struct Game::State : Owner {
    explicit State(Size size) : display(size) {}

    QTemporaryDir folder;
    QString sandboxState;
    std::optional<sandbox::Sandbox> sandbox;
    std::optional<ContentApart> content;
    OffscreenDisplay display;
    QString account;
    QList<QByteArray> sent;
    QStringList sounds;
    bool preloaded = false;
    bool assetsMayBeMissing = false;
    bool paints = false;
};

Size Game::defaultDisplay() {
    // A side that is missing from KESTU_SIZE counts as 0.
    const QStringList sides = qEnvironmentVariable("KESTU_SIZE", "960x640").split('x');
    return {sides.value(0).toDouble(), sides.value(1).toDouble()};
}

Game::Game(const Options& options) : Game(options, {}) {}

// `then` is run at the end of construction, with the client launched, so started() and loggedIn()
// can wait and log in before they hand the Game out.
Game::Game(const Options& options, const std::function<void(Game&)>& then) {
    if (AppSettings::MAIN)
        throw Error("a process can hold one game; run journeys through ctest, or one at a time");
    const Size display = options.display.value_or(defaultDisplay());
    State& state = *(_state = std::make_unique<State>(display));
    state.paints = options.paints;
    state.sandboxState = options.sandboxState;
    state.sandbox.emplace(sandbox::Sandbox::Options{.stateFolder = state.sandboxState});
    // Comes before the launch, so the client never meets a sandbox that is half arranged.
    if (options.arrange)
        options.arrange(*state.sandbox);

    // Attached ahead of the launch, so that nothing sent or played during it is missed.
    ZDSocketService::getInstance().sent.add({&state, [&state](const QByteArray& payload) { state.sent << payload; }});
    Audio::getInstance().started.add(
        {&state, [&state](const QString& path) { state.sounds << QFileInfo(path).baseName(); }});

    AppSettings::read(state.sandbox->writeClientConfig(state.folder.path()));
    // After the config has been read and before the launch, so the client starts with this
    // server's address.
    if (options.contentApart)
        AppSettings::PATH_CDN = state.content.emplace(sandbox::Sandbox::defaultContentFolder()).root();
    Main::launch({.package = options.unshipped.isEmpty()
                                 ? buildRoot() + "/pack/package"
                                 : packageWithout(options.unshipped, state.folder.filePath("package")),
                  .storage = options.storage.isEmpty() ? state.folder.filePath("storage") : options.storage,
                  .mode = options.mode,
                  .display = display,
                  .drawingsAhead = options.drawingsAhead,
                  .debugLog = options.debugLog});
    // The request to open the login view marks the end of preloading. started() and loggedIn()
    // wait for this flag.
    inject<EnterSignalBus>().open_login_view.add({&state, [&state] { state.preloaded = true; }});
    if (then)
        then(*this);
}

Game::~Game() {
    // A load error fails the test even if its own checks passed, unless allowMissingAssets() was
    // called.
    for (const QString& line : _state->assetsMayBeMissing ? QStringList() : consoleLines()) {
        if (line.contains("load err:") || line.contains("加载到的动画资源空值"))
            ADD_FAILURE() << line.toStdString();
    }
    // HasFailure() also sees the failures added just above, so they get a picture too. An
    // exception on its way out is not yet recorded as a failure, hence the second condition.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        // Outside a test, as in the soak, the picture takes the program's name.
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        _state->display.save(concat(buildRoot(), "/screenshots/failed/",
                                    test ? QString(test->name()) : QCoreApplication::applicationName(), ".png"));
    }
}

Game Game::started(const Options& options) {
    // The braces build the Game in the caller's place, with no copy or move. There is no local
    // Game to wait on, so the wait goes in as `then`.
    return {options, [](Game& game) { game.waitUntil([&] { return game._state->preloaded; }); }};
}

Game Game::loggedIn(const QString& account, const std::function<void(sandbox::Player&)>& arrange) {
    // Capturing by reference is enough here, because the constructor calls this before loggedIn
    // returns.
    return loggedIn(account, Options{.arrange = [&](sandbox::Sandbox& box) {
                        if (arrange)
                            arrange(box.player(account));
                    }});
}

Game Game::loggedIn(const QString& account, const Options& options) {
    return {options, [&](Game& game) {
                game.waitUntil([&] { return game._state->preloaded; });
                game.logIn(account);
            }};
}

void Game::logIn(const QString& account) {
    wait();
    startLogIn(account);
    wait();
    wait(500);
    // Done last, so a test finds only what its own actions send and play.
    clearSent();
    takeSounds();
}

void Game::startLogIn(const QString& account) {
    // player() looks up this account, so it follows whoever logged in last.
    _state->account = account;
    sandbox::Accounts& accounts = sandbox().accounts();
    // The token is issued by the sandbox directly, which spares the test the login form.
    const QString token = accounts.issueToken(accounts.channelUser(account));
    const DBAccount server{
        .last_id = sandbox::Portal::ServerId, .last_ip = "127.0.0.1", .last_port = sandbox().game().port()};
    EventLoop::getInstance().turn([&] { startGameLogin(server, token); });
}

sandbox::Sandbox& Game::sandbox() const {
    return *_state->sandbox;
}

// Saves before the old sandbox goes, so the new one can read its state from the same folder.
// References got earlier from sandbox() or player() no longer hold after this.
void Game::restartSandbox() {
    act([this] {
        _state->sandbox->game().save();
        _state->sandbox.reset();
        _state->sandbox.emplace(sandbox::Sandbox::Options{.stateFolder = _state->sandboxState});
    });
}

sandbox::Player& Game::player() const {
    return sandbox().player(_state->account);
}

// A span of 100 ms passes as 33, 33, 33 and 1. The network is settled before the first frame and
// after each one, so replies land at the same point of the client's clock however slow the machine
// is. Painting is done only when asked for.
void Game::wait(Millis span) {
    settle();
    for (; span > 0; span -= Frame) {
        EventLoop::getInstance().advance(std::min(span, Frame));
        if (_state->paints)
            _state->display.refresh();
        settle();
    }
}

void Game::waitUntil(const std::function<bool()>& done, Millis limit) {
    // The condition is checked first, so one that already holds costs no time. The limit is
    // counted on the client's clock, which wait() advances.
    for (const Millis end = getTimer() + limit; !done(); wait(Frame)) {
        if (getTimer() >= end)
            throw Error("what was waited for did not happen in ", limit, " ms");
    }
}

void Game::waitFor(const QString& path, Millis limit) {
    const Millis end = getTimer() + limit;
    // Ends quietly at the limit, and the extra frame keeps waitUntil from throwing its general
    // error first. node() then throws one that names the path.
    waitUntil([&] { return has(path) || getTimer() >= end; }, limit + Frame);
    node(path);
}

void Game::act(const std::function<void()>& event) {
    EventLoop::getInstance().turn(event);
    wait();
}

Ref<Node> Game::find(const QString& path) const {
    // Empty parts are skipped, so an empty path stands for the stage itself, and paths as pathOf
    // writes them work too.
    return findIn(refTo(stage()), path.split('/', Qt::SkipEmptyParts));
}

Ref<Node> Game::node(const QString& path) const {
    Ref<Node> found = find(path);
    if (!found)
        throw Error("nothing shows at '", path, "'");
    return found;
}

int Game::count(const QString& name) const {
    return static_cast<int>(std::ranges::count(showingIn(refTo(stage())), name, &Node::name));
}

int Game::frame(const QString& path) const {
    // Casting to a reference throws if the node is no Clip.
    return dynamic_cast<const Clip&>(*node(path)).currentFrame();
}

QString Game::text(const QString& path) const {
    QStringList texts;
    // Fields come from the bottom up and are joined with a bar, so a test can search them all at
    // once.
    for (const Ref<TextField>& field : showingIn<TextField>(node(path)))
        texts << field->text();
    return texts.join('|');
}

Ref<TextField> Game::findText(const QString& piece, const QString& within) const {
    const std::vector<Ref<TextField>> fields = showingIn<TextField>(node(within));
    // Searched from the top down. A field that is scrolled or masked out of sight does not count,
    // as tapText needs a visible spot to tap.
    const auto field = std::find_if(fields.rbegin(), fields.rend(), [&](const Ref<TextField>& each) {
        return each->text().contains(piece) && !visibleArea(*each).isEmpty();
    });
    return field == fields.rend() ? nullptr : *field;
}

QStringList Game::pictures(const QString& path) const {
    QStringList paths;
    for (const Ref<PictureSlot>& slot : showingIn<PictureSlot>(node(path))) {
        // A slot whose image has not arrived is left out, so the list tells what has loaded and
        // not just what was asked for.
        if (slot->image())
            paths << slot->path();
    }
    return paths;
}

QStringList Game::takeSounds() {
    return std::exchange(_state->sounds, {});
}

void Game::screenshot(const QString& name) {
    if (!_state->display.save(concat(buildRoot(), "/screenshots/", name, ".png")))
        throw Error("cannot save the screenshot ", name);
}

void Game::tapText(const QString& piece, const QString& within) {
    const Ref<TextField> field = findText(piece, within);
    if (!field)
        throw Error("no text shows '", piece, "'");
    tapAt(visibleArea(*field).center());
}

void Game::tapLink(const QString& path, const QString& event) {
    for (const Ref<TextField>& field : showingIn<TextField>(node(path))) {
        if (const std::optional<Rect> link = field->linkBounds(event))
            return tapAt(field->localToGlobal(link->center()));
    }
    throw Error("'", path, "' has no link '", event, "'");
}

void Game::tapAt(Point point) {
    stage().pressPointer(point);
    // Holds the pointer down for a frame, so the client sees the press before the release.
    wait(Frame);
    stage().releasePointer(point);
    wait();
}

void Game::doubleTap(const QString& path) {
    const Point point = spotOn(*node(path));
    // Both taps fall within one turn of the event loop, so no time passes between them on the
    // client's clock.
    act([&] {
        for (int tap = 0; tap < 2; ++tap) {
            stage().pressPointer(point);
            stage().releasePointer(point);
        }
    });
}

// Finds a point where the stage would really give a tap to this node, and throws when something
// else covers it or input is locked.
Point Game::spotOn(const Node& node) const {
    const Rect area = visibleArea(node);
    if (area.isEmpty())
        throw Error("'", pathOf(node), "' is out of sight");
    const auto* container = dynamic_cast<const Container*>(&node);
    const auto reaches = [&](const Node& target) {
        // A bitmap, a shape or a child of a solid clip is hit on behalf of what contains it.
        const auto* above = dynamic_cast<const Container*>(&target);
        // The hit counts if it lands on the node, on something inside it, or on a container above
        // it that takes hits for its children. For a node that is no container, its direct parent
        // counts as well.
        return &target == &node || (container && container->contains(&target)) ||
               (above && above->contains(&node) && (!above->mouseChildren() || (!container && above == node.parent())));
    };
    // Tries 25 points, the middle first. Across an area 100 wide from x = 0 they lie at 50, 30,
    // 70, 15 and 85, so a button with a hole or a badge in its middle can still be hit.
    for (const double down : {0.5, 0.3, 0.7, 0.15, 0.85}) {
        for (const double across : {0.5, 0.3, 0.7, 0.15, 0.85}) {
            const Point point{area.x + area.width * across, area.y + area.height * down};
            if (reaches(stage().targetAt(point)))
                return point;
        }
    }
    throw Error("a tap on '", pathOf(node), "' would go to '", pathOf(stage().targetAt(area.center())), "'",
                stage().inputLocked() ? ", since input is locked" : "");
}

void Game::drag(const QString& path, Point by) {
    const Point from = visibleArea(*node(path)).center();
    drag(from, from + by);
}

void Game::drag(Point from, Point to) {
    constexpr int Steps = 8;
    stage().pressPointer(from);
    // Moves in eight equal steps with a frame before each, so the client sees a movement and not a
    // jump: from 0 to 80 it passes 10, 20 and so on.
    for (int step = 1; step <= Steps; ++step) {
        wait(Frame);
        stage().movePointer({from.x + (to.x - from.x) * step / Steps, from.y + (to.y - from.y) * step / Steps});
    }
    stage().releasePointer(to);
    // Leaves time for motion that the release sets off, such as a list coming to rest.
    wait(1000);
}

void Game::type(const QString& path, const QString& text) {
    // The tap gives the field its focus, and the text goes to whatever has the focus afterwards.
    tap(path);
    const Ref<TextField> field = stage().focus();
    if (!field)
        throw Error("'", path, "' takes no text");
    // Without a `changed` of its own, which some fields answer by refilling themselves.
    field->setText("");
    stage().composeText(text, {});
    wait();
}

void Game::pressKey(const KeyEvent& key) {
    stage().pressKey(key);
    wait();
}

void Game::pickQuantity(int count) {
    type("popup_buy/txt_sl", toText(count));
    tap("popup_buy/btn1");
}

QList<QByteArray> Game::sent() const {
    QList<QByteArray> payloads = _state->sent;
    // Filters a copy, so allSent() still has every payload.
    payloads.removeIf(isBackgroundNoise);
    return payloads;
}

void Game::clearSent() {
    _state->sent.clear();
}

void Game::cutConnection() {
    sandbox().game().dropConnections();
    wait();
}

void Game::allowMissingAssets() {
    _state->assetsMayBeMissing = true;
}

const QList<QByteArray>& Game::allSent() const {
    return _state->sent;
}

// Works without advancing the clock. Quiet means that no transfer is running and that the
// sandbox's game server has settled with the client's socket, or that the client is behind with
// what it received.
void Game::settle() {
    const auto quiet = [this] {
        // Bodies that the client has yet to handle are its own work, which the clock's advance does.
        const ZDSocketService& socket = ZDSocketService::getInstance();
        return EventLoop::getInstance().transfers() == 0 &&
               (socket.behind() || sandbox().game().hasSettled(socket.socket()));
    };
    if (!pumpUntil(quiet))
        throw Error("the network does not go quiet");
}

} // namespace kestu
