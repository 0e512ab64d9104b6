// How upwell's entry talks to the update window and the update controller.
// The window implements IKUpdateUi; the controller (the update driver)
// implements IKUpdate. The window is PellupMainDlg (updater/ui/windows);
// A stand-in of the test build (tests/updater/host) takes its place in the
// tests that script upwell's start and end.
#pragma once

#include <QString>

#include <cstdint>

namespace upwell {

// Registered window messages and named objects of upwell.
inline const QString kShowUiMessage = QStringLiteral("Global\\KUpdateUIEvent{215A689E-7327-408C-9F86-93A40142A1E1}");
inline const QString kCancelUpdateMessage = QStringLiteral("MMSG_CANCEL_UPDATE_{BDBB33FC-D73B-4237-8D73-331E84D6ECCB}");
inline const QString kToolkitMessages[3] = {QStringLiteral("{879E1625-CDD7-4B72-8508-9A7439119531}"),
                                            QStringLiteral("{1DEA2E97-090F-4143-8447-CED7DD4370E3}"),
                                            QStringLiteral("{2F67C679-31BC-4c33-B56B-8ADD55417C11}")};
inline const QString kInstanceLockName = QStringLiteral("Global\\KUpdateInstance{7A0E034E-6270-4EB1-8552-7A586065F5BE}");
inline const QString kUpdatingEventName = QStringLiteral("Global\\KUpdatingEvent{8B2EEA77-6ED3-4C9C-AFC0-0057DF485268}");

// Number of a registered message name.
uint32_t RegisteredMessage(const QString &name);

class IKUpdateEvent {
public:
    virtual ~IKUpdateEvent() = default;
    virtual int OnUpdateEvent(int event, uint32_t param1, uint32_t param2) = 0;
};

class IKUpdate {
public:
    virtual ~IKUpdate() = default;
    virtual int Init() = 0;
    virtual int Start() = 0;
    virtual int Wait() = 0;
    virtual int Stop() = 0;
    virtual int SetConfig() = 0;
    virtual int SaveTryNo() = 0;
};

class IKUpdateUi : public IKUpdateEvent {
public:
    // 0 when the window can be used; anything else runs the update without one.
    virtual int InitUi() = 0;
    virtual void SetUpdate(IKUpdate *update, int silent) = 0;
    virtual int CreateUi() = 0;
    // Runs the message loop until the window quits; its quit code.
    virtual int RunUi() = 0;
};

// The controller used while the update driver is not part of the program:
// it says so in the log and fails the run.
class AbsentUpdate : public IKUpdate {
public:
    int Init() override;
    int Start() override { return -1; }
    int Wait() override { return -1; }
    int Stop() override { return 0; }
    int SetConfig() override { return 0; }
    int SaveTryNo() override { return 0; }
};

} // namespace upwell
