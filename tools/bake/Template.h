#pragma once

#include "bake/Bakery.h"
#include "bake/Expression.h"

#include <QMap>

#include <vector>

namespace kestu::bake {

/// An XML element, or a run of text if its tag is empty.
struct Element {
    QString tag;
    QMap<QString, QString> attributes;
    std::vector<Element> children;
    QString text;

    /// The file and line it was written at.
    QString origin;

    /// Whether its text is written as a CDATA section, which a reader takes as it stands, with no references to
    /// decode. Text that holds "]]>" is escaped all the same.
    bool verbatim = false;

    static Element parse(const QByteArray& xml, const QString& fileName);
    QByteArray toXml() const;
};

/// The language in which layouts and drawings are written: XML with constants, symbols, repeats and expressions
/// (docs/layouts.md). Once loaded it is only read, so jobs may share one.
class Template {
public:
    explicit Template(const Bakery& bakery) : _bakery(&bakery) {}

    /// Takes in the constants, symbols and imports at the top of a source file, and returns what else it holds.
    Element load(const QString& source);

    /// The plain XML that an element stands for.
    Element expand(const Element& element, const Variables& variables = {}) const;

    /// The plain XML of a symbol.
    Element instantiate(const QString& symbol, const QMap<QString, QString>& arguments = {}) const;

    bool hasSymbol(const QString& name) const { return _symbols.contains(name); }
    QStringList symbols() const { return _symbols.keys(); }
    const Variables& constants() const { return _constants; }

    /// Every file loaded so far, for `Job::sources`.
    const QStringList& sources() const { return _sources; }

private:
    struct Frame;
    using Elements = std::vector<Element>;

    void expandInto(Elements& out, const Element& element, const Frame& frame) const;
    void expandChildren(Elements& out, const Element& parent, Frame frame) const;
    void expandRepeat(Elements& out, const Element& repeat, const Frame& frame) const;
    void expandSymbol(Elements& out, const Element& use, const Frame& frame) const;

    const Bakery* _bakery;
    Variables _constants;
    QMap<QString, Element> _symbols;
    QStringList _sources;
};

} // namespace kestu::bake
