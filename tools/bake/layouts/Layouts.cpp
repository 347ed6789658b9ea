/*
 * Compiles XML layouts into movies for the client and paints a sampler of the theme for viewing.
 * Each source gets a job that expands it with the theme's templates, lets MovieWriter swap its
 * drawings for numbered pictures, and parses the result as a check before passing it on. Layouts
 * are then stored as files, while the sampler is only painted. Whatever touches the display layer,
 * the parsing included, takes displayMutex first.
 */
#include "bake/layouts/Layouts.h"

#include "bake/Pictures.h"
#include "platform/Threads.h"
#include "platform/display/Stage.h"
#include "platform/display/painting/Window.h"
#include "platform/layout/Movie.h"

#include <QMutex>
#include <QSvgRenderer>
#include <QTemporaryFile>

namespace kestu::bake {
namespace {

const QString Theme = "assets/theme.xml";
const QStringList Code{"tools/bake/layouts", "tools/bake/Expression.cpp", "tools/bake/Template.cpp",
                       "src/platform/layout"};

/// Turns an expanded layout into a movie: each distinct drawing is embedded once, as CDATA so that the client reads it
/// without decoding the quotes and brackets of its markup, and shown by bitmaps.
class MovieWriter {
public:
    QByteArray write(Element root) {
        convert(root);
        // The pictures go in front of the elements that show them, and only after the conversion,
        // which therefore does not visit them. They stay in the writer, so each movie needs a new
        // one.
        root.children.insert(root.children.begin(), _pictures.begin(), _pictures.end());
        return root.toXml();
    }

private:
    void convert(Element& element) {
        if (element.tag == "svg")
            embed(element);
        // The reader names this place in what it refuses.
        if (!element.tag.isEmpty())
            element.attributes["at"] = element.origin.section('/', -1);
        for (Element& child : element.children)
            convert(child);
    }

    void embed(Element& drawing) {
        const QByteArray document = toSvg(drawing);
        auto& attributes = drawing.attributes;
        if (!_ids.contains(document)) {
            if (!QSvgRenderer(document).isValid())
                throw Error(drawing.origin, ": not valid SVG");
            // The id is the picture's index, so it must be read before the picture is added.
            _ids[document] = toText(_pictures.size());
            _pictures.push_back({.tag = "picture",
                                 .attributes = {{"id", _ids[document]}, {"w", attributes["w"]}, {"h", attributes["h"]}},
                                 .children = {{.text = QString::fromUtf8(document), .verbatim = true}}});
        }
        const double scale = attributes.value("scale", "1").toDouble();
        for (const QString axis : {"x", "y"}) {
            // `ox` and `oy` name the point of the drawing that belongs at x and y. With x = 100,
            // ox = 10 and a scale of 2, the bitmap moves to 80. Both are removed, even when zero.
            if (const double origin = attributes.take('o' + axis).toDouble(); origin != 0)
                attributes[axis] = toText(attributes[axis].toDouble() - origin * scale);
        }
        attributes.remove("w");
        attributes.remove("h");
        attributes["picture"] = _ids[document];
        drawing.tag = "bitmap";
        drawing.children.clear();
    }

    QHash<QByteArray, QString> _ids;
    std::vector<Element> _pictures;
};

/// The client's display layer belongs to one thread at a time.
QMutex displayMutex;

QByteArray screenshotOf(const QByteArray& movie) {
    const QMutexLocker lock(&displayMutex);
    const Threads::StandInForMainThread display;
    const Ref<Clip> root = Movie::parse(movie, "theme").instantiate();
    stage().addChild(root);
    stage().setSize(root->bounds().size());
    QTemporaryFile file(QDir::temp().filePath("XXXXXX.png"));
    const bool saved = file.open() && OffscreenDisplay(stage().size()).save(file.fileName());
    // Disposed of before the failure is raised, so that both outcomes clean up the clip.
    root->dispose();
    if (!saved)
        throw Error("cannot paint the theme");
    return file.readAll();
}

/// Adds the job that compiles a source and hands the movie to `finish`.
void addLayout(Bakery& bakery, Template language, const QString& source, std::function<Files(QByteArray)> finish) {
    // `language` is this call's own copy, so loading the source does not add it to the theme that
    // the other layouts start from.
    const Element root = language.load(source);
    bakery.add({.name = source, .sources = language.sources() + Code, .make = [=] {
                    const QByteArray movie = MovieWriter().write(language.expand(root));
                    QMutexLocker lock(&displayMutex);
                    // The movie is dropped; parsing it here makes a layout that the reader refuses
                    // fail in its own job.
                    Movie::parse(movie, QFileInfo(source).baseName());
                    // `finish` may be screenshotOf, which takes the same mutex. It is not
                    // recursive, so holding it here would deadlock.
                    lock.unlock();
                    return finish(movie);
                }});
}

} // namespace

void bakeLayouts(Bakery& bakery) {
    Template theme(bakery);
    theme.load(Theme);
    for (const QString& source : bakery.listSources("assets/layouts", "*.xml")) {
        const QString place =
            concat(Package, "/assets/ui/", KESTU_VERSION, "/", QFileInfo(source).baseName(), ".movie");
        addLayout(bakery, theme, source, [place](const QByteArray& movie) { return Files{{place, movie}}; });
    }
    // The sampler leaves only a picture; its movie is not written out.
    addLayout(bakery, theme, "assets/theme-sampler.xml", [](const QByteArray& movie) {
        return Files{{Screenshots + "/contact-theme.png", screenshotOf(movie)}};
    });
}

} // namespace kestu::bake
