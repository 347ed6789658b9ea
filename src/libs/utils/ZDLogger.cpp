/*
 * Filters messages by level and hands the rest to one shared target. The level and the target live
 * in a singleton, so they hold for the whole program.
 */
#include "libs/utils/ZDLogger.h"

#include "platform/Log.h"

#include <array>

namespace kestu {
namespace {

class ZDLoggerTargetTrace : public IZDLoggerTarget {
public:
    void output(Millis time, const QString& level, const QString& text) override {
        Log::console(concat(time, " ", level, " ", text));
    }
};

struct LoggerState : Singleton<LoggerState> {
    unsigned level = ZDLogger::V_DEBUG;
    std::shared_ptr<IZDLoggerTarget> target;
};

} // namespace

void ZDLogger::setLevel(unsigned level) {
    LoggerState::getInstance().level = level;
}

void ZDLogger::setTarget(std::shared_ptr<IZDLoggerTarget> target) {
    LoggerState& state = LoggerState::getInstance();
    if (!state.target)
        state.target = target ? std::move(target) : std::make_shared<ZDLoggerTargetTrace>();
}

bool ZDLogger::write(unsigned level, const QString& text) {
    static constexpr std::array names{"", "ERROR", "WARN", "INFO", "DEBUG"};
    const LoggerState& state = LoggerState::getInstance();
    // A higher number is less urgent: at level 2 errors and warnings pass while info, 3, is
    // dropped. Level 0 drops all four kinds, and `error` then does not throw.
    if (state.level < level)
        return false;
    // An empty message prints nothing but still returns true, so `error` throws all the same.
    if (!text.isEmpty()) {
        // Installs the console target if none is set yet; from then on a later `setTarget` has no
        // effect.
        setTarget();
        state.target->output(getTimer(), names.at(level), text);
    }
    return true;
}

} // namespace kestu
