/*
 * Turns prestige counts and order records into the values that the realms' views draw. A count is
 * matched to a band, and the data's lookups scan the lists and maps for the entries of one realm
 * or order.
 */
#include "gameModule/views/camp/Realms.h"

#include "utils/GameUtils.h"

namespace kestu {

// A count equal to a bound already belongs to the next band: 2000 gives 尊敬's predecessor 亲密, with
// bound 5000 and frame 3. From 30000 on it stays in the last band, even past 100000.
Standing Standing::of(std::int64_t count) {
    constexpr std::array Bands{"陌生", "友善", "亲密", "尊敬", "崇敬", "崇拜"};
    constexpr std::array Bounds{1000, 2000, 5000, 10'000, 30'000, 100'000};

    // The last band has no end.
    const auto band = std::upper_bound(Bounds.begin(), Bounds.end() - 1, count) - Bounds.begin();
    return {count, Bands[band], Bounds[band], static_cast<int>(band) + 1};
}

QString Standing::countText() const {
    return concat("(", count, "/", bound, ")");
}

std::uint32_t Standing::color() const {
    return GameUtils::getNameColor(frame + 1);
}

double Standing::share() const {
    // Measured from 0 and not from the band's start, so 1200 of 2000 fills 0.6. The clamp matters
    // past the last bound.
    return std::clamp(static_cast<double>(count) / bound, 0.0, 1.0);
}

Standing CampData::standingIn(const Realm& realm) const {
    std::int64_t count = 0;
    // Prestige may be spread over several records, so they are added up.
    for (const Ref<ItemVO>& record : prests.values()) {
        if (record->tpl == realm.currency)
            count += record->count;
    }
    return Standing::of(count);
}

std::vector<CampTask> CampData::tasksOf(const Realm& realm) const {
    std::vector<CampTask> tasks = taskList;
    std::erase_if(tasks, [&](const CampTask& task) { return task.currency != realm.currency; });
    return tasks;
}

CampTaskVO CampData::progressOf(const CampTask& task) const {
    for (const Ref<CampTaskVO>& progress : taskVO.values()) {
        if (progress->model == task.id)
            return *progress;
    }
    return {.model = task.id};
}

int needOf(const CampTask& task) {
    return task.row[OrderColumn::Terms].fields()[0].number();
}

} // namespace kestu
