#pragma once

#include "platform/mvc/Command.h"

#include <QStringList>

namespace kestu {

class Asset;

/// Gives the popups and the tutorial their layers, and shows the loading screen, whose arrival carries start-up on.
class InitCommand : public Command {
public:
    void execute();

private:
    void loading_prepared();
};

class OnlineUpdataDoOpenCommand : public Command {
public:
    void execute();
};

/// Loads the language file, the tables and the common pictures and layouts, one file to a heartbeat tick, and then
/// opens the login screen. A file that cannot be had or read stops it for good.
class LoadBaseAssetsCommand : public Command {
public:
    void execute();

private:
    void startLoading();
    void finishHandler(const QString& path, const Asset& data);
    void finish();

    QStringList _files;
    int _pre_step = 0;
};

} // namespace kestu
