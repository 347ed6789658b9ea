/*
 * Checks that what table cells refer to exists, as a row of a table or as a baked asset.
 * `checkReferences` walks the columns that refer to something and hands each cell to one Checker,
 * which remembers what it has looked up and gathers the faults. They are thrown together at the
 * end, so one run shows them all.
 */
#include "bake/tables/CrossChecks.h"

#include <QSet>

namespace kestu::bake {
namespace {

/// Looks up what cells point to, and keeps a line for each thing that is not there.
class Checker {
public:
    Checker(const Bakery& bakery, const Tables& tables) : _bakery(bakery), _tables(tables) {}

    void check(const Row& row, const Column& column) {
        for (const QString& entry : row[column.name].split(',')) {
            const QStringList fields = entry.split('=');
            for (qsizetype i = 0; i < fields.size(); ++i) {
                // Targets are matched to fields by position. With targets "a" and "-", the cell
                // "12=3,14=5" looks up 12 and 14 in "a" and passes over 3 and 5.
                const QString& target = column.refers[i % column.refers.size()];
                if (target == "-" || fields[i] == "0" || !isFirstMention(target, fields[i]))
                    continue;
                if (const QString missing = whatIsMissing(target, fields[i]); !missing.isEmpty())
                    _faults << concat(row.origin, ", ", column.name, ": there is no ", missing);
            }
        }
    }

    const QStringList& faults() const { return _faults; }

private:
    // Records the pair as it asks, so something missing is reported once, for the first row that
    // names it. The target is part of the key because equal values may point to different tables.
    bool isFirstMention(const QString& target, const QString& value) {
        return !std::exchange(_mentioned[concat(target, " ", value)], true);
    }

    QString whatIsMissing(const QString& target, const QString& value) {
        if (_tables.assetKinds().contains(target))
            return missingAsset(_tables.assetKinds()[target], value);
        const auto hasIt = [&](const QString& table) { return _tables.hasRow(table, value); };
        // With several tables joined by "|", a row in any one of them is enough.
        return std::ranges::any_of(target.split('|'), hasIt) ? QString() : concat("row '", value, "' in ", target);
    }

    QString missingAsset(const AssetKind& kind, const QString& value) {
        // Copied, because `replace` changes the path in place. Every path must exist, and the
        // first that does not is reported.
        for (QString path : kind.paths) {
            if (!_bakery.hasAsset(path.replace('*', value)))
                return path;
        }
        if (!kind.sheet.isEmpty() && !framesOf(kind.sheet).contains(value))
            return concat("frame '", value, "' in ", kind.sheet);
        return {};
    }

    const QSet<QString>& framesOf(const QString& sheet) {
        // Each sheet's names are kept after the first parse. The reference is for immediate use,
        // since a later insertion into the hash may move the set.
        QSet<QString>& frames = _frames[sheet];
        if (frames.isEmpty() && _bakery.hasAsset(sheet)) {
            for (const Element& frame : Element::parse(_bakery.asset(sheet), sheet).children)
                frames << frame.attributes["name"];
        }
        return frames;
    }

    const Bakery& _bakery;
    const Tables& _tables;
    QHash<QString, bool> _mentioned;
    QHash<QString, QSet<QString>> _frames;
    QStringList _faults;
};

} // namespace

void checkReferences(const Bakery& bakery, const Tables& tables) {
    Checker checker(bakery, tables);
    for (const Table& table : tables.all()) {
        for (const Column& column : table.columns) {
            // Besides saving work, this protects `check`, which takes a remainder by the number of
            // targets.
            if (column.refers.isEmpty())
                continue;
            for (const Row& row : table.rows)
                checker.check(row, column);
        }
    }
    if (!checker.faults().isEmpty())
        throw Error(checker.faults().join('\n'));
}

} // namespace kestu::bake
