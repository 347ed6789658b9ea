/*
 * Calls the registered callbacks in turn from one repeating timer. Removal empties an entry and
 * leaves it in place, so the positions that a running pass walks do not shift; the next pass
 * erases it.
 */
#include "libs/services/ZDRenderManager.h"

#include <algorithm>

namespace kestu {

void ZDRenderManager::add(const IZDRenderObject* object, Callback<> render) {
    // An emptied entry does not count as present, so an object removed and added again before the
    // next pass gets a new place at the end.
    if (std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.object == object && entry.render; }))
        return;
    _entries.push_back({object, std::move(render)});
    if (!_timer.running())
        _timer.start(_period, {this, &ZDRenderManager::pass});
}

void ZDRenderManager::remove(const IZDRenderObject* object) {
    for (Entry& entry : _entries) {
        if (entry.object == object)
            entry.render = {};
    }
}

void ZDRenderManager::setDelay(double period) {
    _period = period;
    // This starts the timer even without entries; the first pass then stops it.
    _timer.start(_period, {this, &ZDRenderManager::pass});
}

int ZDRenderManager::getRenderNum() const {
    return static_cast<int>(std::ranges::count_if(_entries, [](const Entry& entry) { return bool(entry.render); }));
}

void ZDRenderManager::pass() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.render; });
    if (_entries.empty())
        _timer.stop();
    // While switched off, passes still drop emptied entries and only skip the calls.
    if (!_on)
        return;
    // Objects added during the pass wait for the next; removed ones keep their slot until then.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
        EventLoop::getInstance().turn([&] { _entries[i].render(); });
}

} // namespace kestu
