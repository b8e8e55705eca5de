// Tests of the About box, its picture window and the licence window in the real window: their
// designed sizes and places, texts, one window each, Enter and Esc, and which stands above which.
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/dialogs/AboutBoxDialog.h"
#include "platform/qt/dialogs/LicenseDialog.h"
#include "platform/qt/dialogs/SlikiceBoxDialog.h"

namespace quintrix {
namespace {

using AboutDialogs = QtWindowTest;

// Content for one showing of the About box. The caption is a parameter so that a test can tell one
// showing from the next.
AboutBoxContent SampleAbout(const std::string& caption = "About Quintrix Test") {
    AboutBoxContent box;
    box.Caption = caption;
    box.ProductName = "Quintrix Test";
    box.Version = "Version: \u00DF 18.8.1996";
    // The tests find these texts again in the first author's panel: the three roles in Label4 to
    // Label6, and the first line of the last list in Label2. The second author's roles go to
    // Label10 and Label11, and "pbrain-quintrix" to Label9.
    box.Authors[0] = {"First author",
                      {"MS-Windows application", "Help file", "Distribution"},
                      {"https://quintrix.org/", "Free software: MIT License"}};
    box.Authors[1] = {"Second author",
                      {"Computer playing algorithms", "Human brain simulating :-)"},
                      {"Also plays on its own, as", "pbrain-quintrix"}};
    return box;
}

SlikiceBoxContent SamplePictures() {
    SlikiceBoxContent box;
    // Each picture has the size that the layout test expects of Image1 and Image2, 102 x 135.
    box.Portraits = {Bitmap(102, 135, Pixel(0x00FF0000)), Bitmap(102, 135, Pixel(0x000000FF))};
    box.Names = {"First author", "Second author"};
    return box;
}

// A modal window's state as the answer found it.
struct Seen {
    // Used after the window has closed, both for comparing and for asking its parent, so it relies
    // on a closed window being hidden and not deleted.
    QWidget* Window = nullptr;
    QString Title;
    // Centre of the window with its frame, in screen coordinates, to be compared with
    // ScreenCentre.
    QPoint Centre;
};

// Answers the modal window of class `T` by pressing `key` on it; other modal windows are left
// to the other answerers.
template <typename T>
std::function<bool(QWidget*)> PressOn(Qt::Key key, Seen& seen,
                                      std::function<void(T*)> look = nullptr) {
    // `seen` is held by reference and must outlive the answerer, while `key` and `look` are
    // copied. Returning false leaves the window unanswered by this function.
    return [key, &seen, look](QWidget* modal) {
        auto* dialog = qobject_cast<T*>(modal);
        // The search also finds a `T` that is a child of the modal window, as the picture window
        // is of the About box. Such a child may be hidden, so the next test demands that it is the
        // active modal window; without that the key could go to a window nobody sees.
        if (!dialog) dialog = modal->findChild<T*>();
        if (!dialog || QApplication::activeModalWidget() != dialog) return false;
        // Recorded before `look` and the key press, because the key is expected to close the
        // window.
        seen = {dialog, dialog->windowTitle(), dialog->frameGeometry().center()};
        if (look) look(dialog);
        // The key goes to the widget that has the focus inside this window. The application's
        // focus may still be in the window below until the window system activates this one
        // (slow under the sanitizers): a Return there pressed the About box's pictures button
        // again instead of closing the pictures, and the test waited for ever.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
        return true;
    };
}

QPoint ScreenCentre() {
    // Uses the available area, which leaves out task bars and docks, so a window centred on the
    // full screen can miss it.
    return QGuiApplication::primaryScreen()->availableGeometry().center();
}

void ExpectCentred(const Seen& seen) {
    // The distance is the horizontal plus the vertical offset: 2 and 2 pixels pass, 3 and 2 do
    // not. The slack allows for rounding of odd sizes and frames.
    EXPECT_LE((seen.Centre - ScreenCentre()).manhattanLength(), 4)
        << seen.Title.toStdString() << " is not centred on the screen";
}

QString TextOf(QWidget* dialog, const char* label) {
    auto* found = dialog->findChild<QLabel*>(label);
    // A missing label gives a text such as "<no Label4>", so the comparison fails with the label's
    // name instead of crashing on a null pointer.
    return found ? found->text() : QString("<no %1>").arg(label);
}

// Expected place of a named widget, relative to its parent. A width and height of 0 mean that only
// the position is checked.
struct Place {
    const char* Name;
    QRect Geometry;
};

void ExpectPlaces(QWidget* dialog, std::initializer_list<Place> places) {
    for (const Place& place : places) {
        auto* widget = dialog->findChild<QWidget*>(place.Name);
        // Ends this function only: the remaining places are skipped, but the calling test goes on.
        ASSERT_NE(widget, nullptr) << place.Name;
        // Labels sized by their text vary with the fonts of the machine, so for them only the top
        // left corner is fixed.
        if (place.Geometry.size().isEmpty()) {
            EXPECT_EQ(widget->pos(), place.Geometry.topLeft()) << place.Name;
        } else {
            EXPECT_EQ(widget->geometry(), place.Geometry) << place.Name;
        }
    }
}

// Every label of the window fits its parent: no text is cut off at a panel's edge.
void ExpectLabelsFit(QWidget* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // Labels that show a picture have no text and are left to the geometry checks.
        if (label->text().isEmpty()) continue;
        // One pixel on each side is kept free for the panel's edge. In the licence window's panel,
        // 129 pixels high, the usable rows are 1 to 127, so Label2 at y = 63 may need at most 65
        // rows.
        const QRect inside = label->parentWidget()->rect().adjusted(1, 1, -1, -1);
        QRect needed(label->pos(), label->sizeHint());
        if (label->wordWrap()) {
            // The size hint of a wrapped label assumes a width of its own choosing. What counts is
            // the height its text needs at the width the label really has.
            needed.setSize({label->width(), label->heightForWidth(label->width())});
        }
        EXPECT_TRUE(inside.contains(needed))
            << label->objectName().toStdString() << " \"" << label->text().toStdString()
            << "\" needs " << needed.width() << "x" << needed.height() << " at " << needed.x()
            << "," << needed.y();
    }
}

TEST_F(AboutDialogs, AboutBoxIsLaidOutAsDesigned) {
    Seen seen;
    bool okFocused = false;
    // The answerer must exist before ShowAboutBox, which does not return until the box closes. All
    // checks of the open box therefore run inside this function, before Esc is pressed.
    ModalAnswerer answerer(PressOn<AboutBoxDialog>(Qt::Key_Escape, seen, [&](AboutBoxDialog* d) {
        // The focus the window gives its OK button, whether or not the window is active yet.
        okFocused = d->focusWidget() == d->OkButton();
        EXPECT_EQ(d->size(), QSize(587, 281));
        // Places are relative to the parent, which is why the two authors' halves repeat the same
        // numbers: Panel6 and Panel7 are both at 55, 8 although their outer panels start at x = 16
        // and x = 288.
        ExpectPlaces(d, {{"OKButton", {154, 244, 77, 27}}, {"BitBtn1", {262, 244, 172, 27}},
                         {"Panel1", {9, 10, 569, 217}},    {"ProgramIcon", {16, 12, 32, 32}},
                         {"ProductName", {64, 12, 0, 0}},  {"Version", {64, 31, 0, 0}},
                         {"Panel2", {16, 60, 265, 145}},   {"Panel6", {55, 8, 154, 24}},
                         {"Image1", {2, 2, 150, 20}},      {"Panel3", {55, 37, 154, 55}},
                         {"Bevel1", {10, 98, 245, 3}},     {"Label2", {35, 106, 0, 0}},
                         {"Label3", {35, 122, 0, 0}},      {"Panel4", {288, 60, 265, 145}},
                         {"Panel7", {55, 8, 154, 24}},     {"Image2", {2, 2, 150, 20}},
                         {"Panel5", {55, 37, 154, 55}},    {"Bevel2", {10, 98, 245, 3}},
                         {"Label8", {13, 106, 0, 0}},      {"Label9", {13, 122, 0, 0}}});
        EXPECT_EQ(TextOf(d, "ProductName"), "Quintrix Test");
        EXPECT_EQ(TextOf(d, "Version"), QString::fromUtf8("Version: \xC3\x9F 18.8.1996"));
        EXPECT_EQ(TextOf(d, "Label4"), "MS-Windows application");
        EXPECT_EQ(TextOf(d, "Label5"), "Help file");
        EXPECT_EQ(TextOf(d, "Label6"), "Distribution");
        EXPECT_EQ(TextOf(d, "Label10"), "Computer playing algorithms");
        EXPECT_EQ(TextOf(d, "Label11"), "Human brain simulating :-)");
        EXPECT_EQ(TextOf(d, "Label2"), "https://quintrix.org/");
        EXPECT_EQ(TextOf(d, "Label9"), "pbrain-quintrix");
        // A screen reader skips labels of fewer than three words: each group's labels share
        // the group's words as their name, which the reader says once.
        const auto nameOf = [d](const char* label) {
            return d->findChild<QLabel*>(label)->accessibleName();
        };
        EXPECT_EQ(nameOf("ProductName"),
                  QString::fromUtf8("Quintrix Test, Version: \xC3\x9F 18.8.1996"));
        // Product name and version form one group and must have exactly the same name, or the
        // reader would say both.
        EXPECT_EQ(nameOf("Version"), nameOf("ProductName"));
        EXPECT_TRUE(nameOf("Label5").contains("MS-Windows application, Help file, Distribution"));
        EXPECT_TRUE(nameOf("Label5").contains("https://quintrix.org/"));
        EXPECT_EQ(nameOf("Label2"), nameOf("Label5"));
        EXPECT_TRUE(nameOf("Label9").contains("pbrain-quintrix"));
        EXPECT_EQ(d->PicturesButton()->text(), "&How do we look like...");
        EXPECT_EQ(d->OkButton()->text(), "OK");
        EXPECT_FALSE(d->findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
        EXPECT_EQ(d->findChild<QLabel*>("Image1")->pixmap().size(), QSize(150, 20));
        // The author's name is shown as a picture, so the tooltip carries it as text.
        EXPECT_EQ(d->findChild<QLabel*>("Image2")->toolTip(), "Second author");
        EXPECT_TRUE(d->font().bold());
        // The window's bold font would be inherited by its children; the authors' panels have to
        // set their own.
        EXPECT_FALSE(d->findChild<QWidget*>("Panel2")->font().bold());
        ExpectLabelsFit(d);
    }));
    // No pictures callback is needed, since this test leaves by Esc and never presses that button.
    platform_->ShowAboutBox(SampleAbout(), nullptr);
    // Stops here if the box was never answered, because `seen` would then be empty and the checks
    // below would mislead.
    ASSERT_TRUE(answerer.Answered());
    EXPECT_EQ(seen.Title, "About Quintrix Test");
    EXPECT_TRUE(okFocused);
    ExpectCentred(seen);
}

TEST_F(AboutDialogs, EnterAndEscCloseEachWindowWhichIsMadeOnce) {
    struct Case {
        const char* Name;
        Qt::Key Key;
    };
    // The windows are shown again in the second pass, with the key's name in the captions: "About
    // Enter", then "About Esc". A window that kept its old caption would fail then.
    for (const Case c : {Case{"Enter", Qt::Key_Return}, Case{"Esc", Qt::Key_Escape}}) {
        SCOPED_TRACE(c.Name);
        Seen about, license, pictures;
        {
            // Each answerer lives in its own block, so it is gone before the next window opens.
            ModalAnswerer answerer(PressOn<AboutBoxDialog>(c.Key, about));
            platform_->ShowAboutBox(SampleAbout(std::string("About ") + c.Name), nullptr);
            EXPECT_TRUE(answerer.Answered());
            EXPECT_FALSE(answerer.TimedOut());
        }
        {
            ModalAnswerer answerer(PressOn<LicenseDialog>(c.Key, license));
            platform_->ShowLicenseBox({std::string(c.Name) + " license", "one", "two"});
            EXPECT_TRUE(answerer.Answered());
            EXPECT_FALSE(answerer.TimedOut());
        }
        {
            ModalAnswerer answerer(PressOn<SlikiceBoxDialog>(c.Key, pictures));
            platform_->ShowSlikiceBox(SamplePictures());
            EXPECT_TRUE(answerer.Answered());
            EXPECT_FALSE(answerer.TimedOut());
        }
        // The window that was answered must be the one the platform keeps, not another made for
        // this showing.
        EXPECT_EQ(about.Window, platform_->AboutBox());
        EXPECT_EQ(license.Window, platform_->LicenseBox());
        EXPECT_EQ(pictures.Window, platform_->SlikiceBox());
        EXPECT_EQ(about.Title, QString("About ") + c.Name) << "the caption of this showing";
        EXPECT_EQ(license.Title, QString(c.Name) + " license");
        // Closing only hides the windows: the platform still hands out all three, and none may be
        // visible.
        for (QWidget* w : {platform_->AboutBox(), platform_->LicenseBox(), platform_->SlikiceBox()})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
}

// Regression: with the keyboard on the pictures button, Enter closed the About box instead of
// opening the pictures, as Enter on any other focused button presses that button.
TEST_F(AboutDialogs, EnterOnTheFocusedPicturesButtonOpensThePictures) {
    ModalAnswerer answerer([](QWidget* modal) {
        auto* about = qobject_cast<AboutBoxDialog*>(modal);
        if (!about) return false;
        // The focus has to be on the button before the key, since this case is about Enter
        // following the focus and not the default OK button.
        about->PicturesButton()->setFocus();
        QTest::keyClick(about->PicturesButton(), Qt::Key_Return);
        // The box is expected to be open still after the click, and ShowAboutBox returns only once
        // it closes. If Enter already closed it, there is nothing left to do.
        if (about->isVisible()) about->close();
        return true;
    });
    int clicks = 0;
    platform_->ShowAboutBox(SampleAbout(), [&clicks] { ++clicks; });
    EXPECT_FALSE(answerer.TimedOut());
    // Counts the calls of the pictures callback: 0 would mean that Enter closed the box, 2 that
    // one key press was taken twice.
    EXPECT_EQ(clicks, 1);
}

// Two modal windows are nested here. The first answerer queues a click on the pictures button, the
// click runs the callback, and the callback opens the pictures. The second answerer closes them
// with Enter, then the callback checks the About box and closes it, which lets ShowAboutBox
// return.
TEST_F(AboutDialogs, PictureWindowOpensAboveTheAboutBoxAndClosesBackToIt) {
    Seen pictures;
    bool aboutOpenBelow = false;
    bool aboutStillOpenAfter = false;
    QWidget* aboutBox = nullptr;
    // The About box: press its pictures button, then close it once the pictures are gone.
    ModalAnswerer openPictures([&](QWidget* modal) {
        auto* about = qobject_cast<AboutBoxDialog*>(modal);
        if (!about) return false;
        aboutBox = about;
        // A direct click would run the whole picture window inside this answerer. Queued, the
        // click is delivered by the event loop after the answerer has returned.
        QMetaObject::invokeMethod(about->PicturesButton(), "click", Qt::QueuedConnection);
        return true;
    });
    ModalAnswerer closePictures(
        PressOn<SlikiceBoxDialog>(Qt::Key_Return, pictures, [&](SlikiceBoxDialog* d) {
            // Read while the pictures are still open, as the Enter that follows closes them. The
            // pointer was set by the first answerer and is tested in case that one never ran.
            aboutOpenBelow = aboutBox && aboutBox->isVisible();
            EXPECT_EQ(d->size(), QSize(255, 220));
            EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
            ExpectPlaces(d, {{"Panel1", {0, 0, 255, 220}},
                             {"OKButton", {89, 180, 77, 27}},
                             {"Panel2", {15, 14, 106, 139}},
                             {"Image1", {2, 2, 102, 135}},
                             {"Panel3", {135, 14, 106, 139}},
                             {"Image2", {2, 2, 102, 135}}});
            // The names come from this showing's content, not from SamplePictures, so stale
            // tooltips would be caught.
            EXPECT_EQ(d->findChild<QLabel*>("Image1")->toolTip(), "Portrait one");
            EXPECT_EQ(d->findChild<QLabel*>("Image2")->toolTip(), "Portrait two");
            // No caption: a screen reader names the window and its pictures by whom they show.
            EXPECT_EQ(d->accessibleName(), "Portrait one and Portrait two");
            EXPECT_EQ(d->findChild<QLabel*>("Image1")->accessibleName(), "Portrait one");
            const QImage first = d->findChild<QLabel*>("Image1")->pixmap().toImage();
            EXPECT_EQ(first.size(), QSize(102, 135));
            // Red, green and blue all differ, so swapped channels would show. The point lies well
            // inside the picture, away from its edges.
            EXPECT_EQ(first.pixelColor(50, 60), QColor(0x11, 0x22, 0x33));
        }));
    int clicks = 0;
    platform_->ShowAboutBox(SampleAbout(), [&] {
        ++clicks;
        SlikiceBoxContent content = SamplePictures();
        content.Portraits[0] = Bitmap(102, 135, PixelOf(MakeColor(0x11, 0x22, 0x33)));
        content.Names = {"Portrait one", "Portrait two"};
        platform_->ShowSlikiceBox(content);
        // Must be read between the closing of the pictures and the closing of the About box; after
        // the next statement it would be false in any case.
        aboutStillOpenAfter =
            aboutBox && aboutBox->isVisible() && QApplication::activeModalWidget() == aboutBox;
        aboutBox->close();
    });
    EXPECT_FALSE(openPictures.TimedOut());
    EXPECT_FALSE(closePictures.TimedOut());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(aboutOpenBelow) << "the About box stays open under the pictures";
    EXPECT_TRUE(aboutStillOpenAfter) << "closing the pictures returns to the About box";
    // Guards the use of the pointer on the next line.
    ASSERT_NE(pictures.Window, nullptr);
    EXPECT_EQ(pictures.Window->parentWidget(), aboutBox) << "it stands above the About box";
    ExpectCentred(pictures);
}

TEST_F(AboutDialogs, LicenseWindowIsLaidOutAsDesignedAndItsTermsFit) {
    Seen seen;
    // Texts of realistic length, so that wrapping and the fit inside the panel are really tried.
    // The answerer refers to them, so they are declared before it.
    const LicenseContent terms{
        "Quintrix Test license",
        "Quintrix is free software under the MIT License; the full text is in the file LICENSE "
        "that comes with it.",
        "It is provided \"as is\", without warranty of any kind; the authors are not liable for "
        "any claim, damages or other liability arising from its use."};
    ModalAnswerer answerer(PressOn<LicenseDialog>(Qt::Key_Return, seen, [&](LicenseDialog* d) {
        EXPECT_EQ(d->size(), QSize(378, 193));
        ExpectPlaces(d, {{"OKButton", {150, 156, 77, 27}},
                         {"Panel1", {9, 10, 361, 129}},
                         {"Label1", {23, 15, 301, 39}},
                         {"Label2", {23, 63, 315, 52}}});
        EXPECT_EQ(TextOf(d, "Label1").toStdString(), terms.Label1);
        EXPECT_EQ(TextOf(d, "Label2").toStdString(), terms.Label2);
        EXPECT_TRUE(d->findChild<QLabel*>("Label2")->wordWrap());
        // Return is sent to the focused widget, so the focus must be on OK for Enter to close the
        // window.
        EXPECT_EQ(d->focusWidget(), d->OkButton());
        ExpectLabelsFit(d);
    }));
    platform_->ShowLicenseBox(terms);
    ASSERT_TRUE(answerer.Answered());
    EXPECT_EQ(seen.Title, "Quintrix Test license");
    ExpectCentred(seen);
}

}  // namespace
}  // namespace quintrix
