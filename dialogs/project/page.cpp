/*
 * Implements what every input page shares: converting between box text and float or int16 fields,
 * installing the focus, key and leave handlers of numeric boxes, refusing empty or unreadable
 * input, and moving between pages and back to frmAuswahl. The Zahlbox handlers capture raw
 * pointers to the box and the field, so both must outlive the handlers. Each leave handler writes
 * the parsed value straight into the field and only then runs the page's `danach`.
 */
#include "dialogs/project/page.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/input_ranges.h"
#include "frame/project_data.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/vbnum.h"
#include "platform/runtime/vbstring.h"
#include "windows/unload_dialogs.h"
#include "windows/window_routines.h"

namespace Seite {

std::string Zahl(float v) {
    return vb::StrPlain(v);
}

std::string ZahlMitBlank(float v) {
    return vb::Str(v);
}

std::optional<float> ZahlLesen(std::string_view text) {
    try {
        const double d = vb::Val(text);
        // The double range is checked before narrowing, so "1E+39" gives nullopt instead of an
        // infinite float. A vb::RuntimeError from either reading also gives nullopt.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return vb::ValSingle(text);
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

float Wert(const vb::TextBox& box) {
    return ZahlLesen(box.Text()).value_or(0.0f);
}

std::optional<int16_t> GanzzahlLesen(std::string_view text) {
    try {
        const double d = vb::Val(text);
        // The bounds sit half a unit outside the int16 range because CInt rounds: 32767.4 passes
        // and gives 32767, while 32767.6 is refused.
        if (!std::isfinite(d) || d < -32768.5 || d > 32767.5) return std::nullopt;
        return vb::CInt(d);
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

bool OhneZahl(std::string_view text) {
    // Only ASCII digits count, so "", " ", "-", "." and "abc" all count as empty.
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool OhneZahl(const vb::TextBox& box) {
    return OhneZahl(box.Text());
}

float WertOder(const vb::TextBox& box, float bisher) {
    return OhneZahl(box) ? bisher : Wert(box);
}

std::optional<float> Eingabe(const vb::TextBox& box) {
    if (OhneZahl(box)) return std::nullopt;
    return ZahlLesen(box.Text());
}

std::string Feldname(std::string_view beschriftung) {
    std::string o;
    for (char c : beschriftung) {
        // Drops a blank at the start or one after another blank, so runs shrink to one blank; for
        // example "  a  b " becomes "a b ", and the loop below strips the trailing blank.
        if (c == ' ' && (o.empty() || o.back() == ' ')) continue;
        o += c;
    }
    while (!o.empty() && o.back() == ' ')
        o.pop_back();
    return o;
}

std::string Ort(const vb::Form& seite, const std::string& wo, std::string_view feld,
                const std::string& zeile) {
    return zorm1::FeldOrt(Feldname(seite.Caption()), wo, Feldname(feld), zeile);
}

bool Fehlt(vb::TextBox& box, const std::string& ort, std::string_view was) {
    // Locked boxes, boxes that cannot take the focus, and boxes holding any digit are never
    // refused.
    if (!box.canTakeFocusNow() || box.Locked || !OhneZahl(box)) return false;
    vb::MsgBox(zorm1::EingabeFehlt(ort, was), vb::vbOKOnly | vb::vbExclamation,
               Feldname(box.form().Caption()));
    FokusZurueck(box);
    return true;
}

void Markieren(vb::TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(vb::Len(box.Text()));
}

void FokusZurueck(vb::Control& c) {
    if (c.canTakeFocusNow()) c.SetFocus();
}

void Korrigiert(vb::TextBox& box, float feld, bool fokusZurueck) {
    box.setText(Zahl(feld));
    if (fokusZurueck) FokusZurueck(box);
}

void Ersetzt(vb::TextBox& box, std::string_view text) {
    box.setText(std::string(text));
    FokusZurueck(box);
}

namespace {

void Grundhandler(vb::TextBox& box) {
    // The pointer lets the handler reach the box later, when the focus arrives.
    vb::TextBox* b = &box;
    box.GotFocus = [b] { Markieren(*b); };
    box.KeyPress = [](int16_t& k) { Anzeigen::ZahlTaste(k); };
}

void Verweigert(vb::TextBox& box, const std::string& text) {
    vb::Beep();
    box.setText(text);
    FokusZurueck(box);
}

} // namespace

void Tastenfilter(vb::TextBox& box) {
    Grundhandler(box);
}

void Zahlbox(vb::TextBox& box, float& feld, std::function<void()> danach, Leer leer) {
    Grundhandler(box);
    vb::TextBox* b = &box;
    float* f = &feld;
    box.LostFocus = [b, f, danach, leer] {
        // With KeinWert an empty box leaves the field untouched and skips `danach`. With Null the
        // empty text goes on to ZahlLesen, which reads it as 0.
        if (leer == Leer::KeinWert && OhneZahl(*b)) return;
        const auto v = ZahlLesen(b->Text());
        // The box is restored from the field's current value, so the field is never changed by a
        // refused text.
        if (!v) return Verweigert(*b, Zahl(*f));
        *f = *v;
        if (danach) danach();
    };
}

void Zahlbox(vb::TextBox& box, int16_t& feld, std::function<void()> danach, Leer leer) {
    Grundhandler(box);
    vb::TextBox* b = &box;
    int16_t* f = &feld;
    box.LostFocus = [b, f, danach, leer] {
        if (leer == Leer::KeinWert && OhneZahl(*b)) return;
        const auto v = GanzzahlLesen(b->Text());
        // The restored text is plain digits, without the leading blank.
        if (!v) return Verweigert(*b, vb::StrPlain(*f));
        *f = *v;
        if (danach) danach();
    };
}

void Zahlbox(vb::TextBox& box, std::function<void(const std::string&)> lesen) {
    Grundhandler(box);
    vb::TextBox* b = &box;
    // There is no empty check or refusal here; `lesen` receives every text, empty ones included.
    box.LostFocus = [b, lesen] { lesen(b->Text()); };
}

void Oeffnen(vb::Form& seite, vb::CommandButton& cmdOK, const std::function<void()>& fuellen) {
    seite.Show();
    if (fuellen) fuellen();
    cmdOK.setEnabled(true);
    // The focus moves to OK only after a project file was read, but the mouse moves onto OK in
    // every case.
    if (zorm1::P.DatenGelesen != 0 && cmdOK.canTakeFocusNow()) cmdOK.SetFocus();
    Anzeigen::MausAufSteuerelement(cmdOK);
}

void Weiter(std::string_view naechsteSeite) {
    // Unloading first makes the page load afresh, so its load code runs again even when it was
    // still loaded.
    vb::UnloadByName(naechsteSeite);
    vb::FormByName(naechsteSeite);
}

namespace {

vb::Form* Auswahl(bool laden) {
    // An already loaded frmAuswahl is returned even when `laden` is false. A form that is not
    // registered gives nullptr, and callers then do nothing.
    if (vb::Form* f = vb::LoadedForm("frmAuswahl")) return f;
    if (laden && vb::IsRegistered("frmAuswahl")) return &vb::FormByName("frmAuswahl");
    return nullptr;
}

} // namespace

void AuswahlNummer(int16_t index, int16_t nummer) {
    if (vb::Form* a = Auswahl(true)) {
        // A control that is missing or is not a TextBox is skipped silently.
        if (vb::Control* c = a->find("txtAushub", index))
            if (auto* t = dynamic_cast<vb::TextBox*>(c)) t->setText(vb::StrPlain(nummer));
    }
}

void StartFokus() {
    // Never loads frmAuswahl; without a loaded one nothing happens.
    vb::Form* a = Auswahl(false);
    if (!a) return;
    if (vb::Control* c = a->find("cmdStart")) {
        if (c->canTakeFocusNow()) c->SetFocus();
        Anzeigen::MausAufSteuerelement(*c);
    }
}

void KetteEnde(int16_t thema, bool zeigen) {
    // Pages are unloaded before frmAuswahl is looked up, even when that lookup finds nothing.
    zorm1::MaskenEntladen();
    vb::Form* a = Auswahl(zeigen);
    if (!a) return;
    if (zeigen) a->Show();
    // For thema 2, optAuswahl(2) gets the focus and the mouse goes to cmdOK. For thema 0, both the
    // focus and the mouse go to cmdStart.
    vb::Control* ziel = thema > 0 ? a->find("optAuswahl", thema) : a->find("cmdStart");
    if (ziel && ziel->canTakeFocusNow()) ziel->SetFocus();
    vb::Control* maus = thema > 0 ? a->find("cmdOK") : ziel;
    if (maus) Anzeigen::MausAufSteuerelement(*maus);
}

void Hilfe(const std::vector<std::string>& zeilen, int symbol, std::string_view titel) {
    std::string text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // CR LF goes before every line but the first, so an empty line in the middle gives two
        // breaks in a row.
        if (i) text += "\r\n";
        text += zeilen[i];
    }
    vb::MsgBox(text, vb::vbOKOnly | symbol, titel);
}

} // namespace Seite
