// The help window over the pages in the program's resources. Links between pages are followed
// inside the window; nothing is ever handed to a browser or fetched from the network.
#include "platform/qt/help/HelpWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <utility>

#include "platform/Platform.h"
#include "platform/qt/help/HelpBrowser.h"
#include "platform/qt/help/HelpPageAccessible.h"
#include "platform/qt/help/HelpPictureHandler.h"
#include "platform/qt/help/HelpResources.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

namespace {

// The page, and the window as a frame with its title, as the main window is: a screen reader's
// title command reads it.
QAccessibleInterface* HelpPageFactory(const QString& className, QObject* object) {
    // The page declares no meta-object of its own, so Qt names it by its base class.
    if (className == QLatin1String("QTextBrowser")) {
        if (auto* browser = dynamic_cast<HelpBrowser*>(object))
            return MakeHelpPageAccessible(browser);
    }
    if (className == QLatin1String("quintrix::HelpWindow")) {
        if (auto* window = qobject_cast<HelpWindow*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* beside) : QWidget(nullptr, Qt::Window), beside_(beside) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(HelpPageFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName("HelpWindow");
    setWindowTitle("Quintrix Help");
    // An open help window does not keep the program running once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Pages are read at length: the regular face, larger than the dialogs' bold one.
    setFont(DesignFont(13, false));
    resize(620, 540);

    back_ = new QPushButton("&Back", this);
    back_->setObjectName("Back");
    forward_ = new QPushButton("&Forward", this);
    forward_->setObjectName("Forward");
    contents_ = new QPushButton("&Contents", this);
    contents_->setObjectName("Contents");
    for (QPushButton* button : {back_, forward_, contents_}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({":/help"});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, [this] { ShowTopic(HelpContentsTopic); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);
    // The address comes with the signal: source() still gives the one before while it is sent.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QString("Quintrix Help") : "Quintrix Help: " + title);
        static_cast<HelpBrowser*>(browser_)->TellPage(page);
    });
    // F1 here, as in the main window, opens the contents.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { ShowTopic(HelpContentsTopic); });
}

void HelpWindow::SetPictureSource(HelpPictureSource pictures) {
    static_cast<HelpBrowser*>(browser_)->Pictures = std::move(pictures);
    browser_->document()->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                            new HelpPictureHandler(browser_));
}

bool HelpWindow::ShowTopic(const std::string& topic) {
    const bool exists = HelpTopicExists(topic);
    static_cast<HelpBrowser*>(browser_)->ExpectFocus();
    Present();
    const QUrl url = HelpUrlOf(exists ? topic : std::string(HelpContentsTopic));
    if (browser_->source() != url) browser_->setSource(url);
    return exists;
}

void HelpWindow::Follow(const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    // Only the program's own pages open; any other address is left alone.
    if (target.scheme() != "qrc") return;
    browser_->setSource(target);
}

void HelpWindow::Present() {
    if (!placed_) {
        Place();
        placed_ = true;
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

// Beside the game, so that the board stays in sight while the player reads; on a screen too
// narrow for both, covering as little of the game as it can.
void HelpWindow::Place() {
    PlaceBeside(this, beside_, NoRoomBeside::AgainstEdge);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quintrix
