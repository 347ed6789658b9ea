/*
 * Turns a layout's XML into a reusable recipe for a tree of nodes. `Movie::parse` walks the
 * elements once and turns each node into a closure that holds copies of the values it needs, a
 * clip's closure holding those of its children. `instantiate` runs the root's closure, and through
 * it the others, without going back to the XML. The same walk gathers the byte counts and the
 * lists of pictures and fonts that the warm-up methods use later. Pictures have to be read before
 * nodes, and an element's attributes before its `finish`, which refuses whatever was not asked
 * for.
 */
#include "platform/layout/Movie.h"

#include "platform/Numbers.h"
#include "platform/XmlElement.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/display/pictures/DrawList.h"
#include "platform/display/text/TextBlock.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <array>
#include <charconv>
#include <ranges>

namespace kestu {
namespace {

using Factory = std::function<Ref<Node>()>;

// Bounds a clip's length and its frame lists, though differently: a `frames` of 5000 is cut down
// to 1000, while a list that names frame 5000 is an error.
constexpr int MaxFrames = 1000;

/// Reads an element's attributes by type, and finds those that nobody read.
class Attributes {
public:
    // Takes `at` straight away, so that `finish` does not object to it and `fail` can name the
    // place from the first read on. The element is held by reference and must outlive this object.
    explicit Attributes(const XmlElement& element) : _element(element), _read(element.attributes.size()) {
        _origin = text(u"at");
    }

    [[noreturn]] void fail(const QString& fault) const {
        throw Error(_origin.isEmpty() ? concat("line ", _element.line) : _origin, ": ", _element.tag, " ", fault);
    }

    // An empty value is marked as read but returned as nothing. So an empty `x` passes `finish`
    // and gives the fallback, and callers may count on a value having at least one character.
    std::optional<QString> find(QStringView name) {
        for (std::size_t i = 0; i < _read.size(); ++i) {
            // Most names differ in length, which is quicker to see than a difference in their characters.
            const QString& each = _element.attributes[i].first;
            if (each.size() == name.size() && each == name) {
                _read[i] = true;
                if (!_element.attributes[i].second.isEmpty())
                    return _element.attributes[i].second;
            }
        }
        return {};
    }

    QString text(QStringView name) { return find(name).value_or(QString()); }

    double number(QStringView name, double fallback = 0) {
        const auto value = find(name);
        return value ? toNumber(*value) : fallback;
    }

    bool flag(QStringView name, bool fallback = false) {
        const auto value = find(name);
        if (value && *value != "true" && *value != "false")
            fail(concat("needs true or false, not '", *value, "'"));
        return value ? *value == "true" : fallback;
    }

    std::optional<Color> color(QStringView name) {
        const auto value = find(name);
        if (!value)
            return {};
        bool ok = false;
        // `sliced(1)` needs that first character to exist, which `find` has seen to. "#ff8000" is
        // read as ff8000, or 16744448.
        const Color color = value->sliced(1).toUInt(&ok, 16);
        if (!ok || value->size() != 7)
            fail(concat("needs a colour as #rrggbb, not '", *value, "'"));
        return color;
    }

    std::optional<Align> alignment(QStringView name) {
        const auto value = find(name);
        if (!value)
            return {};
        // The place in this list is cast to `Align`, so its order must stay that of the enum:
        // "right" becomes 2.
        const qsizetype index = QStringList{"left", "center", "right"}.indexOf(*value);
        if (index < 0)
            fail(concat("needs left, center or right, not '", *value, "'"));
        return static_cast<Align>(index);
    }

    std::optional<Rect> rect(QStringView name) {
        const auto value = find(name);
        if (!value)
            return {};
        const QStringList sides = value->split(u' ', Qt::SkipEmptyParts);
        if (sides.size() != 4)
            fail(concat("needs four numbers, not '", *value, "'"));
        return Rect{toNumber(sides[0]), toNumber(sides[1]), toNumber(sides[2]), toNumber(sides[3])};
    }

    /// Reads a list such as "1 4-6".
    std::vector<int> frames(QStringView name) {
        std::vector<int> list;
        for (const QString& range : text(name).split(u' ', Qt::SkipEmptyParts)) {
            // Without a dash both sections are the whole range, so "7" runs from 7 to 7, while
            // "4-6" gives 4, 5 and 6. A range such as "-3" has an empty first part, which
            // `toNumber` refuses.
            const int first = cut(toNumber(range.section(u'-', 0, 0)));
            const int last = cut(toNumber(range.section(u'-', -1)));
            if (first < 1 || last < first || last > MaxFrames)
                fail(concat("has no such frames as '", range, "'"));
            for (int frame = first; frame <= last; ++frame)
                list.push_back(frame);
        }
        return list;
    }

    // Comes after the last read, since an attribute not asked for by then counts as unknown. That
    // turns a misspelt name into an error instead of a silent fallback.
    void finish() const {
        for (std::size_t i = 0; i < _read.size(); ++i) {
            if (!_read[i])
                fail(concat("has no attribute '", _element.attributes[i].first, "'"));
        }
    }

private:
    double toNumber(const QString& value) const {
        // Layouts write plain decimals, which are read here without Qt's general conversion.
        std::array<char, 32> digits{};
        if (value.size() < qsizetype(digits.size()) &&
            std::ranges::all_of(value, [](QChar c) { return c.unicode() < 0x80; })) {
            std::ranges::transform(value, digits.begin(), [](QChar c) { return static_cast<char>(c.unicode()); });
            double number = 0;
            const char* end = digits.data() + value.size();
            const auto [at, fault] = std::from_chars(digits.data(), end, number);
            if (fault == std::errc() && at == end && std::isfinite(number))
                return number;
        }
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            fail(concat("needs a number, not '", value, "'"));
        return number;
    }

    const XmlElement& _element;
    std::vector<bool> _read;
    QString _origin;
};

/// The attributes that every node has.
struct Placing {
    // `scale` multiplies with the scale of each axis, so `scale` 2 with `scaleY` -1 gives 2 across
    // and -2 down.
    explicit Placing(Attributes& a)
        : name(a.text(u"name")), position{a.number(u"x"), a.number(u"y")},
          scaleX(a.number(u"scale", 1) * a.number(u"scaleX", 1)),
          scaleY(a.number(u"scale", 1) * a.number(u"scaleY", 1)), rotation(a.number(u"rotation")),
          alpha(a.number(u"alpha", 1)), visible(a.flag(u"visible", true)), additive(a.flag(u"additive")),
          clipArea(a.rect(u"clip")) {
        // Left out, `pointer` stays empty and `apply` does not touch the node's input setting,
        // which is not the same as setting it to false.
        if (a.find(u"pointer"))
            pointer = a.flag(u"pointer");
    }

    void apply(Node& node) const {
        node.setName(name);
        // Adds to the position that the factory left, so an offset that the node came with is
        // kept.
        node.setPosition(node.position() + position);
        node.setScaleX(scaleX);
        node.setScaleY(scaleY);
        node.setRotation(rotation);
        node.setAlpha(alpha);
        node.setVisible(visible);
        node.setAdditive(additive);
        node.setClipArea(clipArea);
        if (auto* container = pointer ? dynamic_cast<Container*>(&node) : nullptr)
            container->setInputEnabled(*pointer);
        else if (pointer)
            node.setMouseEnabled(*pointer);
    }

    QString name;
    Point position;
    double scaleX, scaleY, rotation, alpha;
    bool visible, additive;
    std::optional<Rect> clipArea;
    std::optional<bool> pointer;
};

// Holds what has to last across the recursion: the pictures by id, the scale reached so far and
// the running totals. The factories that it returns do not refer to it, so it may be gone before
// they run.
class MovieReader {
public:
    /// About what a node read takes while its movie is kept: its factory, its placing with its name, and its place
    /// among its parent's children, as measured over the package's layouts.
    static constexpr qsizetype NodeBytes = 352;

    /// Of the pictures read.
    qsizetype pixelBytes = 0;

    /// Of the nodes and their texts read. The documents of drawings are not counted, since the registry of drawings
    /// counts them within a budget of their own whatever becomes of the movie.
    qsizetype nodeBytes = 0;

    MovieReader() = default;
    MovieReader(const MovieReader&) = delete;
    MovieReader& operator=(const MovieReader&) = delete;
    ~MovieReader();

    /// Each picture that a bitmap shows upright when the layout is first built, with the scale at which it shows it,
    /// once for each scale.
    std::vector<Movie::Shown> shown;

    /// The size and weight of each text, once.
    std::vector<TextFont> fonts;

    Factory read(const XmlElement& root) {
        if (root.tag != "movie")
            Attributes(root).fail("is no movie");
        // Pictures come first, so that a bitmap may name one that stands further down in the
        // layout.
        for (const XmlElement& child : root.children) {
            if (child.tag == "picture")
                readPicture(child);
        }
        return readNode(root);
    }

private:
    struct Child {
        Factory create;

        /// None for a child that spans the frames.
        std::vector<int> frames;

        /// The name of the sibling that masks it.
        QString mask;
    };

    void readPicture(const XmlElement& element) {
        Attributes a(element);
        const Size size{a.number(u"w"), a.number(u"h")};
        const double density = a.number(u"density");
        // Markup is taken as a drawing of the given size, anything else as the base64 of an
        // encoded image at the given density. The attributes for both are read either way, so
        // `finish` accepts them on either kind.
        const Image image = element.text.startsWith(u'<')
                                ? Image::fromSvg(element.text.toUtf8(), size)
                                : Image::decode(QByteArray::fromBase64(element.text.toLatin1()), density);
        if (!image)
            a.fail("is damaged");
        pixelBytes += image.pixelBytes();
        _pictures[a.text(u"id")] = image;
        a.finish();
    }

    // Reads a node and, through `readClip`, whatever lies below it. The factory applies the
    // placing right after it creates the node, so a child already has its name when the parent's
    // `populate` receives it.
    Factory readNode(const XmlElement& element) {
        // The scale at which the layout first shows what lies inside: none if it is hidden, or if something on the
        // way turns.
        const auto factor = [&](QStringView name) {
            // Looks at the raw attribute, because children are read before `Placing` takes it. A
            // malformed number counts as 0 here, but the layout is still refused once `Placing`
            // reads it.
            const QString value = element.attribute(name);
            return value.isEmpty() ? 1.0 : value.toDouble();
        };
        const Point outer = _scale;
        const bool unseen = element.attribute(u"rotation").toDouble() != 0 || element.attribute(u"visible") == "false";
        // A zero stays zero through the products further down, so nothing inside a hidden or
        // turned node gets into `shown`. Otherwise the factors pile up: a clip with `scale` 2
        // around a bitmap with `scaleX` 0.5 gives 1 across and 2 down.
        _scale = unseen ? Point{0, 0}
                        : Point{outer.x * factor(u"scale") * factor(u"scaleX"),
                                outer.y * factor(u"scale") * factor(u"scaleY")};
        // Puts the scale back however the method ends, so that the next sibling starts from the
        // parent's scale and not from this node's.
        const auto restore = qScopeGuard([&] { _scale = outer; });
        Attributes a(element);
        // The parent's `readClip` acts on `mask`. It is looked up here only so that `finish` does
        // not refuse it.
        a.find(u"mask");
        Factory create = element.tag == "clip" || element.tag == "movie" ? readClip(element, a)
                         : element.tag == "bitmap"                       ? readBitmap(a)
                         : element.tag == "text"                         ? readText(element, a)
                         : element.tag == "rect"                         ? readRect(a)
                                                                         : nullptr;
        if (!create)
            a.fail("is no kind of node");
        nodeBytes += NodeBytes;
        const Placing placing(a);
        a.finish();
        return [create = std::move(create), placing] {
            Ref<Node> node = create();
            placing.apply(*node);
            return node;
        };
    }

    Factory readClip(const XmlElement& element, Attributes& a) {
        // Shared, so that copies of the factory and the closures that `populate` hands out use one
        // list. They keep references into it, so it must not change once it is filled here.
        auto children = std::make_shared<std::vector<Child>>();
        int frames = std::clamp(cut(a.number(u"frames", 1)), 1, MaxFrames);
        checkMasks(element);
        for (const XmlElement& child : element.children) {
            if (child.tag == "frame") {
                Attributes frame(child);
                const std::vector<int> numbers = frame.frames(u"n");
                if (numbers.empty())
                    frame.fail("needs n");
                frame.finish();
                // A frame list can lengthen the clip: `frames` of 3 with a child on "1 4-6" makes
                // 6 frames.
                frames = std::max(frames, std::ranges::max(numbers));
                const Point outer = _scale;
                // What is absent from frame 1 does not show when the layout is first built, so its
                // pictures are kept out of `shown`.
                if (std::ranges::find(numbers, 1) == numbers.end())
                    _scale = {0, 0};
                for (const XmlElement& member : child.children)
                    children->push_back({readNode(member), numbers});
                _scale = outer;
            } else if (child.tag != "picture") {
                children->push_back({readNode(child), {}, child.attribute(u"mask")});
            }
        }
        // The flags are read as the closure is made, not when it runs, since they must be asked
        // for before `finish`. The captures in `readRect` and `readText` follow the same rule.
        return [children, frames, plays = a.flag(u"play"), solid = a.flag(u"solid")] {
            const auto clip = make<Clip>(frames);
            clip->setMouseChildren(!solid);
            populate(*clip, children);
            if (plays)
                clip->play();
            return clip;
        };
    }

    /// A mask is a sibling that spans the frames, so that it is there whenever the node that it masks is.
    static void checkMasks(const XmlElement& clip) {
        const auto spans = [](const XmlElement& child) { return child.tag != "frame" && child.tag != "picture"; };
        // The names are all gathered before the first is tested, so a mask may stand after the
        // node that it masks. `populate` relies on this check and does not repeat it.
        QSet<QString> siblings;
        for (const XmlElement& child : clip.children | std::views::filter(spans))
            siblings.insert(child.attribute(u"name"));
        for (const XmlElement& child : clip.children | std::views::filter(spans)) {
            if (const QString mask = child.attribute(u"mask"); !mask.isEmpty() && !siblings.contains(mask))
                Attributes(child).fail(concat("names no sibling '", mask, "' as its mask"));
        }
    }

    static void populate(Clip& clip, const std::shared_ptr<const std::vector<Child>>& children) {
        std::vector<std::pair<Ref<Node>, QString>> masked;
        for (const Child& child : *children) {
            if (!child.frames.empty()) {
                // A child of certain frames is handed over as a factory instead of a node. Its
                // closure holds `children` beside the reference, which keeps `child` alive after
                // the movie itself is dropped.
                clip.place(child.frames, [children, &child] { return child.create(); });
                continue;
            }
            const Ref<Node> node = child.create();
            clip.place(node);
            if (!child.mask.isEmpty())
                masked.emplace_back(node, child.mask);
        }
        // Masks wait until the children that span the frames are in place, because the one named
        // may come later in the list.
        for (const auto& [node, mask] : masked)
            node->setMask(clip.getChildByName(mask));
    }

    Factory readBitmap(Attributes& a) {
        // An id that was not read gives a default `Image`, which tests as false.
        const Image image = _pictures.value(a.text(u"picture"));
        if (!image)
            a.fail("names no picture");
        // A mirrored picture counts by the size that it covers, so a scale of -2 becomes 2.
        const Movie::Shown each{image, std::abs(_scale.x), std::abs(_scale.y)};
        const auto same = [&](const Movie::Shown& other) {
            return other.image == each.image && other.scaleX == each.scaleX && other.scaleY == each.scaleY;
        };
        // Zero stands for what is not seen at first. A picture used twice at scale 1 and once at 2
        // is listed twice.
        if (each.scaleX > 0 && each.scaleY > 0 && std::ranges::none_of(shown, same))
            shown.push_back(each);
        return [image] { return make<Bitmap>(image); };
    }

    static Factory readRect(Attributes& a) {
        const Rect rect{0, 0, a.number(u"w"), a.number(u"h")};
        return [rect, fill = a.color(u"fill"), stroke = a.color(u"stroke"), thickness = a.number(u"thickness", 1),
                radius = a.number(u"radius")] {
            const auto shape = make<Shape>();
            // With neither colour the rectangle still gets a fill, though a fully transparent one,
            // so the shape is not left empty. With a stroke alone there is no fill.
            if (fill || !stroke)
                shape->fillRect(rect, fill.value_or(0), fill ? 1 : 0, radius);
            // A stroke lies half on each side of its line, so the line moves in by half the
            // thickness. At 100 by 50 and thickness 4 it runs around 96 by 46, and its outer edge
            // meets the given size.
            if (stroke)
                shape->strokeRect(rect.grown(-thickness / 2), *stroke, thickness, 1, radius);
            return shape;
        };
    }

    Factory readText(const XmlElement& element, Attributes& a) {
        constexpr double LineHeight = 1.4;
        // `middle` defaults to the opposite of `wrap`, so a layout has to ask for it on text that
        // wraps.
        const TextStyle style{.size = cut(a.number(u"size", 20)),
                              .color = a.color(u"color").value_or(0),
                              .align = a.alignment(u"align").value_or(Align::Left),
                              .bold = a.flag(u"bold"),
                              .outline = a.color(u"outline"),
                              .wrap = a.flag(u"wrap"),
                              .middle = a.flag(u"middle", !a.flag(u"wrap")),
                              .leading = a.number(u"leading")};
        if (const TextFont font{style.size, style.bold}; std::ranges::find(fonts, font) == fonts.end())
            fonts.push_back(font);
        const InputRules rules{.maxChars = cut(a.number(u"maxChars")),
                               .restrict = a.text(u"restrict"),
                               .password = a.flag(u"password"),
                               .multiline = a.flag(u"multiline"),
                               .hint = a.text(u"hint")};
        // The height defaults to one line, so size 20 gives 28. The box counts only with a
        // positive width: without one the field is made with no box, whatever `h` says.
        const Size box{a.number(u"w"), a.number(u"h", std::round(style.size * LineHeight))};
        const QString content = QString(element.text).replace("\\n", "\n");
        // Counted after the written line breaks are replaced, so it is the text as the closure
        // keeps it. Ten characters of two bytes each add 20.
        nodeBytes += content.size() * qsizetype{sizeof(QChar)};
        const auto autoSize = a.alignment(u"auto");
        return [=, input = a.flag(u"input"), html = a.flag(u"html")] {
            const auto field = make<TextField>(style, box.width > 0 ? std::optional(box) : std::nullopt);
            field->inputRules() = rules;
            field->setEditable(input);
            html ? field->setHtml(content) : field->setText(content);
            if (autoSize)
                field->setAutoSize(autoSize);
            return field;
        };
    }

    QHash<QString, Image> _pictures;
    // The product of the scales from the root down to the node being read. The stage's own scale
    // comes in only in `unpackDrawings`.
    Point _scale{1, 1};
};

MovieReader::~MovieReader() {
    // A drawing that the layout names may be shown already, and once the registry has let go of it, a layout that fails
    // on a worker may hold its last hold here.
    std::vector<Image> pictures;
    pictures.reserve(std::size_t(_pictures.size()));
    for (Image& each : _pictures)
        pictures.push_back(std::move(each));
    // The images were moved out, so the map is left with empty ones and its own end releases no
    // picture.
    Image::letGo(std::move(pictures));
}

} // namespace

Movie Movie::parse(const QByteArray& bytes, const QString& name) {
    try {
        Movie movie;
        MovieReader reader;
        // The element tree is a temporary that ends with this statement, and the reader ends with
        // the block, so a factory may keep copies but no references to either. The totals and
        // lists taken below are complete only after this call.
        movie._create = std::make_shared<Factory>(reader.read(XmlElement::parse(bytes)));
        movie._name = name;
        movie._bytes = reader.nodeBytes + reader.pixelBytes;
        movie._shown = std::make_shared<const std::vector<Shown>>(std::move(reader.shown));
        movie._fonts = std::make_shared<const std::vector<TextFont>>(std::move(reader.fonts));
        return movie;
    } catch (const Error& error) {
        throw Error("layout ", name, ", ", error.what());
    }
}

int Movie::unpackDrawings(double scale, qsizetype budget) const {
    std::vector<std::pair<Image, QSize>> drawings;
    for (const Shown& each : _shown ? *_shown : std::vector<Shown>()) {
        // A picture 40 wide, shown at 2 on a stage of scale 1.5, asks `rasterPixels` for a width
        // of 120.
        const QSize pixels =
            rasterPixels(each.image.width() * each.scaleX * scale, each.image.height() * each.scaleY * scale);
        drawings.emplace_back(each.image, pixels);
    }
    // The list's address identifies the request. Copies of a movie share the list, so one copy can
    // stop what another has started.
    return Image::unpackAhead(drawings, budget, _shown.get());
}

void Movie::stopUnpackingDrawings() const {
    Image::stopUnpackingAhead(_shown.get());
}

void Movie::prepareFonts() const {
    if (_fonts)
        TextBlock::prepareFonts(*_fonts);
}

Ref<Clip> Movie::instantiate() const {
    if (!_create)
        throw Error("there is no movie to build");
    // The cast relies on `read`, which accepts only a `movie` as the root, and on `readNode`,
    // which gives that to `readClip` to make a `Clip`. Each call builds new nodes, which show the
    // same pictures.
    const auto root = std::static_pointer_cast<Clip>((*_create)());
    root->setLayoutName(_name);
    return root;
}

} // namespace kestu
