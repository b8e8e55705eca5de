// The opponent dialog, laid out at fixed pixel places as the program's other dialogs are.
#include "platform/qt/dialogs/OpponentDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>

#include "platform/qt/dialogs/NameOnlyIconProvider.h"
#include "platform/qt/look/BevelPanel.h"

namespace quintrix {

namespace {

// The Test report as a screen reader sees it: a notification, named by its text, which a reader
// says as it comes into view, wherever the focus is (the report comes while the focus stays on
// the path or the button). The label is shown anew with each report.
class ReportAccessible : public QAccessibleWidget {
public:
    explicit ReportAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ReportFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || object->objectName() != QLatin1String("TestResult"))
        return nullptr;
    return new ReportAccessible(static_cast<QLabel*>(object));
}

class ProgramsOnly : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = dynamic_cast<const QFileSystemModel*>(sourceModel());
        if (!files) return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // A Windows program runs through Wine, with or without the permission to run, which
        // one unpacked from an archive seldom has; its name tells it, as the listing reads no
        // file. An engine package is offered too.
        return info.isDir() || info.isExecutable() ||
               info.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0 ||
               info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
    }
};

}  // namespace

OpponentDialog::OpponentDialog(QWidget* parent)
    : FixedDialog(parent, "DlgOpponent", "Opponent program", {345, 247}) {
    auto* panel = new BevelPanel(Bevel::Lowered, Bevel::Raised, this);
    panel->setObjectName("Panel1");
    panel->setGeometry(16, 14, 313, 164);

    builtIn_ = new QRadioButton("&Built-in player", panel);
    builtIn_->setObjectName("BuiltInBtn");
    builtIn_->setGeometry(14, 10, 200, 20);
    useProgram_ = new QRadioButton("&Program:", panel);
    useProgram_->setObjectName("ProgramBtn");
    useProgram_->setGeometry(14, 34, 200, 20);

    program_ = new QLineEdit(panel);
    program_->setObjectName("ProgramEdit");
    program_->setGeometry(32, 56, 190, 22);
    // Its label is the radio button above it, which a screen reader does not take for one.
    program_->setAccessibleName("Program path");
    browse_ = new QPushButton("B&rowse...", panel);
    browse_->setObjectName("BrowseBtn");
    browse_->setGeometry(228, 54, 71, 26);

    auto* timeLabel = new QLabel("&Time per move (ms):", panel);
    timeLabel->setObjectName("TimeLabel");
    timeLabel->move(14, 93);
    timeLabel->adjustSize();
    turnTime_ = new QLineEdit(panel);
    turnTime_->setObjectName("TurnTimeEdit");
    turnTime_->setGeometry(148, 90, 74, 22);
    timeLabel->setBuddy(turnTime_);
    test_ = new QPushButton("T&est", panel);
    test_->setObjectName("TestBtn");
    test_->setGeometry(228, 88, 71, 26);

    static const bool reportFactory = (QAccessible::installFactory(ReportFactory), true);
    (void)reportFactory;
    result_ = new QLabel(panel);
    result_->setObjectName("TestResult");
    result_->setGeometry(14, 120, 285, 36);
    result_->setWordWrap(true);
    result_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* note = new QLabel("The choice takes effect from the next game.", this);
    note->setObjectName("NoteLabel");
    note->move(18, 186);
    note->adjustSize();

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OKBtn");
    ok_->setGeometry(160, 208, 77, 27);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("CancelBtn");
    cancel_->setGeometry(244, 208, 77, 27);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    connect(builtIn_, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    connect(test_, &QPushButton::clicked, this, [this] { Test(); });
}

OpponentDialog::~OpponentDialog() = default;

bool OpponentDialog::Run(OpponentContent& state, const OpponentTester& test) {
    tester_ = test;
    ++testRun_;
    (state.UseProgram ? useProgram_ : builtIn_)->setChecked(true);
    program_->setText(QString::fromStdString(state.Program));
    turnTime_->setText(QString::fromStdString(state.TurnTime));
    // Hidden while empty: a screen reader would say an empty notification as the dialog opens.
    result_->clear();
    result_->hide();
    UpdateEnabled();
    const bool ok = ExecCentred();
    ++testRun_;  // a test still under way reports to no one
    tester_ = nullptr;
    if (!ok) return false;
    state.UseProgram = useProgram_->isChecked();
    state.Program = program_->text().toStdString();
    state.TurnTime = turnTime_->text().toStdString();
    return true;
}

void OpponentDialog::UpdateEnabled() {
    const bool program = useProgram_->isChecked();
    program_->setEnabled(program);
    browse_->setEnabled(program);
    test_->setEnabled(program);
}

void OpponentDialog::Browse() {
    QFileDialog dialog(this, "Opponent program");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Listing a folder such as /usr/bin must read none of its files (see NameOnlyIconProvider).
    if (!fileIcons_) fileIcons_ = std::make_unique<NameOnlyIconProvider>();
    dialog.setIconProvider(fileIcons_.get());
    // Programs only: folders to move through, the files that may be run, and engine packages
    // (.zip), which the game unpacks. (The dialog's own permission filter would hide every
    // readable file, so a proxy picks them.)
    dialog.setProxyModel(new ProgramsOnly(&dialog));
    if (!program_->text().isEmpty()) dialog.selectFile(program_->text());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        program_->setText(dialog.selectedFiles().first());
}

void OpponentDialog::TellReport(const QString& report) {
    result_->hide();
    result_->setText(report);
    result_->show();
}

void OpponentDialog::Test() {
    if (!tester_) return;
    const int run = ++testRun_;
    TellReport("Asking the program...");
    QPointer<OpponentDialog> self(this);
    tester_(program_->text().toStdString(), [self, run](const std::string& text) {
        if (self && self->testRun_ == run) self->TellReport(QString::fromStdString(text));
    });
}

}  // namespace quintrix
