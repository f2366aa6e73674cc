// The program's windows on a real X display with a window manager, as a user sees them: the first start
// reads a project typed by name, the new project is entered through its pages and calculated, the report
// window opens its menu and the pictures jump to picture 3; and the first calculation of an example as a new
// user makes it after the run command: an example taken from the list of project files, its report and
// pictures. Every window, every message box and the menu are captured as the screen shows them (the root
// window cut to the window's frame, never the window's own picture, which can hold what the screen does not
// show) and checked: something is drawn, the frame's top edge lies on the screen, the caption and the OK
// button lie inside the capture.
//
// tools/display-test.sh runs this on Xvfb with openbox; on any other platform the tests are skipped, or fail
// under ZOR_ANZEIGE_PFLICHT=1 (the checked build's run).
// ZOR_BILD_ORDNER keeps the captures for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/project/project_dialogs.h"
#include "dialogs/stages/stage_dialogs.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/report_copy.h"
#include "frame/settings.h"
#include "graphics/frmZorG1.h"
#include "graphics/picture_sequence.h"
#include "platform/draw/recorder.h"
#include "platform/forms/forms.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/qt/draw_printer.h"
#include "platform/qt/draw_qt.h"
#include "platform/qt/forms_qt.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"
#include "report/frmAnzeigen.h"
#include "request/run_windows.h"
#include "request/working_folder.h"
#include "run/connect_windows.h"
#include "run/frmAuswahl.h"
#include "run/frmDListe.h"
#include "run/frmTitel.h"
#include "run/program.h"
#include "run/progress_window.h"
#include "run/windows.h"
#include "tests/app/qt_script.h"
#include "tests/platform/qt/message_box_text.h"
#include "tests/run/new_project_script.h"
#include "tests/support/kept_findings.h"
#include "tests/support/large_project.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"

namespace fs = std::filesystem;
using neuprojekt::Schritt;
using zorm1::P;

namespace {

bool AufX11() {
    return QGuiApplication::platformName() == "xcb";
}

// Lets the window system and the program work for ms milliseconds, asleep while neither has anything to do
// (a timer ends the last wait for events): the tests beside this one keep the processor.
void Lassen(int ms) {
    QElapsedTimer t;
    t.start();
    QTimer wecker;
    wecker.start(ms);
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Lets the window system and the program work until `fertig` holds, at most ms milliseconds; whether it
// holds. What the window manager does takes its time, and on a busy machine much more of it.
bool LassenBis(const std::function<bool()>& fertig, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!fertig() && t.elapsed() < ms)
        Lassen(20);
    return fertig();
}

// The frame of a window on the screen, as its native window has it. The widget's own frameGeometry() keeps
// frame margins it took while the window manager was still building the frame (a frame of 1 x 1 pixels on a
// busy machine) until the window moves or changes its size; the native window's are the window manager's.
QRect Rahmen(const QWidget* w) {
    return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry();
}

// What the screen shows in a rectangle of the root window.
QImage Bildschirm(const QRect& r) {
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

// How many pixels of a part of an image have each colour.
std::map<QRgb, int> Farben(const QImage& bild, const QRect& teil) {
    std::map<QRgb, int> n;
    const QRect r = teil.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++n[bild.pixel(x, y) & 0xFFFFFF];
    return n;
}

// The menus of a window that the screen does not show where its bar has them, each named by its caption: a
// menu on the screen shows (nearly) the same pixels there as its bar draws itself; one that another window
// covers shows that window. A menu beyond the screen's edge counts as hidden too. ZOR_BILD_ORDNER keeps
// the whole screen as ganzer_schirm_<name>.png.
std::vector<std::string> VerdeckteMenues(const std::string& name, QWidget* win) {
    std::vector<std::string> verdeckt;
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    const QImage alles = Bildschirm(schirm);
    if (const char* o = std::getenv("ZOR_BILD_ORDNER"))
        alles.save(QString::fromStdString((fs::path(o) / ("ganzer_schirm_" + name + ".png")).string()));
    int menues = 0;
    for (QMenuBar* bar : win->findChildren<QMenuBar*>()) {
        if (!bar->isVisible()) continue;
        const QImage selbst = bar->grab().toImage();
        for (QAction* a : bar->actions()) {
            const QRect r = bar->actionGeometry(a);
            if (r.isEmpty() || !a->isVisible()) continue;
            ++menues;
            const QRect aufSchirm(bar->mapToGlobal(r.topLeft()), r.size());
            const QString text = a->text();
            if (!schirm.contains(aufSchirm)) {
                verdeckt.push_back(text.toStdString() + " (beyond the screen)");
                continue;
            }
            const double dpr = selbst.devicePixelRatio();
            int gleich = 0, alle = 0;
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x) {
                    const QPoint s = aufSchirm.topLeft() + QPoint(x, y);
                    const QPoint b(static_cast<int>((r.left() + x) * dpr),
                                   static_cast<int>((r.top() + y) * dpr));
                    if (!selbst.rect().contains(b)) continue;
                    ++alle;
                    gleich += (alles.pixel(s) & 0xFFFFFF) == (selbst.pixel(b) & 0xFFFFFF);
                }
            if (alle == 0 || gleich < 0.95 * alle)
                verdeckt.push_back(text.toStdString() + " (" + std::to_string(gleich) + " of " +
                                   std::to_string(alle) + " pixels as its bar draws them)");
        }
    }
    if (menues == 0) verdeckt.push_back("no menu on the bar");
    return verdeckt;
}

// Every menu of the windows in view, once the screen shows them drawn (at most 30 s).
void MenuesPruefen(const std::vector<std::string>& fenster) {
    auto verdeckt = [&] {
        std::vector<std::string> v;
        for (const std::string& name : fenster) {
            vb::Form* f = vb::LoadedForm(name);
            if (!f) {
                v.push_back(name + " is not open");
                continue;
            }
            for (const auto& m : VerdeckteMenues(name, vb::qtforms::WindowOf(*f)))
                v.push_back(name + ": the menu " + m + " is not in view");
        }
        return v;
    };
    LassenBis([&] { return verdeckt().empty(); });
    for (const std::string& v : verdeckt())
        ADD_FAILURE() << v;
}

// How much of a window's client area no other shown window of the program covers, and how many of those
// pixels the screen shows as the window draws itself: a piece of the window in view, which a click brings to
// the front.
struct ImBlick {
    int frei = 0, gleich = 0;
};
// The client area of a window outside the frames `davor` (all of it when none is given).
ImBlick WieGezeichnet(QWidget* w, const std::vector<QRect>& davor = {}) {
    ImBlick b;
    const QImage selbst = w->grab().toImage();
    const QRect client(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QImage schirm = Bildschirm(client);
    const QRect bild = QGuiApplication::primaryScreen()->geometry();
    for (int y = 0; y < client.height() && y < selbst.height() && y < schirm.height(); ++y)
        for (int x = 0; x < client.width() && x < selbst.width() && x < schirm.width(); ++x) {
            const QPoint p = client.topLeft() + QPoint(x, y);
            if (!bild.contains(p) ||
                std::any_of(davor.begin(), davor.end(), [&](const QRect& r) { return r.contains(p); }))
                continue;
            ++b.frei;
            b.gleich += (schirm.pixel(x, y) & 0xFFFFFF) == (selbst.pixel(x, y) & 0xFFFFFF);
        }
    return b;
}
ImBlick SichtbarerTeil(const std::string& name) {
    vb::Form* f = vb::LoadedForm(name);
    if (!f) return {};
    std::vector<QRect> davor;
    for (vb::Form* g : vb::Forms())
        if (g != f && g->Visible()) davor.push_back(Rahmen(vb::qtforms::WindowOf(*g)));
    return WieGezeichnet(vb::qtforms::WindowOf(*f), davor);
}

// The horizontal labels of a recorded picture that lie on another, measured in their fonts on the window's
// screen: each pair of texts. The same text printed again exactly on itself shows as one.
std::vector<std::pair<std::string, std::string>> Ueberlappungen(const vb::draw::RecordingSurface& mitschrift,
                                                                QWidget* win) {
    struct Feld {
        std::string text;
        QRectF r;
    };
    std::vector<Feld> felder;
    for (const auto& r : mitschrift.Records())
        if (r.op == vb::draw::RecordOp::Print && r.text.find_first_not_of(' ') != std::string::npos) {
            const auto e = vb::draw::qt::Measure(r.text, r.font, win);
            felder.push_back({r.text, QRectF(r.tx1, r.ty1, e.width, e.height)});
        }
    std::vector<std::pair<std::string, std::string>> paare;
    for (std::size_t i = 0; i < felder.size(); ++i)
        for (std::size_t j = i + 1; j < felder.size(); ++j) {
            const QRectF u = felder[i].r.intersected(felder[j].r);
            const bool gleich = felder[i].text == felder[j].text &&
                                (felder[i].r.topLeft() - felder[j].r.topLeft()).manhattanLength() <= 15;
            if (!gleich && u.width() > 15 && u.height() > 15)
                paare.emplace_back(felder[i].text, felder[j].text);
        }
    return paare;
}

// Captures every window as the screen shows it and checks it. Its own timers and the script's steps
// wait while it captures.
class Kamera {
public:
    bool beschaeftigt = false;
    std::set<std::string> aufgenommen;
    std::map<std::string, QImage> bilder;
    // The input pages whose opening leaves the pointer on their OK button (the safety pages too, which the
    // start dialog shows after their loading has placed it).
    std::set<std::string> zeigerAufOk = {
        "frmWand1",   "frmBoden1",  "frmBoden2",  "frmBoden3",  "frmAushub1", "frmAushub1b", "frmAushub2",
        "frmAushub3", "frmAushub4", "frmAushub6", "frmAushub7", "frmAushub8", "frmLast1",    "frmLast2",
        "frmLast4",   "frmAnker1",  "frmAusgabe", "frmBTeilSi", "frmBTeilSi2"};

    // The window (a Qt window with a frame of the window manager) once it is shown, framed and drawn.
    // ok: the button that must lie inside the capture (nullptr: the window has none).
    QImage Aufnehmen(const std::string& name, QWidget* w, QWidget* ok) {
        beschaeftigt = true;
        struct Frei {
            bool& b;
            ~Frei() { b = false; }
        } frei{beschaeftigt};
        EXPECT_TRUE(w && w->isVisible()) << name;
        if (!w || !w->isVisible()) return {};
        // The window manager maps, frames and places the window, and it is drawn: on a busy machine any of
        // these may take seconds, and a frame at rest for a moment is not yet the frame it keeps. So the
        // capture waits until the screen shows what is checked (the window framed, exposed, at rest for
        // 300 ms, and each check below met), at most 30 s; only then are the checks reported.
        QElapsedTimer t, ruhig;
        t.start();
        ruhig.start();
        QRect vorher;
        QImage bild;
        std::vector<std::string> fehler;
        do {
            Lassen(50);
            const bool gerahmt = Rahmen(w) != w->geometry() || (w->windowFlags() & Qt::Popup);
            const bool gezeigt = w->windowHandle() && w->windowHandle()->isExposed();
            if (Rahmen(w) != vorher || !gerahmt || !gezeigt) ruhig.restart();
            vorher = Rahmen(w);
            if (ruhig.elapsed() < 300) continue;
            bild = Bildschirm(Rahmen(w));
            fehler = Pruefen(w, ok, bild);
            if (fehler.empty()) break;
            ruhig.restart();
        } while (t.elapsed() < 30000);
        if (bild.isNull()) {
            bild = Bildschirm(Rahmen(w));
            fehler = Pruefen(w, ok, bild);
        }
        const QRect rahmen = Rahmen(w);
        if (std::getenv("ZOR_ANZEIGE_PROTOKOLL"))
            std::fprintf(stderr, "%s: Rahmen %d,%d %dx%d, Fenster %d,%d %dx%d nach %lld ms\n", name.c_str(),
                         rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height(), w->geometry().x(),
                         w->geometry().y(), w->geometry().width(), w->geometry().height(),
                         static_cast<long long>(t.elapsed()));
        for (const std::string& f : fehler)
            ADD_FAILURE() << name << ": " << f;
        aufgenommen.insert(name);
        bilder[name] = bild;
        if (const char* o = std::getenv("ZOR_BILD_ORDNER"))
            bild.save(QString::fromStdString((fs::path(o) / ("schirm_" + name + ".png")).string()));
        // an input page puts the pointer onto its OK button, where a click takes it (once the window manager
        // has framed the window: later on a busy machine)
        if (ok && zeigerAufOk.count(name)) {
            const QRect knopf(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            QElapsedTimer warten;
            warten.start();
            while (!knopf.contains(QCursor::pos()) && warten.elapsed() < 30000)
                Lassen(50);
            if (std::getenv("ZOR_ANZEIGE_PROTOKOLL"))
                std::fprintf(stderr, "%s: Zeiger %d,%d, OK %d,%d %dx%d\n", name.c_str(), QCursor::pos().x(),
                             QCursor::pos().y(), knopf.x(), knopf.y(), knopf.width(), knopf.height());
            EXPECT_TRUE(knopf.contains(QCursor::pos()))
                << name << ": the pointer stands at " << QCursor::pos().x() << "," << QCursor::pos().y()
                << ", the OK button at " << knopf.x() << "," << knopf.y() << " " << knopf.width() << "x"
                << knopf.height();
        }
        return bild;
    }

    // What is wrong with a window as the screen shows it (bild: the screen in its frame).
    static std::vector<std::string> Pruefen(QWidget* w, QWidget* ok, const QImage& bild) {
        std::vector<std::string> f;
        const QRect rahmen = Rahmen(w);
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        // the frame's top edge on the screen (a maximised window's border may lie just beyond the screen's
        // edge, as the window manager places it: there its window itself is checked). The window manager
        // may have laid the window out maximised before Qt reports the state, so a frame as wide or as high
        // as the screen counts as maximised too. Left and right, the frame's thin border may reach beyond
        // the screen (a window brought back from maximised keeps the maximised place of its border): the
        // window itself stands on the screen there.
        const bool maximiert = w->isMaximized() || (w->windowState() & Qt::WindowMaximized) ||
                               rahmen.width() >= schirm.width() || rahmen.height() >= schirm.height();
        const QRect kante = maximiert ? w->geometry() : rahmen;
        if (kante.top() < schirm.top() || kante.top() >= schirm.bottom())
            f.push_back("the frame's top edge lies off the screen, at " + std::to_string(kante.top()));
        if (w->geometry().left() < schirm.left() || w->geometry().left() >= schirm.right())
            f.push_back("the window's left edge lies off the screen, at " +
                        std::to_string(w->geometry().left()));
        if (w->geometry().left() - rahmen.left() > 8)
            f.push_back("the frame's border is wider than 8 pixels");
        // drawn: the client area shows more than one colour and is not mostly black
        const QRect client(w->geometry().topLeft() - rahmen.topLeft(), w->geometry().size());
        const auto farben = Farben(bild, client);
        int schwarz = 0, alle = 0;
        for (auto [farbe, n] : farben) {
            alle += n;
            if (farbe == 0) schwarz = n;
        }
        if (farben.size() <= 1) f.push_back("the screen shows one colour");
        if (schwarz >= alle / 2) f.push_back("the screen shows it black");
        // the caption: a title bar of the window manager above the client area, with its text drawn
        if (!(w->windowFlags() & Qt::Popup)) {
            const QRect titel(0, 0, rahmen.width(), w->geometry().top() - rahmen.top());
            if (titel.height() < 10)
                f.push_back("no title bar");
            else if (Farben(bild, titel).size() <= 2)
                f.push_back("the title bar shows no caption");
        }
        // the OK button inside the capture and on the screen
        if (ok) {
            const QRect knopf(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            if (!ok->isVisible()) f.push_back("the OK button is not shown");
            if (!rahmen.contains(knopf)) f.push_back("the OK button lies outside the window");
            if (!schirm.contains(knopf)) f.push_back("the OK button lies outside the screen");
        }
        return f;
    }

    // A window of the program, with its OK button when it has one.
    void Fenster(const std::string& name) {
        if (aufgenommen.count(name)) return;
        vb::Form* f = vb::LoadedForm(name);
        if (!f || !f->Visible()) return;
        QWidget* ok = nullptr;
        for (vb::Control* c : f->controls())
            if (c->kind() == vb::ControlKind::CommandButton &&
                (c->name() == "cmdOK" || static_cast<vb::CommandButton*>(c)->Caption() == "OK") &&
                c->effectivelyVisible()) {
                ok = vb::qtforms::WidgetOf(*c);
                break;
            }
        Aufnehmen(name, vb::qtforms::WindowOf(*f), ok);
    }
    // Every shown window of the program not yet captured.
    void AlleFenster() {
        for (vb::Form* f : vb::Forms())
            if (f->Visible()) Fenster(f->name());
    }
};

// Message boxes: each one captured once it is drawn, checked to be in front and its text as a reader sees
// it, then answered with the button its title asks for (else its default button).
class Meldungen {
public:
    explicit Meldungen(Kamera& k) : kamera_(k) {}
    std::map<std::string, QString> antworten;
    std::vector<std::string> gesehen;
    std::vector<QString> texte; // the text of each box as it shows it

    void Beobachten() {
        QTimer::singleShot(30, &zeitgeber_, [this] { Beobachten(); });
        if (kamera_.beschaeftigt || ende_) return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        const std::string titel = box->windowTitle().toStdString();
        gesehen.push_back(titel);
        QAbstractButton* knopf = box->defaultButton();
        if (auto it = antworten.find(titel); it != antworten.end())
            for (QAbstractButton* b : box->buttons())
                if (b->text() == it->second) knopf = b;
        kamera_.Aufnehmen("meldung_" + std::to_string(gesehen.size()), box, box->defaultButton());
        texte.push_back(qttest::TextImKasten(box));
        // in front of every other window: the screen shows the box as it draws itself
        kamera_.beschaeftigt = true;
        auto vorn = [box] {
            const ImBlick b = WieGezeichnet(box);
            return b.frei > 0 && b.gleich >= 0.95 * b.frei;
        };
        EXPECT_TRUE(LassenBis(vorn)) << titel << ": another window covers the box";
        kamera_.beschaeftigt = false;
        if (knopf) knopf->click();
    }
    void Ende() { ende_ = true; }

private:
    QObject zeitgeber_; // the context of the timer: no more looks once the watch is gone
    Kamera& kamera_;
    bool ende_ = false;
};

class Anzeige : public ::testing::Test {
protected:
    zortest::WorkingFolder arbeit;
    void SetUp() override {
        vb::draw::qt::EnsureQtApp();
        if (!AufX11()) {
            // the checked build asks for the display tests to run: a skip there would pass unseen
            const char* pflicht = std::getenv("ZOR_ANZEIGE_PFLICHT");
            if (pflicht && std::string_view(pflicht) == "1")
                FAIL() << "no X display, and ZOR_ANZEIGE_PFLICHT=1 asks for one (tools/display-test.sh)";
            GTEST_SKIP() << "no X display (tools/display-test.sh runs this on Xvfb)";
        }
        // the root folder of this start, with no settings file
        fs::create_directories(arbeit / "daten");
        ::setenv("XDG_DATA_HOME", (arbeit / "daten").c_str(), 1);
        for (const char* liste : {"zorSPw.txt", "zorTBw.txt"})
            fs::copy_file(fs::path(ZOR_SHIPPED_DATA) / liste, arbeit / liste);
        fs::copy_file(fs::path(ZOR_TEST_DATA) / "Traegerbohlwand_verankert",
                      arbeit / "Traegerbohlwand_verankert");
        fs::create_directories(arbeit / "projekte");
        // an older file of the new project's name: leaving the name box asks whether to overwrite it
        fs::copy_file(fs::path(ZOR_TEST_DATA) / "Spundwand_frei", arbeit / "projekte" / "Neubau_Spundwand");
        // The program as app/main.cpp starts it: real message boxes, printouts as PDF files.
        vb::headless::ResetForms();
        vb::qtforms::Install(true);
        vb::draw::qt::InstallPrinter();
        RegisterFrameRunWindows();
        RegisterProjectDialogs();
        RegisterStageDialogs();
        zorrun::FensterAnschliessen();
        zorm1::ResetProjectData();
        Anzeigen::GrafikFensterplatz = {};
    }
    void TearDown() override {
        if (!AufX11()) return;
        zorrun::FensterTrennen();
        vb::qtforms::Uninstall();
        vb::headless::ResetForms();
        vb::ClearRegistry();
        zorm1::ResetProjectData();
        Anzeigen::GrafikFensterplatz = {};
    }
};

bool MeldungOffen() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
}

// The text of a PDF file as pdftotext reads it; "" where the tool is missing.
std::string PdfText(const fs::path& pdf) {
    const std::string befehl = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
    std::string text;
    if (FILE* f = ::popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;)
            text.append(puffer, n);
        ::pclose(f);
    }
    return text;
}

// "Berechnung starten", and while the pictures wait, `blick` looks at the windows every 50 ms (one look at a
// time: a capture lets the events run, and with them the timer) until it says that the looking is done, at
// most two minutes; then the graphics window is closed and the request returns. Whether the looking was done.
bool BilderAnsehen(const std::function<bool(frmZorG1*)>& blick) {
    QElapsedTimer uhr;
    uhr.start();
    bool imGang = false, fertig = false;
    QObject zeitgeber;
    std::function<void()> schritt = [&] {
        if (imGang || fertig) return;
        imGang = true;
        auto* g = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        const bool abgelaufen = uhr.elapsed() > 120000;
        fertig = abgelaufen || blick(g);
        if (fertig && g) vb::user::close("frmZorG1");
        imGang = false;
        if (!fertig) QTimer::singleShot(50, &zeitgeber, schritt);
        EXPECT_FALSE(abgelaufen) << "the pictures did not come";
    };
    QTimer::singleShot(50, &zeitgeber, schritt);
    vb::user::click("frmAuswahl.cmdStart");
    return fertig;
}

TEST_F(Anzeige, OnAFirstStartAProjectTypedByItsNameIsReadFromTheCurrentFolder) {
    Kamera kamera;
    Meldungen meldungen(kamera);
    meldungen.antworten["Datei lesen"] = "Nein";
    meldungen.Beobachten();
    // The start window, then the start dialog with no settings file. A name that is not there asks
    // "Neuer Versuch ?" ("Nein" empties the read boxes); the example typed by its name alone is read.
    neuprojekt::Skript sk;
    sk.klick("frmZOR0.cmdOK");
    // the file dialog and the list of project files, each opened and closed without a choice
    sk.klick("frmTitel.cmdDatei(0)");
    sk.klick("frmDateiwahl.cmdEsc");
    sk.klick("frmTitel.cmdDatei(2)");
    sk.klick("frmDListe.cmdOK(1)");
    sk.in("frmTitel.txtEin(1)", "gibt_es_nicht");
    sk.schritte.push_back({Schritt::Fokus, "frmTitel.txtEin(4)"});
    sk.in("frmTitel.txtEin(1)", "Traegerbohlwand_verankert");
    sk.schritte.push_back({Schritt::Fokus, "frmTitel.txtEin(4)"});
    sk.klick("frmTitel.cmdEsc"); // "Eingabe abbrechen": the program ends
    std::string gelesen;
    int16_t lagen = 0;
    apptest::QtSkript skript(sk.schritte);
    skript.angehalten = [&] { return kamera.beschaeftigt || MeldungOffen(); };
    skript.vorher = [&](const Schritt& s) {
        if (s.pfad == "frmTitel.cmdEsc") {
            gelesen = P.DatenGelesen == -1 ? P.GanzerName : "";
            lagen = P.AnzErd;
        }
        kamera.AlleFenster();
    };
    vb::FormByName("frmZOR0");
    EXPECT_THROW(skript.alle(), vb::ProgramEnd);
    meldungen.Ende();
    EXPECT_EQ(gelesen, (arbeit / "Traegerbohlwand_verankert").string());
    EXPECT_EQ(lagen, 3); // the example's layers
    EXPECT_EQ(meldungen.gesehen, (std::vector<std::string>{"Datei lesen"}));
    for (const char* f : {"frmZOR0", "frmTitel", "frmDateiwahl", "frmDListe", "meldung_1"})
        EXPECT_TRUE(kamera.aufgenommen.count(f)) << f;
}

TEST_F(Anzeige, EveryWindowOfANewProjectAndItsCalculationIsDrawnOnTheScreenWithItsTitleBar) {
    Kamera kamera;
    Meldungen meldungen(kamera);
    meldungen.antworten["Datei bereits vorhanden"] = "Ja";
    meldungen.Beobachten();

    // The start window, the start dialog and the new project through all its pages.
    neuprojekt::Skript start;
    start.klick("frmZOR0.cmdOK");
    neuprojekt::Skript neu = neuprojekt::NeuesProjekt();
    std::vector<Schritt> schritte = start.schritte;
    schritte.insert(schritte.end(), neu.schritte.begin(), neu.schritte.end());
    apptest::QtSkript skript(schritte);
    skript.angehalten = [&] { return kamera.beschaeftigt || MeldungOffen(); };
    skript.vorher = [&](const Schritt& s) {
        if (std::getenv("ZOR_ANZEIGE_PROTOKOLL")) std::fprintf(stderr, "Schritt %s\n", s.pfad.c_str());
        if (s.art == Schritt::Klick && s.pfad.ends_with(".cmdOK")) kamera.Fenster(s.fenster());
        kamera.AlleFenster();
    };
    vb::FormByName("frmZOR0");
    skript.alle();
    // the questions before the stages 2 and 3 and the load case 2, typed above their counts, answered "Ja"
    EXPECT_EQ(meldungen.gesehen, (std::vector<std::string>{"Datei bereits vorhanden", "Neuer Aushubzustand",
                                                           "Neuer Aushubzustand", "Neuer Lastfall"}));
    kamera.Fenster("frmAuswahl");

    // The calculation: the report window and the graphics window with its picture sequence, inside the
    // click on "Berechnung starten". What the user does there comes from a timer.
    const fs::path ausgaben = arbeit / "bilder";
    int schritt = 0;
    QElapsedTimer uhr;
    uhr.start();
    QImage bild1, bild3;
    bool imGang = false;
    QObject zeitgeber; // the timer's context: its steps end with the test
    std::function<void()> schritt1;
    std::function<void()> weiter = [&] {
        // one pass at a time: a capture lets the events run, and with them this timer
        if (imGang) return;
        imGang = true;
        try {
            schritt1();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "step " << schritt << ": " << e.what();
            schritt = 4;
            if (vb::LoadedForm("frmZorG1")) vb::user::close("frmZorG1");
        }
        imGang = false;
        if (schritt < 4) QTimer::singleShot(50, &zeitgeber, weiter);
    };
    schritt1 = [&] {
        auto* g = static_cast<frmZorG1*>(vb::LoadedForm("frmZorG1"));
        auto beenden = [&] {
            if (g) vb::user::close("frmZorG1");
        };
        if (uhr.elapsed() > 120000) {
            ADD_FAILURE() << "the pictures did not come (step " << schritt << ")";
            beenden();
            return;
        }
        if (kamera.beschaeftigt || MeldungOffen()) return;
        if (!g || !g->Visible() || g->Folge().verlauf.empty()) return;
        const auto& folge = g->Folge();
        if (std::getenv("ZOR_ANZEIGE_PROTOKOLL"))
            std::fprintf(stderr, "Bilder: Schritt %d, Bild %d\n", schritt, folge.BildNr);
        switch (schritt) {
        case 0: { // picture 1 waits: every window as the screen shows it, every menu of the pictures visible
            if (folge.BildNr != 1) return;
            kamera.AlleFenster();
            bild1 = kamera.bilder["frmZorG1"];
            QWidget* win = vb::qtforms::WindowOf(*g);
            int menues = 0;
            for (QObject* o : win->children())
                if (auto* bar = qobject_cast<QMenuBar*>(o))
                    for (QAction* a : bar->actions()) {
                        const QRect r = bar->actionGeometry(a);
                        EXPECT_FALSE(r.isNull()) << a->text().toStdString();
                        EXPECT_TRUE(win->rect().contains(QRect(bar->mapTo(win, r.topLeft()), r.size())))
                            << a->text().toStdString();
                        ++menues;
                    }
            // "Einstellungen...", "Alle folg. Bilder drucken", "Bild drucken", "zurück zu Bild 1", "zu Bild
            // ...", "weiter"
            EXPECT_EQ(menues, 6);
            ++schritt;
            break;
        }
        case 1: { // the report window's menu "Einstellungen..."
            vb::Form* a = vb::LoadedForm("frmAnzeigen");
            ASSERT_NE(a, nullptr);
            QWidget* win = vb::qtforms::WindowOf(*a);
            for (QObject* o : win->children())
                if (auto* bar = qobject_cast<QMenuBar*>(o))
                    for (QAction* m : bar->actions())
                        if (m->text() == "Einstellungen..." && m->menu()) {
                            // opened as a click on it opens it: below its place on the bar
                            const QRect r = bar->actionGeometry(m);
                            m->menu()->popup(bar->mapToGlobal(r.bottomLeft()));
                            kamera.Aufnehmen("frmAnzeigen_Einstellungen", m->menu(), nullptr);
                            m->menu()->close();
                        }
            EXPECT_TRUE(kamera.aufgenommen.count("frmAnzeigen_Einstellungen"));
            // "H504  ein": the strip of the header and footer texts comes up
            vb::user::menu("frmAnzeigen.mnuH504ein");
            kamera.Fenster("frmHeft504B");
            ++schritt;
            break;
        }
        case 2: { // "zu Bild ..." with 3: the number box, then its OK
            vb::user::menu("frmZorG1.mnuBildNr");
            Lassen(100);
            EXPECT_TRUE(g->frmBildNr.Visible());
            QWidget* box = vb::qtforms::WidgetOf(g->txtBildNr);
            QWidget* ok = vb::qtforms::WidgetOf(g->cmdOKBildNr);
            ASSERT_TRUE(box && ok);
            EXPECT_TRUE(box->isVisible());
            EXPECT_FALSE(box->geometry().intersects(ok->geometry()));
            vb::user::focus("frmZorG1.txtBildNr");
            vb::user::type("3");
            vb::user::click("frmZorG1.cmdOKBildNr");
            ++schritt;
            break;
        }
        case 3: // picture 3 (the results of load case 1, stage 1) waits
            if (folge.BildNr != 3) return;
            EXPECT_EQ(folge.BildTyp, zorg::kErgebnis);
            bild3 = kamera.Aufnehmen("frmZorG1_Bild3", vb::qtforms::WindowOf(*g), nullptr);
            EXPECT_NE(bild1, bild3);
            ++schritt;
            beenden();
            break;
        }
    };
    QTimer::singleShot(50, &zeitgeber, weiter);
    vb::user::click("frmAuswahl.cmdStart");
    EXPECT_EQ(schritt, 4);
    meldungen.Ende();
    for (const char* f : {"frmAnzeigen", "frmZorG1", "frmStartSeite", "frmHeft504B"})
        EXPECT_TRUE(kamera.aufgenommen.count(f)) << f;
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

// The first calculation after the run command (tools/run.sh): the examples copied into the projects folder of
// its own and entered in the list of project files (tools/beispiele.sh); "Weiter" in the start window, an
// example taken from the list, OK through the safety pages, "Berechnung starten". The report window shows the
// example's report, the pictures come up and step on with "weiter" to the first result picture. Every window
// on the way is captured as the screen shows it.
TEST_F(Anzeige, AnExampleTakenFromTheListIsCalculatedAndShowsItsReportAndPictures) {
    const std::string beispiel = "Spundwand_verankert"; // partial factors: both safety pages
    const fs::path projekte = arbeit / "projekte";
    const std::string befehl = "bash '" +
                               (fs::path(ZOR_EXAMPLES).parent_path() / "tools" / "beispiele.sh").string() +
                               "' '" + projekte.string() + "'";
    ASSERT_EQ(std::system(befehl.c_str()), 0); // with this start's XDG_DATA_HOME, as the run command has it
    ::setenv("ZOR_PROJEKTORDNER", projekte.c_str(), 1);
    struct Aufraeumen {
        ~Aufraeumen() { ::unsetenv("ZOR_PROJEKTORDNER"); }
    } aufraeumen;
    // The example's place in the list the window shows (every entry is there: its file exists).
    const std::vector<std::string> liste = zortest::Zeilen(arbeit / "daten" / "JyRootJy" / "ZorDList.txt");
    int32_t eintrag = -1;
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].ends_with("/" + beispiel + "\"")) eintrag = static_cast<int32_t>(i);
    ASSERT_GE(eintrag, 0) << "the run command did not enter the example in the list";

    Kamera kamera;
    Meldungen meldungen(kamera);
    // leaving the save name, which is the example's own: it is overwritten, as the user confirms
    meldungen.antworten["Datei bereits vorhanden"] = "Ja";
    meldungen.Beobachten();
    neuprojekt::Skript sk;
    sk.klick("frmZOR0.cmdOK"); // "Weiter"
    sk.klick("frmTitel.cmdDatei(2)");
    sk.eintrag("frmDListe.List1", eintrag);
    sk.klick("frmDListe.cmdOK(0)"); // "Ausgewählte Datei einlesen"
    sk.klick("frmTitel.cmdOK");
    sk.klick("frmBTeilSi.cmdOK");
    sk.klick("frmBTeilSi2.cmdOK");
    std::string gewaehlt;
    apptest::QtSkript skript(sk.schritte);
    skript.angehalten = [&] { return kamera.beschaeftigt || MeldungOffen(); };
    skript.vorher = [&](const Schritt& s) {
        if (std::getenv("ZOR_ANZEIGE_PROTOKOLL")) std::fprintf(stderr, "Schritt %s\n", s.pfad.c_str());
        if (s.pfad == "frmDListe.cmdOK(0)") {
            const vb::ListBox& l = vb::form<frmDListe>().List1;
            gewaehlt = l.ListIndex() >= 0 ? l.List(l.ListIndex()) : "";
        }
        kamera.AlleFenster();
    };
    vb::FormByName("frmZOR0");
    skript.alle();
    EXPECT_EQ(vb::Trim(gewaehlt), (projekte / beispiel).string());
    EXPECT_EQ(P.DatenGelesen, -1);
    EXPECT_EQ(P.GanzerName, (projekte / beispiel).string());
    ASSERT_NE(vb::LoadedForm("frmAuswahl"), nullptr);
    kamera.AlleFenster();
    for (const char* f :
         {"frmZOR0", "frmTitel", "frmDListe", "meldung_1", "frmBTeilSi", "frmBTeilSi2", "frmAuswahl"})
        EXPECT_TRUE(kamera.aufgenommen.count(f)) << f;
    EXPECT_EQ(meldungen.gesehen, (std::vector<std::string>{"Datei bereits vorhanden"}));

    // "Berechnung starten": the user looks at the report and the pictures while the graphics window waits,
    // then maximises the graphics window to read the result picture: it is drawn anew to the whole screen,
    // and its labels are at least as large as the report window's text.
    int schritt = 0, weiter = 0, gezeichnet = 0;
    QElapsedTimer gezogen;
    auto mitschrift = vb::draw::RecordingSurface::Screen();
    int berichtPixel = 0;
    QImage bild1;
    std::string bericht;
    BilderAnsehen([&](frmZorG1* g) {
        const bool bereit =
            g && g->Visible() && !g->Folge().verlauf.empty() && !kamera.beschaeftigt && !MeldungOffen();
        if (bereit && schritt == 0 && g->Folge().BildNr == 1) {
            // picture 1 waits beside the report
            kamera.AlleFenster();
            bild1 = kamera.bilder["frmZorG1"];
            if (vb::Form* a = vb::LoadedForm("frmAnzeigen"))
                bericht = static_cast<frmAnzeigen*>(a)->Text2.Text();
            // The window as it opens at a first start: on the screen's height, wide enough that every label
            // of its picture is at least as large as the report window's text. The picture on show drawn
            // again with a recording beside it gives its labels.
            QWidget* win = vb::qtforms::WindowOf(*g);
            const QRect schirm = QGuiApplication::primaryScreen()->geometry();
            int textPixel = 0;
            if (vb::Form* a = vb::LoadedForm("frmAnzeigen"))
                if (QWidget* text = vb::qtforms::WidgetOf(static_cast<frmAnzeigen*>(a)->Text2))
                    textPixel = QFontInfo(text->font()).pixelSize();
            EXPECT_GT(textPixel, 0);
            EXPECT_EQ(g->WindowState(), vb::vbNormal);
            // from just below the report window's title and menu bar to the screen's foot
            int berichtLeisten = 0;
            if (vb::Form* a = vb::LoadedForm("frmAnzeigen"))
                for (QMenuBar* bar : vb::qtforms::WindowOf(*a)->findChildren<QMenuBar*>())
                    if (bar->isVisible())
                        berichtLeisten =
                            std::max(berichtLeisten, bar->mapToGlobal(QPoint(0, bar->height())).y());
            EXPECT_GT(berichtLeisten, 0);
            EXPECT_GE(Rahmen(win).top(), berichtLeisten);
            EXPECT_LE(Rahmen(win).top(), berichtLeisten + 8);
            EXPECT_GE(Rahmen(win).bottom(), schirm.bottom() - 2);
            EXPECT_LT(Rahmen(win).width(), schirm.width()); // not the whole screen
            // the menus of both windows in reach as they open, with the numbering dialog in front
            MenuesPruefen({"frmAnzeigen", "frmZorG1"});
            if (std::getenv("ZOR_ANZEIGE_PROTOKOLL"))
                std::fprintf(stderr, "Grafikfenster beim Öffnen: Bild %.0f x %.0f Pixel\n",
                             g->surface().DeviceWidthTwips() / g->surface().TwipsPerPixelX(),
                             g->surface().DeviceHeightTwips() / g->surface().TwipsPerPixelY());
            auto aufnahme = vb::draw::RecordingSurface::Screen();
            g->surface().SetTap(aufnahme.get());
            g->BildZeichnen(g->Folge().verlauf.back().stufe, g->Folge().verlauf.back().lf);
            g->surface().SetTap(nullptr);
            int labels = 0;
            for (const auto& r : aufnahme->Records()) {
                if (r.op != vb::draw::RecordOp::Print && r.op != vb::draw::RecordOp::Rotated) continue;
                if (r.text.find_first_not_of(' ') == std::string::npos) continue;
                ++labels;
                EXPECT_GE(r.font.size * win->logicalDpiY() / 72.0 + 0.01, textPixel)
                    << "as it opens: \"" << r.text << "\" at " << r.font.size << " pt";
            }
            EXPECT_GT(labels, 20);
            ++schritt;
        } else if (bereit && schritt == 1) {
            if (g->Folge().BildTyp == zorg::kErgebnis) {
                const QImage ergebnis =
                    kamera.Aufnehmen("frmZorG1_Ergebnis", vb::qtforms::WindowOf(*g), nullptr);
                EXPECT_NE(ergebnis, bild1);
                ++schritt;
            } else if (++weiter > 20 || g->Folge().BildNr >= g->Folge().BildAnzahl) {
                ADD_FAILURE() << "no result picture after picture " << g->Folge().BildNr;
                schritt = 5;
            } else {
                vb::user::menu("frmZorG1.mnuWeiter");
            }
        } else if (bereit && schritt == 2) {
            // the maximise button of the title bar: the window asks the window manager for the whole screen
            gezeichnet = static_cast<int>(g->Folge().verlauf.size());
            mitschrift->ClearLog();
            g->surface().SetTap(mitschrift.get());
            if (vb::Form* a = vb::LoadedForm("frmAnzeigen"))
                if (QWidget* text = vb::qtforms::WidgetOf(static_cast<frmAnzeigen*>(a)->Text2))
                    berichtPixel = QFontInfo(text->font()).pixelSize();
            vb::qtforms::WindowOf(*g)->showMaximized();
            ++schritt;
        } else if (bereit && schritt == 3 && static_cast<int>(g->Folge().verlauf.size()) > gezeichnet &&
                   vb::qtforms::WindowOf(*g)->isMaximized() &&
                   Rahmen(vb::qtforms::WindowOf(*g)).width() >=
                       QGuiApplication::primaryScreen()->availableGeometry().width() - 2 &&
                   std::abs(g->surface().DeviceWidthTwips() / g->surface().TwipsPerPixelX() -
                            vb::qtforms::WindowOf(*g)->width()) <= 4) {
            // maximised by the window manager, and the picture drawn anew to that size
            g->surface().SetTap(nullptr);
            QWidget* win = vb::qtforms::WindowOf(*g);
            const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_EQ(g->WindowState(), vb::vbMaximized);
            EXPECT_GE(Rahmen(win).width(), frei.width() - 2);
            EXPECT_GE(Rahmen(win).height(), frei.height() - 2);
            // the picture on show is the result picture, drawn anew to the window's new size
            EXPECT_EQ(g->Folge().verlauf.back().art, zorg::kErgebnis);
            EXPECT_NEAR(g->surface().DeviceWidthTwips() / g->surface().TwipsPerPixelX(), win->width(), 4);
            const QImage gross = kamera.Aufnehmen("frmZorG1_maximiert", win, nullptr);
            EXPECT_GT(gross.width(), 1000);
            // every label in pixels of the screen (its em) against the report window's text
            EXPECT_GT(berichtPixel, 0);
            int labels = 0;
            for (const auto& r : mitschrift->Records()) {
                if (r.op != vb::draw::RecordOp::Print && r.op != vb::draw::RecordOp::Rotated) continue;
                if (r.text.find_first_not_of(' ') == std::string::npos) continue;
                ++labels;
                const double pixel = r.font.size * win->logicalDpiY() / 72.0;
                EXPECT_GE(pixel + 0.01, berichtPixel) << "\"" << r.text << "\" at " << r.font.size << " pt";
            }
            EXPECT_GT(labels, 20);
            // and no label on another
            for (const auto& [a, b] : Ueberlappungen(*mitschrift, win))
                ADD_FAILURE() << "\"" << a << "\" on \"" << b << "\"";
            // back to its size, then its frame dragged to 900 x 900 pixels: drawn anew to that size
            gezeichnet = static_cast<int>(g->Folge().verlauf.size());
            win->showNormal();
            EXPECT_TRUE(LassenBis([&] { return g->WindowState() == vb::vbNormal; }));
            // dragged (the window manager may bring the window back to its size only after the drag: then it
            // is dragged again)
            win->resize(900, 900);
            gezogen.start();
            ++schritt;
        } else if (bereit && schritt == 4 && vb::qtforms::WindowOf(*g)->size() != QSize(900, 900) &&
                   gezogen.elapsed() > 2000) {
            // the window manager laid its restored size over the drag (a busy machine): dragged again
            vb::qtforms::WindowOf(*g)->resize(900, 900);
            gezogen.start();
        } else if (bereit && schritt == 4 && static_cast<int>(g->Folge().verlauf.size()) > gezeichnet &&
                   vb::qtforms::WindowOf(*g)->size() == QSize(900, 900) &&
                   std::abs(g->surface().DeviceWidthTwips() / g->surface().TwipsPerPixelX() - 900) <= 4) {
            // the frame dragged by the window manager, and the picture drawn anew to that size
            QWidget* win = vb::qtforms::WindowOf(*g);
            EXPECT_NEAR(g->surface().DeviceWidthTwips() / g->surface().TwipsPerPixelX(), 900, 4);
            EXPECT_NEAR(g->clientWidth() / vb::Screen::TwipsPerPixelX(), 900, 4);
            kamera.Aufnehmen("frmZorG1_gezogen", win, nullptr);
            ++schritt;
        }
        return schritt >= 5;
    });
    meldungen.Ende();
    EXPECT_EQ(schritt, 5);
    EXPECT_EQ(meldungen.gesehen.size(), 1u); // the calculation asks nothing
    for (const char* f :
         {"frmAnzeigen", "frmZorG1", "frmZorG1_Ergebnis", "frmZorG1_maximiert", "frmZorG1_gezogen"})
        EXPECT_TRUE(kamera.aufgenommen.count(f)) << f;
    // the report window shows the report the run wrote beside the project
    const fs::path kopie = projekte / (beispiel + ".AUS");
    ASSERT_TRUE(fs::exists(kopie));
    EXPECT_FALSE(bericht.empty());
    EXPECT_EQ(bericht, zortest::Text(kopie).substr(0, bericht.size()));
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

} // namespace

namespace {

// The first start with a project typed by its name in the start dialog (it lies in the working folder,
// and is saved over there as the user confirms: `meldungen` answers from now on), through the safety pages
// (the second, with partial factors, confirmed as it comes): whether the main window and the wall page stand
// open.
bool BeispielOeffnen(Kamera& kamera, Meldungen& meldungen,
                     const std::string& projekt = "Traegerbohlwand_verankert") {
    meldungen.antworten["Datei bereits vorhanden"] = "Ja";
    meldungen.Beobachten();
    neuprojekt::Skript sk;
    sk.klick("frmZOR0.cmdOK");
    sk.in("frmTitel.txtEin(1)", projekt);
    sk.schritte.push_back({Schritt::Fokus, "frmTitel.txtEin(4)"});
    sk.klick("frmTitel.cmdOK");
    sk.klick("frmBTeilSi.cmdOK");
    apptest::QtSkript skript(sk.schritte);
    skript.angehalten = [&] { return kamera.beschaeftigt || MeldungOffen(); };
    skript.vorher = [&](const Schritt& s) {
        if (std::getenv("ZOR_ANZEIGE_PROTOKOLL")) std::fprintf(stderr, "Schritt %s\n", s.pfad.c_str());
    };
    QObject zeitgeber;
    std::function<void()> zweite = [&] {
        if (vb::Form* f = vb::LoadedForm("frmBTeilSi2"); f && f->Visible() && !MeldungOffen()) {
            vb::user::click("frmBTeilSi2.cmdOK");
            return;
        }
        QTimer::singleShot(100, &zeitgeber, zweite);
    };
    QTimer::singleShot(100, &zeitgeber, zweite);
    vb::FormByName("frmZOR0");
    skript.alle();
    return vb::LoadedForm("frmAuswahl") != nullptr;
}

// The main window's ways out enabled, in the program and on the screen (where the window manager, not the
// program, says which window is active: it activates the main window after another went, later on a busy
// machine).
void WegeFrei(const std::string& nach) {
    const char* const knoepfe[] = {"frmAuswahl.cmdEnd", "frmAuswahl.cmdNeustart", "frmAuswahl.cmdNeustart2"};
    QWidget* ende = vb::qtforms::WidgetOf(vb::control("frmAuswahl.cmdEnd"));
    ASSERT_NE(ende, nullptr);
    LassenBis([&] {
        return std::all_of(std::begin(knoepfe), std::end(knoepfe),
                           [](const char* k) { return vb::headless::enabled(k); }) &&
               ende->isEnabled();
    });
    for (const char* k : knoepfe)
        EXPECT_TRUE(vb::headless::enabled(k)) << k << " after " << nach;
    EXPECT_TRUE(ende->isEnabled()) << "on the screen, after " << nach;
}

// A piece of the main window in view beside the windows in front of it, at least 20 x 20 pixels, each as it
// draws itself: a click there brings it back.
void HauptfensterImBlick() {
    auto imBlick = [] {
        const ImBlick b = SichtbarerTeil("frmAuswahl");
        return b.frei >= 400 && b.gleich >= 0.95 * b.frei;
    };
    LassenBis(imBlick);
    const ImBlick haupt = SichtbarerTeil("frmAuswahl");
    EXPECT_GE(haupt.frei, 400) << "pixels of the main window that no other window covers";
    EXPECT_GE(haupt.gleich, 0.95 * haupt.frei) << "of " << haupt.frei << " pixels in view";
}

// After every page the main window opens, its ways out come back on the screen too (where the window
// manager, not the program, says which window is active): the wall page, then the pages that insert and
// delete layers, stages and load cases, each closed by its OK.
TEST_F(Anzeige, TheMainWindowsWaysOutComeBackAfterEveryPage) {
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen));
    vb::user::click("frmWand1.cmdOK");
    WegeFrei("frmWand1");
    for (int16_t thema : {11, 12, 13}) {
        const std::string seite = thema == 11 ? "frmBoden0" : thema == 12 ? "frmAushub0" : "frmLast0";
        if (thema == 13 && P.AnzLF < 2) continue;
        vb::user::click("frmAuswahl.optAuswahl(" + std::to_string(thema) + ")");
        vb::user::click("frmAuswahl.cmdOK");
        ASSERT_NE(vb::LoadedForm(seite), nullptr) << seite;
        kamera.Fenster(seite);
        vb::user::click(seite + ".cmdOK");
        WegeFrei(seite);
    }
    meldungen.Ende();
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

// Closes a window by its close box, as the window manager does: the window is asked to close, and the program
// decides; whether it is gone.
bool SchliessfeldKlicken(const std::string& fenster) {
    vb::Form* f = vb::LoadedForm(fenster);
    if (!f) return false;
    vb::qtforms::WindowOf(*f)->close();
    return LassenBis([&] { return vb::LoadedForm(fenster) == nullptr; });
}

// The ways out on the screen when pages are closed by their close boxes instead of their OK: the stage page
// (with the box below it that shows the excavation level) and the output page give the main window back with
// its ways out usable. Then "Abbruch" with a box ticked on the output page (its general data, taken at the
// tick): the box "Eingabe nicht gespeichert" asks "Änderungen speichern?"; "Abbrechen" stays in the main
// window, "Nein" ends, and the project file stays as it was read.
TEST_F(Anzeige, PagesClosedByTheirBoxesGiveTheWaysOutBackAndAbbruchAsksBeforeItDiscardsInput) {
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen));
    const std::string datei = (arbeit / "Traegerbohlwand_verankert").string();
    const std::string original = vb::ReadFileBytes(datei);
    vb::user::click("frmWand1.cmdOK");
    WegeFrei("frmWand1");
    for (const auto& [thema, seite] : {std::pair<int, std::string>{3, "frmAushub1"}, {6, "frmAusgabe"}}) {
        vb::user::click("frmAuswahl.optAuswahl(" + std::to_string(thema) + ")");
        vb::user::click("frmAuswahl.cmdOK");
        ASSERT_NE(vb::LoadedForm(seite), nullptr) << seite;
        kamera.AlleFenster();
        if (thema == 6) vb::user::click("frmAusgabe.Check1(0)");
        ASSERT_TRUE(SchliessfeldKlicken(seite)) << seite;
        EXPECT_EQ(vb::LoadedForm("frmAushub000"), nullptr);
        WegeFrei(seite + " closed by its box");
    }
    const std::size_t vorher = meldungen.texte.size();
    meldungen.antworten[frmAuswahl::kEingabeNichtGespeichert] = "Abbrechen";
    EXPECT_NO_THROW(vb::user::click("frmAuswahl.cmdEsc"));
    ASSERT_EQ(meldungen.texte.size(), vorher + 1);
    EXPECT_EQ(meldungen.gesehen.back(), frmAuswahl::kEingabeNichtGespeichert);
    const std::string frage = meldungen.texte.back().toStdString();
    EXPECT_NE(frage.find(datei), std::string::npos) << frage;
    EXPECT_NE(frage.find("Änderungen speichern?"), std::string::npos) << frage;
    EXPECT_NE(vb::LoadedForm("frmAuswahl"), nullptr);
    meldungen.antworten[frmAuswahl::kEingabeNichtGespeichert] = "Nein";
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEsc"), vb::ProgramEnd);
    meldungen.Ende();
    EXPECT_EQ(meldungen.texte.size(), vorher + 2);
    EXPECT_EQ(vb::ReadFileBytes(datei), original);
}

// "Berechnung starten": the report window and the graphics window with its first picture open with the
// numbering dialog in front, and every menu of both windows is in view where its bar has it, so that a click
// reaches it at once (on the screen of the display test, 1280 x 1024 pixels, and on one of 1024 x 768,
// ZOR_SCHIRM_GROESSE). The graphics window stands below the report window's bars, and the report window's
// left edge and the dialog lie on the screen. A piece of the main window stays in view beside them, as the
// main window draws itself, where a click brings it back (on the small screen, where the report window
// would cover it whole, its title bar and the top of its client area at the screen's top left corner). Then
// the user drags the graphics window elsewhere: the end of the program keeps the place it was moved to in
// the settings file (twips, 15 a pixel).
TEST_F(Anzeige, TheReportAndThePicturesOpenWithTheMenusOfBothInReach) {
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen));
    int schritt = 0;
    QPoint ziel;
    BilderAnsehen([&](frmZorG1* g) {
        const bool bereit = g && g->Visible() && !g->Folge().verlauf.empty() && g->Folge().BildNr == 1 &&
                            !kamera.beschaeftigt && !MeldungOffen();
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        if (bereit && schritt == 0) {
            kamera.AlleFenster(); // each window framed by the window manager and drawn
            for (const char* f : {"frmAnzeigen", "frmZorG1", "frmStartSeite"})
                EXPECT_TRUE(kamera.aufgenommen.count(f)) << f;
            QWidget* grafik = vb::qtforms::WindowOf(*g);
            QWidget* bericht = vb::qtforms::WindowOf(*vb::LoadedForm("frmAnzeigen"));
            QWidget* seite = vb::qtforms::WindowOf(*vb::LoadedForm("frmStartSeite"));
            MenuesPruefen({"frmAnzeigen", "frmZorG1"});
            int leisten = 0;
            for (QMenuBar* bar : bericht->findChildren<QMenuBar*>())
                if (bar->isVisible())
                    leisten = std::max(leisten, bar->mapToGlobal(QPoint(0, bar->height())).y());
            EXPECT_GE(Rahmen(grafik).top(), leisten);
            EXPECT_GE(Rahmen(grafik).bottom(), schirm.bottom() - 2); // down to the screen's foot
            EXPECT_EQ(g->WindowState(), vb::vbNormal);
            EXPECT_TRUE(schirm.contains(seite->geometry()));
            EXPECT_GE(bericht->geometry().left(), schirm.left());
            HauptfensterImBlick();
            // the user drags the graphics window 40 pixels to the right and 30 down
            ziel = Rahmen(grafik).topLeft() + QPoint(40, 30);
            grafik->move(ziel);
            ++schritt;
        } else if (g && schritt == 1 && Rahmen(vb::qtforms::WindowOf(*g)).topLeft() == ziel &&
                   g->Left() == ziel.x() * vb::Screen::TwipsPerPixelX()) {
            // what every end of the program does for the graphics window; then it is closed
            zorrun::GrafikFensterplatzBehalten(Anzeigen::GrafikFensterplatz, true);
            const std::vector<std::string> zeilen =
                zortest::Zeilen(arbeit / "daten" / "JyRootJy" / "ZORPFAD.DAT");
            EXPECT_EQ(zeilen.size(), 11u);
            const float tpp = vb::Screen::TwipsPerPixelX();
            if (zeilen.size() == 11) {
                EXPECT_EQ(zeilen[10].substr(0, zeilen[10].find(',', zeilen[10].find(',') + 1)),
                          std::to_string(static_cast<int>(ziel.x() * tpp)) + "," +
                              std::to_string(static_cast<int>(ziel.y() * tpp)));
            }
            ++schritt;
        }
        return schritt >= 2;
    });
    meldungen.Ende();
    EXPECT_EQ(schritt, 2);
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEsc"), vb::ProgramEnd);
}

// A run that is not verified, through the windows: the cantilever sheet pile wall whose passive wall friction
// lifts it (one load case, one stage; its vertical equilibrium is not met). "Berechnung starten" ends with a
// box on the screen that lists the finding between its head and its last line; after its OK the pictures
// come: picture 1 (the input) as it always is, the statics and the result picture of the stage with
// "nicht nachgewiesen" behind the stage in their title, each drawn on the screen with the title clear of the
// other labels. The main window stays in view beside them, and its ways out are enabled once the pictures
// are closed.
TEST_F(Anzeige, ARunThatIsNotVerifiedSaysSoInABoxAndInTheTitlesOfItsStagesPictures) {
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "Spundwand_frei", arbeit / "Spundwand_frei");
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen, "Spundwand_frei"));
    const std::size_t vorher = meldungen.texte.size();
    // the title each picture shows, as its drawing on the window records it
    const std::string vermerk = " \u2013 nicht nachgewiesen";
    std::map<int, std::vector<std::string>> texte; // picture number: its labels
    std::map<int, int16_t> arten;
    BilderAnsehen([&](frmZorG1* g) {
        if (!g || !g->Visible() || g->Folge().verlauf.empty() || kamera.beschaeftigt || MeldungOffen())
            return false;
        const auto& folge = g->Folge();
        if (texte.count(folge.BildNr)) return false; // "weiter" not yet served
        QWidget* win = vb::qtforms::WindowOf(*g);
        if (folge.BildNr == 1) HauptfensterImBlick();
        auto aufnahme = vb::draw::RecordingSurface::Screen();
        g->surface().SetTap(aufnahme.get());
        g->BildZeichnen(folge.verlauf.back().stufe, folge.verlauf.back().lf);
        g->surface().SetTap(nullptr);
        arten[folge.BildNr] = folge.BildTyp;
        auto& t = texte[folge.BildNr];
        for (const auto& r : aufnahme->Records())
            if (r.op == vb::draw::RecordOp::Print || r.op == vb::draw::RecordOp::Rotated) t.push_back(r.text);
        for (const auto& [a, b] : Ueberlappungen(*aufnahme, win))
            if (a.find(vermerk) != std::string::npos || b.find(vermerk) != std::string::npos)
                ADD_FAILURE() << "picture " << folge.BildNr << ": \"" << a << "\" on \"" << b << "\"";
        // drawn on the screen (the capture checks that it shows more than one colour, not mostly black)
        kamera.Aufnehmen("frmZorG1_Bild" + std::to_string(folge.BildNr), win, nullptr);
        if (folge.BildNr >= folge.BildAnzahl) return true;
        vb::user::menu("frmZorG1.mnuWeiter");
        return false;
    });
    meldungen.Ende();
    // (1) one box, on the screen: the head, the finding, the last line
    ASSERT_EQ(meldungen.texte.size(), vorher + 1);
    const std::string box = vb::Replace(meldungen.texte.back().toStdString(), "\n", "\r\n");
    EXPECT_EQ(zortest::BoxUnterschied(box, zortest::KeptNichtnachweise("Spundwand_frei")), "");
    EXPECT_NE(box.find("Summe V2(k) = -26,73"), std::string::npos) << box; // -26.72..., read rounded down
    // (2) 1 + 2 pictures; the stage's two carry the mark behind the stage, picture 1 does not
    ASSERT_EQ(texte.size(), 3u);
    auto hat = [&](int nr, const std::string& text) {
        const auto& t = texte[nr];
        return std::find(t.begin(), t.end(), text) != t.end();
    };
    EXPECT_EQ(arten[2], zorg::kStatik);
    EXPECT_TRUE(hat(2, "Aushub 1" + vermerk));
    EXPECT_EQ(arten[3], zorg::kErgebnis);
    EXPECT_TRUE(hat(3, "Lastfall  1, Aushub  1" + vermerk));
    for (int nr = 1; nr <= 3; ++nr)
        EXPECT_EQ(std::count_if(
                      texte[nr].begin(), texte[nr].end(),
                      [](const std::string& t) { return t.find("nicht nachgewiesen") != std::string::npos; }),
                  nr == 1 ? 0 : 1)
            << "picture " << nr;
    // (3) the main window's ways out
    WegeFrei("the pictures");
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

// A calculation that shows its progress, on the screen: the anchored soldier pile wall (two load cases of
// three stages), its progress shown from its first stage on (the program waits two seconds first). The
// progress window stands on the screen with its caption while the main window takes no input; its close box,
// as the window manager passes it on, stops the calculation before its next stage: the report window then
// shows the report, which ends with the stop and "nicht nachgewiesen", and so does its copy beside the
// project; no box and no pictures; the main window's ways out come back.
TEST_F(Anzeige, TheProgressWindowOfACalculationStandsOnTheScreenAndItsCloseBoxStopsTheCalculation) {
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen));
    const std::size_t vorher = meldungen.texte.size();
    zorrun::Fortschrittsfenster anzeige;
    zorrun::LaufFenster lauf(anzeige, std::chrono::milliseconds(0));
    bool gesehen = false;
    std::string titel;
    zorrun::Fenster().Fortschritt = [&](const zorrun::Laufstand& s) {
        const bool anhalten = lauf.Melden(s);
        // at stage 2 of load case 1 the user looks and closes the window
        if (!gesehen && !s.ende && s.lastfall == 1 && s.aushub == 2) {
            gesehen = true;
            auto* f = vb::LoadedForm("frmIterZeig");
            EXPECT_NE(f, nullptr);
            if (f) {
                QWidget* w = vb::qtforms::WindowOf(*f);
                kamera.Aufnehmen("frmIterZeig", w, nullptr);
                titel = w->windowTitle().toStdString();
                EXPECT_FALSE(vb::headless::enabled("frmAuswahl.cmdOK")); // the main window takes no input
                w->close();
                Lassen(100);
            }
        }
        return anhalten;
    };
    vb::user::click("frmAuswahl.cmdStart");
    zorrun::FensterStandard();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(titel, "Berechnung im Lastfall  1, Aushub  2");
    EXPECT_EQ(vb::LoadedForm("frmIterZeig"), nullptr);
    EXPECT_EQ(vb::LoadedForm("frmZorG1"), nullptr);
    meldungen.Ende();
    EXPECT_EQ(meldungen.texte.size(), vorher);
    auto* a = static_cast<frmAnzeigen*>(vb::LoadedForm("frmAnzeigen"));
    ASSERT_NE(a, nullptr);
    const std::string stopp =
        "Die Berechnung wurde vom Anwender abgebrochen vor Lastfall 1, Aushubzustand 3.";
    const std::string ende = "ERGEBNIS der Berechnung ----------------------- nicht nachgewiesen: " + stopp;
    const std::string gezeigt = zortest::Woerter(a->Text2.Text());
    EXPECT_EQ(gezeigt.substr(gezeigt.size() - std::min(gezeigt.size(), ende.size())), ende);
    const std::string kopie =
        zortest::Woerter(vb::ReadTextFile((arbeit / "Traegerbohlwand_verankert.AUS").string()));
    EXPECT_EQ(kopie, gezeigt);
    WegeFrei("the stop");
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

// A run that is verified and only asks: the sheet pile wall free at its head, dug to 5 m, a strut at 5 m, its
// foot bedded and hinged in rock at 8 m, a load of 20 kN/m at its head towards the excavation
// (tests/data/Spundwand_Fels_Steife). The earth pressure 6 z and the load turn the wall about the strut by
// 125 + 20 * 4.995 = 224.9 kNm/m (the load a hair below the head), the earth pressure below the strut back by
// 6 (8^3 / 3 - 5 * 8^2 / 2 - 5^3 / 3 + 5^3 / 2) = 189: the foot moves towards the earth side, the springs in
// front stay idle, and the rock pulls by (224.9 - 189) / 3 = 11.97 kN/m. The box after the calculation, in
// front of the windows, lists the question as the report's closing section does (the run without windows:
// tests/run), under "Vom Anwender zu prüfen:", with load case, stage, the rock's level and force.
TEST_F(Anzeige, ARunThatOnlyAsksShowsItsQuestionInABoxOnTheScreen) {
    fs::copy_file(fs::path(ZOR_TEST_DATA) / "Spundwand_Fels_Steife", arbeit / "Spundwand_Fels_Steife");
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen, "Spundwand_Fels_Steife"));
    const std::size_t vorher = meldungen.texte.size();
    BilderAnsehen([&](frmZorG1* g) { return g && g->Visible() && !kamera.beschaeftigt && !MeldungOffen(); });
    meldungen.Ende();
    ASSERT_EQ(meldungen.texte.size(), vorher + 1);
    const std::string box = meldungen.texte.back().toStdString();
    for (const char* zeile :
         {"Vom Anwender zu prüfen:",
          "Lastfall 1, Aushub 1: Negative Auflagerkraft zulässig ? Felslager bei z = 8,00 m: -11,97 kN/m",
          "Einzelheiten stehen im Bericht."})
        EXPECT_NE(box.find(zeile), std::string::npos) << zeile << "\n" << box;
    WegeFrei("the question");
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

// A report copy beside the project file that the run cannot replace (the copy of an earlier run, locked: a
// read-only mount of its own stands on it, as a file another program holds), through the windows: the
// cantilever sheet pile wall of the examples calculated. A box on the screen says that the copy could not be
// written, that the earlier file stays and is not this run's report, and that the run's own report is shown
// and printed. The report window shows the run's report, which ends with its verdict, not the earlier copy;
// "Datei drucken" writes the run's report into the PDF file beside the project. The earlier copy keeps its
// bytes.
TEST_F(Anzeige, AStaleCopyBesideTheProjectIsNeitherShownNorPrintedAsTheRunsReport) {
    fs::copy_file(fs::path(ZOR_EXAMPLES) / "Spundwand_Blum", arbeit / "Spundwand_Blum");
    const fs::path kopie = arbeit / "Spundwand_Blum.AUS";
    const std::string alt = "alter Bericht: min M(d) = -327,7 kNm/m\r\n";
    vb::WriteFileBytes(kopie.string(), alt);
    if (::mount(kopie.c_str(), kopie.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no mount of its own here: " << std::strerror(errno);
    struct Loesen {
        fs::path p;
        ~Loesen() { ::umount2(p.c_str(), MNT_DETACH); }
    } loesen{kopie};
    ASSERT_EQ(::mount(nullptr, kopie.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen, "Spundwand_Blum"));
    const std::size_t vorher = meldungen.texte.size();
    std::string gezeigt;
    bool gedruckt = false;
    BilderAnsehen([&](frmZorG1* g) {
        if (!g || !g->Visible() || g->Folge().verlauf.empty() || kamera.beschaeftigt || MeldungOffen())
            return false;
        if (gedruckt) return true;
        auto* a = static_cast<frmAnzeigen*>(vb::LoadedForm("frmAnzeigen"));
        if (!a) return false;
        kamera.Fenster("frmAnzeigen");
        gezeigt = a->Text2.Text();
        vb::user::menu("frmAnzeigen.mnuDrucken"); // its box is answered by the watch of the boxes
        gedruckt = true;
        return false;
    });
    meldungen.Ende();
    // (1) the box of the copy, on the screen
    ASSERT_GE(meldungen.texte.size(), vorher + 1);
    const std::string box = meldungen.texte[vorher].toStdString();
    EXPECT_NE(box.find("Die Ausgabe konnte nicht nach"), std::string::npos) << box;
    EXPECT_NE(
        box.find("Die bisherige Datei bleibt erhalten; sie enthält nicht den Bericht dieser Berechnung."),
        std::string::npos)
        << box;
    EXPECT_NE(box.find("Angezeigt und gedruckt wird der Bericht dieser Berechnung."), std::string::npos)
        << box;
    // (2) the window shows the run's report, ended by its verdict
    EXPECT_NE(gezeigt.find("min M(d) = -189,0 kNm/m"), std::string::npos);
    EXPECT_EQ(gezeigt.find("alter Bericht"), std::string::npos);
    EXPECT_NE(gezeigt.find("ERGEBNIS der Berechnung"), std::string::npos);
    // (3) the printout is the run's report
    EXPECT_TRUE(gedruckt);
    const fs::path pdf = arbeit / "Spundwand_Blum-Bericht.pdf";
    ASSERT_TRUE(fs::is_regular_file(pdf));
    const std::string text = PdfText(pdf);
    if (!text.empty()) {
        EXPECT_NE(text.find("ERGEBNIS der Berechnung"), std::string::npos);
        EXPECT_EQ(text.find("alter Bericht"), std::string::npos);
    }
    EXPECT_EQ(vb::ReadFileBytes(kopie.string()), alt);
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

// A long report through the windows: the large project (tests/support/large_project.h) calculated, whose
// report holds some 2.5 MB. The box at the end of the calculation tells where its questions stand, under
// "ERGEBNIS der Berechnung" at the report's end, and keeps every figure with its unit on one line. The
// pictures go to picture 14 as the user asks. The report window shows the report from its head; Ctrl+End in
// its box (the keys a user presses) brings the report's end into view: the caret and the box's scroll bar
// stand at its end, the report's last line is the last one shown, and "ERGEBNIS der Berechnung" stands on
// the screen above it. ZOR_BILD_ORDNER keeps the report window and picture 14 as the screen shows them.
TEST_F(Anzeige, CtrlEndBringsTheEndOfALongReportIntoView) {
    zorm1::P.GradZuRad = 3.141593f / 180.0f;
    zorm1::P.TiefeUnendlich = 99.0f;
    ASSERT_TRUE(zortest::GrossesProjekt(ZOR_TEST_DATA "/Traegerbohlwand_verankert"));
    ASSERT_TRUE(zorm1::EingabeSchreiben((arbeit / "gross").string()));
    zorm1::ResetProjectData();
    Kamera kamera;
    Meldungen meldungen(kamera);
    ASSERT_TRUE(BeispielOeffnen(kamera, meldungen, "gross"));
    const std::size_t vorher = meldungen.texte.size();
    // the lines of the box in view, from the top of its viewport to its foot
    auto sichtbar = [](QPlainTextEdit* box) {
        QStringList zeilen;
        const int unten = box->viewport()->height() - 2;
        QTextBlock b = box->cursorForPosition(QPoint(2, 2)).block();
        const QTextBlock letzter = box->cursorForPosition(QPoint(2, unten)).block();
        for (; b.isValid() && b.blockNumber() <= letzter.blockNumber(); b = b.next())
            zeilen << b.text();
        return zeilen;
    };
    QStringList vorn, hinten;
    QStringList bericht;
    bool amEnde = false;
    int schritt = 0;
    int16_t bild14 = -1;
    BilderAnsehen([&](frmZorG1* g) {
        if (!g || !g->Visible() || g->Folge().verlauf.empty() || kamera.beschaeftigt || MeldungOffen())
            return false;
        // first "zu Bild ..." with 14: the statics of load case 1, stage 7, with its anchors at 1,20, 2,80
        // and 4,40 m (their drawing against the report: tests/graphics/qt/pictures_test.cpp)
        if (schritt == 0) {
            vb::user::menu("frmZorG1.mnuBildNr");
            Lassen(100);
            vb::user::focus("frmZorG1.txtBildNr");
            vb::user::type("14");
            vb::user::click("frmZorG1.cmdOKBildNr");
            ++schritt;
            return false;
        }
        if (schritt == 1) {
            if (g->Folge().BildNr != 14) return false;
            bild14 = g->Folge().BildTyp;
            kamera.Aufnehmen("frmZorG1_Bild14", vb::qtforms::WindowOf(*g), nullptr);
            ++schritt;
            return false;
        }
        auto* a = static_cast<frmAnzeigen*>(vb::LoadedForm("frmAnzeigen"));
        if (!a || !a->Visible()) return false;
        auto* box = qobject_cast<QPlainTextEdit*>(vb::qtforms::WidgetOf(a->Text2));
        EXPECT_NE(box, nullptr);
        if (!box) return true;
        bericht = QString::fromStdString(vb::FromCp1252(vb::ReadFileBytes(Anzeigen::DruckDatei)))
                      .split(QStringLiteral("\r\n"));
        while (!bericht.isEmpty() && bericht.back().isEmpty())
            bericht.pop_back();
        // the report window in view (the user makes the pictures' window, which lies over most of it, small
        // and leaves it on the left), its box with the focus, as a click into it leaves it
        g->Move(0, g->Top(), 3000, 3000);
        QWidget* fenster = vb::qtforms::WindowOf(*a);
        fenster->raise();
        fenster->activateWindow();
        box->setFocus();
        LassenBis([&] {
            const ImBlick b = WieGezeichnet(fenster);
            return b.frei > 0 && b.gleich >= 0.95 * b.frei;
        });
        vorn = sichtbar(box);
        for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent taste(art, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(box, &taste);
        }
        // the caret at the end, the scroll bar there too (the line after the last line end may stay below)
        amEnde = LassenBis([&] {
            const QScrollBar* leiste = box->verticalScrollBar();
            return box->textCursor().atEnd() && leiste->maximum() > 0 &&
                   leiste->value() >= leiste->maximum() - 1;
        });
        Lassen(300);
        hinten = sichtbar(box);
        kamera.Aufnehmen("frmAnzeigen_Strg_Ende", fenster, nullptr);
        return true;
    });
    meldungen.Ende();
    // the box: where the questions stand, every figure with its unit
    ASSERT_GE(meldungen.texte.size(), vorher + 1);
    const QString kasten = meldungen.texte[vorher];
    EXPECT_TRUE(kasten.contains("Fragen; sie stehen am Ende des Berichts unter \"ERGEBNIS der Berechnung\""))
        << kasten.toStdString();
    const QStringList kastenZeilen = kasten.split('\n');
    for (qsizetype i = 0; i + 1 < kastenZeilen.size(); ++i) {
        const QString letztes = kastenZeilen[i].section(' ', -1),
                      erstes = kastenZeilen[i + 1].section(' ', 0, 0);
        EXPECT_FALSE(QRegularExpression("^-?[0-9][0-9.,]*$").match(letztes).hasMatch() &&
                     (erstes.startsWith('m') || erstes.startsWith("kN")))
            << kastenZeilen[i].toStdString() << " / " << kastenZeilen[i + 1].toStdString();
    }
    EXPECT_EQ(bild14, zorg::kStatik);
    // the report window: the head first, the end after Ctrl+End
    ASSERT_GT(bericht.size(), 30000); // tens of thousands of lines
    ASSERT_FALSE(vorn.isEmpty());
    EXPECT_EQ(vorn.front(), bericht.front());
    EXPECT_TRUE(amEnde) << "the scroll bar did not reach its end";
    ASSERT_FALSE(hinten.isEmpty());
    while (hinten.size() > 1 && hinten.back().isEmpty())
        hinten.pop_back(); // the empty line after the last line end
    EXPECT_EQ(hinten.back(), bericht.back());
    const bool ergebnis = std::any_of(hinten.begin(), hinten.end(),
                                      [](const QString& z) { return z.contains("ERGEBNIS der Berechnung"); });
    EXPECT_TRUE(ergebnis) << hinten.join('\n').toStdString();
    EXPECT_THROW(vb::user::click("frmAuswahl.cmdEnd"), vb::ProgramEnd);
}

} // namespace

namespace {

// Shows a message as the program does and, once the screen shows it, captures it and checks what a reader
// sees (qttest::TextImKasten). Returns the text as the box shows it.
QString MeldungGezeigt(const std::string& name, const std::string& text, int knoepfe,
                       const std::string& titel) {
    Kamera kamera;
    QString gezeigt;
    bool gesehen = false;
    QObject zeitgeber;
    std::function<void()> blick = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(50, &zeitgeber, blick);
            return;
        }
        kamera.Aufnehmen(name, box, box->defaultButton());
        gezeigt = qttest::TextImKasten(box);
        gesehen = true;
        box->defaultButton()->click();
    };
    QTimer::singleShot(50, &zeitgeber, blick);
    vb::MsgBox(text, knoepfe, titel);
    EXPECT_TRUE(gesehen);
    return gezeigt;
}

// A message box breaks its lines where the text does: no line of the text is wrapped by the box. The
// message of a second program in the same working folder, with a working folder of a usual length.
TEST_F(Anzeige, TheMessageOfASecondProgramKeepsItsLines) {
    const std::string text = zorrun::OrdnerBelegtMeldung("/home/ingenieur/zor-work");
    const QString gezeigt =
        MeldungGezeigt("meldung_ordner_belegt", text, vb::vbCritical, "ZOR läuft bereits");
    EXPECT_EQ(gezeigt.toStdString(), vb::Replace(text, "\r\n", "\n"));
}

// A line longer than a message box can show is wrapped at its blanks, never cut at the box's right edge: the
// start dialog's message on a save name with a folder separator, whose second line is about 130 characters.
// Every line lies inside the text, the text inside the box, and no word is lost.
TEST_F(Anzeige, ALongLineOfAMessageIsWrappedInsideTheBox) {
    const std::string text = frmTitel::SpeichernameFehler("unter/wand").value_or("");
    ASSERT_GT(text.size(), 120u);
    QString gezeigt =
        MeldungGezeigt("meldung_speichername", text, vb::vbOKOnly | vb::vbExclamation, "ZOR-Startbild");
    EXPECT_GT(gezeigt.count('\n'), 1); // the long line wrapped
    gezeigt.replace('\n', ' ');
    EXPECT_EQ(gezeigt.toStdString(), vb::Replace(text, "\r\n", " "));
}


// A figure and its unit stay on one line in a box on the screen: lines too long for the box, of forces and an
// anchor length ("-0,06 kN/m", "erforderlich 7,20 m"), begun with words of 20 to 43 characters, so that the
// box's edge falls on every part of the anchor's length. ZOR_BILD_ORDNER keeps the box as the screen shows it.
TEST_F(Anzeige, ABoxKeepsEveryFigureWithItsUnit) {
    std::string text = "Vom Anwender zu prüfen:\r\n\r\n";
    for (int k = 20; k <= 43; ++k)
        text += "Lastfall 1, Aushub " + std::to_string(k) + ": " + std::string(static_cast<std::size_t>(k), 'x') +
                " Auflager bei z = 2,25 m: -0,06 kN/m; Ankerlänge erforderlich 7,20 m, gegeben 6,50 m\r\n";
    const QString gezeigt = MeldungGezeigt("meldung_einheiten", text, vb::vbOKOnly | vb::vbInformation, "");
    const QStringList zeilen = gezeigt.split('\n');
    EXPECT_GT(zeilen.size(), 2 + 24 + 12); // wrapped
    int umbrochen = 0;
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
        const QString letztes = zeilen[i].section(' ', -1), erstes = zeilen[i + 1].section(' ', 0, 0);
        umbrochen += !zeilen[i + 1].startsWith("Lastfall") && !zeilen[i + 1].isEmpty();
        EXPECT_FALSE(QRegularExpression("^-?[0-9][0-9.,]*$").match(letztes).hasMatch() &&
                     (erstes.startsWith('m') || erstes.startsWith("kN")))
            << zeilen[i].toStdString() << " / " << zeilen[i + 1].toStdString();
    }
    EXPECT_GE(umbrochen, 12);
    QString ohne = gezeigt;
    EXPECT_EQ(ohne.replace('\n', ' ').remove(' ').toStdString(),
              vb::Replace(vb::Replace(text, "\r\n", ""), " ", ""));
}

} // namespace
