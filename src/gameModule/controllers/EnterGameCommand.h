#pragma once

#include "core/IZDGameContainer.h"
#include "gameModule/views/main/MainView.h"
#include "gameModule/views/main/StatusPanelView.h"
#include "platform/mvc/Command.h"

namespace kestu {

/// Builds the main screen and the status strip, anew for each login. A further login reply while they stand has
/// refreshed the models only: both go when the connection is lost, and until then there is one of each.
struct EnterGameCommand : Command {
    void execute() {
        IZDGameContainer& layers = inject<IZDGameContainer>();
        addOnce<MainView>(layers.getUILayer());
        addOnce<StatusPanelView>(layers.getPOPLayer());
    }

    template <class View>
    static void addOnce(Container& layer) {
        const auto standing = [](const Ref<Node>& child) { return dynamic_cast<const View*>(child.get()) != nullptr; };
        if (std::ranges::none_of(layer.children(), standing))
            layer.add<View>();
    }
};

} // namespace kestu
