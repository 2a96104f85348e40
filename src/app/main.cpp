#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstring>
#include <exception>

#include "QtTranslations.h"
#include "SingleInstance.h"
#include "StartClock.h"
#include "TerminationSignal.h"
#include "window/FileDialog.h"
#include "window/MessageBox.h"
#include "window/StartNotices.h"
#include "window/TForm1.h"
#include "window/TrayIcon.h"
#include "i18n/FileTexts.h"
#include "platform/Clock.h"
#include "platform/LoadedAlarmSound.h"
#include "platform/OwnerName.h"
#include "platform/ProgramFolder.h"
#include "platform/StartWithSession.h"
#include "platform/desktop/DesktopFileLauncher.h"
#include "platform/desktop/FreedesktopNotifier.h"
#include "platform/system/LogindPowerOff.h"
#include "widgets/Fonts.h"
#include "widgets/HintStyle.h"
#include "i18n/CommandLineTexts.h"
#include "i18n/ProductTexts.h"

namespace {

// Exit status of a start that ended in an error box.
constexpr int StartFailed = 1;

// Qt puts the application's display name after every window title; before
// the window exists it is still the default one, not the box's language.
// The box's buttons speak that language too.
void UseApplicationTitle(i18n::Language language)
{
    QGuiApplication::setApplicationDisplayName(i18n::Text(i18n::TextId::ApplicationTitle, language));
    UseQtTranslations(language);
}

// "--version" and "--help" are answered on standard output before any
// application is made: they need no display, and Qt would stop without one.
// Returns true when the arguments were such a question.
bool AnswerCommandLine(int argc, char *argv[])
{
    if (argc != 2)
        return false;
    const char *argument = argv[1];
    if (std::strcmp(argument, "--version") == 0) {
        std::printf("tolvik %s\n", i18n::VersionText.toUtf8().constData());
    } else if (std::strcmp(argument, "--help") == 0) {
        std::printf("%s", i18n::CommandLineHelp(i18n::DesktopLanguage()).toUtf8().constData());
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

// The sound module: beside the executable in the build tree (and in a
// portable copy), in the library folder of an install.
QStringList AlarmModuleCandidates()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral(TOLVIK_ALARM_MODULE_FILE)),
            QDir::cleanPath(
                programFolder.filePath(QStringLiteral(TOLVIK_ALARM_MODULE_DIR_FROM_BIN "/" TOLVIK_ALARM_MODULE_FILE)))};
}

int ShowStartError(i18n::Language language, const QString &text)
{
    UseApplicationTitle(language);
    QtMessageBox().error(nullptr, i18n::ErrorTitle(language), text);
    return StartFailed;
}

int RunPlanner(QApplication &app, const platform::ProgramFolderChoice &place, SingleInstance &instance)
{
    platform::SystemClock clock;
    platform::XdgAutostart autostart(QCoreApplication::applicationFilePath());
    platform::PasswdOwnerName owner;
    QtMessageBox messageBox;
    QtFileDialog fileDialog;
    platform::DesktopFileLauncher launcher;
    platform::LoadedAlarmSound alarm(AlarmModuleCandidates());
    platform::LogindPowerOff powerOff;
    platform::FreedesktopNotifier notifier;
    TForm1 form(
        place.folder,
        WindowSeams{&clock, &autostart, &owner, &messageBox, &fileDialog, &launcher, &alarm, &powerOff, &notifier},
        nullptr, DiaryRead::AfterFirstPaint);
    QObject::connect(&instance, &SingleInstance::activationRequested, &form, &TForm1::restoreFromTray);
    // The end of the desktop session, or SIGTERM from a log-out or shutdown,
    // ends the planner without the close question. Every change is already
    // on disk.
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::received, &form, &TForm1::EndWithoutQuestion);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager &) { form.AgreeToSessionEnd(); });

    if (!form.startsInTray()) {
        // The window comes first; the tray icon follows its first paint.
        form.showCentred();
    } else {
        // The icon goes up even when no tray is there yet: one that appears
        // later (a panel starting after the planner) picks it up.
        form.trayIcon()->show();
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            form.showMinimized(); // no tray on this desktop: keep the window reachable
    }
    qCInfo(lcStartUp, "window built and shown: %.1f ms", MillisecondsSinceStart());
    if (!place.writable)
        ShowReadOnlyFolderNotice(form, messageBox, place.folder);
    return app.exec();
}

// `folder` receives the data folder as soon as it is known, for the language
// of a later error box.
int Run(QApplication &app, QString &folder)
{
    const platform::ProgramFolderChoice place = platform::ChooseProgramFolder(QCoreApplication::applicationDirPath());
    if (!place.ok()) {
        const i18n::Language language = StartLanguage({});
        return ShowStartError(language, i18n::DataFolderFailedMessage(language, place.error));
    }
    folder = place.folder;

    // Before anything reads or writes a file: only the holder of the lock may.
    SingleInstance instance(place.folder, place.writable);
    switch (instance.start()) {
    case SingleInstance::Outcome::HandedOver:
    case SingleInstance::Outcome::OtherStarting:
        return 0;
    case SingleInstance::Outcome::Failed: {
        const i18n::Language language = StartLanguage(place.folder);
        return ShowStartError(language, i18n::LockFailedMessage(language, instance.error()));
    }
    case SingleInstance::Outcome::Primary:
        break;
    }
    // A save killed midway may have left its temporary copy: never read, gone.
    if (place.writable)
        platform::RemoveSaveLeftovers(place.folder);
    return RunPlanner(app, place, instance);
}

} // namespace

int main(int argc, char *argv[])
{
    if (AnswerCommandLine(argc, argv))
        return 0;
    StartClockNow();
    QApplication app(argc, argv);
    // Until the window's language is known, Qt's texts are the start's.
    UseQtTranslations(StartLanguage({}));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvik"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Толвик"));
    // The menu entry tolvik.desktop, so the desktop shows its icon and name for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("tolvik"));
    ApplyHintStyle(app);
    // Every window of the planner, its boxes and drop-down lists among them,
    // in the main window's face. Nothing then measures text in the desktop's
    // face before the window's is given, which would load that face for nothing.
    QApplication::setFont(UiFont(11));
    QString folder;
    try {
        return Run(app, folder);
    } catch (const std::exception &error) {
        const i18n::Language language = StartLanguage(folder);
        return ShowStartError(language, i18n::StartFailedMessage(language, QString::fromLocal8Bit(error.what())));
    }
}
