// The recorder of file opens: every way of this layer to read or to write a file is noted once (a file put in
// place by a rename or a save through a temporary file as written), with the file as the resolver found it and
// the part of the work named before; a failed open and the time without a
// recorder note nothing; the reads of a file count under any spelling Windows takes for it.
#include "platform/runtime/access_log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/runtime/vb_error.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/winfs.h"
#include "tests/support/working_folder.h"

namespace {

class Zugriffe : public ::testing::Test {
protected:
    zortest::WorkingFolder ordner;
};

// What the recorder holds, one text per open: "r ZORGLF" (read) or "w ZORGLF" (written), with the part.
std::vector<std::string> Folge(const vb::Zugriffsprotokoll& p) {
    std::vector<std::string> f;
    for (const vb::Dateizugriff& z : p.Zugriffe())
        f.push_back(std::string(z.Lesen ? "r " : "w ") + z.Datei.filename().string() +
                    (z.Abschnitt.empty() ? "" : " @" + z.Abschnitt));
    return f;
}

TEST_F(Zugriffe, EveryOpenToReadOrToWriteIsNotedOnceInItsOrder) {
    vb::Zugriffsprotokoll p;
    {
        vb::FileGuard d("ZORGLF.", vb::OpenMode::Output); // a new file takes the name without the dot
        vb::Write(d.nr(), 1.5f);
        d.Close();
    }
    p.Abschnitt("Nachweise");
    {
        vb::FileGuard d("zorglf", vb::OpenMode::Input); // the same file
        float v = 0.0f;
        vb::Input(d.nr(), v);
    }
    {
        vb::FileGuard d("ZORGLF", vb::OpenMode::Append);
        d.Close();
    }
    vb::WriteFileBytes("LPTZW", "x\r\n");
    EXPECT_EQ(vb::ReadFileBytes("lptzw"), "x\r\n");
    EXPECT_EQ(vb::ReadTextFile("LPTZW."), "x\r\n");
    p.Abschnitt("Ende");
    vb::FileCopy("lptzw", "Projekt.AUS");
    {
        vb::FileGuard d("LPTZW", vb::OpenMode::Binary); // the report window's reading in blocks
    }
    // A file put in place by a rename or by a save through a temporary file counts as written.
    vb::Name("Projekt.AUS", "Bericht.AUS");
    vb::ReplaceWorkingFile("WEXASAVE.", [](const std::string& temp) { vb::WriteFileBytes(temp, "1\r\n"); });
    const std::vector<std::string> soll{"w ZORGLF",
                                        "r ZORGLF @Nachweise",
                                        "w ZORGLF @Nachweise",
                                        "w LPTZW @Nachweise",
                                        "r LPTZW @Nachweise",
                                        "r LPTZW @Nachweise",
                                        "r LPTZW @Ende",
                                        "w Projekt.AUS @Ende",
                                        "r LPTZW @Ende",
                                        "w Bericht.AUS @Ende",
                                        "w WEXASAVE.~tmp @Ende",
                                        "w WEXASAVE @Ende"};
    EXPECT_EQ(Folge(p), soll);
    EXPECT_EQ(p.Lesungen("zorglf."), 1);
    EXPECT_EQ(p.Lesungen("LPTZW"), 4);
    EXPECT_EQ(p.Lesungen("Projekt.AUS"), 0);
    EXPECT_EQ(p.Lesungen(), 5);
    // The path is whole: the working folder's.
    EXPECT_EQ(p.Zugriffe()[1].Datei, std::filesystem::current_path() / "ZORGLF");
}

TEST_F(Zugriffe, AFailedOpenAndTheTimeWithoutARecorderNoteNothing) {
    vb::WriteFileBytes("da", "1\r\n");
    {
        vb::Zugriffsprotokoll p;
        EXPECT_EQ(VbErrorOf([] { vb::FileGuard d("fehlt", vb::OpenMode::Input); }), 53);
        EXPECT_EQ(VbErrorOf([] { vb::ReadFileBytes("fehlt"); }), 53);
        EXPECT_EQ(VbErrorOf([] { vb::FileCopy("fehlt", "kopie"); }), 53);
        EXPECT_TRUE(p.Zugriffe().empty());
        // One recorder at a time.
        EXPECT_THROW(vb::Zugriffsprotokoll zweites, std::logic_error);
    }
    vb::ReadFileBytes("da");
    vb::Zugriffsprotokoll p;
    EXPECT_TRUE(p.Zugriffe().empty());
    vb::ReadFileBytes("da");
    EXPECT_EQ(p.Lesungen("DA"), 1);
}

} // namespace
