// The opponent dialog: the built-in player or a program (its path, a Browse button), the time
// per move, and a Test button that asks the program its name. It checks nothing; the command
// that opens it reads the choice back.
#pragma once

#include <memory>

#include "platform/DialogContent.h"
#include "platform/qt/look/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quintrix {

class NameOnlyIconProvider;

class OpponentDialog : public FixedDialog {
public:
    explicit OpponentDialog(QWidget* parent);
    ~OpponentDialog() override;

    // Shows the dialog modally, centred on the screen; true on OK, with `state` as left.
    bool Run(OpponentContent& state, const OpponentTester& test);

    QRadioButton* BuiltInButton() const { return builtIn_; }
    QRadioButton* ProgramButton() const { return useProgram_; }
    QLineEdit* ProgramEdit() const { return program_; }
    QLineEdit* TurnTimeEdit() const { return turnTime_; }
    QPushButton* BrowseButton() const { return browse_; }
    QPushButton* TestButton() const { return test_; }
    QLabel* TestResult() const { return result_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void Browse();
    void Test();
    // Shows a Test report, and has a screen reader say it.
    void TellReport(const QString& report);
    void UpdateEnabled();

    QRadioButton* builtIn_;
    QRadioButton* useProgram_;
    QLineEdit* program_;
    QPushButton* browse_;
    QLineEdit* turnTime_;
    QPushButton* test_;
    QLabel* result_;
    QPushButton* ok_;
    QPushButton* cancel_;
    // The Browse dialog's icons, kept from one browse to the next.
    std::unique_ptr<NameOnlyIconProvider> fileIcons_;
    OpponentTester tester_;
    int testRun_ = 0;  // which Test a report belongs to; an older one's report is dropped
};

}  // namespace quintrix
