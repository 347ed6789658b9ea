/*
 * Turns table rows and packed attribute words into the texts of the item panels. Attribute names
 * and signs come from the specifications table, and suits are found through an item's `sstzID`.
 * Strengthened values, suit pieces and suit bonuses carry font markup, so they have to be set as
 * HTML.
 */
#include "gameModule/views/common/ItemTexts.h"

#include "platform/display/TextField.h"
#include "utils/FormulaHelper.h"
#include "utils/GameUtils.h"

namespace kestu::ItemTexts {
namespace {

constexpr Color Strengthened = 0x93FF98;
constexpr Color SuitCaption = 0xB8F2FF;
constexpr Color SuitReached = 0xFFFAA4;
constexpr Color SuitLacking = 0x434E62;

QString coloured(const QString& text, Color color) {
    return concat("<font color='", GameUtils::markupColor(color), "'>", text, "</font>");
}

QString line(const QString& text, Color color) {
    return coloured(text, color) + u'\n';
}

Row suitOf(const Row& item) {
    // An id of 0 means no suit, and gives an empty row.
    const int id = item["sstzID"].number();
    return id ? config().getSuit(id) : Row();
}

int piecesAmong(const Row& suit, const std::vector<int>& templates) {
    const auto belongs = [&](int tpl) { return config().getItem(tpl)["sstzID"].number() == suit.id(); };
    return static_cast<int>(std::ranges::count_if(templates, belongs));
}

QString petAttack(const ItemVO& pet, int id) {
    constexpr int AttackScale = 10'000;
    const auto& words = pet.pet_atks();
    // The word is found by its attribute id, and its last four digits are the value: 120350 gives
    // 350. A missing word and a value of 0 both read as not activated.
    const auto word = std::ranges::find(words, id, [](int each) { return Attribute::of(each).id; });
    const int value = word == words.end() ? 0 : *word % AttackScale;
    return value > 0 ? toText(value) : "未激活";
}

} // namespace

void showName(TextField& field, const Row& item) {
    field.setColor(FormulaHelper::calculatePzColor(item["pz"].number()));
    field.setText(item["djmc"]);
}

QString attributeName(int id) {
    return config().getspecifications(id)["sxms"].text();
}

QString attributeValue(Attribute attribute) {
    const Row row = config().getspecifications(attribute.id);
    // A value of 15 reads "+15%" when both `ts` and `bfb` are 1, and plain "15" when neither is.
    return concat(row["ts"].number() == 1 ? "+" : "", attribute.value, row["bfb"].number() == 1 ? "%" : "");
}

std::vector<AttributeLine> attributeLines(const std::vector<int>& words, int strengthening) {
    // The percentage is only appended, not worked into the value: "+150" at 20 becomes "+150
    // (+20%)".
    const QString bonus = strengthening ? coloured(concat("  (+", strengthening, "%)"), Strengthened) : QString();
    std::vector<AttributeLine> lines;
    for (const int word : words)
        lines.push_back({attributeName(Attribute::of(word).id), attributeValue(Attribute::of(word)) + bonus});
    return lines;
}

std::vector<AttributeLine> rangeLines(const Cell& column) {
    std::vector<AttributeLine> lines;
    for (const Cells& entry : column.entries()) {
        if (entry.size() > 2)
            lines.push_back({attributeName(entry[0].number()), concat(entry[1], "-", entry[2])});
    }
    return lines;
}

int starFrame(int percent) {
    constexpr std::array BandTops{0, 10, 20, 30, 50, 60, 80, 100};
    // Finds the first top that is not below the percentage: 0 gives frame 1, 1 to 10 give frame 2,
    // 35 falls under 50 and gives frame 5, and 100 gives frame 8. Above 100 it falls back to frame
    // 1.
    const auto band = std::ranges::lower_bound(BandTops, percent);
    return band == BandTops.end() ? 1 : 1 + static_cast<int>(band - BandTops.begin());
}

QString suitPieces(const Row& item, const std::vector<int>& worn) {
    const Row suit = suitOf(item);
    if (!suit)
        return {};
    const std::vector<int> pieces = suit["gcbj"].fields().numbers();
    const Color lit = FormulaHelper::calculatePzColor(item["pz"].number());

    // Two worn pieces of a suit of four give "[2/4]" after the suit's name.
    QString text = line(concat(suit["tzmc"], "[", piecesAmong(suit, worn), "/", sizeOf(pieces), "]"), SuitCaption);
    for (const int piece : pieces) {
        // The last digit of a template is its quality, which makes no other piece.
        const bool present = std::ranges::any_of(worn, [&](int tpl) { return tpl / 10 == piece / 10; });
        text += line(config().getItem(piece)["djmc"].text(), present ? lit : SuitLacking);
    }
    return text;
}

QString suitBonuses(const Row& item, const std::vector<int>& worn) {
    const Row suit = suitOf(item);
    const int count = piecesAmong(suit, worn);
    QString text;
    for (const Cells& entry : suit["sxjh"].entries()) {
        // An entry holds the number of pieces needed, the attribute id and its value. A bonus
        // needing 2 is lit from a count of 2 upwards.
        const Attribute bonus{entry[1].number(), entry[2].number()};
        text += line(concat("[套装", entry[0], "件]"), SuitCaption);
        text += line(concat(attributeName(bonus.id), ": ", attributeValue(bonus)),
                     count >= entry[0].number() ? SuitReached : SuitLacking);
    }
    return text;
}

QString petLabels() {
    // Five attacks, then five defences, one to a line; `petValues` has to keep the same order and
    // line breaks.
    return "金属性攻击\n木属性攻击\n水属性攻击\n火属性攻击\n土属性攻击\n"
           "金属性防御\n木属性防御\n水属性防御\n火属性防御\n土属性防御\n";
}

QString petValues(const ItemVO& pet) {
    std::vector<int> attacks = pet.pet_atks_order();
    // Sorts a copy, leaving the pet's own order alone, so that the values follow the fixed order
    // of the labels.
    std::ranges::sort(attacks);
    QString text;
    for (const int id : attacks)
        text += petAttack(pet, id) + u'\n';
    for (const Cell& defence : pet.pet_base_defs())
        text += concat(std::int64_t{defence.number()} * pet.pet_level(), "\n");
    return text;
}

} // namespace kestu::ItemTexts
