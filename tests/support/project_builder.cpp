// The definitions of project_builder.h.
#include "tests/support/project_builder.h"

namespace zortest {
void Zuruecksetzen() {
    zorm1::ResetProjectData();
    zor::LaufZuruecksetzen();
}

void Spundwand(const std::string& projBez, const std::string& projNr, int16_t konzFaktor) {
    auto& P = zorm1::P;
    P.Wandtyp = 2;
    P.Wandart = 2;
    P.WandKopf = 1;
    P.Erddruckart = 1;
    P.KonzFaktor = konzFaktor;
    P.Etap = P.EtaGlobal = P.EtaGl = 1.5f;
    P.MinEah = 0.2f;
    P.PhiCaq = 35.0f;
    P.ProjBez = projBez;
    P.ProjNr = projNr;
    P.PosName = "Verbau";
    P.Datum = "10.12.2026";
    P.GanzerNameOhneExt = P.GanzerName = "/tmp/projekt";
    P.Versionstext = "V.07.05.2012";
    P.DWand = 0.01f;
}

void Bodenschichten(std::initializer_list<Bodenschicht> schichten) {
    auto& P = zorm1::P;
    int i = 0;
    // Layers are stored from index 1 on, because i grows before it is used, and AnzErd ends as
    // their count: two layers fill indices 1 and 2 and set AnzErd to 2.
    for (const Bodenschicht& s : schichten) {
        ++i;
        P.SchichtDicke[i] = s.dicke;
        P.SchichtPhi[i] = s.phi;
        P.SchichtDeltaA[i] = s.deltaA;
        P.SchichtDeltaP[i] = s.deltaP;
        P.SchichtCa[i] = s.ca;
        P.SchichtCp[i] = s.cp;
        // The excavation side gets the same unit weights as the earth side, both plain and
        // buoyant.
        P.SchichtGamma[i] = P.SchichtGammaAush[i] = s.gamma;
        P.SchichtGammaAuftrieb[i] = P.SchichtGammaAuftriebAush[i] = s.gammaAuftrieb;
        P.SchichtEI[i] = 50.0f;
    }
    P.AnzErd = static_cast<int16_t>(i);
}

// The wall foot lies 0.01 below the excavation, so zAush 4.0 gives ZWandfuss 4.01.
void Stufe(int16_t s, float zAush, int16_t wandfuss) {
    auto& P = zorm1::P;
    P.Wandfuss = wandfuss;
    P.zAush = zAush;
    P.ZWandfuss = zAush + 0.01f;
    P.AnzAnker = 0;
    P.UmFigur = 0;
    P.UmZ1 = P.UmZ2 = P.EpsUml = 0.0f;
    // Every anchor depth is zeroed, not only the first AnzAnker of them, so no depth of an earlier
    // stage carries over.
    for (auto& z : P.ZAnker)
        z = 0.0f;
    P.ZNextAnker = 99.0f;
    P.ZWasserLuft = 99.0f;
    P.ZWasserErd = 99.0f;
    P.EFaktor = 1.0f;
    P.StBx1 = P.StBx2 = P.StBH = 0.0f;
    P.Einsp = 0.0f;
    P.AnzSohlLast = 0;
    P.AnzZusatzSpannung = 0;
    P.AnzErddruckFaktor = 0;
    // The stage is stored only after every current-stage field above is set, so all of them must
    // be written before this call.
    zormcom::AushubSpeichern(s);
}

void Flaechenlast(int lc, int j, float pv, float xA, float xE, float z, float ph, float dauer) {
    auto& P = zorm1::P;
    // The count only grows: setting load 3 after load 5 leaves it at 5, and setting load 3 alone
    // counts loads 1 and 2 as well.
    if (P.AnzLastErdLF[lc] < j) P.AnzLastErdLF[lc] = static_cast<int16_t>(j);
    P.ErdLastPv(lc, j) = pv;
    P.ErdLastPh(lc, j) = ph;
    P.ErdLastXA(lc, j) = xA;
    P.ErdLastXE(lc, j) = xE;
    P.ErdLastZ(lc, j) = z;
    P.ErdLastDauer(lc, j) = dauer;
    P.ErdLastRuheFaktor(lc, j) = 1.0f;
}

void Wandlasten(int lc, const std::vector<std::array<float, 3>>& lasten) {
    auto& P = zorm1::P;
    // The count becomes lasten.size(), and lasten[0] is stored as load 1; loads above the new
    // count from an earlier call are not cleared, only no longer counted.
    P.AnzLastLuftLF[lc] = static_cast<int16_t>(lasten.size());
    for (std::size_t j = 0; j < lasten.size(); ++j) {
        P.LuftLastH(lc, static_cast<int>(j) + 1) = lasten[j][0];
        P.LuftLastM(lc, static_cast<int>(j) + 1) = lasten[j][1];
        P.LuftLastZ(lc, static_cast<int>(j) + 1) = lasten[j][2];
    }
}

} // namespace zortest
