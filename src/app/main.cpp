// Quintrix: five in a row against the computer. Start-up: settings first, then one instance only,
// then the main window and the event loop.
#include <QApplication>

#include "app/Main.h"
#include "game/Random.h"
#include "platform/qt/QtPlatform.h"
#include "storage/Settings.h"

int main(int argc, char* argv[]) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    const std::string title = "Quintrix";
    QApplication::setApplicationName(QString::fromStdString(title));

    // Read first, also by an instance that is then refused.
    const Settings settings = LoadSettings();

    QtPlatform platform(title);
    if (PreviousInstanceRunning(title)) {
        platform.MessageDlg(title + "\nis already running.", MsgType::Information, MbOk, 0);
        return 0;
    }

    std::vector<std::string> params;
    for (const QString& arg : application.arguments().mid(1)) params.push_back(arg.toStdString());

    ClockSeededRandom random;
    TFormMain form(platform, random, settings, std::move(params));
    platform.CreateMainWindow(form, form.Menu(), form.BoardPicture());
    form.FormCreate();
    platform.ShowMainWindow();
    application.exec();
    return 0;
}
