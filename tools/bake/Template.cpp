/*
 * Reads XML into `Element` trees and expands templates written in it. `load` comes first: it
 * gathers constants and symbols from a source and its imports, and returns the root with what is
 * left. `expand` then walks an element through `expandInto`, which sends repeats and symbols to
 * their own methods; these come back to it through `expandChildren`. A `Frame` goes down the walk
 * with the names in sight, while finished elements are appended to `out`. `at` wraps the steps so
 * that an error tells where in the source it arose.
 */
#include "bake/Template.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kestu::bake {
namespace {

/// An error that already names its place.
class PlacedError : public Error {
    using Error::Error;
};

// Expects the reader on a start tag and leaves it on the matching end tag. A nested call thus
// consumes its child's end tag, and the one that stops this loop is the element's own. On
// malformed XML the loop merely stops, and `parse` reports the error.
Element readElement(QXmlStreamReader& reader, const QString& fileName) {
    Element element{.tag = reader.qualifiedName().toString(), .origin = concat(fileName, ":", reader.lineNumber())};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, fileName));
        else if (reader.isCharacters() && !reader.isWhitespace())
            element.children.push_back({.text = reader.text().toString(), .origin = element.origin});
    }
    return element;
}

void writeElement(QXmlStreamWriter& writer, const Element& element) {
    if (element.tag.isEmpty()) {
        // A CDATA section cannot contain its own end mark, so such a text is escaped instead.
        if (element.verbatim && !element.text.contains(u"]]>"))
            writer.writeCDATA(element.text);
        else
            writer.writeCharacters(element.text);
        return;
    }
    writer.writeStartElement(element.tag);
    for (const auto& [name, value] : element.attributes.asKeyValueRange())
        writer.writeAttribute(name, value);
    for (const Element& child : element.children)
        writeElement(writer, child);
    writer.writeEndElement();
}

/// Runs one step on an element, and names the element's place in what it throws.
template <class Step>
void at(const Element& element, Step step) {
    // The innermost element names the place. As a `PlacedError` is an `Error` too, it must be
    // caught first, or each enclosing element would put its own place in front.
    try {
        step();
    } catch (const PlacedError&) {
        throw;
    } catch (const Error& error) {
        throw PlacedError(element.origin, ": ", error.what());
    }
}

/// Sets variables from an element's attributes. They may read each other, in any order that has no circle.
void define(Variables& variables, QMap<QString, QString> pending) {
    // Forgets outer values of the names about to be set, so that no attribute reads an outdated
    // one. A name whose text contains itself in braces, as in size="{size}", keeps its outer value
    // to read.
    for (const QString& name : pending.keys()) {
        if (!pending[name].contains(concat("{", name, "}")))
            variables.remove(name);
    }
    // Tries what is pending until all is set. With a="{b}" and b="2", the first round fails on `a`
    // and sets `b`, and the second sets `a`. A round without progress means a circle or a real
    // mistake, and its last error is thrown; there is one, because every attempt failed.
    while (!pending.isEmpty()) {
        std::exception_ptr failure;
        const qsizetype before = pending.size();
        for (const QString& name : pending.keys()) {
            try {
                const QString value = substitute(pending[name], variables);
                variables[name] = value;
                pending.remove(name);
            } catch (const Error&) {
                failure = std::current_exception();
            }
        }
        if (pending.size() == before)
            std::rethrow_exception(failure);
    }
}

} // namespace

Element Element::parse(const QByteArray& xml, const QString& fileName) {
    QXmlStreamReader reader(xml);
    // Keeps prefixed names such as xlink:href as written, with no need for a declaration in the
    // file.
    reader.setNamespaceProcessing(false);
    Element root = reader.readNextStartElement() ? readElement(reader, fileName) : Element{};
    if (reader.hasError())
        throw Error(fileName, ":", reader.lineNumber(), ": ", reader.errorString());
    return root;
}

QByteArray Element::toXml() const {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writeElement(writer, *this);
    return xml;
}

/// What an element is expanded with: the names in sight and, inside a symbol, what its `slot` stands for.
struct Template::Frame {
    Variables variables;
    // Not owned: it points to a local of `expandSymbol`, which outlives the expansion of the
    // symbol's body.
    const Elements* slot = nullptr;
    int depth = 0;
};

Element Template::load(const QString& source) {
    // Noted before reading, so that files which import each other do not load forever.
    _sources << source;
    Element root = Element::parse(_bakery->readSource(source), source);
    // Takes the children out and puts back only those that are not declarations. They are handled
    // in order, so a constant can read those declared or imported above it.
    for (Element& child : std::exchange(root.children, {})) {
        at(child, [&] {
            if (child.tag == "import") {
                const QString imported = "assets/" + child.attributes["src"];
                // The imported root is discarded; its constants, symbols and source names stay in
                // the template.
                if (!_sources.contains(imported))
                    load(imported);
            } else if (child.tag == "const") {
                define(_constants, child.attributes);
            } else if (child.tag == "symbol") {
                // Removed from the attributes, because those that remain are the symbol's
                // parameters.
                const QString name = child.attributes.take("id");
                if (name.isEmpty() || !name[0].isUpper() || _symbols.contains(name))
                    throw Error("a symbol needs a capitalised id of its own, not '", name, "'");
                _symbols[name] = std::move(child);
            } else {
                root.children.push_back(std::move(child));
            }
        });
    }
    return root;
}

Element Template::expand(const Element& element, const Variables& variables) const {
    Frame frame{_constants};
    // Inserted second, so a variable hides a constant of the same name.
    frame.variables.insert(variables);
    Elements out;
    expandInto(out, element, frame);
    if (out.size() != 1)
        throw Error(element.origin, ": ", element.tag, " must stand for one element");
    return std::move(out.front());
}

// The arguments take the path of written attributes, so braces in them are evaluated. Errors name
// the symbol as their place, for want of a file.
Element Template::instantiate(const QString& symbol, const QMap<QString, QString>& arguments) const {
    return expand({.tag = symbol, .attributes = arguments, .origin = symbol});
}

void Template::expandInto(Elements& out, const Element& element, const Frame& frame) const {
    at(element, [&] {
        // Checked before all else: the other expressions of a skipped element are not evaluated
        // and cannot fail.
        if (element.attributes.contains("if") && !isTrue(substitute(element.attributes["if"], frame.variables)))
            return;
        if (element.tag.isEmpty()) {
            out.push_back({.text = substitute(element.text, frame.variables), .origin = element.origin});
        } else if (element.tag == "repeat") {
            expandRepeat(out, element, frame);
        } else if (element.tag == "slot") {
            // The content was expanded where the symbol is used, so it is copied as it is, once
            // for each slot. Outside a symbol a slot yields nothing.
            if (frame.slot)
                out.insert(out.end(), frame.slot->begin(), frame.slot->end());
        } else if (element.tag[0].isUpper()) {
            expandSymbol(out, element, frame);
        } else {
            Element plain{.tag = element.tag, .origin = element.origin};
            for (const auto& [name, value] : element.attributes.asKeyValueRange()) {
                if (name != "if")
                    plain.attributes[name] = substitute(value, frame.variables);
            }
            expandChildren(plain.children, element, frame);
            out.push_back(std::move(plain));
        }
    });
}

// Takes the frame by value: a `let` is seen by the siblings after it and all within them, but not
// by the caller.
void Template::expandChildren(Elements& out, const Element& parent, Frame frame) const {
    for (const Element& child : parent.children) {
        if (child.tag == "let")
            at(child, [&] { define(frame.variables, child.attributes); });
        else
            expandInto(out, child, frame);
    }
}

void Template::expandRepeat(Elements& out, const Element& repeat, const Frame& frame) const {
    static const QStringList known{"as", "columns", "count", "from", "if", "values"};
    for (const QString& name : repeat.attributes.keys()) {
        if (!known.contains(name))
            throw Error("repeat has no attribute '", name, "'");
    }
    const auto read = [&](const char* name, const QString& fallback) {
        return substitute(repeat.attributes.value(name, fallback), frame.variables);
    };
    // Splitting an empty text gives one empty entry, so a repeat with neither `values` nor `count`
    // runs once. If `count` exceeds the values, `value` is empty in the surplus turns.
    const QStringList values = read("values", "").split('|');
    const int count = static_cast<int>(read("count", toText(values.size())).toDouble());
    const int columns = read("columns", "0").toInt();

    Frame turn = frame;
    for (int i = 0; i < count; ++i) {
        // Only this name starts at `from`; column and row count from 0. With `from` 3 and 2
        // columns, the third turn has 5, column 0 and row 1.
        turn.variables[read("as", "i")] = toText(read("from", "0").toInt() + i);
        if (repeat.attributes.contains("values"))
            turn.variables["value"] = values.value(i);
        if (columns > 0) {
            turn.variables["column"] = toText(i % columns);
            turn.variables["row"] = toText(i / columns);
        }
        expandChildren(out, repeat, turn);
    }
}

void Template::expandSymbol(Elements& out, const Element& use, const Frame& frame) const {
    constexpr int MaxDepth = 64;
    const auto symbol = _symbols.constFind(use.tag);
    if (symbol == _symbols.constEnd())
        throw Error("unknown symbol '", use.tag, "'");
    // Stops a symbol that leads back to itself before the recursion exhausts the stack.
    if (frame.depth > MaxDepth)
        throw Error(use.tag, " contains itself");

    // Expanded with the caller's frame, so names in the content mean what they mean where it is
    // written.
    Elements slot;
    expandChildren(slot, use, frame);

    // An attribute that is no parameter goes on to the symbol's root element: its name, its place.
    Frame inner{_constants, &slot, frame.depth + 1};
    // The symbol's attributes are its parameters with their defaults. The body sees these and the
    // constants, but not the caller's variables.
    QMap<QString, QString> defaults = symbol->attributes;
    QMap<QString, QString> passedOn;
    for (const auto& [name, value] : use.attributes.asKeyValueRange()) {
        if (defaults.remove(name))
            inner.variables[name] = substitute(value, frame.variables);
        else if (name != "if")
            passedOn[name] = substitute(value, frame.variables);
    }
    // Runs after the arguments are set, so a default can read them: with w="10" h="{w}", a use
    // that passes a `w` of 4 also gets an `h` of 4.
    define(inner.variables, defaults);

    // `out` may already hold earlier siblings, so the symbol's own elements are counted from here.
    const std::size_t first = out.size();
    expandChildren(out, *symbol, inner);
    // Extra attributes need a single root to go to, where they replace those of the same name.
    // With several roots they are an error, and with none they are dropped.
    if (out.size() == first + 1) {
        out.back().attributes.insert(passedOn);
        out.back().origin = use.origin;
    } else if (!passedOn.isEmpty() && out.size() != first) {
        throw Error(use.tag, " has no parameter '", passedOn.firstKey(), "'");
    }
}

} // namespace kestu::bake
