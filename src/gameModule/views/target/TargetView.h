#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/target/TargetViewSignalBus.h"

namespace kestu {

class GoalList;
class TabRow;
struct SocketRecive0;

/// The daily goals, the main tasks and, for veterans, the achievements in their seven categories.
class TargetView : public ZDBaseView {
public:
    TargetView();

    void refreshData(const std::vector<SocketAttainTargetVO>& records);
    void showInfo(const SocketRecive0& counts);

    /// Shows or hides the achievements' tab by the level that this experience gives.
    void exp_updata(int exp);

    TargetViewSignalBus signals;

private:
    /// In the order of their badge counts.
    enum Tab { Daily, Tasks, Achievements };

    void prepare() override;
    void showTab(int tab);

    /// From its top.
    void openList(const QString& code);
    void showList();
    GoalList& list() const;

    Ref<TabRow> _tabs;
    Ref<TabRow> _categories;
    Ref<GoalList> _dailyList;
    Ref<GoalList> _achievementList;
    std::vector<SocketAttainTargetVO> _records;

    /// The ids of all goals, in order; none until the records have come.
    std::vector<int> _order;

    /// The column `lb` of the goals shown.
    QString _code;
};

} // namespace kestu
