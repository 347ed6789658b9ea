#pragma once

#include "commonModule/models/Table.h"
#include "commonModule/models/packets/FactionPackets.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace kestu {

/// The texts of a row or a card, at fixed places. They take no input.
class FactionItemBase : public Container {
protected:
    struct Column {
        double x;
        QString text;
    };

    void addText(Point position, const QString& text, const TextStyle& style);

    /// In the style and on the line of the three lists.
    void addColumns(std::initializer_list<Column> columns);
};

/// A row of the guild list.
class FactionItemType1 : public FactionItemBase {
public:
    FactionItemType1(int place, const SocketFactionListVO& guild);
};

/// A row of the member list.
class FactionItemType2 : public FactionItemBase {
public:
    explicit FactionItemType2(const SocketFactionMemberVO& member);
};

/// A row of the join requests.
class FactionItemType3 : public FactionItemBase {
public:
    explicit FactionItemType3(const SocketFactionRequestVO& applicant);
};

/// An activity's card.
class FactionItemType4 : public FactionItemBase {
public:
    explicit FactionItemType4(const Row& activity);
};

} // namespace kestu
