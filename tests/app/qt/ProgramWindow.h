// The whole program in its real window on the offscreen platform, shown and with its first game
// running, for the window tests to drive.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPoint>
#include <QTest>
#include <memory>

#include "app/Main.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/QtEvents.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "view/Geometry.h"

namespace quintrix {

// How long the program's window gets to reach a state before a test gives up.
constexpr int WindowWaitMs = 3000;

class ProgramWindow : public testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<QtPlatform>("Quintrix");
        form_ = std::make_unique<TFormMain>(BasePlatform(), random_, folder_.Folders(), Settings{});
        platform_->CreateMainWindow(*form_, form_->Menu(), form_->Surface());
        platform_->RunGuarded([this] { form_->FormCreate(); });
        platform_->ShowMainWindow();
        window_ = platform_->MainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        ASSERT_TRUE(RunEventsUntil([this] { return form_->Game.GameRunning; }, WindowWaitMs));
    }
    void TearDown() override {
        form_->Game.GameRunning = false;
        platform_.reset();
    }
    Platform& BasePlatform() { return *platform_; }

    QString Label(const char* name) const { return window_->findChild<QLabel*>(name)->text(); }

    // The screen position of board point (x, y).
    QPoint ScreenOf(int x, int y) const {
        std::int16_t sx, sy;
        WhereOnScreen(form_->Geometry(), platform_->GetWindowFrame(), x, y, sx, sy);
        return {sx, sy};
    }

    ScriptedRandom random_;
    TempFolder folder_;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<TFormMain> form_;
    QWidget* window_ = nullptr;
};

}  // namespace quintrix
