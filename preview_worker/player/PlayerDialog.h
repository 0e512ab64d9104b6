// The player window. Started by Veskar with a found file's id it plays that
// file, read through the data channel, in a 1 x 1 frameless window that Veskar
// embeds into its preview window once the window is titled "FM_VideoPlayer";
// started without one it is a small stand-alone player with an Open button.
#pragma once

#include <QDialog>
#include <QStringList>

class MAVPlayer;
class MIOFile;
class MPlayerTool;
class MSoundFlash;
class QFrame;
class QHBoxLayout;
class QVideoWidget;

class PlayerDialog : public QDialog {
    Q_OBJECT
public:
    // arguments: the whole command line, program first.
    explicit PlayerDialog(const QStringList &arguments, QWidget *parent = nullptr);
    ~PlayerDialog() override;

    void showPlayer();
    bool isEmbedded() const { return m_file != nullptr; }
    MAVPlayer *player() const { return m_player; }
    MPlayerTool *tool() const { return m_tool; }
    MSoundFlash *soundFlash() const { return m_flash; }
    void updateSoundFlash();

    // A file id as Veskar writes it: hexadecimal, not 0 (0 when invalid).
    static quint64 parseFileId(const QString &text);

private slots:
    void onPaused(bool paused);
    void onStarted();
    void onStopped();
    void onPlayType(bool video);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool openFromArguments(const QStringList &arguments);
    void placeTool();

    QFrame *m_mainFrame;
    QHBoxLayout *m_layout;
    MAVPlayer *m_player;
    QVideoWidget *m_view;
    MPlayerTool *m_tool;
    MSoundFlash *m_flash;
    MIOFile *m_file = nullptr;
};

// The player mode of the worker: arguments without the program. Returns the
// exit code.
int RunPlayerWindow(const QStringList &arguments);
