#pragma once

#include "gameModule/views/socialize/SocializeViewSignalBus.h"
#include "platform/display/Clip.h"

namespace kestu {

class MCButton;

/// A row of one of the social centre's lists. Its `setData` takes a record, or none to hide the row.
template <class T>
class SocializeRow : public Object {
public:
    using Record = T;

    void setData(Ref<Record> record) {
        _record = std::move(record);
        _ui->setVisible(_record != nullptr);
        if (_record)
            draw();
    }

protected:
    SocializeRow(Ref<Clip> ui, SocializeViewSignalBus& signals) : _ui(std::move(ui)), _signals(signals) { _ui->hide(); }

    virtual void draw() = 0;

    Ref<Clip> _ui;
    SocializeViewSignalBus& _signals;
    Ref<Record> _record;
};

/// A mail or the report of a fight, with the actions of its kind.
class FightItem : public SocializeRow<MailVO> {
public:
    FightItem(Ref<Clip> ui, SocializeViewSignalBus& signals);

private:
    void draw() override;
    void pressFirst();
    void pressSecond();
};

/// A friend.
class FriendItem : public SocializeRow<RelationVO> {
public:
    FriendItem(Ref<Clip> ui, SocializeViewSignalBus& signals);

private:
    void draw() override;
};

/// An enemy.
class EnemyItem : public SocializeRow<RelationVO> {
public:
    EnemyItem(Ref<Clip> ui, SocializeViewSignalBus& signals);

private:
    void draw() override;
};

/// A player who was recommended or found, and can be befriended once.
class FriendAddItem : public SocializeRow<RelationVO> {
public:
    FriendAddItem(Ref<Clip> ui, SocializeViewSignalBus& signals);

private:
    void draw() override;

    Ref<MCButton> _befriend;
};

} // namespace kestu
