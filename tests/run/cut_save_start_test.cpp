// A save of a hard-linked project file killed at each of its system calls (a kill or a power failure), then
// each way the program meets the project afterwards: the name typed in the start dialog, the list of project
// files (its clean-up at every start and its window), the file dialog, the run without windows and the next
// save. Whatever the kill left (the old content, the file emptied or half written with the new content
// recorded beside it), each way finds the project's content whole and leaves no record.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/messages.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/project_list.h"
#include "platform/forms/headless.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/winfs.h"
#include "request/headless_run.h"
#include "run/frmTitel.h"
#include "run/windows.h"
#include "slipcircle/state.h"
#include "tests/support/environment.h"
#include "tests/support/kill_at_syscall.h"
#include "tests/support/run_reset.h"
#include "tests/support/working_folder.h"

namespace fs = std::filesystem;
using zorm1::P;

namespace {

// What a kill left in the project folder: the project file's bytes and its time of last change (the record
// of a save in place knows the file by both), and every other file there (the record, a temporary file).
struct Stand {
    std::string datei;
    struct timespec geaendert {};
    std::map<std::string, std::string> beiwerk;
    bool vermerkt() const {
        for (const auto& [name, bytes] : beiwerk)
            if (name.ends_with(".neu")) return true;
        return false;
    }
};

class AbgebrochenesSpeichern : public ::testing::Test {
protected:
    zortest::WorkingFolder basis;
    zortest::Umgebung umgebung;
    const fs::path arbeit = basis / "arbeit", projekte = basis / "projekte", anderswo = basis / "anderswo";
    const std::string datei = (projekte / "Projekt").string();
    std::string wurzel;

    void SetUp() override {
        for (const fs::path& o : {arbeit, projekte, anderswo, basis / "xdg" / "JyRootJy"})
            fs::create_directories(o);
        fs::current_path(arbeit);
        umgebung.set("XDG_DATA_HOME", (basis / "xdg").string());
        wurzel = (basis / "xdg" / "JyRootJy").string() + "/";
        Neustart();
    }
    void TearDown() override {
        vb::headless::ResetForms();
        vb::ClearRegistry();
        fs::current_path(basis.path());
        zortest::RechenzustandZuruecksetzen();
    }
    // The program as it starts: nothing in memory, no window, the frame's windows registered.
    void Neustart() {
        vb::headless::ResetForms();
        vb::ClearRegistry();
        vb::headless::Reset();
        zortest::RechenzustandZuruecksetzen();
        Zormg::FelderDimensionieren();
        RegisterFrameRunWindows();
        P.WurzelOrdner = wurzel;
        P.TiefeUnendlich = 99;
    }
    // A project without a load case (the run without windows stops before it calculates), its title `titel`.
    static zorm1::ProjectData Projekt(const std::string& titel, const std::string& datei) {
        zortest::RechenzustandZuruecksetzen();
        EXPECT_TRUE(zorm1::EingabeLesen((fs::path(ZOR_TEST_DATA) / "Spundwand_frei").string()));
        P.AnzLF = 0;
        P.ProjBez = titel;
        P.GanzerNameOhneExt = datei;
        return P;
    }

    Stand Festhalten() const {
        Stand s;
        s.datei = vb::ReadFileBytes(datei);
        struct stat st {};
        ::stat(datei.c_str(), &st);
        s.geaendert = st.st_mtim;
        for (const auto& e : fs::directory_iterator(projekte))
            if (e.path() != datei)
                s.beiwerk[e.path().filename().string()] = vb::ReadFileBytes(e.path().string());
        return s;
    }
    // The folder as the kill left it, the project file the same file (the record knows it by its inode).
    void Herstellen(const Stand& s) const {
        for (const auto& e : fs::directory_iterator(projekte))
            if (e.path() != datei) fs::remove(e.path());
        const int fd = ::open(datei.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, s.datei.data(), s.datei.size()), static_cast<ssize_t>(s.datei.size()));
        ::close(fd);
        const struct timespec zeiten[2] = {s.geaendert, s.geaendert};
        ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0);
        for (const auto& [name, bytes] : s.beiwerk)
            vb::WriteFileBytes((projekte / name).string(), bytes);
        fs::remove(fs::path(wurzel) / "ZorDList.txt");
    }
    bool VermerkDa() const {
        for (const auto& e : fs::directory_iterator(projekte))
            if (e.path().extension() == ".neu") return true;
        return false;
    }
    static std::string Meldungen() {
        std::string alle;
        for (const auto& m : vb::headless::Log())
            alle += "[box] " + m.prompt + "\n";
        for (const auto& m : zor::meldeprotokoll::Eintraege())
            alle += "[" + m.titel + "] " + m.text + "\n";
        return alle;
    }
};

TEST_F(AbgebrochenesSpeichern, EveryWayInFindsTheContentWholeAndNoRecordLeft) {
    // The project as saved before (a long title) and the new input (a short one: the new content is shorter,
    // so that the new bytes followed by the old file's tail would show), under a second name elsewhere too.
    const std::string altTitel(50, 'a'), neuTitel = "neu";
    Projekt(altTitel, datei);
    ASSERT_TRUE(zorm1::EingabeSchreiben(datei));
    const std::string altBytes = vb::ReadFileBytes(datei);
    const zorm1::ProjectData neu = Projekt(neuTitel, datei);
    ASSERT_TRUE(zorm1::EingabeSchreiben((basis / "neu").string()));
    const std::string neuBytes = vb::ReadFileBytes((basis / "neu").string());
    ASSERT_LT(neuBytes.size(), altBytes.size());
    const zorm1::ProjectData spaeter = Projekt("später", datei);
    fs::create_hard_link(datei, anderswo / "Verweis");

    // Each way in, from a fresh start; false when it did not read the project or refused it.
    const auto typen = [this] {
        vb::form<frmTitel>();
        vb::user::focus("frmTitel.txtEin(0)");
        vb::user::key(vb::vbKeyBack);
        vb::user::type(projekte.string());
        vb::user::focus("frmTitel.txtEin(1)");
        vb::user::key(vb::vbKeyBack);
        vb::user::type("Projekt");
        vb::user::focus("frmTitel.txtEin(5)");
        return P.DatenGelesen == -1;
    };
    const auto aufraeumen = [this] {
        EXPECT_TRUE(DListe::Schreiben({datei}));
        DListe::Bereinigen();
        return DListe::Lesen() == std::vector<std::string>{datei} && zorm1::EingabeLesen(datei);
    };
    const auto liste = [this] {
        EXPECT_TRUE(DListe::Schreiben({datei}));
        vb::form<frmTitel>();
        vb::script::clickItem("frmDListe.List1", 0);
        vb::script::click("frmDListe.cmdOK(0)");
        vb::user::click("frmTitel.cmdDatei(2)");
        return P.DatenGelesen == -1;
    };
    const auto dateidialog = [this] {
        vb::form<frmTitel>();
        P.DateiPfad = projekte.string() + "/";
        vb::script::clickItem("frmDateiwahl.File1", 0); // "Projekt", the one file without an extension
        vb::script::click("frmDateiwahl.cmdOK");
        vb::user::click("frmTitel.cmdDatei(0)");
        return P.DatenGelesen == -1;
    };
    const auto ohneFenster = [this] {
        // no load case: the run ends after the read, before it calculates
        return zorrun::ProjektRechnen(datei) == zorrun::kLaufNichtFertig && P.DatenGelesen == -1;
    };
    const auto speichern = [this, &spaeter] {
        P = spaeter;
        return zorm1::EingabeSchreiben(datei);
    };
    const std::pair<const char*, std::function<bool()>> wege[] = {
        {"typed name", typen},        {"list clean-up", aufraeumen},        {"list window", liste},
        {"file dialog", dateidialog}, {"run without windows", ohneFenster}, {"next save", speichern}};

    // The save of the new input through the project's name, stopped before each of its system calls: what a
    // kill there leaves on the disk is kept, once for each different state (the content of a temporary file
    // beside the project, which no way in reads, makes none).
    Herstellen(Stand{altBytes, {::time(nullptr) - 10, 0}, {}}); // its last change well before the save
    std::map<std::string, std::pair<int, Stand>> zustaende;
    int aufrufe = 0;
    const auto festhalten = [&](int n) {
        Stand s = Festhalten();
        std::string schluessel = s.datei;
        for (const auto& [name, bytes] : s.beiwerk)
            schluessel += "\n" + name + (name.ends_with(".neu") ? "=" + bytes : "");
        zustaende.try_emplace(schluessel, n, std::move(s));
        aufrufe = n;
    };
    const zortest::Ende ende = zortest::VorJedemAufruf(
        [this, &neu] {
            P = neu;
            if (!zorm1::EingabeSchreiben(datei)) throw std::runtime_error("not saved");
        },
        festhalten);
    if (ende == zortest::Ende::KeinPtrace) GTEST_SKIP() << "ptrace is not allowed here";
    ASSERT_EQ(ende, zortest::Ende::Fertig);
    festhalten(aufrufe + 1); // after its last call

    int vermerkte = 0;
    for (const auto& [schluessel, zustand] : zustaende) {
        const auto& [n, geschnitten] = zustand;
        SCOPED_TRACE("the save killed before its system call " + std::to_string(n) + " of " +
                     std::to_string(aufrufe));
        vermerkte += geschnitten.vermerkt();
        // The content the project has: the new one where its save was recorded, else what the file holds,
        // which is one of the two, whole.
        const std::string inhalt = geschnitten.vermerkt() ? neuBytes : geschnitten.datei;
        ASSERT_TRUE(inhalt == altBytes || inhalt == neuBytes) << geschnitten.datei.size() << " bytes";
        for (const auto& [weg, hinein] : wege) {
            SCOPED_TRACE(weg);
            Herstellen(geschnitten);
            Neustart();
            EXPECT_TRUE(hinein()) << Meldungen();
            EXPECT_FALSE(VermerkDa());
            if (std::string(weg) == "next save") {
                Neustart();
                ASSERT_TRUE(zorm1::EingabeLesen(datei));
                EXPECT_EQ(P.ProjBez, "später");
            } else {
                EXPECT_EQ(P.ProjBez, inhalt == neuBytes ? neuTitel : altTitel);
                EXPECT_TRUE(vb::ReadFileBytes(datei) == inhalt);
            }
            EXPECT_TRUE(vb::ReadFileBytes((anderswo / "Verweis").string()) == vb::ReadFileBytes(datei));
            for (const auto& m : zor::meldeprotokoll::Eintraege())
                EXPECT_EQ(m.text.find("leer"), std::string::npos) << m.text;
        }
    }
    // The record met the file untouched, emptied and written whole.
    EXPECT_GE(vermerkte, 3);
}

} // namespace
