// What a failed write, copy or save tells the user: in German, naming the file meant and its folder, with the
// reason the system gave. (The causes a test can bring about on a disk are met in the report copy's test;
// here every reason, as the file layer reports it.)
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "frame/messages.h"
#include "platform/runtime/errors.h"

namespace {

TEST(Schreibfehler, EveryReasonIsToldInGermanWithTheFileAndItsFolder) {
    const std::string o = "   /p/bau   ";
    struct Fall {
        int nummer, grund;
        std::string text;
    };
    const Fall faelle[] = {
        {75, EISDIR, "Im Ordner" + o + "gibt es unter dem Namen \"P.AUS\" einen Ordner, keine Datei."},
        {76, ENOENT, "Den Ordner" + o + "gibt es nicht."},
        {75, ENOTDIR, "Den Ordner" + o + "gibt es nicht."},
        {75, EACCES,
         "Der Ordner" + o + "ist schreibgeschützt: Die Datei \"P.AUS\" kann dort nicht angelegt werden."},
        {75, EPERM,
         "Der Ordner" + o + "ist schreibgeschützt: Die Datei \"P.AUS\" kann dort nicht angelegt werden."},
        {75, EROFS, "Der Datenträger des Ordners" + o + "ist schreibgeschützt."},
        {75, ENOSPC, "Der Datenträger ist voll: Im Ordner" + o + "ist kein Platz für die Datei \"P.AUS\"."},
        {75, EDQUOT, "Der Datenträger ist voll: Im Ordner" + o + "ist kein Platz für die Datei \"P.AUS\"."},
        {75, EIO,
         "Die Datei \"P.AUS\" im Ordner" + o + "konnte nicht geschrieben werden (Fehler des Datenträgers)."},
        {75, ENAMETOOLONG, "Der Name der Datei \"P.AUS\" im Ordner" + o + "ist zu lang."},
        {75, ELOOP, "Die Verknüpfung \"P.AUS\" im Ordner" + o + "führt im Kreis."},
        {75, EBUSY, "Die Datei \"P.AUS\" im Ordner" + o + "ist von einem anderen Programm gesperrt."},
        {75, EXDEV,
         "Die Datei \"P.AUS\" im Ordner" + o + "konnte nicht geschrieben werden (Fehler Nr. " +
             std::to_string(EXDEV) + ")."},
        {75, 0, "Die Datei \"P.AUS\" im Ordner" + o + "konnte nicht geschrieben werden (Fehler Nr. 75)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grund);
        EXPECT_EQ(zor::SchreibfehlerText(vb::FileError(f.nummer, f.grund, "/p/bau/P.AUS")), f.text);
    }
    // The kinds the file layer throws for a read-only file, a full disk and a failing device.
    EXPECT_EQ(zor::SchreibfehlerText(vb::ReadOnlyFile("/p/bau/P.gl2")),
              "Die Datei \"P.gl2\" im Ordner" + o + "ist schreibgeschützt.");
    EXPECT_EQ(zor::SchreibfehlerText(vb::WriteError(true, "/p/bau/P")),
              "Der Datenträger ist voll: Im Ordner" + o + "ist kein Platz für die Datei \"P\".");
    EXPECT_EQ(zor::SchreibfehlerText(vb::WriteError(false, "/p/bau/P")),
              "Die Datei \"P\" im Ordner" + o + "konnte nicht geschrieben werden (Fehler des Datenträgers).");
    // Taken as any error: an error that is no failure of a file has no such text.
    const std::exception& schreibgeschuetzt = vb::ReadOnlyFile("/p/bau/P.gl2");
    EXPECT_EQ(zor::SchreibfehlerText(schreibgeschuetzt),
              "Die Datei \"P.gl2\" im Ordner" + o + "ist schreibgeschützt.");
    EXPECT_EQ(zor::SchreibfehlerText(static_cast<const std::exception&>(vb::RuntimeError(9, "Subscript"))),
              "");
    EXPECT_EQ(zor::SchreibfehlerText(std::logic_error("x")), "");
}

} // namespace
