#pragma once

#include "core/IZDGameContainer.h"
#include "platform/Log.h"
#include "platform/display/Container.h"
#include "platform/mvc/Context.h"

namespace kestu {

/// Puts a screen on top of the UI layer, built from its signal's values. While that screen is the topmost already it
/// does nothing, so a double tap opens one screen.
template <class View>
class OpenScreenCommand : public Command {
public:
    explicit OpenScreenCommand(const char* logLine = nullptr) : _logLine(logLine) {}

    template <class... Args>
    void execute(const Args&... args) {
        Container& layer = inject<IZDGameContainer>().getUILayer();
        if (std::dynamic_pointer_cast<View>(layer.getChildAt(layer.numChildren() - 1)))
            return;
        if (_logLine)
            Log::info(_logLine);
        layer.add<View>(args...);
    }

private:
    const char* _logLine;
};

} // namespace kestu
