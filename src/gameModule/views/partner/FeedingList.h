#pragma once

#include "gameModule/views/partner/PartnerItems.h"
#include "platform/EventLoop.h"

namespace kestu {

class DragGesture;

/// A partner or a stack of souls in the feeding panel.
class FeedingRow : public Container {
public:
    struct Content {
        Image ground;
        QString iconKind;
        int iconId = 0;
        int quality = 0;
        QStringList texts;
    };

    explicit FeedingRow(const Content& content);

    /// Shows a change of the same partner or stack, so the icon stays.
    void update(const Content& content);

private:
    Ref<Bitmap> _ground;
    Ref<PartnerItemType2> _texts;
};

/// One of the feeding panel's two lists. It shows four rows, and moves by whole rows.
class FeedingList : public Object {
public:
    /// The names of the panel's children.
    struct Parts {
        const char* rows;
        const char* up;
        const char* down;
        const char* emptyMark;
    };

    using Source = std::function<FeedingRow::Content(int row)>;

    FeedingList(const Container& panel, Parts parts, double rowHeight, Source source);

    /// Shows a new list from its first row.
    void reset(int count);
    void updateRows();

    Signal<int> tapped;

    /// Again and again while a row is held down; without a listener a long press is a tap or a drag like any other.
    Signal<int> held;

private:
    void scrollTo(int first);
    void addRow(int index);
    void press(int index);
    void endPress();
    void onDispose() override { endPress(); }

    Ref<Container> _container;
    Ref<Node> _up, _down, _emptyMark;
    Ref<DragGesture> _gesture;
    Source _source;
    std::map<int, Ref<FeedingRow>> _rows;
    Scope _press;
    Scope _holding;
    Timer _repeat;
    double _rowHeight;
    double _restY;
    int _count = 0;
    int _first = 0;
};

} // namespace kestu
