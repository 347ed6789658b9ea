/*
 * Keeps a command alive by parking it in the injected `SignalCommandMap`, sweeping out the
 * disposed ones first.
 */
#include "platform/mvc/Command.h"

#include "platform/mvc/Injector.h"

namespace kestu {

void Command::detain() {
    std::vector<Ref<Object>>& detained = inject<SignalCommandMap>()._detained;
    std::erase_if(detained, [](const Ref<Object>& command) { return command->disposed(); });
    detained.push_back(shared_from_this());
}

} // namespace kestu
