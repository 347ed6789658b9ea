#pragma once

#include "gameModule/models/ItemVO.h"

namespace kestu {

class TextField;

/// One attribute of an item as a panel lists it. The value is markup.
struct AttributeLine {
    QString name;
    QString value;
};

/// The words in which every screen describes an item.
namespace ItemTexts {

/// Writes a template's name in the colour of its quality.
void showName(TextField& field, const Row& item);

QString attributeName(int id);

/// As "+12" or "+5%".
QString attributeValue(Attribute attribute);

/// For attribute words. A `strengthening` other than 0 is named after each value, in green.
std::vector<AttributeLine> attributeLines(const std::vector<int>& words, int strengthening = 0);

/// For a template's column `zbjcss` or `sbfjss`: the least and the most of each attribute, as "12-15".
std::vector<AttributeLine> rangeLines(const Cell& column);

/// The frame of a star: 2 to 8 for a strengthening row's percentage, and 1, the empty star, beyond 1 to 100.
int starFrame(int percent);

/// Markup: the name and the pieces of an item's suit, or nothing if it has none. Of the templates `worn`, those that
/// belong to the suit are counted and lit.
QString suitPieces(const Row& item, const std::vector<int>& worn);

/// Markup: the bonuses of an item's suit, lit where enough of the templates `worn` belong to it.
QString suitBonuses(const Row& item, const std::vector<int>& worn);

/// Ten lines each, side by side: a pet's five attacks and five defences.
QString petLabels();
QString petValues(const ItemVO& pet);

} // namespace ItemTexts

} // namespace kestu
