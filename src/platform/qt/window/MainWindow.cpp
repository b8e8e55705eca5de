// The main window's frame.
#include "platform/qt/window/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>

namespace quintrix {

// Makes a window with a title bar, minimize and close buttons but no maximize button, and passes
// its first showing and its closing on to the two callbacks. The flags shown_ and closed_ keep
// each to one call.
MainWindow::MainWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // The first game may open message boxes: let the window appear before they do.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Read when the queued call runs, because the window may have closed since it was
            // posted.
            if (OnFirstShow && !closed_) OnFirstShow();
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    if (OnClose) OnClose();
    // Queued, so that the loop ends after this handler has returned.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

}  // namespace quintrix
