/*
 * Passes push registration on to a native extension and remembers its success, so a later `init`
 * only logs and returns true. After a failure the flag stays false and the next `init` tries
 * again.
 */
#include "ane/ZDNotification.h"

#include "platform/Strings.h"

namespace kestu {

bool ZDNotification::init(Logger logger) {
    // Stored first, so that this very call already reports to the new logger.
    if (logger)
        _logger = std::move(logger);
    if (!_ext) {
        log("扩展上下文不存在,初始化失败");
    } else if (_isRegistered) {
        log("已经初始化过,不用再次初始化");
    } else {
        _isRegistered = _ext->callForFlag("zd_kestu_push_init");
        log(concat("初始化结果:", _isRegistered));
    }
    return _isRegistered;
}

QString ZDNotification::get_cid() const {
    if (!_ext) {
        log("获取失败");
        return {};
    }
    const QString cid = _ext->callForText("zd_kestu_push_find_cid");
    log("获取推送ID: " + cid);
    return cid;
}

void ZDNotification::start() const {
    if (_ext)
        _ext->call("ZDN_start", {});
}

void ZDNotification::stop() const {
    if (_ext)
        _ext->call("ZDN_stop", {});
}

// Without a logger the line is dropped.
void ZDNotification::log(const QString& line) const {
    if (_logger)
        _logger("[ZDNotification] " + line);
}

} // namespace kestu
