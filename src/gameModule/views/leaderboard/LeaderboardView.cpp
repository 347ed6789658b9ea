/*
 * Builds the leaderboard screen and turns the server's replies into boards that its widgets can
 * draw. The tabs, the column strips and the row layer are joined only by the view's signals. A
 * choice leaves through them for the mediator, and the reply comes back by setData, which looks up
 * the board's layout, makes texts of the values and sends the result to the strips and the rows.
 */
#include "gameModule/views/leaderboard/LeaderboardView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/SocialPackets.h"
#include "gameModule/views/common/Figures.h"
#include "gameModule/views/common/LayoutArt.h"
#include "gameModule/views/leaderboard/LeaderboardItemLayer.h"
#include "gameModule/views/leaderboard/LeaderboardTabs.h"
#include "libs/utils/MCButton.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int ShowTypes = 8;

/// The boards of this show type send a character's template in that column.
constexpr int PartnerShowType = 7;
constexpr int PartnerColumn = 2;

/// The strip that names the columns of one show type.
class LeaderboardNames : public Object {
public:
    LeaderboardNames(const Ref<Node>& ui, int showType, Signal<Leaderboard>& recive_data) {
        // No board is there yet, so the strip stays hidden until one of its show type arrives.
        ui->hide();
        recive_data.add(
            {this, [ui, showType](const Leaderboard& board) { ui->setVisible(board.showType == showType); }});
    }
};

// Makes a text of each value, whatever type it holds. For the partner boards the third text is a
// template's key and is replaced by the name from the character table; a row too short to have it
// is left as it is.
QStringList textsOf(const LeaderboardRow& row, int showType) {
    QStringList texts;
    for (const LeaderboardValue& value : row)
        texts << std::visit([](const auto& field) { return toText(field); }, value);
    if (showType == PartnerShowType && texts.size() > PartnerColumn)
        texts[PartnerColumn] = config().getCharacter(texts[PartnerColumn])["hbmc"].text();
    return texts;
}

} // namespace

LeaderboardView::LeaderboardView(LeaderboardStart open_type)
    : ZDBaseView(AssetPathHelper::uiPath("leaderboard")), _open_type(open_type) {
    UIRole::PAUSE.dispatch();
}

void LeaderboardView::onDispose() {
    UIRole::PLAY.dispatch();
}

void LeaderboardView::prepare() {
    GameUtils::centerIt(*this);
    own<MCButton>(_ui->clip("b_close"), signals.close.relay(this));

    // Filled before the layers are made, since they take their images from it and keep a
    // reference. The order must match the struct's fields, which are set by position.
    _art = {takePicture(*_ui, "headline_unactivated"),
            takePicture(*_ui, "headline_activated"),
            takePicture(*_ui, "section_heading_unactivated"),
            takePicture(*_ui, "section_heading_activated"),
            takePicture(*_ui, "item_background"),
            takePicture(*_ui, "item_name_background")};

    for (int showType = 1; showType <= ShowTypes; ++showType)
        own<LeaderboardNames>(_ui->node(concat("p_", showType)), showType, signals.recive_data);
    own<LeaderboardItemLayer>(_ui->clip("item_layer"), signals.recive_data, _art);

    // The headlines must hear of a choice before the sections, whose answer the active one completes.
    own<LeaderboardHeadlineLayer>(_ui->clip("headline_layer"), signals, _art);
    own<LeaderboardSectionHeadingLayer>(_ui->clip("section_heading_layer"), signals, _art);
}

// The start value holds the headline and the section as two digits: 23 opens headline 2 at section
// 3. Values below 1 count as 1, which is padded to 01 and so means headline 0, section 1.
void LeaderboardView::start() {
    const QString digits = toText(std::max(static_cast<int>(_open_type), 1)).rightJustified(2, '0');
    signals.headline_choose.dispatch(digits[0].digitValue(), digits[1].digitValue());
}

void LeaderboardView::setData(const SocketRecive53& reply) {
    // The layout of board 23 is in the row "f_23": its second field is the show type and its third
    // the kind of row.
    const Row format = config().getLeaderboard(concat("f_", reply.lb_type));
    Leaderboard board{.showType = format[1].number(), .itemType = format[2].number()};
    for (const LeaderboardRow& row : reply.data)
        board.rows.push_back(textsOf(row, board.showType));
    // A rank of 0 means that the player is not ranked.
    _ui->text("t_self")->setText("我的当前排名：", reply.self == 0 ? "暂无" : toText(reply.self));
    signals.recive_data.dispatch(board);
}

} // namespace kestu
