// A save of a hard-linked project file killed at each of its system calls (a kill or a power failure), the
// save made through a link in another folder and the project met afterwards through that link and through the
// project's own name: each way the program meets the project (the name typed in the start dialog, the list of
// project files, its clean-up at every start and its window, the file dialog, the run without windows and the
// next save). Whatever the kill left (the old content, with or without the new one behind it, or the front
// written over), each way finds the project's content whole, never an empty file, and leaves nothing of the
// save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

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

// A name of the project file: its folder and its name there.
struct Name {
    fs::path ordner;
    std::string name;
    std::string ganz() const { return (ordner / name).string(); }
};

// What a kill left: the project file's bytes, and every other file beside either name (a temporary file).
struct Stand {
    std::string datei;
    std::map<std::string, std::string> beiwerk; // path -> bytes
};

class AbgebrochenesSpeichern : public ::testing::Test {
protected:
    zortest::WorkingFolder basis;
    zortest::Umgebung umgebung;
    const fs::path arbeit = basis / "arbeit", projekte = basis / "projekte", anderswo = basis / "anderswo";
    const Name projekt{projekte, "Projekt"}, verweis{anderswo, "Verweis"};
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

    // The files beside the two names, but the names themselves.
    std::vector<fs::path> Beiwerk() const {
        std::vector<fs::path> b;
        for (const fs::path& o : {projekte, anderswo})
            for (const auto& e : fs::directory_iterator(o))
                if (e.path() != projekt.ganz() && e.path() != verweis.ganz()) b.push_back(e.path());
        return b;
    }
    Stand Festhalten() const {
        Stand s;
        s.datei = vb::ReadFileBytes(projekt.ganz());
        for (const fs::path& p : Beiwerk())
            s.beiwerk[p.string()] = vb::ReadFileBytes(p.string());
        return s;
    }
    // The folders as the kill left them, the project file the same file under both names.
    void Herstellen(const Stand& s) const {
        for (const fs::path& p : Beiwerk())
            fs::remove(p);
        const int fd = ::open(projekt.ganz().c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, s.datei.data(), s.datei.size()), static_cast<ssize_t>(s.datei.size()));
        ::close(fd);
        for (const auto& [name, bytes] : s.beiwerk)
            vb::WriteFileBytes(name, bytes);
        fs::remove(fs::path(wurzel) / "ZorDList.txt");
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

TEST_F(AbgebrochenesSpeichern, EveryWayInThroughEitherNameFindsTheContentWhole) {
    // The project as saved before (a long title) and the new input (a short one: the new content is shorter,
    // so that the new bytes followed by the old file's tail would show), under a second name elsewhere too.
    const std::string altTitel(50, 'a'), neuTitel = "neu";
    Projekt(altTitel, projekt.ganz());
    ASSERT_TRUE(zorm1::EingabeSchreiben(projekt.ganz()));
    const std::string altBytes = vb::ReadFileBytes(projekt.ganz());
    const zorm1::ProjectData neu = Projekt(neuTitel, projekt.ganz());
    ASSERT_TRUE(zorm1::EingabeSchreiben((basis / "neu").string()));
    const std::string neuBytes = vb::ReadFileBytes((basis / "neu").string());
    ASSERT_LT(neuBytes.size(), altBytes.size());
    const zorm1::ProjectData spaeter = Projekt("später", projekt.ganz());
    fs::create_hard_link(projekt.ganz(), verweis.ganz());

    // Each way in through a name, from a fresh start; false when it did not read the project or refused it.
    const auto typen = [](const Name& n) {
        vb::form<frmTitel>();
        vb::user::focus("frmTitel.txtEin(0)");
        vb::user::key(vb::vbKeyBack);
        vb::user::type(n.ordner.string());
        vb::user::focus("frmTitel.txtEin(1)");
        vb::user::key(vb::vbKeyBack);
        vb::user::type(n.name);
        vb::user::focus("frmTitel.txtEin(5)");
        return P.DatenGelesen == -1;
    };
    const auto aufraeumen = [](const Name& n) {
        EXPECT_TRUE(DListe::Schreiben({n.ganz()}));
        DListe::Bereinigen();
        return DListe::Lesen() == std::vector<std::string>{n.ganz()} && zorm1::EingabeLesen(n.ganz());
    };
    const auto liste = [](const Name& n) {
        EXPECT_TRUE(DListe::Schreiben({n.ganz()}));
        vb::form<frmTitel>();
        vb::script::clickItem("frmDListe.List1", 0);
        vb::script::click("frmDListe.cmdOK(0)");
        vb::user::click("frmTitel.cmdDatei(2)");
        return P.DatenGelesen == -1;
    };
    const auto dateidialog = [](const Name& n) {
        vb::form<frmTitel>();
        P.DateiPfad = n.ordner.string() + "/";
        vb::script::clickItem("frmDateiwahl.File1", 0); // the one file without an extension in its folder
        vb::script::click("frmDateiwahl.cmdOK");
        vb::user::click("frmTitel.cmdDatei(0)");
        return P.DatenGelesen == -1;
    };
    const auto ohneFenster = [](const Name& n) {
        // no load case: the run ends after the read, before it calculates
        return zorrun::ProjektRechnen(n.ganz()) == zorrun::kLaufNichtFertig && P.DatenGelesen == -1;
    };
    const auto speichern = [&spaeter](const Name& n) {
        P = spaeter;
        return zorm1::EingabeSchreiben(n.ganz());
    };
    const std::pair<const char*, std::function<bool(const Name&)>> wege[] = {
        {"typed name", typen},        {"list clean-up", aufraeumen},        {"list window", liste},
        {"file dialog", dateidialog}, {"run without windows", ohneFenster}, {"next save", speichern}};

    // The save of the new input through the link in the other folder, stopped before each of its system
    // calls: what a kill there leaves on the disk is kept, once for each different state (the content of a
    // temporary file beside the name, which no way in reads, makes none).
    Herstellen(Stand{altBytes, {}});
    std::map<std::string, std::pair<int, Stand>> zustaende;
    int aufrufe = 0;
    const auto festhalten = [&](int n) {
        Stand s = Festhalten();
        std::string schluessel = s.datei;
        for (const auto& [name, bytes] : s.beiwerk)
            schluessel += "\n" + name;
        zustaende.try_emplace(schluessel, n, std::move(s));
        aufrufe = n;
    };
    const zortest::Ende ende = zortest::VorJedemAufruf(
        [this, &neu] {
            P = neu;
            if (!zorm1::EingabeSchreiben(verweis.ganz())) throw std::runtime_error("not saved");
        },
        festhalten);
    if (ende == zortest::Ende::KeinPtrace) GTEST_SKIP() << "ptrace is not allowed here";
    ASSERT_EQ(ende, zortest::Ende::Fertig);
    festhalten(aufrufe + 1); // after its last call

    // The states in the order of the save's calls.
    std::map<int, const Stand*> folge;
    for (const auto& [schluessel, zustand] : zustaende)
        folge[zustand.first] = &zustand.second;
    int angehaengt = 0, vorneNeu = 0;
    bool schonNeu = false;
    for (const auto& [n, geschnitten] : folge) {
        SCOPED_TRACE("the save killed before its system call " + std::to_string(n) + " of " +
                     std::to_string(aufrufe));
        const std::string& f = geschnitten->datei;
        // Never empty; the old content whole at the front until the front is written over with the new.
        EXPECT_FALSE(f.empty());
        const bool altVorne = f.compare(0, altBytes.size(), altBytes) == 0;
        angehaengt += altVorne && f.size() > altBytes.size();
        vorneNeu += !altVorne && f != neuBytes;
        std::string inhalt; // what the first way in found; every other way finds the same
        for (const auto& [weg, hinein] : wege) {
            for (const Name& durch : {verweis, projekt}) {
                SCOPED_TRACE(std::string(weg) + " through " + durch.ganz());
                Herstellen(*geschnitten);
                Neustart();
                EXPECT_TRUE(hinein(durch)) << Meldungen();
                const std::string danach = vb::ReadFileBytes(durch.ganz());
                EXPECT_TRUE(vb::ReadFileBytes(verweis.ganz()) == vb::ReadFileBytes(projekt.ganz()));
                for (const fs::path& b : Beiwerk())
                    EXPECT_NE(b.extension(), ".neu") << b;
                for (const auto& m : zor::meldeprotokoll::Eintraege())
                    EXPECT_EQ(m.text.find("leer"), std::string::npos) << m.text;
                if (std::string(weg) == "next save") {
                    Neustart();
                    ASSERT_TRUE(zorm1::EingabeLesen(durch.ganz()));
                    EXPECT_EQ(P.ProjBez, "später");
                    continue;
                }
                ASSERT_TRUE(danach == altBytes || danach == neuBytes) << danach.size() << " bytes";
                EXPECT_EQ(P.ProjBez, danach == neuBytes ? neuTitel : altTitel);
                if (inhalt.empty()) inhalt = danach;
                EXPECT_TRUE(danach == inhalt) << "another way in found the other content";
            }
        }
        // The old content alone stays the old; a front written over is the new; and once a kill gave the
        // new content, a later one never gives back the old.
        if (f == altBytes) {
            EXPECT_TRUE(inhalt == altBytes);
        }
        if (!altVorne || schonNeu) {
            EXPECT_TRUE(inhalt == neuBytes);
        }
        schonNeu = schonNeu || inhalt == neuBytes;
    }
    // The kills met the file with the new content behind the old, and with its front written over.
    EXPECT_GE(angehaengt, 1);
    EXPECT_GE(vorneNeu, 1);
    EXPECT_TRUE(schonNeu);
}

} // namespace
