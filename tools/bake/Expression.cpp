/*
 * Turns a text with expressions in braces into plain text. `substitute` cuts out each expression
 * and hands it to a `Parser`, which evaluates while it reads and builds no tree: every rule
 * returns the value of what it consumed. Values travel as text between the rules, and `apply` and
 * `call` turn them into numbers only where an operator or function needs one. Whatever cannot be
 * read or computed throws an `Error`, so no half-replaced text is returned.
 */
#include "bake/Expression.h"

#include "platform/Strings.h"

#include <QColor>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace kestu::bake {
namespace {

double toNumber(const QString& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        throw Error("'", value, "' is not a number");
    return number;
}

// Rounding to four decimals hides binary noise: 0.1 + 0.2 becomes 0.3. This matters beyond looks,
// since `==` compares texts.
QString fromNumber(double number) {
    return toText(std::round(number * 1e4) / 1e4);
}

// Works on red, green and blue alone, so the result is opaque. A share outside 0 to 1 is held at
// the channel's limits. Half way from #000000 to #ffffff each channel is 127.5, rounded to 128,
// which gives #808080.
QString mix(const QString& from, const QString& to, double share) {
    const QColor a(from);
    const QColor b(to);
    if (!a.isValid() || !b.isValid())
        throw Error("cannot mix '", from, "' and '", to, "'");
    const auto channel = [&](int x, int y) { return std::clamp(qRound(x + (y - x) * share), 0, 255); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())).name();
}

/// A number from 0 to 1 that looks random and depends on `seed` alone.
double noise(double seed) {
    const double scattered = std::sin(seed * 12.9898 + 78.233) * 43758.5453;
    // Subtracting the floor, not the truncated value, keeps negative numbers in range: -0.25
    // becomes 0.75.
    return scattered - std::floor(scattered);
}

QString call(const QString& function, const QStringList& args) {
    constexpr double Degree = std::numbers::pi / 180;
    static const QHash<QString, double (*)(double)> unary{
        {"abs", [](double x) { return std::abs(x); }},
        {"floor", [](double x) { return std::floor(x); }},
        {"round", [](double x) { return std::round(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},
        {"sin", [](double x) { return std::sin(x * Degree); }},
        {"cos", [](double x) { return std::cos(x * Degree); }},
        {"noise", noise},
    };
    // Each case tests the number of arguments along with the name, so a known function with the
    // wrong count falls through to the error at the end.
    if (args.size() == 1 && unary.contains(function))
        return fromNumber(unary[function](toNumber(args[0])));
    if (args.size() == 1 && function == "length")
        return toText(args[0].size());
    if (args.size() == 2 && function == "min")
        return fromNumber(std::min(toNumber(args[0]), toNumber(args[1])));
    if (args.size() == 2 && function == "max")
        return fromNumber(std::max(toNumber(args[0]), toNumber(args[1])));
    // The index counts from 0 and is rounded: pick(1, 'a|b|c') gives b. An index outside the list
    // gives an empty text.
    if (args.size() == 2 && function == "pick")
        return args[1].split('|').value(qRound(toNumber(args[0])));
    if (args.size() == 3 && function == "mix")
        return mix(args[0], args[1], toNumber(args[2]));
    throw Error("no function ", function, " of ", args.size(), " arguments");
}

QString apply(QStringView op, const QString& left, const QString& right) {
    // Both sides have been evaluated by now, so an error on the right is thrown even if the left
    // side settles the result.
    if (op == u"||")
        return toText(isTrue(left) || isTrue(right));
    if (op == u"&&")
        return toText(isTrue(left) && isTrue(right));
    // Compares texts, not numbers. Literals and results have passed through `fromNumber`, but a
    // variable or quoted text is compared exactly as written.
    if (op == u"==" || op == u"!=")
        return toText((left == right) == (op == u"=="));
    const double a = toNumber(left);
    const double b = toNumber(right);
    switch (op[0].unicode()) {
    case '<': return toText(op.size() == 1 ? a < b : a <= b);
    case '>': return toText(op.size() == 1 ? a > b : a >= b);
    case '+': return fromNumber(a + b);
    case '-': return fromNumber(a - b);
    case '*': return fromNumber(a * b);
    case '/': return fromNumber(a / b);
    // What remains is `%`. The result takes the sign of the left side: -7 % 3 is -1.
    default: return fromNumber(std::fmod(a, b));
    }
}

/// Reads and evaluates one expression by recursive descent.
class Parser {
public:
    Parser(QStringView text, const Variables& variables) : _rest(text), _variables(variables) {}

    QString whole() {
        QString value = choice();
        if (!_rest.trimmed().isEmpty())
            throw Error("unexpected '", _rest.toString(), "'");
        return value;
    }

private:
    // Skips white space even when the token does not follow, and otherwise moves on only after a
    // match.
    bool take(QStringView token) {
        _rest = _rest.trimmed();
        if (!_rest.startsWith(token))
            return false;
        _rest = _rest.sliced(token.size());
        return true;
    }

    void expect(QStringView token) {
        if (!take(token))
            throw Error("expected '", token.toString(), "'");
    }

    template <class Test>
    QString takeWhile(Test test) {
        // The cut-off remainder is computed before the exchange, which then returns the old view
        // to take the front from.
        const auto length = std::find_if_not(_rest.begin(), _rest.end(), test) - _rest.begin();
        return std::exchange(_rest, _rest.sliced(length)).first(length).toString();
    }

    // Both branches are evaluated before one is chosen, so the one not taken must be valid too.
    // The recursion after the colon lets choices be chained without brackets.
    QString choice() {
        QString condition = binary(0);
        if (!take(u"?"))
            return condition;
        const QString yes = choice();
        expect(u":");
        const QString no = choice();
        return isTrue(condition) ? yes : no;
    }

    QString binary(std::size_t level) {
        // From the loosest binding to the tightest. `<=` must stand before `<`, because `take`
        // accepts the first match and would leave the `=` behind.
        static const std::vector<std::vector<QStringView>> levels{
            {u"||"}, {u"&&"}, {u"==", u"!="}, {u"<=", u">=", u"<", u">"}, {u"+", u"-"}, {u"*", u"/", u"%"}};
        if (level == levels.size())
            return operand();
        QString value = binary(level + 1);
        for (;;) {
            // The search itself consumes the operator. Folding each result into `value` groups
            // from the left: 10 - 4 - 3 is 3.
            const auto op = std::ranges::find_if(levels[level], [this](QStringView each) { return take(each); });
            if (op == levels[level].end())
                return value;
            value = apply(*op, value, binary(level + 1));
        }
    }

    QString operand() {
        if (take(u"-"))
            return fromNumber(-toNumber(operand()));
        if (take(u"!"))
            return toText(!isTrue(operand()));
        if (take(u"(")) {
            QString value = choice();
            expect(u")");
            return value;
        }
        if (take(u"'")) {
            QString text = takeWhile([](QChar c) { return c != u'\''; });
            expect(u"'");
            return text;
        }
        // The failed attempts above have already skipped the white space in front of the word.
        const QString word = takeWhile([](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.'; });
        if (word.isEmpty())
            throw Error("expected a value");
        if (word[0].isDigit() || word[0] == u'.')
            return fromNumber(toNumber(word));
        if (take(u"("))
            return call(word, arguments());
        if (!_variables.contains(word))
            throw Error("unknown name '", word, "'");
        return _variables[word];
    }

    QStringList arguments() {
        QStringList values;
        // Reads a value first, so a call needs at least one argument.
        do
            values << choice();
        while (take(u","));
        expect(u")");
        return values;
    }

    // Both members refer to the caller's data, which must outlive the parser.
    QStringView _rest;
    const Variables& _variables;
};

} // namespace

QString substitute(const QString& text, const Variables& variables) {
    QString result;
    qsizetype done = 0;
    for (qsizetype open; (open = text.indexOf(u'{', done)) >= 0;) {
        // The first closing brace ends the expression, even inside quotes. In "w{2*3}px" `open` is
        // 1 and `close` is 5, so the text goes on at 6. Inserted values are not searched for
        // braces again.
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            throw Error("'{' is not closed in '", text, "'");
        result += QStringView(text).sliced(done, open - done);
        result += Parser(QStringView(text).sliced(open + 1, close - open - 1), variables).whole();
        done = close + 1;
    }
    return done == 0 ? text : result + text.sliced(done);
}

bool isTrue(const QString& value) {
    return !value.isEmpty() && value != "0" && value != "false";
}

} // namespace kestu::bake
