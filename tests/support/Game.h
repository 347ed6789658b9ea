#pragma once

#include "app/Main.h"
#include "core/ZDSocketPackage.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Injector.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/World.h"
#include "support/Testing.h"

namespace kestu {

/// The whole client, offscreen and on the virtual clock, against a sandbox in the same process; one to a process.
///
/// It is used as a player would use it: a tap lands where a node is drawn and goes through real hit testing. Every
/// action lets the network go quiet and a few frames pass. What cannot be done throws, which fails the test.
///
/// A path such as "bag/itemList/cell_3" names a node that is showing. Each name is looked for anywhere inside the node
/// before it, and of several the shallowest, then the topmost, counts. A screen is named after its layout.
class Game {
public:
    struct Options {
        ClientMode mode = ClientMode::Pc;

        /// 960 x 640 by default, or what the environment's KESTU_SIZE says, as in 1920x1080.
        std::optional<Size> display;

        /// A new temporary folder by default.
        QString storage;

        /// Where the sandbox keeps its progress and its address; by default it keeps nothing.
        QString sandboxState;

        /// Files of the package that this client ships without, by their paths, so that it downloads them from the
        /// content server.
        QStringList unshipped;

        /// Runs before the client starts.
        std::function<void(sandbox::Sandbox&)> arrange;

        /// Paints every frame, as a window does, rather than only for a screenshot.
        bool paints = false;

        /// Reads the screens' layouts and makes the rasters of their drawings while the main screen stands idle, as the
        /// client does.
        bool drawingsAhead = false;

        /// Serves the content tree from a thread of its own, as a content server stands apart from the client in play,
        /// so that a download does not wait for the client's turns. The sandbox's own content server then serves only
        /// the online update: what its faults change and its requests report is not what the client downloads.
        bool contentApart = false;

        /// Logs the details that only a developer reads, as `--debug-log` does.
        bool debugLog = false;
    };

    /// 960 x 640, or what the environment's KESTU_SIZE says, as in 1920x1080.
    static Size defaultDisplay();

    /// Launches the client and returns at once.
    explicit Game(const Options& options);
    ~Game();

    /// At the end of the preloading.
    static Game started(const Options& options);
    static Game started() { return started({}); }

    /// On the main screen. `arrange` may change the player first; an account other than "demo" must exist by then.
    static Game loggedIn(const QString& account = "demo", const std::function<void(sandbox::Player&)>& arrange = {});
    static Game loggedIn(const QString& account, const Options& options);

    /// From the login screen, with a token of the sandbox's instead of the channel's dialog.
    void logIn(const QString& account);

    /// The same as one event, without waiting for the main screen.
    void startLogIn(const QString& account);

    sandbox::Sandbox& sandbox() const;

    /// Ends the sandbox as its end signal would, and starts it again on the same state.
    void restartSandbox();
    sandbox::World& world() const { return sandbox().world(); }

    /// The server's record of who logged in last. Its operations push to the client; `wait` lets that arrive.
    sandbox::Player& player() const;

    // Time

    void wait(Millis span = 100);
    void waitUntil(const std::function<bool()>& done, Millis limit = 30'000);
    void waitFor(const QString& path, Millis limit = 30'000);

    /// Does something to the client from outside, as one event, and waits.
    void act(const std::function<void()>& event);

    /// Opens a screen by its signal: `game.open(inject<BagSignalBus>().doOpen, BagTab::Warehouse)`.
    template <class... Args>
    void open(Signal<Args...>& signal, const std::type_identity_t<Args>&... args) {
        act([&] { signal.dispatch(args...); });
    }

    // Looking

    Ref<Node> find(const QString& path) const;
    Ref<Node> node(const QString& path) const;
    bool has(const QString& path) const { return find(path) != nullptr; }

    /// How many showing nodes have this name.
    int count(const QString& name) const;
    int frame(const QString& path) const;

    /// The text of a field, or of all the fields showing in a container, joined by "|".
    QString text(const QString& path) const;

    /// Whether any text on the screen contains `piece`, and the topmost field in `within` that does.
    bool shows(const QString& piece) const { return findText(piece) != nullptr; }
    Ref<TextField> findText(const QString& piece, const QString& within = {}) const;

    /// The info toast's text, while it shows.
    QString toast() const { return has("popup_info") ? text("popup_info") : QString(); }

    /// The paths of the pictures that the slots showing in a node have loaded.
    QStringList pictures(const QString& path) const;

    /// The file names, without ending, of the sounds played since the last call.
    QStringList takeSounds();

    /// Saves build/<preset>/screenshots/<name>.png; the name is the layout's, with "-<state>" if there are several.
    void screenshot(const QString& name);

    // Acting

    /// Fails unless a press on some visible spot of the node would reach it.
    void tap(const QString& path) { tap(*node(path)); }
    void tap(const Node& node) { tapAt(spotOn(node)); }

    /// Two taps on one spot so quick that neither end has handled anything in between.
    void doubleTap(const QString& path);

    /// Taps whatever takes the pointer where a text is drawn.
    void tapText(const QString& piece, const QString& within = {});
    void tapLink(const QString& path, const QString& event);

    /// In the stage's coordinates, as are the other points.
    void tapAt(Point point);
    Point spotOn(const Node& node) const;

    /// Presses, moves in steps and releases, then waits a second for any slide.
    void drag(const QString& path, Point by);
    void drag(Point from, Point to);

    /// Taps an input field, empties it and commits a text as an input method does.
    void type(const QString& path, const QString& text);
    void pressKey(const KeyEvent& key);

    /// The first and second button of the topmost alert or confirmation.
    void confirm() { tap("popup_with_button/b_1"); }
    void decline() { tap("popup_with_button/b_2"); }

    /// Types a count into the quantity picker and presses OK.
    void pickQuantity(int count);

    // The wire

    /// The payloads sent since the login or `clearSent`, without the pings and the tutorial's queries.
    QList<QByteArray> sent() const;
    QByteArray lastSent() const { return sent().value(sent().size() - 1); }
    void clearSent();

    /// All requests of one type since then, pings and queries too.
    template <IZDSocketSendPackage Packet>
    std::vector<Packet> sent() const {
        std::vector<Packet> packets;
        for (const QByteArray& payload : allSent()) {
            if (static_cast<std::uint8_t>(payload[0]) == static_cast<std::uint8_t>(Packet::TYPE))
                packets.push_back(decode<Packet>(payload));
        }
        return packets;
    }

    void push(const IZDSocketRecivePackage auto& packet) {
        sandbox().game().push(packet);
        wait();
    }

    void cutConnection();

    /// Otherwise a journey fails if a layout, picture or sheet could not be loaded.
    void allowMissingAssets();

private:
    Game(const Options& options, const std::function<void(Game&)>& then);

    const QList<QByteArray>& allSent() const;
    void settle();

    struct State;
    std::unique_ptr<State> _state;
};

} // namespace kestu
