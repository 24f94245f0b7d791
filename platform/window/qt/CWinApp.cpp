#include "platform/window/CWinApp.h"

#include <QApplication>
#include <QFileInfo>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/window/qt/CIcon.h"
#include "platform/system/CommandLine.h"
#include "platform/window/CommandLineAnswer.h"
#include "platform/system/ConsoleText.h"
#include "platform/window/qt/HelpWindow.h"
#include "platform/system/ProgramResources.h"

namespace {

std::string ProgramName(const char* argv0)
{
    return QFileInfo(QString::fromLocal8Bit(argv0 ? argv0 : "")).completeBaseName().toStdString();
}

// --help and --version answer on the command line, without a window; any
// other argument is left to the window system's own options.
std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
    const auto text = CommandLineAnswer(name, CommandLineArguments(argc, argv));
    return text ? std::optional<int>(PrintForExit(name, *text)) : std::nullopt;
}

// While the window system is being reached, Qt's complaints are held back:
// when none can be reached, Qt ends the process, and the user is told so in
// one line instead; otherwise they are passed on.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> g_held;
const char* g_programName = "";

void HoldWhileStarting(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        g_held.push_back({type, text});
        return;
    }
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open a window: no graphical display can be reached (DISPLAY %s%s)\n",
                 g_programName, display ? "is " : "is not set", display ? display : "");
    std::_Exit(1);
}

}  // namespace

HICON CWinApp::LoadIcon(UINT resourceId) const { return LoadIconResource(static_cast<int>(resourceId)); }

BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

void CWinApp::OnHelp()
{
    ShowHelpWindow(m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr,
                   QString::fromStdString(AfxGetAppName()) + QStringLiteral(" Help"), QString::fromUtf8(ProgramResourcesInUse().help));
}

std::string AfxGetAppName() { return QCoreApplication::applicationName().toStdString(); }

void AfxWinInit(int argc, char** argv)
{
    if (argc > 0) QCoreApplication::setApplicationName(QString::fromStdString(ProgramName(argv[0])));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ProgramResourcesInUse().version->productVersionText));
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopEntryId));
}

void AfxPostQuitMessage(int exitCode) { QCoreApplication::exit(exitCode); }

int AfxWinMain(int argc, char** argv)
{
    if (const auto status = AnswerCommandLine(argc, argv)) return *status;
    const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
    g_programName = name.c_str();
    // Native Wayland is untested: where the desktop offers X11 too
    // (XWayland), vesk opens there unless the user names a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileStarting);
    QApplication qapp(argc, argv);
    qInstallMessageHandler(previous);
    // Qt takes the user's locale for everything; numbers written into files
    // (a PDF's coordinates, a chart's labels) keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    for (const HeldMessage& m : std::exchange(g_held, {})) qt_message_output(m.type, {}, m.text);
    AfxWinInit(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app || !app->InitApplication()) return 1;
    // What Qt has left of the arguments once it took its own options.
    app->m_lpCmdLine = JoinedArguments(CommandLineArguments(argc, argv));
    // A dialog-based program does all its work inside InitInstance.
    if (app->InitInstance()) qapp.exec();
    return app->ExitInstance();
}
