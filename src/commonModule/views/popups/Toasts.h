#pragma once

#include "platform/display/Container.h"

#include <QStringList>

namespace kestu {

/// A transient message at the centre of the screen that takes no input. Its content rises into view, holds, and
/// rises out of it.
class PopupToastView : public Container {
protected:
    struct Motion {
        double seconds;
        double distance;
        int holdTicks;
    };

    PopupToastView(const QString& name, Motion motion);

    /// Starts over if it is running.
    void run();
    virtual void finish() { hide(); }

    /// Adds a centred common picture, and over it a text field, which it returns.
    Ref<TextField> addBanner(const QString& picture);

    const Ref<Container> _layer = add<Container>();

private:
    void hold();
    void leave();

    Motion _motion;
};

class PopupInfoView : public PopupToastView {
public:
    PopupInfoView();
    void show(const QString& content);

private:
    Ref<TextField> _text;
};

class PopupPictureView : public PopupToastView {
public:
    PopupPictureView();
    void show(const QString& content);

private:
    void finish() override;

    const Ref<Bitmap> _picture = _layer->add<Bitmap>();
};

/// One item toast.
class PopupGetView : public PopupToastView {
public:
    PopupGetView(const QString& text, Callback<PopupGetView*> ended);

    void moveUp();

    const QString content;

private:
    void finish() override { _ended(this); }

    Callback<PopupGetView*> _ended;
};

/// Stacks the item toasts, and keeps those waiting that find no place.
class PopupInfoManager : public Object {
public:
    explicit PopupInfoManager(Container& owner) : _owner(owner) {}

    /// Drops a text that is empty, showing or waiting.
    void newGet(const QString& content);

private:
    void show(const QString& content);
    void remove(PopupGetView* toast);

    Container& _owner;
    std::vector<Ref<PopupGetView>> _gets;
    QStringList _get_waittings;
};

} // namespace kestu
