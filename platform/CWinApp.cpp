#include "platform/CWinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/CIcon.h"
#include "res/VersionInfo.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(UINT resourceId) const { return LoadIconResource(static_cast<int>(resourceId)); }

BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

void CWinApp::OnHelp()
{
    const QString name = QString::fromStdString(AfxGetAppName());
    QMessageBox::information(m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr, name,
                             QStringLiteral("No help is installed for %1.").arg(name));
}

CWinApp* AfxGetApp() { return g_app; }

std::string AfxGetAppName() { return QCoreApplication::applicationName().toStdString(); }

void AfxWinInit(int argc, char** argv)
{
    if (argc > 0) QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Version.productVersionText));
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(DesktopEntryId));
}

int AfxWinMain(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AfxWinInit(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app || !app->InitApplication()) return 1;
    // A dialog-based program does all its work inside InitInstance.
    if (app->InitInstance()) qapp.exec();
    return app->ExitInstance();
}
