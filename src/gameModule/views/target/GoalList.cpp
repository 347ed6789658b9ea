/*
 * Draws a list of goals with a fixed set of twelve rows, which are refilled from the goal data as
 * the list scrolls. show() stores the goals and the furthest scroll position, a drag shifts the
 * topmost index, and both end in fill(), which gives each row its goal or hides it. A row formats
 * the goal's texts and picks its button from the standing. The rows guard their buttons with the
 * one hold of the list.
 */
#include "gameModule/views/target/GoalList.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/CellDragging.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {

using GameUtils::setNumberText;
using GoalRules::Standing;

namespace {

constexpr int Pages = 3;
constexpr int PageAttainNum = 4;
constexpr double RowHeight = 124;

/// A value of `sblpd` above this is a stage.
constexpr int StageIdBase = 700'000'000;

/// The goal whose targets are qualities, and the one whose targets are ranks.
constexpr auto FormationGoal = "五行阵法";
constexpr auto RankGoal = "睥睨天下";

GoalRules::Tier tierOf(const Goal& goal) {
    return elementAt(GoalRules::tiersOf(goal.row), goal.standing.tier);
}

// The first field decides for the whole goal: zero there means that the description has no X, A or
// Y to fill.
bool hasSubstitutions(const Row& goal) {
    return goal["sblpd"].fields()[0].number() != 0;
}

QString targetText(const Row& goal, int target) {
    const QString colours = "绿蓝黄紫橙红";
    // For this goal the target is a position in the colour string, so 3 gives 黄. A target outside
    // 1 to 6 falls through to a plain number.
    if (goal["mc"].text() == FormationGoal && target >= 1 && target <= colours.size())
        return colours.at(target - 1);
    return setNumberText(target);
}

void replaceFirst(QString& text, char16_t placeholder, const QString& value) {
    if (const qsizetype at = text.indexOf(QChar(placeholder)); at >= 0)
        text.replace(at, 1, value);
}

} // namespace

QString Goal::description() const {
    QString text = row["ms"].text();
    replaceFirst(text, u'N', targetText(row, tierOf(*this).target));
    if (!hasSubstitutions(row))
        return text;

    const Cells values = row["sblpd"].fields();
    // A stage goal has one value per tier, the others a pair: tier 1 reads field 1 for a stage,
    // but fields 2 and 3 for X and A.
    if (values[standing.tier].number() > StageIdBase) {
        replaceFirst(text, u'Y', config().getInstances(values[standing.tier])["fbmc"].text());
    } else {
        replaceFirst(text, u'X', values[2 * standing.tier].text());
        replaceFirst(text, u'A', values[2 * standing.tier + 1].text());
    }
    return text;
}

QString Goal::progress() const {
    int done = standing.progress.value_or(0);
    int target = tierOf(*this).target;
    // Such a goal is either done or not: the old target is compared before 1 takes its place, so
    // 30 against a target of 50 shows 0/1, and 50 shows 1/1.
    if (hasSubstitutions(row))
        done = done >= std::exchange(target, 1);
    // A rank counts as reached while it is no worse than the target; without a record the progress counts as 0.
    if (row["mc"].text() == RankGoal)
        done = done <= std::exchange(target, 1);
    // Progress past the target is cut, so 12 of 10 reads 10/10.
    return concat("进度(", setNumberText(std::min(done, target)), "/", setNumberText(target), ")");
}

QString Goal::rewards() const {
    QString lines;
    for (const auto& [tpl, count] : tierOf(*this).rewards)
        lines += concat(config().getItem(tpl)["djmc"], ":", setNumberText(count), "\n");
    return lines;
}

/// One row of a list. Its button acts on whichever goal it shows, through the list's hold.
class GoalRow : public Object {
public:
    GoalRow(Ref<Clip> view, bool leadsOn, TargetViewSignalBus& signals, AnswerHold& presses)
        : _view(std::move(view)), _icon(_view->clip("icon")->add<PictureSlot>()), _leadsOn(leadsOn), _signals(signals),
          _presses(presses) {
        showButton(NoButton);
    }

    void hide() { _view->hide(); }

    void show(const Goal& goal) {
        _goal = goal.row;
        switch (goal.standing.state) {
        case Standing::InProgress: showButton(_leadsOn ? GoButton : NoButton); break;
        case Standing::Claimable: showButton(ClaimButton); break;
        case Standing::Finished: showButton(FinishedMark); break;
        }
        _icon->loadIcon("attain", _goal["iconid"].number());
        _view->text("txt_name")->setText(_goal["mc"]);
        _view->text("txt_explain")->setText(goal.description());
        _view->text("txt_num")->setText(goal.progress());
        _view->text("txt_reward")->setText(goal.rewards());
        _view->show();
    }

private:
    enum Frame { GoButton = 1, NoButton, ClaimButton, FinishedMark };

    /// A jump makes the frame's button anew.
    void showButton(Frame frame) {
        // Staying on the same frame keeps the old button, which still works for a new goal because
        // go() and claim() read _goal when pressed.
        const Ref<Clip> strip = _view->clip("mc_btn");
        if (strip->currentFrame() == frame)
            return;
        strip->gotoAndStop(frame);
        // The old button belongs to the frame just left, so it is disposed before another is made;
        // NoButton and FinishedMark leave none.
        if (_button)
            std::exchange(_button, {})->dispose();
        if (frame == GoButton)
            _button = addButton(this, strip->clip("btn_go"), _presses.guard(this, &GoalRow::go));
        else if (frame == ClaimButton)
            _button = addButton(this, strip->clip("btn_get"), _presses.guard(this, &GoalRow::claim));
    }

    void go() {
        playSound(Sound::Click);
        _signals.openView.dispatch(_goal["jmlj"].number());
    }

    void claim() {
        playSound(Sound::ClaimReward);
        _signals.queryData.dispatch(SocketSend32::Claim, _goal.id());
    }

    Ref<Clip> _view;
    Ref<PictureSlot> _icon;
    bool _leadsOn;
    TargetViewSignalBus& _signals;
    AnswerHold& _presses;
    Ref<MCButton> _button;
    Row _goal;
};

GoalList::GoalList(Ref<Clip> panel, bool leadsOn, TargetViewSignalBus& signals)
    : _panel(std::move(panel)), _strip(own<RowStrip>(_panel->node("clausesList"), RowHeight)) {
    _strip->dragged.add({this, &GoalList::drag});
    for (int row = 0; row < Pages * PageAttainNum; ++row) {
        // Row 6, for example, is page1/clauses2.
        const QString path = concat("clausesList/page", row / PageAttainNum, "/clauses", row % PageAttainNum);
        _rows.push_back(own<GoalRow>(_panel->clip(path), leadsOn, signals, _presses));
    }
    // With no goals yet, this hides the rows and both arrows.
    fill();
}

void GoalList::show(std::vector<Goal> goals, bool scrolls) {
    _goals = std::move(goals);
    // The last four goals fill the window at the end, so 10 goals give 6. With four or fewer, or
    // without scrolling, the list stays at 0.
    _lastFirst = scrolls ? std::max(sizeOf(_goals) - PageAttainNum, 0) : 0;
    _strip->gesture().setEnabled(scrolls);
    fill();
}

void GoalList::drag(double rows) {
    // A drag of at most half a row leaves the index alone, while 1.6 rows move it by 2. The sum
    // may leave the range, since fill() clamps it.
    if (std::abs(rows) > 0.5)
        _first += cut(std::round(rows));
    fill();
}

void GoalList::fill() {
    // Clamping here also covers a list that has become shorter, so show() need not reset the
    // place.
    _first = std::clamp(_first, 0, _lastFirst);
    for (int row = 0; row < sizeOf(_rows); ++row) {
        // The first page of rows lies above the window: with _first at 0, rows 0 to 3 are hidden,
        // rows 4 to 7 show goals 0 to 3, and rows 8 to 11 the next four, if there are that many.
        const int index = _first - PageAttainNum + row;
        if (index >= 0 && index < sizeOf(_goals))
            _rows[row]->show(_goals[index]);
        else
            _rows[row]->hide();
    }
    _panel->node("mc_up")->setVisible(_first > 0);
    _panel->node("mc_down")->setVisible(_first < _lastFirst);
}

} // namespace kestu
