/*
 * Formats findings and questions into the lines that message boxes and reports show, and answers
 * which findings cover a given load case and stage. BefundOrt builds the place prefix that
 * BefundText, Abbruchbefund and RueckfrageText all put before their text, so changing its wording
 * changes each of them and also the prefix that Abbruchbefund strips.
 */
#include "frame/findings.h"

namespace zor {

std::string BefundOrt(const Befund& b) {
    // With no load case, only the stage can be named; with neither, the text is empty and callers
    // leave out the ": ".
    if (b.lastfall <= 0) return b.aushub > 0 ? "Aushub " + std::to_string(b.aushub) : "";
    std::string ort = "Lastfall " + std::to_string(b.lastfall);
    if (b.aushub > 0) ort += ", Aushub " + std::to_string(b.aushub);
    return ort;
}

std::string BefundText(const Befund& b) {
    const std::string ort = BefundOrt(b);
    std::string zeile = ort.empty() ? b.nachweis : ort + ": " + b.nachweis;
    if (!b.wert.empty()) zeile += ", " + b.wert;
    return zeile;
}

Befund Abbruchbefund(int16_t lastfall, int16_t aushub, const std::string& meldung) {
    Befund b{lastfall, aushub, meldung, "", true};
    // The marker is stripped before the place prefix because it precedes it: (1, 2, "*** Lastfall
    // 1, Aushub 2: kein Gleichgewicht") leaves "kein Gleichgewicht", so BefundText does not repeat
    // the place.
    if (b.nachweis.rfind("*** ", 0) == 0) b.nachweis.erase(0, 4);
    const std::string ort = BefundOrt(b) + ": ";
    if (b.nachweis.rfind(ort, 0) == 0) b.nachweis.erase(0, ort.size());
    return b;
}

std::string BefundZeilen(const Befunde& befunde, std::size_t zeilen) {
    std::string text;
    std::size_t n = 0;
    for (const Befund& b : befunde) {
        if (n == zeilen) break;
        text += BefundText(b) + "\r\n";
        ++n;
    }
    // With zeilen 8 and 11 findings, eight lines are followed by "… und 3 weitere"; zeilen 0 gives
    // only that summary line.
    if (befunde.size() > n) text += "\u2026 und " + std::to_string(befunde.size() - n) + " weitere\r\n";
    return text;
}

std::string RueckfrageText(const Rueckfrage& f) {
    const std::string ort = BefundOrt({f.lastfall, f.aushub, "", "", false});
    std::string zeile = ort.empty() ? f.frage : ort + ": " + f.frage;
    if (!f.wert.empty()) zeile += " " + f.wert;
    return zeile;
}

std::string RueckfrageZeilen(const Rueckfragen& fragen) {
    std::string text;
    for (const Rueckfrage& f : fragen)
        text += RueckfrageText(f) + "\r\n";
    return text;
}

bool NichtNachgewiesen(const Befunde& befunde, int16_t lastfall, int16_t aushub) {
    for (const Befund& b : befunde) {
        // 0 acts as a wildcard only on the finding's side: a finding for load case 0 matches every
        // load case that is asked about.
        const bool lf = b.lastfall == 0 || b.lastfall == lastfall;
        const bool st = b.aushub == 0 || b.aushub == aushub;
        if (lf && st) return true;
    }
    return false;
}

bool OhneErgebnis(const Befunde& befunde, int16_t lastfall, int16_t aushub) {
    for (const Befund& b : befunde)
        if (b.ohneErgebnis && b.lastfall == lastfall && b.aushub == aushub) return true;
    return false;
}

} // namespace zor
