// Tests of the window tests' modal answerer: a window its answer leaves open, or that nobody
// answers, fails the test by name and is closed by the watchdog instead of hanging the run; a
// window answered in time is left alone.
#include <gtest/gtest-spi.h>

#include <QPushButton>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/dialogs/AboutBoxDialog.h"
#include "platform/qt/dialogs/SlikiceBoxDialog.h"

namespace quintrix {
namespace {

using ModalAnswering = QtWindowTest;

constexpr int ShortWatchdogMs = 300;

TEST_F(ModalAnswering, AnswerThatLeavesItsWindowOpenFailsAndTheWindowIsClosed) {
    QDialog dialog(window_);
    dialog.setWindowTitle("Left open");
    int result = -1;
    bool timedOut = false;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answerer([](QWidget*) { return true; }, ShortWatchdogMs);
            result = dialog.exec();
            timedOut = answerer.TimedOut();
        },
        "the answer left QDialog \"Left open\" open for 300 ms");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ModalAnswering, UnansweredWindowFailsWithItsNameAndIsClosed) {
    QDialog dialog(window_);
    dialog.setWindowTitle("Nobody");
    bool answered = true;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answerer([](QWidget*) { return false; }, ShortWatchdogMs);
            dialog.exec();
            answered = answerer.Answered();
        },
        "no modal window was answered in 300 ms; the watchdog closed QDialog \"Nobody\"");
    EXPECT_FALSE(answered);
    EXPECT_FALSE(dialog.isVisible());
}

// The answer closes its window: the watchdog is off, also while the answerer lives on.
TEST_F(ModalAnswering, WindowClosedByItsAnswerIsNoTimeout) {
    QDialog dialog(window_);
    ModalAnswerer answerer(
        [](QWidget* modal) {
            static_cast<QDialog*>(modal)->accept();
            return true;
        },
        ShortWatchdogMs);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    RunEventsFor(ShortWatchdogMs + 200);
    EXPECT_TRUE(answerer.Answered());
    EXPECT_FALSE(answerer.TimedOut());
}

// A key meant for the pictures that reaches the About box below them closes the About box and
// leaves the pictures' modal loop waiting: the test fails at once and every window closes.
TEST_F(ModalAnswering, KeyThatReachesTheWindowBelowFailsInsteadOfHanging) {
    AboutBoxContent about;
    about.Caption = "About";
    SlikiceBoxContent pictures;
    pictures.Portraits = {Bitmap(102, 135), Bitmap(102, 135)};
    pictures.Names = {"One", "Two"};
    AboutBoxDialog* aboutBox = nullptr;
    bool openTimedOut = true;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer openPictures(
                [&](QWidget* modal) {
                    aboutBox = qobject_cast<AboutBoxDialog*>(modal);
                    if (!aboutBox) return false;
                    QMetaObject::invokeMethod(aboutBox->PicturesButton(), "click",
                                              Qt::QueuedConnection);
                    return true;
                },
                ShortWatchdogMs);
            ModalAnswerer wrongWindow(
                [&](QWidget* modal) {
                    if (!qobject_cast<SlikiceBoxDialog*>(modal)) return false;
                    QTest::keyClick(aboutBox->OkButton(), Qt::Key_Return);
                    return true;
                },
                ShortWatchdogMs);
            platform_->ShowAboutBox(about, [&] { platform_->ShowSlikiceBox(pictures); });
            openTimedOut = openPictures.TimedOut();
        },
        "the answer left quintrix::SlikiceBoxDialog \"\" open for 300 ms");
    EXPECT_FALSE(openTimedOut) << "the About box was closed, by the key that went astray";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(platform_->SlikiceBox(), nullptr);
    EXPECT_FALSE(platform_->SlikiceBox()->isVisible());
}

}  // namespace
}  // namespace quintrix
