/*
 * Fills two columns of one clip, the first from the partner's own row and the second from the row
 * of its ascended template, and below them the soul cost. `open` records the partner's id and
 * shows the clip, and the confirming button hands that id to the callback and hides it again. The
 * clip is reused for each partner, so every opening must rewrite all the fields.
 */
#include "gameModule/views/partner/AscensionPopup.h"

#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/common/Profession.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/FormulaHelper.h"

namespace kestu {
namespace {

/// From a template to that of its ascended form.
constexpr int AscendedOffset = 10'000;

/// The fields of the characters' column `fs`.
enum AscensionField { Ascendable, SoulTemplate, SoulsNeeded };

/// Each primary statistic's name, and the ending of its two columns.
constexpr std::pair<const char*, const char*> Statistics[] = {
    {"根骨", "gg"}, {"力量", "ll"}, {"敏捷", "mj"}, {"智力", "zl"}, {"悟性", "wx"}};

} // namespace

// The portraits are made from `_view`, not from the moved parameter, which needs `_view` to stay
// declared before `_portraits`.
AscensionPopup::AscensionPopup(Ref<Clip> view, Callback<int> ascend)
    : _view(std::move(view)), _portraits{_view->clip("Icon1")->add<PictureSlot>(),
                                         _view->clip("Icon2")->add<PictureSlot>()} {
    _view->hide();
    addButton(this, _view->clip("btn_close"), [this] { _view->hide(); });
    // The callback is captured by copy because it runs long after the constructor. The id is read
    // at the press, so it belongs to the partner opened last.
    addButton(this, _view->clip("btn_fly"), [this, ascend] {
        ascend(_flyParId);
        _view->hide();
    });
}

bool AscensionPopup::canAscend(const PartnerVO& partner) {
    return partner.row()["fs"].fields()[Ascendable].number() != 0;
}

void AscensionPopup::open(const PartnerVO& partner, const std::vector<Ref<ItemVO>>& souls) {
    _flyParId = partner.id;
    _view->show();
    showForm(1, partner, partner.row());
    // A partner with template 205 is compared with the row of 10205.
    showForm(2, partner, config().getCharacter(partner.tpl + AscendedOffset));
    showCost(partner, souls);
}

// The second side counts one quality higher with the same experience, so name colour, level and
// quality icon are worked out anew for it.
void AscensionPopup::showForm(int side, const PartnerVO& partner, const Row& character) {
    const int quality = partner.hbjgwpz() + side - 1;
    const Ref<TextField> name = _view->text(concat("t_name", side));
    name->setText(partner.hbmc());
    name->setColor(FormulaHelper::calculatePzColor(quality));
    _view->text(concat("t_level", side))->setText("等级:", FormulaHelper::Partner_level(partner.exp, quality));
    _view->text(concat("t_profession", side))->setText("职业:", professionName(character["hbzylx"].number()));
    _view->clip(concat("pzIcon", side))->gotoAndStop(quality);
    _portraits[side - 1]->loadIcon("character", character["gwxx"].number());

    QStringList bases, growths;
    for (const auto& [label, ending] : Statistics) {
        // The endings complete the column names: "gg" reads `csgg` for the starting value and
        // `czgg` for the growth.
        bases << concat(label, ":初始值", character[concat("cs", ending)]);
        growths << concat("成长", character[concat("cz", ending)]);
    }
    // Side 1 writes `t_1` and `t_2`, side 2 writes `t_3` and `t_4`.
    _view->text(concat("t_", 2 * side - 1))->setText(bases.join('\n'));
    _view->text(concat("t_", 2 * side))->setText(growths.join('\n'));
}

void AscensionPopup::showCost(const PartnerVO& partner, const std::vector<Ref<ItemVO>>& souls) {
    const Cells cost = partner.row()["fs"].fields();
    const auto stack = std::ranges::find(souls, cost[SoulTemplate].number(), &ItemVO::tpl);
    // No matching stack counts as zero souls owned.
    const int owned = stack == souls.end() ? 0 : (*stack)->count;
    const int needed = cost[SoulsNeeded].number();
    // The count turns green once it suffices: 5/5 is green, 4/5 red.
    _view->text("t_num")->setHtml("<font color='#fff222'>", partner.hbmc(), "-魂</font><font color='",
                                  owned >= needed ? "#0ded22" : "#ff2020", "'>:", owned, "/", needed, "</font>");
}

} // namespace kestu
