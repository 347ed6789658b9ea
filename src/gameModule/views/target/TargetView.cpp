/*
 * Runs the goals screen: it keeps the latest records and the code of the open list, and builds the
 * goals to show from them. Choosing a tab or a category goes through openList(), which rewinds and
 * redraws, whereas new records only redraw, so the player keeps the place. prepare() has to run
 * before any data or experience is passed in, as it makes the tab rows and lists that the other
 * methods use.
 */
#include "gameModule/views/target/TargetView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "gameModule/views/common/Badge.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/target/GoalList.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

// Each code is both the ending of a button's name and the value of `lb` that its list shows.
constexpr std::array Categories = {"sblq", "gssg", "ljmn", "gxst", "jscd", "xyfm", "qmdj"};

} // namespace

TargetView::TargetView() : ZDBaseView(AssetPathHelper::uiPath("target")) {}

void TargetView::prepare() {
    GameUtils::centerIt(*this);
    addButton(this, _ui->clip("btn_close"), signals.closeView.relay(this));
    _dailyList = own<GoalList>(_ui->clip("panel_daily"), true, signals);
    _achievementList = own<GoalList>(_ui->clip("panel_achievement/clausesMc"), false, signals);

    std::vector<Ref<Clip>> choices;
    for (const char* code : Categories)
        choices.push_back(_ui->clip(concat("panel_achievement/typeList/btnList/btn_", code)));
    _categories = own<TabRow>(choices, Callback<int>{this, [this](int index) { openList(Categories[index]); }});
    _tabs = own<TabRow>(*_ui, std::initializer_list<const char*>{"btn_daily", "btn_task", "btn_achievement"},
                        Callback<int>{this, &TargetView::showTab});
    // Pressing comes last because showTab() uses the categories and, through list(), the selected
    // tab.
    _tabs->press(Daily);
}

void TargetView::exp_updata(int exp) {
    const bool three = GameUtils::getLevel(exp) >= GoalRules::AchievementLevel;
    _tabs->tab(Achievements).setVisible(three);
    // Without the third tab the other two move right by 81, half their spacing of 162.
    _tabs->tab(Daily).setX(three ? 245 : 326);
    _tabs->tab(Tasks).setX(three ? 407 : 488);
}

void TargetView::showInfo(const SocketRecive0& counts) {
    for (int tab = 0; tab < _tabs->count(); ++tab)
        showBadge(_tabs->tab(tab), counts.targetList[tab]);
}

void TargetView::refreshData(const std::vector<SocketAttainTargetVO>& records) {
    _records = records;
    _order = GoalRules::order(records);
    showList();
}

void TargetView::showTab(int tab) {
    // The daily goals and the tasks share one panel and one GoalList.
    _ui->node("panel_daily")->setVisible(tab != Achievements);
    _ui->node("panel_achievement")->setVisible(tab == Achievements);
    _categories->select(0);
    openList(tab == Daily ? GoalRules::DailyList : tab == Tasks ? GoalRules::TaskList : Categories.front());
}

void TargetView::openList(const QString& code) {
    _code = code;
    list().rewind();
    showList();
}

GoalList& TargetView::list() const {
    return _tabs->selected() == Achievements ? *_achievementList : *_dailyList;
}

void TargetView::showList() {
    std::vector<Goal> goals;
    for (const int id : _order) {
        Goal goal{.row = config().getAttain(id)};
        if (goal.row["lb"].text() != _code)
            continue;
        // A goal without a record is still listed, with a default standing.
        const auto record = std::ranges::find(_records, id, &SocketAttainTargetVO::attainId);
        if (record != _records.end())
            goal.standing = GoalRules::standingOf(GoalRules::tiersOf(goal.row), *record);
        goals.push_back(std::move(goal));
    }
    list().show(std::move(goals), _tabs->selected() != Daily);
}

} // namespace kestu
