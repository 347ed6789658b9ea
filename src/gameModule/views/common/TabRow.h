#pragma once

#include "libs/utils/MCButton.h"

namespace kestu {

/// Choices of which at most one is checked. A press on an unchecked one calls back with its index.
class TabRow : public Object {
public:
    TabRow(const std::vector<Ref<Clip>>& clips, Callback<int> chosen);

    /// The same for children of `parent`, by name.
    TabRow(const Container& parent, std::initializer_list<const char*> names, Callback<int> chosen);

    /// -1 for none.
    int selected() const { return _selected; }

    /// Never calls back. An index out of range checks none.
    void select(int index);

    /// Does what a press does.
    void press(int index);

    Clip& tab(int index) const { return *_choices.at(index)->view; }
    int count() const { return static_cast<int>(_choices.size()); }

private:
    void addTab(Ref<Clip> clip);

    std::vector<Ref<MCChoise>> _choices;
    Callback<int> _chosen;
    int _selected = -1;
};

} // namespace kestu
