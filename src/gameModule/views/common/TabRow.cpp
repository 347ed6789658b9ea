/*
 * Gives each clip a check button that reports its index to one shared press handler. Selecting
 * redraws the checks of the whole row, and a press is a selection followed by the callback.
 */
#include "gameModule/views/common/TabRow.h"

namespace kestu {

TabRow::TabRow(const std::vector<Ref<Clip>>& clips, Callback<int> chosen) : _chosen(std::move(chosen)) {
    for (const Ref<Clip>& clip : clips)
        addTab(clip);
}

TabRow::TabRow(const Container& parent, std::initializer_list<const char*> names, Callback<int> chosen)
    : _chosen(std::move(chosen)) {
    for (const char* name : names)
        addTab(parent.clip(name));
}

void TabRow::select(int index) {
    // Stored as -1 when out of range, so that a press on any tab then counts as a change.
    _selected = index >= 0 && index < count() ? index : -1;
    for (int i = 0; i < count(); ++i)
        _choices[i]->setCheck(i == index);
}

void TabRow::press(int index) {
    if (index == _selected)
        return;
    // Done before the callback, which can therefore already read the new index from `selected`.
    select(index);
    _chosen(index);
}

void TabRow::addTab(Ref<Clip> clip) {
    // `count()` is read before the new choice is appended, so it is that choice's own index.
    _choices.push_back(own<MCChoise>(std::move(clip), Callback<>{this, [this, index = count()] { press(index); }}));
}

} // namespace kestu
