// The Qt backend of the forms model: windows and widgets placed by their twips geometry, model
// changes shown, and user input on the widgets routed into the model's events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/qt/draw_window.h"
#include "platform/qt/forms_qt.h"
#include "tests/platform/qt/message_box_text.h"

namespace {

// Every instance starts with the same three controls at fixed twips positions and the same
// handlers. Each handler appends to ev, so a test can compare the order in which the model raised
// its events.
struct frmQt : vb::Form {
    vb::TextBox txtWert{*this, "txtWert"};
    vb::Label lblHinweis{*this, "lblHinweis"};
    vb::CommandButton cmdOK{*this, "cmdOK"};
    std::vector<std::string> ev;
    static inline int16_t mode = -1; // kept beyond the window's life
    frmQt() : vb::Form("frmQt") {
        setCaption("Test");
        setClientSize(3000, 1500);
        txtWert.Move(300, 150, 1200, 300);
        cmdOK.Move(300, 600, 1200, 375);
        cmdOK.setCaption("OK");
        lblHinweis.Move(1650, 150, 1200, 300);
        // The key arrives by reference, so assigning to k replaces the typed character before it
        // reaches the text. The keys test types "1,5" and expects "1.5" in both the model and the
        // Qt line edit.
        txtWert.KeyPress = [](int16_t& k) {
            if (k == ',') k = '.';
        };
        // The click test expects this entry before the Click entry, so pressing the button has to
        // make the box raise LostFocus first.
        txtWert.LostFocus = [this] { ev.push_back("txtWert.LostFocus"); };
        // The entry carries the model's text as it is when Click runs. That shows whether typed or
        // pasted text reached the model before the button's event.
        cmdOK.Click = [this] { ev.push_back("cmdOK.Click:" + txtWert.Text()); };
    }
    // The form shows itself as it loads, so vb::form<frmQt>() hands the tests a shown window whose
    // Qt widgets they can query at once.
    void Form_Load() override { Show(); }
    // The cancel argument is left untouched, so every close proceeds to the unload. Only the
    // reported unload mode is kept.
    void Form_QueryUnload(int16_t&, int16_t m) override { mode = m; }
    // The tests compare this count with one taken just before the user's resize, so Resize events
    // raised while loading do not affect them.
    void Form_Resize() override { ++resizes; }
    int resizes = 0;
};

// Each test begins with no loaded forms and with the Qt backend installed with false. The message
// box tests call Install(true) themselves.
class FormsQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        vb::headless::ResetForms();
        vb::qtforms::Install(false);
    }
    // This runs in the reverse order of SetUp: the backend is removed first, then the forms left
    // by the test are reset.
    void TearDown() override {
        vb::qtforms::Uninstall();
        vb::headless::ResetForms();
    }
    // Sends one KeyPress per character, with key code 0 and the character only as the event's
    // text, and no KeyRelease. sendEvent delivers it synchronously, so the model has the text when
    // keys returns.
    static void keys(QWidget* w, const QString& text) {
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
        }
    }
};

TEST_F(FormsQtTest, WidgetsArePlacedByTheirTwipsGeometry) {
    auto& f = vb::form<frmQt>();
    // The expected pixel geometry divides by this value, so a zero would make every comparison
    // meaningless.
    const float tpp = vb::Screen::TwipsPerPixelX();
    ASSERT_GT(tpp, 0.0f);
    QWidget* win = vb::qtforms::WindowOf(f);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->windowTitle(), "Test");
    QWidget* b = vb::qtforms::WidgetOf(f.cmdOK);
    ASSERT_NE(b, nullptr);
    // Each twips value is divided by twips per pixel and rounded. At 15 twips per pixel, Move(300,
    // 600, 1200, 375) must give QRect(20, 40, 80, 25).
    EXPECT_EQ(b->geometry(),
              QRect(qRound(300 / tpp), qRound(600 / tpp), qRound(1200 / tpp), qRound(375 / tpp)));
    EXPECT_EQ(static_cast<QPushButton*>(b)->text(), "OK");
}

TEST_F(FormsQtTest, ModelChangesAreShown) {
    auto& f = vb::form<frmQt>();
    // Before any change the text box already shows an I-beam pointer. vbHourglass must then turn
    // it into Qt's wait cursor.
    EXPECT_EQ(vb::qtforms::WidgetOf(f.txtWert)->cursor().shape(), Qt::IBeamCursor); // its own pointer
    f.lblHinweis.setCaption("Bitte prüfen");
    f.cmdOK.setEnabled(false);
    f.txtWert.setText("2.5");
    f.txtWert.setMousePointer(vb::vbHourglass);
    // No events are processed between the setters and these checks, so each model setter has to
    // update its Qt widget immediately.
    EXPECT_EQ(vb::qtforms::WidgetOf(f.txtWert)->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(static_cast<QLabel*>(vb::qtforms::WidgetOf(f.lblHinweis))->text(), "Bitte prüfen");
    EXPECT_FALSE(vb::qtforms::WidgetOf(f.cmdOK)->isEnabled());
    EXPECT_EQ(static_cast<QLineEdit*>(vb::qtforms::WidgetOf(f.txtWert))->text(), "2.5");
}

TEST_F(FormsQtTest, KeysAndClicksGoThroughTheModelsEvents) {
    auto& f = vb::form<frmQt>();
    QWidget* box = vb::qtforms::WidgetOf(f.txtWert);
    keys(box, "1,5");
    EXPECT_EQ(f.txtWert.Text(), "1.5"); // the key filter changed the comma
    EXPECT_EQ(static_cast<QLineEdit*>(box)->text(), "1.5");
    // QAbstractButton::click emits its signals synchronously, so the model's events have run when
    // it returns.
    static_cast<QPushButton*>(vb::qtforms::WidgetOf(f.cmdOK))->click();
    EXPECT_EQ(f.ev, (std::vector<std::string>{"txtWert.LostFocus", "cmdOK.Click:1.5"}));
}

TEST_F(FormsQtTest, TheUsersResizingRaisesFormResizeWithTheNewSize) {
    auto& f = vb::form<frmQt>();
    const int vorher = f.resizes;
    const float tpp = vb::Screen::TwipsPerPixelX();
    // Resizing the Qt window stands for the user dragging its frame. The model has to raise
    // exactly one Resize and report the new client size in twips, within one pixel: at 15 twips
    // per pixel, 300 pixels give 4500 ± 15.
    vb::qtforms::WindowOf(f)->resize(300, 200);
    EXPECT_EQ(f.resizes, vorher + 1);
    EXPECT_NEAR(f.ScaleWidth(), 300 * tpp, tpp);
    EXPECT_NEAR(f.ScaleHeight(), 200 * tpp, tpp);
}

TEST_F(FormsQtTest, TheCloseBoxUnloadsThroughQueryUnload) {
    auto& f = vb::form<frmQt>();
    QWidget* win = vb::qtforms::WindowOf(f);
    // The mode outlives the form, so it is reset here so that only this close can set it.
    frmQt::mode = -1;
    win->close();
    // Closing the Qt window must report the control menu as the unload mode. It must also unload
    // the form and detach the window from it.
    EXPECT_EQ(frmQt::mode, vb::vbFormControlMenu);
    EXPECT_FALSE(vb::isLoaded<frmQt>());
    EXPECT_EQ(vb::qtforms::WindowOf(f), nullptr);
}

TEST_F(FormsQtTest, OptionsAndListsFollowTheUsersClicksThroughTheModel) {
    // Two option buttons with indexes 1 and 2 are stacked 400 twips apart. Both share one Click
    // handler that receives the index.
    struct frmWahl : vb::Form {
        vb::ControlArray<vb::OptionButton> optArt{*this, "optArt"};
        vb::ListBox List1{*this, "List1"};
        std::vector<int16_t> klicks;
        frmWahl() : vb::Form("frmWahl") {
            setClientSize(4000, 3000);
            for (int16_t i = 1; i <= 2; ++i)
                optArt.add(i).Move(120, 120 + 400 * (i - 1), 1800, 300);
            optArt.onClick([this](int16_t i) { klicks.push_back(i); });
            List1.Move(2000, 120, 1800, 2000);
            List1.AddItem("eins");
            List1.AddItem("zwei");
        }
        void Form_Load() override { Show(); }
    };
    auto& f = vb::form<frmWahl>();
    // Setting the value through the model already raises Click for index 1. That is why the
    // expected list starts with 1 before any user click.
    f.optArt(1).setValue(true);
    auto* r2 = static_cast<QRadioButton*>(vb::qtforms::WidgetOf(f.optArt(2)));
    // The user's click on option 2 must raise Click(2) and take the check off option 1 in Qt as
    // well.
    r2->click();
    EXPECT_EQ(f.klicks, (std::vector<int16_t>{1, 2}));
    EXPECT_FALSE(static_cast<QRadioButton*>(vb::qtforms::WidgetOf(f.optArt(1)))->isChecked());
    EXPECT_TRUE(r2->isChecked());

    auto* l = static_cast<QListWidget*>(vb::qtforms::WidgetOf(f.List1));
    // The signal is emitted directly as if the user pressed row 1. The model's ListIndex must
    // follow it.
    emit l->itemPressed(l->item(1));
    EXPECT_EQ(f.List1.ListIndex(), 1);
    // Removing the first item through the model removes the Qt row too. The former second item
    // moves to row 0.
    f.List1.RemoveItem(0);
    EXPECT_EQ(l->count(), 1);
    EXPECT_EQ(l->item(0)->text(), "zwei");
}

TEST_F(FormsQtTest, AWindowsDrawingSurfaceFillsItsClientAreaBelowItsControls) {
    auto& f = vb::form<frmQt>();
    auto* s = vb::qtforms::SurfaceOf(f);
    ASSERT_NE(s, nullptr);
    // A second call must return the same widget rather than create another surface.
    EXPECT_EQ(vb::qtforms::SurfaceOf(f), s); // one per window
    const float tpp = vb::Screen::TwipsPerPixelX();
    // The surface is as wide as the client area in pixels, rounded like the other twips
    // conversions.
    EXPECT_EQ(s->width(), qRound(f.ScaleWidth() / tpp));
    // Qt paints sibling widgets in the order of their parent's children, so the first child lies
    // beneath all the controls.
    EXPECT_EQ(s->parentWidget()->children().indexOf(s), 0); // lowest: the controls stay on top
    f.setClientSize(4500, 1500);
    // Changing the client size resizes the surface as well: 4500 twips at 15 twips per pixel make
    // 300 pixels.
    EXPECT_EQ(s->width(), qRound(4500 / tpp));
}

TEST_F(FormsQtTest, MessageBoxesHaveGermanButtonsAndTheProgramsNameAsDefaultTitle) {
    // MsgBox blocks in its own modal loop. The zero-delay timer runs inside that loop, finds the
    // box as the active modal widget, reads it and answers it.
    vb::qtforms::Install(true);
    QStringList seen;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        for (auto* b : box->buttons())
            seen << b->text();
        for (auto* b : box->buttons())
            if (b->text() == "Nein") b->click();
    });
    const int answer = vb::MsgBox("Neuer Versuch ?", vb::vbYesNoCancel);
    EXPECT_EQ(answer, vb::vbNo);
    // MsgBox is called without a title, so the box has to show the default title.
    EXPECT_EQ(title, "ZOR");
    // Sorting makes the check independent of the order in which the box lays out its buttons.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"Abbrechen", "Ja", "Nein"}));
}

TEST_F(FormsQtTest, AMessageBoxIsAsWideAsItsTitle) {
    vb::qtforms::Install(true);
    // The title is much longer than the one-line question, so the box's width is set by the title
    // alone.
    const QString titel = "Datei bereits vorhanden: ein langer Titel über einer kurzen Frage";
    int breite = 0, titelBreite = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        breite = box->width();
        titelBreite = QFontMetrics(box->font()).horizontalAdvance(titel);
        box->buttons().front()->click();
    });
    vb::MsgBox("Ja ?", vb::vbOKOnly, titel.toStdString());
    // This guards that the title really is wider than a narrow box would be, so the next check
    // means something.
    EXPECT_GT(titelBreite, 200);
    EXPECT_GE(breite, titelBreite);
}

// A line wider than the box can be is wrapped inside it, never cut at its right edge: at its blanks, and a
// folder name without blanks between its characters. Every line fits the text, the text lies inside the box,
// and no character is lost.
TEST_F(FormsQtTest, AMessageLineWiderThanTheBoxIsWrappedInsideIt) {
    vb::qtforms::Install(true);
    // One slash, 25 repeats of a 12-character piece and "ende" make 305 characters without a
    // blank. The box can only break this between characters.
    const QString ordner = "/" + QString("verzeichnis_").repeated(25) + "ende";
    const QString faelle[] = {"Kurz.\n" + QString("Ein Wort nach dem anderen, ").repeated(8) + "Ende.",
                              "Pfad   " + ordner + "   existiert nicht!"};
    // All whitespace is removed before comparing, so inserted line breaks and dropped blanks at a
    // wrap are ignored. Any lost or changed character still fails the test.
    const auto zeichen = [](QString t) { return t.remove(QRegularExpression("\\s")); };
    for (const QString& text : faelle) {
        SCOPED_TRACE(text.left(20).toStdString());
        // The flag proves the timer callback actually ran while MsgBox was waiting, rather than
        // the box closing unchecked.
        bool geprueft = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QString gezeigt = qttest::TextImKasten(box);
            // More line breaks in the shown text than in the given text means the box wrapped at
            // least once.
            EXPECT_GT(gezeigt.count('\n'), text.count('\n')); // wrapped
            EXPECT_EQ(zeichen(gezeigt), zeichen(text));
            geprueft = true;
            box->buttons().front()->click();
        });
        vb::MsgBox(text.toStdString(), vb::vbOKOnly | vb::vbExclamation, "ZOR-Startbild");
        EXPECT_TRUE(geprueft);
    }
}

// A box wraps its long lines between words, never between a figure and its unit: lines of figures with their
// units ("7,20 m", "-0,06 kN/m"), begun with words of every length from 1 to 12 characters so that the box's
// edge falls on every part of them.
TEST_F(FormsQtTest, AWrappedMessageKeepsEveryFigureWithItsUnit) {
    vb::qtforms::Install(true);
    QString text;
    // Line k begins with k x's and then holds ten pieces. For k = 1 and i = 0 the first piece is "
    // Auflager 0: z = 1 m, A = -0,1 kN/m; L 7,20 m". The growing prefix moves every figure past
    // the box's edge in turn.
    for (int k = 1; k <= 12; ++k) {
        text += QString("x").repeated(k);
        for (int i = 0; i < 10; ++i)
            text += QString(" Auflager %1: z = %2 m, A = -0,%3 kN/m; L %4 m")
                        .arg(i)
                        .arg(k + i)
                        .arg(k)
                        .arg(QString::number(7.2 + i, 'f', 2).replace('.', ','));
        text += "\n";
    }
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const QStringList zeilen = qttest::TextImKasten(box).split('\n');
        // The final newline makes the split yield 13 parts for the 12 given lines. More than 24
        // parts therefore needs at least 12 breaks inserted by the box.
        EXPECT_GT(zeilen.size(), 2 * 12); // wrapped
        for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
            // These are the last blank-separated word of one shown line and the first word of the
            // next, the two sides of a break.
            const QString letztes = zeilen[i].section(' ', -1), erstes = zeilen[i + 1].section(' ', 0, 0);
            const bool zahl = QRegularExpression("^-?[0-9][0-9.,]*$").match(letztes).hasMatch();
            // A break right after a figure such as "-0,06" or "7,20" is wrong when the next line
            // starts with "m" or "kN". "m,", "m;" and "kN/m;" are all caught by the prefix check.
            EXPECT_FALSE(zahl && (erstes.startsWith("m") || erstes.startsWith("kN")))
                << zeilen[i].toStdString() << " / " << zeilen[i + 1].toStdString();
        }
        geprueft = true;
        box->buttons().front()->click();
    });
    vb::MsgBox(text.toStdString(), vb::vbOKOnly | vb::vbExclamation);
    EXPECT_TRUE(geprueft);
}

// The pages were laid out for the narrower Windows faces: a caption that does not fit its label here is set
// smaller (not below three quarters of its size) until it fits, one that fits keeps its size.
TEST_F(FormsQtTest, ACaptionTooWideForItsLabelIsSetSmallerUntilItFits) {
    // One label fits at the full size. One is a single line high with a caption too wide for it.
    // One is two lines high with a caption that needs more than two lines at the full size.
    struct frmL : vb::Form {
        vb::Label lblPasst{*this, "lblPasst"}, lblBreit{*this, "lblBreit"},
            lblZweiZeilen{*this, "lblZweiZeilen"};
        frmL() : vb::Form("frmL") {
            setClientSize(6000, 2000);
            lblPasst.Move(120, 120, 2600, 240);
            lblPasst.setCaption("Anfang          x1 (m)");
            lblBreit.Move(120, 500, 2600, 240); // one line high, as on the slope page
            lblBreit.setCaption("WIRKSAMES  !!!! gamma   (kN/m3)");
            lblZweiZeilen.Move(120, 900, 1500, 480);
            lblZweiZeilen.setCaption("Vorsatz incl. Trennzeichen; z.B. für Einschubseiten.");
        }
        void Form_Load() override { Show(); }
    };
    auto& f = vb::form<frmL>();
    // These are the same wrap and alignment flags the fit check lays the caption out with.
    const int art = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    // Lays the caption out at the label's content width with unlimited height. The caption fits
    // when its width stays inside the label and its height stays within the larger of the label's
    // height and one line of the font. A label lower than one line still fits a single line this
    // way.
    auto passt = [&](QLabel* q, const QFont& font) {
        const QFontMetrics fm(font);
        const QRect r = q->contentsRect();
        const QRect n = fm.boundingRect(QRect(0, 0, r.width(), 100000), art, q->text());
        return n.width() <= r.width() && n.height() <= std::max(r.height(), fm.height());
    };
    auto* passend = static_cast<QLabel*>(vb::qtforms::WidgetOf(f.lblPasst));
    // A caption that fits keeps the full 8.25 points.
    EXPECT_DOUBLE_EQ(passend->font().pointSizeF(), 8.25);
    for (vb::Label* l : {&f.lblBreit, &f.lblZweiZeilen}) {
        auto* q = static_cast<QLabel*>(vb::qtforms::WidgetOf(*l));
        QFont voll = q->font();
        voll.setPointSizeF(8.25);
        // Each case has to be cut at the full size, otherwise a passing check below would prove
        // nothing.
        ASSERT_FALSE(passt(q, voll)) << l->name(); // at its size it would be cut
        EXPECT_LT(q->font().pointSizeF(), 8.25) << l->name();
        // The smallest allowed size is 0.75 × 8.25 = 6.1875 points.
        EXPECT_GE(q->font().pointSizeF(), 0.75 * 8.25) << l->name();
        EXPECT_TRUE(passt(q, q->font())) << l->name();
        // The caption is only set smaller, never shortened or elided.
        EXPECT_EQ(q->text().toStdString(), l->Caption());
    }
}

TEST_F(FormsQtTest, EveryMenuOfANarrowWindowIsShownInTheRowsOfItsBar) {
    struct frmBilder : vb::Form {
        // mnuSchrift is given mnuEinst as its parent, so the bar holds six top-level menus.
        vb::Menu mnuEinst{*this, "mnuEinst"}, mnuSchrift{*this, "mnuSchrift", &mnuEinst};
        vb::Menu mnuAlle{*this, "mnuAlle"}, mnuBild{*this, "mnuBild"}, mnuZurueck{*this, "mnuZurueck"};
        vb::Menu mnuBildNr{*this, "mnuBildNr"}, mnuWeiter{*this, "mnuWeiter"};
        frmBilder() : vb::Form("frmBilder") {
            mnuEinst.setCaption("Einstellungen...");
            mnuSchrift.setCaption("Schrift...");
            mnuAlle.setCaption("Alle folg. Bilder drucken");
            mnuBild.setCaption("Bild drucken");
            mnuZurueck.setCaption("zurück zu Bild 1");
            mnuBildNr.setCaption("zu Bild ...");
            mnuWeiter.setCaption("weiter");
        }
        void Form_Load() override {
            // The window is 35% of the screen wide and 6000 twips high, too narrow for the six
            // menus in one row.
            Move(0, 0, 0.35f * vb::Screen::Width(), 6000);
            Show();
        }
    };
    auto& f = vb::form<frmBilder>();
    QWidget* win = vb::qtforms::WindowOf(f);
    ASSERT_NE(win, nullptr);
    // Each row of the menu is a separate QMenuBar child of the window, collected here in child
    // order.
    auto zeilen = [&] {
        std::vector<QMenuBar*> bars;
        for (QObject* o : win->children())
            if (auto* b = qobject_cast<QMenuBar*>(o)) bars.push_back(b);
        return bars;
    };
    // Every action must have a geometry that ends inside its bar. The bar's extension button,
    // which would hold items that do not fit, must stay hidden. The actions of all rows together
    // must add up to the expected count.
    auto allesSichtbar = [&](int erwartet) {
        int gezeigt = 0;
        for (QMenuBar* b : zeilen()) {
            for (QAction* a : b->actions()) {
                const QRect r = b->actionGeometry(a);
                EXPECT_FALSE(r.isNull()) << a->text().toStdString();
                EXPECT_LT(r.right(), b->width()) << a->text().toStdString();
                ++gezeigt;
            }
            // no item behind the extension button ("»")
            for (QObject* k : b->children()) {
                if (auto* w = qobject_cast<QWidget*>(k); w && k->objectName() == "qt_menubar_ext_button") {
                    EXPECT_FALSE(w->isVisible());
                }
            }
        }
        EXPECT_EQ(gezeigt, erwartet);
    };
    ASSERT_GE(f.menuBarRows(), 2); // the six menus do not fit one row at 0.35 of the screen's width
    EXPECT_EQ(static_cast<int>(zeilen().size()), f.menuBarRows());
    allesSichtbar(6);
    // the client area begins below the last row, and the picture fills it
    const float tpp = vb::Screen::TwipsPerPixelX();
    auto* bild = vb::qtforms::SurfaceOf(f);
    ASSERT_NE(bild, nullptr);
    // The surface starts below all the rows, each one menu row of twips high in whole pixels: two
    // rows of 20 pixels each put it at y 40.
    EXPECT_EQ(bild->mapTo(win, QPoint(0, 0)).y(), f.menuBarRows() * qRound(vb::Form::MenuBarTwips / tpp));
    EXPECT_NEAR(bild->height() * tpp, f.clientHeight(), tpp);
    // a menu hidden and shown again finds its place
    f.mnuBildNr.setVisible(false);
    allesSichtbar(5);
    f.mnuBildNr.setVisible(true);
    allesSichtbar(6);
}

} // namespace

namespace {

// A press and a release of the left mouse button in the middle of the widget, as the window system
// delivers them: a real press first gives the widget the focus (events sent from here do not).
void mausKlick(QWidget* w) {
    const QPointF p = QRectF(w->rect()).center();
    // Mirrors a real press, which focuses a widget that accepts click focus. The sent events alone
    // would not move the focus.
    if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // On release no button is held any more, so the buttons argument is NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

TEST_F(FormsQtTest, AMouseClickLeavesACorrectedBoxOnlyOnceBeforeTheClick) {
    auto& f = vb::form<frmQt>();
    // A corrected value: the box takes the focus back while it is left.
    f.txtWert.LostFocus = [&f] {
        f.ev.push_back("txtWert.LostFocus");
        f.txtWert.SetFocus();
    };
    f.txtWert.SetFocus();
    // Delivers the focus change before the click, so the click really leaves the box.
    QApplication::processEvents();
    mausKlick(vb::qtforms::WidgetOf(f.cmdOK));
    // Exactly one LostFocus before Click: giving the focus back must not make the box be left
    // again during the same click. The model's text is still empty here.
    EXPECT_EQ(f.ev, (std::vector<std::string>{"txtWert.LostFocus", "cmdOK.Click:"}));
    // The model names the focused control as form.control, and the corrected box keeps it.
    EXPECT_EQ(vb::headless::focused(), "frmQt.txtWert");
}

TEST_F(FormsQtTest, TextEditedWithoutTheKeyboardReachesTheModel) {
    auto& f = vb::form<frmQt>();
    auto* e = static_cast<QLineEdit*>(vb::qtforms::WidgetOf(f.txtWert));
    f.txtWert.setText("1");
    f.txtWert.SetFocus();
    QGuiApplication::clipboard()->setText("2.75");
    e->selectAll();
    // The paste replaces the selected "1" without any key event.
    e->paste(); // what the context menu and the middle mouse button do
    EXPECT_EQ(e->text(), "2.75");
    EXPECT_EQ(f.txtWert.Text(), "2.75"); // what the program reads when the box is left
    // The caret stands after the four pasted characters of "2.75".
    EXPECT_EQ(f.txtWert.SelStart(), 4);
}

TEST_F(FormsQtTest, TheMouseOnAPictureBoxGivesItsPointInTwips) {
    struct frmFarben : vb::Form {
        vb::ControlArray<vb::PictureBox> Picture1{*this, "Picture1"};
        std::vector<std::string> ev;
        frmFarben() : vb::Form("frmFarben") {
            setClientSize(3000, 1500);
            // Only index 2 exists, so the handlers have to receive 2 as the index.
            Picture1.add(2).Move(300, 300, 1500, 750);
            Picture1.onMouseDown([this](int16_t i, int16_t b, int16_t, float x, float y) {
                ev.push_back("MouseDown(" + std::to_string(i) + ") " + std::to_string(b) + " " +
                             std::to_string(std::lround(x)) + "/" + std::to_string(std::lround(y)));
            });
            Picture1.onClick([this](int16_t i) { ev.push_back("Click(" + std::to_string(i) + ")"); });
        }
        void Form_Load() override { Show(); }
    };
    auto& f = vb::form<frmFarben>();
    const float tpp = vb::Screen::TwipsPerPixelX();
    // The picture is drawn on: a click lands on its drawing surface inside the box's border.
    QWidget* w = vb::qtforms::SurfaceOf(f.Picture1(2));
    ASSERT_NE(w, nullptr);
    // The point is given in pixels on the surface. At 15 twips per pixel the handler gets x 150
    // and y 60, and button 1 for the left button.
    const QPointF p(10, 4);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    EXPECT_EQ(f.ev, (std::vector<std::string>{"MouseDown(2) 1 " + std::to_string(std::lround(10 * tpp)) +
                                                  "/" + std::to_string(std::lround(4 * tpp)),
                                              "Click(2)"}));
}

TEST_F(FormsQtTest, AnErrorInAHandlerReachesTheWaitInsteadOfVanishing) {
    auto& f = vb::form<frmQt>();
    // The exception is thrown while Qt is delivering the click. click() still returns normally
    // here.
    f.cmdOK.Click = [] { throw std::out_of_range("Index"); };
    static_cast<QPushButton*>(vb::qtforms::WidgetOf(f.cmdOK))->click();
    // The next DoEvents rethrows it to the program's wait.
    EXPECT_THROW(vb::DoEvents(), std::out_of_range);
    // A second throw here would escape the test, which Google Test reports as a failure. The error
    // is therefore raised only once.
    vb::DoEvents(); // reported once
}

TEST_F(FormsQtTest, TheQtWindowOfAnUnloadedWindowIsFreed) {
    // QPointer becomes null when the QWidget is destroyed, so it shows whether the unload freed
    // the window.
    QPointer<QWidget> win = vb::qtforms::WindowOf(vb::form<frmQt>());
    vb::Unload<frmQt>();
    // The window has to be gone once DoEvents has run.
    vb::DoEvents();
    EXPECT_TRUE(win.isNull());
    // Unloaded by the user's click, inside the program's wait.
    auto& f = vb::form<frmQt>();
    win = vb::qtforms::WindowOf(f);
    // This time the form unloads itself inside its own Click handler, while Qt is still delivering
    // that click.
    f.cmdOK.Click = [&f] { vb::Unload(f); };
    static_cast<QPushButton*>(vb::qtforms::WidgetOf(f.cmdOK))->click();
    vb::DoEvents();
    EXPECT_TRUE(win.isNull());
}

TEST_F(FormsQtTest, AHiddenMaximizedWindowStaysHiddenWhenItChanges) {
    auto& f = vb::form<frmQt>();
    // The window is maximized and then hidden, and its caption changes while it is hidden.
    f.setWindowState(vb::vbMaximized);
    f.Hide();
    f.setCaption("Bericht");
    // The caption change must not show the hidden window again.
    EXPECT_FALSE(vb::qtforms::WindowOf(f)->isVisible());
    f.Show();
    // Show brings the window back with the caption set while it was hidden.
    EXPECT_TRUE(vb::qtforms::WindowOf(f)->isVisible());
    EXPECT_EQ(vb::qtforms::WindowOf(f)->windowTitle(), "Bericht");
}

} // namespace
