#pragma once

#include "gameModule/views/bag/BagViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

/// The dialog in which a rename card gives the team another name.
class BagViewRename : public Object {
public:
    BagViewRename(Ref<Clip> team_name, BagViewSignalBus& signals);

    /// Opens it with a random name.
    void open();

private:
    void rollName();
    void submit();

    Ref<Clip> _view;
    Ref<TextField> _input;
    BagViewSignalBus& _signals;
};

} // namespace kestu
