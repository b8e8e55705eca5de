// The main window's frame: a fixed-size window that reports its first showing and its closing.
#pragma once

#include <QMainWindow>
#include <functional>

namespace quintrix {

class MainWindow : public QMainWindow {
public:
    MainWindow();

    std::function<void()> OnFirstShow;  // once, right after the window first appears
    std::function<void()> OnClose;      // once, whichever way the window closes

    bool HasClosed() const { return closed_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace quintrix
