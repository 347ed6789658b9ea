#include "platform/display/text/Markup.h"

#include <QHash>

namespace kestu {
namespace {

constexpr int MaxFontSize = 127;

/// The longest entity name after "&" and an optional "#".
constexpr qsizetype LongestEntity = 8;

/// Blanks as tags know them: space, tab and the ends of lines.
bool isBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool isLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isLetterOrDigit(QChar c) {
    return isLetter(c) || (c.unicode() >= u'0' && c.unicode() <= u'9');
}

bool isWordLetter(QChar c) {
    return isLetterOrDigit(c) || c == u'_';
}

/// Reads a text once from the front, and counts each look at one of its characters.
class Reading {
public:
    Reading(QStringView text, MarkupWork* work) : _text(text), _work(work) {}

    qsizetype size() const { return _text.size(); }
    bool has(qsizetype at) const { return at < _text.size(); }

    QChar at(qsizetype at) const {
        look(1);
        return _text[at];
    }

    bool is(qsizetype at, QChar c) const { return has(at) && this->at(at) == c; }

    /// Where `c` next stands from `from` on, or -1.
    qsizetype next(QChar c, qsizetype from) const {
        const qsizetype found = _text.indexOf(c, from);
        look((found < 0 ? _text.size() : found + 1) - from);
        return found;
    }

    qsizetype pastBlanks(qsizetype from) const {
        while (has(from) && isBlank(at(from)))
            ++from;
        return from;
    }

    template <class Test>
    qsizetype pastAll(qsizetype from, Test test) const {
        while (has(from) && test(at(from)))
            ++from;
        return from;
    }

    QStringView sliced(qsizetype from, qsizetype to) const { return _text.sliced(from, to - from); }

    void look(qsizetype count) const {
        if (_work)
            _work->looks += count;
    }

private:
    QStringView _text;
    MarkupWork* _work;
};

/// The entity whose "&" is at `at`, as "&name;": where it ends and its name, if it is one.
std::optional<std::pair<qsizetype, QStringView>> entityAt(const Reading& text, qsizetype at) {
    const qsizetype start = at + 1;
    const qsizetype letters = text.is(start, u'#') ? start + 1 : start;
    qsizetype end = letters;
    while (end - letters < LongestEntity && text.has(end) && isLetterOrDigit(text.at(end)))
        ++end;
    if (end == letters || !text.is(end, u';'))
        return {};
    return std::pair(end + 1, text.sliced(start, end));
}

QString decodeEntities(QStringView markup, MarkupWork* work) {
    static const QHash<QString, QString> named{{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    const Reading text(markup, work);
    QString result;
    qsizetype done = 0;
    for (qsizetype at = text.next(u'&', 0); at >= 0; at = text.next(u'&', at + 1)) {
        const auto entity = entityAt(text, at);
        if (!entity)
            continue;
        const auto [end, name] = *entity;
        QString value = named.value(name.toString(), markup.sliced(at, end - at).toString());
        if (name.startsWith(u'#')) {
            const char32_t code = name.startsWith(u"#x") ? name.sliced(2).toUInt(nullptr, 16) : name.sliced(1).toUInt();
            if (code != 0 && code <= QChar::LastValidCodePoint)
                value = QString::fromUcs4(&code, 1);
        }
        result += markup.sliced(done, at - done);
        result += value;
        done = end;
        at = end - 1;
    }
    if (done == 0)
        return markup.toString();
    return result += markup.sliced(done);
}

void applyAttribute(TextRun& look, const QString& tag, const QString& name, QStringView value, MarkupWork* work) {
    bool ok = false;
    if (tag == "font" && name == "color") {
        const Color color = value.toString().remove(' ').remove('#').toUInt(&ok, 16);
        if (ok)
            look.color = color & 0xFFFFFF;
    } else if (tag == "font" && name == "size") {
        const int size = value.trimmed().toString().remove("px").toInt(&ok);
        if (ok)
            look.size = std::clamp(size, 1, MaxFontSize);
    } else if (tag == "a" && name == "href" && value.startsWith(u"event:")) {
        look.link = decodeEntities(value.sliced(6), work);
    }
}

/// A tag as it stands in the text.
struct Tag {
    bool closing = false;
    QStringView name;
    QStringView attributes;
    qsizetype end = 0;
};

/// Reads markup in one pass. A tag is "<", an optional "/", a name of letters, then anything up to the next ">" but
/// "<", where a quoted value after "=" may hold both; blanks may come before and after the "/". A "<" that starts
/// no such tag is text. Each character is looked at a bounded number of times: where a tag does not close, the place
/// at which its reading stopped is kept for each place it passed, since a "<" inside one of its quoted values starts
/// a reading of its own that would pass the same places again.
class MarkupReader {
public:
    MarkupReader(QStringView markup, MarkupWork* work) : _markup(markup), _text(markup, work), _work(work) {}

    std::vector<TextRun> read() {
        qsizetype done = 0;
        for (qsizetype at = _text.next(u'<', 0); at >= 0; at = _text.next(u'<', at + 1)) {
            const std::optional<Tag> tag = tagAt(at);
            if (!tag)
                continue;
            append(decodeEntities(_markup.sliced(done, at - done), _work));
            done = tag->end;
            at = tag->end - 1;
            const QString name = tag->name.toString().toLower();
            if (name == "br")
                append("\n");
            else if (tag->closing)
                close(name);
            else
                open(name, tag->attributes);
        }
        append(decodeEntities(_markup.sliced(done), _work));
        return std::move(_runs);
    }

private:
    struct OpenTag {
        QString name;
        TextRun look;
    };

    std::optional<Tag> tagAt(qsizetype at) {
        Tag tag;
        qsizetype next = _text.pastBlanks(at + 1);
        if (_text.is(next, u'/')) {
            tag.closing = true;
            next = _text.pastBlanks(next + 1);
        }
        const qsizetype nameEnd = _text.pastAll(next, isLetter);
        if (nameEnd == next)
            return {};
        const qsizetype end = attributesEnd(nameEnd);
        if (!_text.is(end, u'>'))
            return {};
        tag.name = _text.sliced(next, nameEnd);
        tag.attributes = _text.sliced(nameEnd, end);
        tag.end = end + 1;
        return tag;
    }

    /// Where the attributes that start at `from` end: at a ">", or at a "<" or the end, where the tag does not close.
    qsizetype attributesEnd(qsizetype from) {
        qsizetype at = from;
        _passed.clear();
        qsizetype end = -1;
        while (end < 0) {
            if (!_text.has(at)) {
                end = at;
            } else if (!_ends.empty() && _ends[at] > 0) {
                end = _ends[at] - 1;
                _text.look(1);
            } else {
                const QChar c = _text.at(at);
                if (c == u'<' || c == u'>') {
                    end = at;
                } else {
                    _passed.push_back(at);
                    at = pastAttributePart(at, c);
                }
            }
        }
        if (!_text.is(end, u'>')) {
            if (_ends.empty())
                _ends.resize(_markup.size());
            for (const qsizetype passed : _passed)
                _ends[passed] = end + 1;
        }
        return end;
    }

    /// Past one character, or past "=" and a quoted value that is closed.
    qsizetype pastAttributePart(qsizetype at, QChar c) const {
        if (c != u'=')
            return at + 1;
        const qsizetype quote = _text.pastBlanks(at + 1);
        if (!_text.has(quote) || (_text.at(quote) != u'"' && _text.at(quote) != u'\''))
            return at + 1;
        const qsizetype closing = _text.next(_text.at(quote), quote + 1);
        return closing < 0 ? at + 1 : closing + 1;
    }

    void append(const QString& text) {
        if (!text.isEmpty())
            _runs.emplace_back(_open.back().look).text = text;
    }

    void open(const QString& name, QStringView attributes) {
        TextRun look = _open.back().look;
        look.bold |= name == "b";
        look.underline |= name == "u";
        readAttributes(attributes, [&](const QString& attribute, QStringView value) {
            applyAttribute(look, name, attribute, value, _work);
        });
        ++_opened[name];
        _open.push_back({name, std::move(look)});
    }

    /// Each `name = value`, where the value is quoted with either quote, or runs to a blank or a quote; what is not
    /// such is passed over.
    template <class Apply>
    void readAttributes(QStringView attributes, Apply apply) const {
        const Reading text(attributes, _work);
        for (qsizetype at = 0; text.has(at);) {
            if (!isWordLetter(text.at(at))) {
                ++at;
                continue;
            }
            const qsizetype nameEnd = text.pastAll(at, isWordLetter);
            const qsizetype equals = text.pastBlanks(nameEnd);
            if (const auto value = text.is(equals, u'=') ? valueAt(text, text.pastBlanks(equals + 1)) : std::nullopt) {
                apply(text.sliced(at, nameEnd).toString().toLower(), value->first);
                at = value->second;
            } else {
                at = nameEnd;
            }
        }
    }

    /// The value that starts at `at`, and where it ends.
    static std::optional<std::pair<QStringView, qsizetype>> valueAt(const Reading& text, qsizetype at) {
        if (!text.has(at))
            return {};
        const QChar first = text.at(at);
        const bool quoted = first == u'"' || first == u'\'';
        if (quoted) {
            if (const qsizetype closing = text.next(first, at + 1); closing >= 0)
                return std::pair(text.sliced(at + 1, closing), closing + 1);
        }
        const qsizetype start = quoted ? at + 1 : at;
        const qsizetype end = text.pastAll(start, [](QChar c) { return !isBlank(c) && c != u'"' && c != u'\''; });
        if (end == start)
            return {};
        return std::pair(text.sliced(start, end), end);
    }

    /// Also closes what was left open inside it. A name that is not open costs nothing, so that each open tag is
    /// looked at once more at most, when it is closed.
    void close(const QString& name) {
        const auto opened = _opened.find(name);
        if (opened == _opened.end() || *opened == 0)
            return;
        auto tag = _open.end();
        do {
            --tag;
            _text.look(1);
            --_opened[tag->name];
        } while (tag->name != name);
        _open.erase(tag, _open.end());
    }

    QStringView _markup;
    Reading _text;
    MarkupWork* _work;
    std::vector<TextRun> _runs;
    std::vector<OpenTag> _open{1};
    QHash<QString, int> _opened;

    /// For each place that the reading of a tag that did not close passed, 1 + where it stopped; 0 elsewhere.
    std::vector<qsizetype> _ends;
    std::vector<qsizetype> _passed;
};

} // namespace

std::vector<TextRun> parseMarkup(const QString& markup, MarkupWork* work) {
    qsizetype read = std::min(markup.size(), MostMarkup);
    // Never inside a pair of units.
    if (read < markup.size() && markup[read].isLowSurrogate() && markup[read - 1].isHighSurrogate())
        --read;
    return MarkupReader(QStringView(markup).left(read), work).read();
}

} // namespace kestu
