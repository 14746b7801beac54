#pragma once

#include "app/core/session/tprogramuser.h"
#include "app/ui/mainwindow/worksheet.h"

#include <QMainWindow>
#include <QTime>
#include <exception>
#include <functional>

class QAction;
class QLabel;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QGroupBox;
class QFrame;
class TDataListeModul;
class TFormArkaplan;
class TfrmPreloader;

// The steps of the start-up sequence and the shutdown that belong to other
// features. A step that is not set is skipped (that feature has not been
// wired in); a step returning false stops the sequence where the feature says so.
struct StartupSteps {
    std::function<bool()> login;                    // 1: login window; sets the logged-in flag
    std::function<void()> forcedPasswordChange;     // 3
    std::function<void()> startupMessages;          // 4
    std::function<void()> readServerSettings;       // 5
    std::function<bool()> chooseCustomer;           // 6: false ends the program (lookup cancelled)
    std::function<void()> programActiveCheck;       // 7, and when the search or basket sheet is shown
    std::function<void()> initialiseWorkArea;       // 8
    std::function<void()> loadLists;                // 9
    std::function<void()> readColumnSettings;       // 11
    std::function<void()> applyFirmOverrides;       // 13
    std::function<void()> startupWarnings;          // 14
    std::function<void()> startWebCache;            // 15
    std::function<void()> rightsAndLocks;           // 16
    std::function<void()> specialAging;             // 17
    std::function<bool()> forcedUpdate;             // 20: false ends the program
    std::function<void()> orderBalances;            // 21
    std::function<int()> basketRowCount;            // close query: rows in the whole basket (<0: unknown)
    std::function<void()> storeControlStates;       // shutdown 5
    // A step that threw: the error goes to the application's error handler
    // (the session is already ended). Unset: the error is thrown on.
    std::function<void(std::exception_ptr)> reportError;
};

// Settings the frame itself reads (filled from the settings object).
struct FrameSettings {
    bool isSepetSorgu = false;    // ask about a full basket on close
    bool ekranKarartma = false;   // dim the screen behind modal windows
    bool zktHost = false;         // no presence service
    bool sanalPos = false;
    bool sepetRehberHizliCari = false;
    QString company;              // window caption
};

// The main window: a work area of sheets with hidden tabs, switched from the
// toolbar; the start-up sequence; the close query and the shutdown.
class TfrmListeMain : public QMainWindow {
    Q_OBJECT
public:
    TfrmListeMain(TDataListeModul& dataModule, TProgramUser& user, SessionFlags& flags,
                  const SheetFactory& sheets, QWidget* parent = nullptr);
    ~TfrmListeMain() override;

    StartupSteps& steps() { return m_steps; }
    FrameSettings& frameSettings() { return m_settings; }
    TDataListeModul& dataModule() { return m_dm; }
    TProgramUser& user() { return m_user; }
    SessionFlags& flags() { return m_flags; }

    QTabWidget* workArea() const { return m_workArea; }
    WorkSheet* sheet(const QString& name) const;
    void showSheet(const QString& name);
    QTimer* timer(const QString& name) const;
    // The handler a feature gives one of the window's timers; it runs on every
    // tick and whenever a start-up step asks for one run at once.
    void setTimerHandler(const QString& name, std::function<void()> handler);
    void runTimerHandler(const QString& name);
    QAction* action(const QString& name) const;
    QStatusBar* statusBarMain() const { return m_status; }
    TfrmPreloader* preloader() const { return m_preloader; }  // the busy indicator
    QLabel* statusPanel(int index) const;

    // The user's active time in whole minutes (hours × 60 + minutes of the clock).
    int activeMinutes() const;

    // Runs the start-up sequence (the first show does this once). It stops
    // where a step ends the session (logged-in flag cleared, window closed);
    // a step that throws ends the session and the error is reported.
    void FormShow();
    // Shows and hides the controls for the logged-in user's kind.
    void applyUserKind();
    // The shutdown, in order; called once when the window closes.
    void ProgramClose();

    void ActivePrg();
    void DeactivePrg();
    // The modal-begin and modal-end handlers (dimming behind modal windows);
    // a window that must not be dimmed detaches them while it is shown.
    void setModalHandlers(bool attached) { m_modalHandlers = attached; }
    bool modalHandlers() const { return m_modalHandlers; }

    // Dialog launchers.
    void btnHelpClick();
    void ackCalculatorExecute();
    void RzToolButton1Click();
    void btnRemoteDesktopClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool FormCloseQuery();
    void startupSequence();
    void buildToolbars();
    void buildWorkArea(const SheetFactory& sheets);
    void buildStatusBar();
    void fitStatusPanels();
    void buildTimers();
    void buildShortcuts();
    void btnFinansClick();
    void runStep(const std::function<void()>& step) {
        if (step)
            step();
    }

    TDataListeModul& m_dm;
    TProgramUser& m_user;
    SessionFlags& m_flags;
    StartupSteps m_steps;
    FrameSettings m_settings;

    QTabWidget* m_workArea = nullptr;
    QToolBar* m_tbrMain = nullptr;
    QToolBar* m_tbrRight = nullptr;
    QGroupBox* m_grpTemsilci = nullptr;
    QFrame* m_pnlFooter = nullptr;
    QSplitter* m_splitter = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_clockLabel = nullptr;
    QTimer* m_clockTimer = nullptr;
    QTime m_activeTime{0, 0};
    QHash<QString, std::function<void()>> m_timerHandlers;
    TFormArkaplan* m_dimmer = nullptr;
    TfrmPreloader* m_preloader = nullptr;
    int m_modalDepth = 0;
    bool m_modalHandlers = true;
    bool m_shown = false;
    bool m_closed = false;
};
