#pragma once

#include "commonModule/models/packets/SocketRecords.h"

#include <array>
#include <vector>

namespace kestu {

/// The ping, which also asks for the badge counts.
struct SocketSend0 {
    static constexpr SendType TYPE{0};
};

/// The server's time and the badge counts.
struct SocketRecive0 {
    static constexpr ReciveType TYPE{0};

    int server_time = 0;
    std::array<int, 3> targetList{}; ///< Daily goals, tasks, achievements.
    std::array<int, 5> signinList{}; ///< Daily sign-in, login days, online time, and two that have no tab.
    int mailNum = 0;
    int facNum = 0;

    void parser(Wire& wire);
};

/// Logs in with the portal's game token.
struct SocketSend1 {
    static constexpr SendType TYPE{1};

    QString token;
    int version = 0;

    void parser(Wire& wire);
    QString toStr() const;
};

/// The login result. Only `LoggedIn` is followed by the player's state.
struct SocketRecive1 {
    static constexpr ReciveType TYPE{1};

    enum Flag { NeedsName, NeedsStarter, LoggedIn };

    int login_flag = 0;
    SocketPlayerVO socketPlayerVO;
    SocketFarmVO socketFarmVO;
    std::vector<SocketItemVO> socketItems;
    std::vector<SocketItemVO> socketTempItems;
    std::vector<SocketPartnerVO> socketPartners;
    std::vector<SocketTaskVO> socketTasks;
    std::vector<SocketSceneVO> socketScenes;
    std::vector<SocketFormationVO> socketFormations;
    std::vector<SocketMailVO> socketMails;

    void parser(Wire& wire);
};

/// Names or renames the team.
struct SocketSend2 {
    static constexpr SendType TYPE{2};

    QString nickname;

    void parser(Wire& wire);
    QString toStr() const;
};

/// Chooses the starting partner by character template.
struct SocketSend9 {
    static constexpr SendType TYPE{9};

    int partner = 0;

    void parser(Wire& wire);
    QString toStr() const;
};

/// The player's own record, changed.
struct SocketRecive20 {
    static constexpr ReciveType TYPE{20};

    SocketPlayerVO spVO;

    void parser(Wire& wire);
};

/// Asks for the tutorial step, or finishes it.
struct SocketSend47 {
    static constexpr SendType TYPE{47};

    enum Action : int { Query, Advance };

    Action action = Query;

    void parser(Wire& wire);
};

/// The tutorial step.
struct SocketRecive47 {
    static constexpr ReciveType TYPE{47};

    int step = 0;

    void parser(Wire& wire);
};

/// Asks for the settings, or changes one.
struct SocketSend50 {
    static constexpr SendType TYPE{50};

    enum Action : int { Query, SetVolume, SetAutoSell };

    Action action = Query;
    int volume = 0; ///< The volume plus 1.
    int sellQuality = 0;
    int sellType = 0;

    void parser(Wire& wire);
    QString toStr() const;
};

/// One boost of the hang-up run.
struct SocketSetVO {
    int temp = 0;     ///< Seconds between fights in slot 0, percent in the others; 0 when not boosted.
    int lastTime = 0; ///< The server time at which it ends.

    void parser(Wire& wire);
};

/// The settings and the hang-up boosts.
struct SocketRecive50 {
    static constexpr ReciveType TYPE{50};

    int num = 0; ///< The volume plus 1, or 0 if it was never set.
    int pz = 0;  ///< The automatic sale's quality filter.
    int lx = 0;  ///< The automatic sale's type filter.
    int time = 0;
    std::array<SocketSetVO, 4> socketSetVO;

    void parser(Wire& wire);
};

/// Partners or items that the player no longer has.
struct SocketRecive200 {
    static constexpr ReciveType TYPE{200};

    enum DelType { Partners = 1, Items };

    int del_type = 0;
    std::vector<int> list;

    void parser(Wire& wire);
};

/// A message to show; it may answer any request.
struct SocketRecive250 {
    static constexpr ReciveType TYPE{250};

    enum Code { Info = 1, ItemGet, FormationTip, Picture };

    int code = 0;
    QString msg;

    void parser(Wire& wire);
};

} // namespace kestu
