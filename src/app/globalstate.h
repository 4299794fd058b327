// One control at a time can take over the application's mouse and keyboard
// input, e.g. to pick a position or colour with the next click anywhere.
#pragma once

#include <QObject>

class CGlobalState;

class IGlobalStateReceiver
{
public:
    IGlobalStateReceiver() = default;
    IGlobalStateReceiver(const IGlobalStateReceiver&) = delete;
    IGlobalStateReceiver& operator=(const IGlobalStateReceiver&) = delete;

    virtual void eventActivate() {}
    virtual void eventDeactivate() {}
    // false keeps the state and swallows the event; true ends the state and
    // lets the event go on to its object.
    virtual bool eventFilter(QObject* watched, QEvent* event) = 0;

protected:
    // A receiver that goes away must not be called by a filter still installed.
    ~IGlobalStateReceiver();
};

class CGlobalState : public QObject
{
    Q_OBJECT
public:
    static void Activate(IGlobalStateReceiver* receiver);
    static void Deactivate();
    static void DeleteInstance();

    bool eventFilter(QObject* watched, QEvent* event) override;

    static CGlobalState* s_pInstance;

private:
    friend class IGlobalStateReceiver;
    explicit CGlobalState(IGlobalStateReceiver* receiver);

    IGlobalStateReceiver* m_pReceiver;
};
