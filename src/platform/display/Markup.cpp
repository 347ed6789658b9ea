/*
 * Cuts markup into runs of text with one look each. `MarkupReader` goes from tag to tag, adds the
 * text before a tag under the look on top of the `_open` stack, and then lets the tag push or pop
 * a look. Entities are decoded in the pieces between tags, after the cutting, so "&lt;b&gt;"
 * becomes visible text and opens nothing.
 */
#include "platform/display/Markup.h"

#include <QHash>
#include <QRegularExpression>

namespace kestu {
namespace {

constexpr int MaxFontSize = 127;

QString decodeEntities(const QString& text) {
    static const QRegularExpression entity("&(#?[a-zA-Z0-9]{1,8});");
    static const QHash<QString, QString> named{{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        const QString name = match.captured(1);
        // An unknown name stays as it was written.
        QString value = named.value(name, match.captured());
        if (name.startsWith('#')) {
            const char32_t code = name.startsWith("#x") ? name.sliced(2).toUInt(nullptr, 16) : name.sliced(1).toUInt();
            // "&#65;" and "&#x41;" both give "A". A number that cannot be read comes out as 0 and
            // leaves the entity as it stands.
            if (code != 0 && code <= QChar::LastValidCodePoint)
                value = QString::fromUcs4(&code, 1);
        }
        // Decoded text is not read again: "&amp;lt;" gives "&lt;".
        result += text.sliced(done, match.capturedStart() - done) + value;
        done = match.capturedEnd();
    }
    return result + text.sliced(done);
}

void applyAttribute(TextRun& look, const QString& tag, const QString& name, const QString& value) {
    bool ok = false;
    if (tag == "font" && name == "color") {
        // "#FF8000" and "FF 80 00" both work; a value that is no hexadecimal number keeps the
        // inherited color.
        const Color color = QString(value).remove(' ').remove('#').toUInt(&ok, 16);
        if (ok)
            look.color = color & 0xFFFFFF;
    } else if (tag == "font" && name == "size") {
        // "14px" gives 14, "0" gives 1 and "200" gives 127.
        const int size = value.trimmed().remove("px").toInt(&ok);
        if (ok)
            look.size = std::clamp(size, 1, MaxFontSize);
    } else if (tag == "a" && name == "href" && value.startsWith("event:")) {
        look.link = decodeEntities(value.sliced(6));
    }
}

class MarkupReader {
public:
    std::vector<TextRun> read(const QString& markup) {
        // Quoted values are taken whole, so a ">" inside them does not end the tag. The possessive
        // `*+` keeps the match from backing into such a value.
        static const QRegularExpression tag(R"re(<\s*(/?)\s*([a-zA-Z]+)((?:=\s*"[^"]*"|=\s*'[^']*'|[^<>])*+)>)re");
        qsizetype done = 0;
        for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
            append(decodeEntities(markup.sliced(done, match.capturedStart() - done)));
            done = match.capturedEnd();
            const QString name = match.captured(2).toLower();
            if (name == "br")
                append("\n");
            else if (match.hasCaptured(1) && match.capturedLength(1) > 0)
                close(name);
            else
                open(name, match.captured(3));
        }
        append(decodeEntities(markup.sliced(done)));
        return std::move(_runs);
    }

private:
    struct OpenTag {
        QString name;
        TextRun look;
    };

    void append(const QString& text) {
        if (!text.isEmpty())
            _runs.emplace_back(_open.back().look).text = text;
    }

    void open(const QString& name, const QString& attributes) {
        // The branch reset `(?|` makes the value group 2 for double, single and missing or
        // unpaired quotes alike.
        static const QRegularExpression attribute(R"re((\w+)\s*=\s*(?|"([^"]*)"|'([^']*)'|["']?([^\s"']+)))re");
        TextRun look = _open.back().look;
        look.bold |= name == "b";
        look.underline |= name == "u";
        for (const QRegularExpressionMatch& match : attribute.globalMatch(attributes))
            applyAttribute(look, name, match.captured(1).toLower(), match.captured(2));
        // Unknown tags are pushed too, with the look unchanged, so that their closing tags find a
        // partner.
        _open.push_back({name, std::move(look)});
    }

    /// Also closes what was left open inside it.
    void close(const QString& name) {
        // The innermost match counts: in "<b><u>x</b>y" closing `b` drops `u` as well, so "y" is
        // plain. A closing tag without a partner does nothing.
        const auto tag = std::find_if(_open.rbegin(), _open.rend(), [&](const OpenTag& t) { return t.name == name; });
        if (tag != _open.rend())
            _open.erase(tag.base() - 1, _open.end());
    }

    std::vector<TextRun> _runs;
    // The first entry is the plain look. Its empty name matches no tag, so it is never popped and
    // `back()` stays valid.
    std::vector<OpenTag> _open{1};
};

} // namespace

std::vector<TextRun> parseMarkup(const QString& markup) {
    return MarkupReader().read(markup);
}

} // namespace kestu
