/*
 * Builds the guild screens' rows and cards entirely in their constructors, from one record each.
 * Nothing is kept of the record, so changed data needs a new row. The three kinds of list row
 * share one line height and style through the column helper, while the activity card places each
 * text itself.
 */
#include "gameModule/views/faction/FactionItems.h"

#include "gameModule/views/common/TimeText.h"
#include "platform/Numbers.h"
#include "utils/GameUtils.h"
#include "utils/GuildRules.h"

namespace kestu {
namespace {

constexpr double RowLine = 25;
constexpr TextStyle RowStyle{.size = 20, .color = 0x041025};

// Renown 0 gives the plain row style; 1 to 3 give green, yellow and red, outlined in the row's own
// text colour.
TextStyle nameStyle(int renown) {
    constexpr std::array<Color, 4> Colours = {0, 0x0DED22, 0xFFF222, 0xFF2020};
    // The 0 in the table marks "no colour of its own" and is not drawn as black.
    const Color colour = elementAt(Colours, renown);

    // The bright colours cannot be read on paper without an outline.
    return colour == 0 ? RowStyle : TextStyle{.size = RowStyle.size, .color = colour, .outline = RowStyle.color};
}

QString titleOf(int position) {
    switch (position) {
    case SocketFactionMemberVO::Leader: return "宗主";
    case SocketFactionMemberVO::Deputy: return "副宗主";
    case SocketFactionMemberVO::Member: return "成员";
    // Any other position leaves the column blank.
    default: return {};
    }
}

} // namespace

void FactionItemBase::addText(Point position, const QString& text, const TextStyle& style) {
    const Ref<TextField> field = add<TextField>(style);
    field->setText(text);
    field->setPosition(position);
    // Applies to the whole container, so a row becomes transparent to input with its first text.
    setInputEnabled(false);
}

void FactionItemBase::addColumns(std::initializer_list<Column> columns) {
    for (const auto& [x, text] : columns)
        addText({x, RowLine}, text, RowStyle);
}

// The level is worked out from the guild's experience, and the member cap from that level, so the
// two columns agree.
FactionItemType1::FactionItemType1(int place, const SocketFactionListVO& guild) {
    const int level = GuildRules::level(guild.factionExp);
    addColumns({{50, toText(place)}});
    // Added apart from the other columns because its style depends on the renown.
    addText({150, RowLine}, guild.factionName, nameStyle(guild.factionRenown));
    addColumns({{336, toText(level)},
                {430, guild.name},
                {600, concat(guild.people, "/", GuildRules::memberCap(level))},
                {770, toText(guild.contribution)}});
}

FactionItemType2::FactionItemType2(const SocketFactionMemberVO& member) {
    // The x values are fixed and nothing is measured, so a long text can run into the next column.
    // A `lastLogin` of 0 reads as online.
    addColumns({{26, member.playerName},
                {176, toText(GameUtils::getLevel(member.playerExp))},
                {230, titleOf(member.position)},
                {336, toText(member.jjc)},
                {460, toText(member.contribution)},
                {540, lastSeenText(member.lastLogin)}});
}

FactionItemType3::FactionItemType3(const SocketFactionRequestVO& applicant) {
    addColumns({{80, applicant.palyerName},
                {240, toText(GameUtils::getLevel(applicant.playerExp))},
                {380, toText(applicant.jjc)},
                {500, lastSeenText(applicant.lastLogin)}});
}

// The texts are shown as the activity's row has them; the title is larger, and the three details
// sit 55 apart.
FactionItemType4::FactionItemType4(const Row& activity) {
    constexpr TextStyle Detail{.size = 18, .color = 0xB8F2FF};
    addText({80, 16}, activity["hdmc"].text(), {.size = 22, .color = 0xFFF222});
    addText({30, 220}, activity["wddbpdj"].text(), Detail);
    addText({30, 275}, activity["kfsj"].text(), Detail);
    addText({30, 330}, activity["hdsy"].text(), Detail);
}

} // namespace kestu
