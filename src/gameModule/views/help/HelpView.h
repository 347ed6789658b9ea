#pragma once

#include "core/ZDBaseView.h"

namespace kestu {

class ScrollArea;

/// What the help screen tells its mediator.
struct HelpViewSignalBus {
    Signal<> closeView;
};

/// Explains one of ten topics, which a list at its side offers.
class HelpView : public ZDBaseView {
public:
    /// With a key of the "help" table.
    explicit HelpView(QString key);

    HelpViewSignalBus signals;

private:
    void prepare() override;
    void prepareList();
    void showTopic(const QString& key);
    void scrollListTo(int firstTopic);
    void snapList();

    QString _openingKey;
    Ref<Clip> _list;
    Ref<ScrollArea> _explanation;
    int _firstTopic = 0;
};

} // namespace kestu
