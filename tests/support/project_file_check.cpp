// The definitions of project_file_check.h.
#include "tests/support/project_file_check.h"

namespace zortest {
LeseBasis LeseBasisAus(const std::string& beispiel) {
    vb::ResetRuntime();
    zor::meldeprotokoll::Zuruecksetzen();
    zorm1::ResetProjectData();
    Anzeigen::ResetH504();
    zorm1::P.GradZuRad = 3.141593f / 180.0f;
    zorm1::EingabeLesen(beispiel);
    LeseBasis b;
    b.projekt = zorm1::P;
    // Every dialog and bar text gets its own numbered value, so a failed read that alters any
    // single one of them shows up in the comparison.
    b.h504.DialogGeladen = true;
    b.h504.LeisteGeladen = true;
    for (int i = 0; i < Anzeigen::Heft504Texte::Anzahl; ++i) {
        b.h504.Dialog[i] = "Kopf " + std::to_string(i);
        b.h504.Leiste[i] = "Leiste " + std::to_string(i);
    }
    b.h504.txtVorsatz = "S.";
    b.h504.txtStartSeite = "7";
    return b;
}

// Writes the bytes to the file "projekt" in the working directory and reads it; the answer is
// empty when the read behaves correctly, otherwise it says what went wrong.
std::string ProjektdateiPruefen(const std::string& bytes, const LeseBasis& basis) {
    const char* const name = "projekt";
    std::FILE* f = std::fopen(name, "wb");
    if (!f) return "cannot write the input file";
    const bool geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // A write can also fail at close, so the result of fclose is checked as well.
    if (std::fclose(f) != 0 || !geschrieben) return "cannot write the input file";

    // The state is restored from basis before each read, so the outcome depends only on the bytes.
    vb::ResetRuntime();
    zor::meldeprotokoll::Zuruecksetzen();
    zorm1::P = basis.projekt;
    Anzeigen::H504 = basis.h504;
    const bool ok = zorm1::EingabeLesen(name);

    // The next free file number must be 1 again: every number the read took has been given back.
    if (vb::FreeFile() != 1) return "a file number was left open";
    const auto& log = zor::meldeprotokoll::Eintraege();
    if (ok) {
        if (zorm1::P.DatenGelesen != -1) return "read, but DatenGelesen is not -1";
        if (!log.empty()) return "read, but a box was shown";
        return "";
    }
    // A failed read must leave data and header texts as they were, show exactly one box with the
    // expected title and text, and beep once.
    if (!(zorm1::P == basis.projekt)) return "failed read changed the project data";
    if (!(Anzeigen::H504 == basis.h504)) return "failed read changed the header texts";
    if (log.size() != 1) return "failed read showed " + std::to_string(log.size()) + " boxes";
    // An empty file is said to be empty, any other one to be no project file.
    const std::string was =
        bytes.empty() ? "   ist leer !\r\r" : "   ist keine Eingabe-Datei für  Z O R  !\r\r";
    if (log[0].titel != "Falsche Datei" || log[0].text != std::string("Die Datei   ") + name + was)
        return "failed read showed another box: " + log[0].titel;
    if (zor::meldeprotokoll::Signaltoene() != 1) return "failed read did not beep once";
    return "";
}

} // namespace zortest
