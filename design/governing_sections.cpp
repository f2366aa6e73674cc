// The governing sections of the design with the local normal force: at every grid point of every stage and
// load case the section is designed with its own M, N and Q; the largest longitudinal and the largest shear
// value of the run are kept with their section forces and place.
#include <cmath>
#include <cstddef>

#include "design/circle_section.h"
#include "design/design_stage.h"
#include "design/rect_section.h"
#include "design/state.h"
#include "design/steel_profile.h"
#include "frame/project_data.h"
#include "statics/state.h"
#include "verification/depth_grid.h"
#include "verification/state.h"
#include "verification/vertical_equilibrium.h"

using zorm1::P;

namespace zormd {

namespace {

constexpr float kNichtBemessbar = 999.0f;

float Vorzeichen(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

float Listenwert(const std::vector<float>& liste, int k) {
    const auto i = static_cast<std::size_t>(k);
    return i < liste.size() ? liste[i] : 0.0f;
}

// The kernels' state: what a design leaves for the record of its point, and what the next design starts from.
struct Kernelzustand {
    Bemessungswerte bw;
    zorm0::Kreiszustand k;
    static Kernelzustand Jetzt() { return {BW, zorm0::K}; }
    void Setzen() const {
        BW = bw;
        zorm0::K = k;
    }
};

// The design of a grid point with one normal force Nk (per metre).
struct Punkt {
    float Nk = 0.0f;
    // The longitudinal and the shear value, as the working values of the stage stand after the design.
    float L = 0.0f, S = 0.0f;
    bool nichtBemessbar = false;
    bool mindestL = false, mindestS = false; // the minimum reinforcement is the value
    float bedarfL = 0.0f, bedarfS = 0.0f;    // what the forces alone need
    Kernelzustand zustand;                   // the kernels' state after the design
};

// Steel walls: sigma(M + N) and tau of the profile.
Punkt StahlPunkt(float M, float Nk, float Qs, float W, float A, float h, float t) {
    Punkt p;
    p.Nk = Nk;
    p.L = std::fabs(M) * P.EBreiteM / W * 1000.0f + std::fabs(Nk) * NormalkraftBreite() / A * 10.0f;
    p.S = Qs / t / h * 10.0f;
    p.zustand = Kernelzustand::Jetzt();
    return p;
}

// Concrete walls: the kernel of the wall type; L0 and S0 are the working values before the point, which stand
// where the kernel leaves one unwritten.
Punkt BetonPunkt(float M, float Nk, float Qs, float L0, float S0) {
    Punkt p;
    p.Nk = Nk;
    p.L = L0;
    float Md = std::fabs(M) * P.EBreiteM;
    float Nd = P.EBreiteN * Nk;
    float Qd = Qs;
    float As2 = 0.0f;
    bool kernelLief = true;
    // Tell a shear value the kernel wrote from one it left unwritten.
    p.S = NAN;
    if (P.Wandtyp == 3) {
        float dicke = P.DWand;
        float d1 = P.d1Rand / 100.0f;
        zormd::RechteckBemessungTabelle(Md, Nd, Qd, dicke, d1, p.L, As2, p.S);
    } else {
        float D = BS.BemQuerschnitt * 100.0f;
        float d1 = P.d1Rand;
        // Without a moment the kernel designs nothing and both values of the point above stand.
        kernelLief = Md != 0.0f;
        zormd::KreisBemessung(D, d1, Md, Qd, Nd, p.L, p.S);
        if (kernelLief && BW.KreisNichtKonvergiert) p.nichtBemessbar = true;
        if (kernelLief) {
            p.mindestL = BW.KreisAsMindest;
            p.bedarfL = zorm0::K.AsKraefte;
            p.mindestS = BW.KreisAswMindest;
            p.bedarfS = BW.KreisAswKraefte;
        }
    }
    const bool Sgeschrieben = !std::isnan(p.S);
    if (!Sgeschrieben) p.S = S0;
    if (kernelLief && (p.L >= kNichtBemessbar || (Sgeschrieben && p.S >= kNichtBemessbar)))
        p.nichtBemessbar = true;
    p.zustand = Kernelzustand::Jetzt();
    return p;
}

// Whether a value replaces the record of key `max`: a larger value; an equal one where both are the
// minimum reinforcement and the new section is stressed more (needs more before the minimum, or, needing
// as much, carries a larger force). Otherwise the earlier section stays.
bool Ersetzt(float wert, float max, bool mindest, float bedarf, float kraft, const Schnittsatz& satz) {
    if (wert > max) return true;
    if (wert < max || !mindest || !satz.Mindest) return false;
    return bedarf > satz.Bedarf || (bedarf == satz.Bedarf && kraft > satz.Kraft);
}

// The record from the design p of the point (its normal force and the kernels' values after it).
void Fuellen(Schnittsatz& s, const Punkt& p, float begleitwert, float z, float M, float Q, float Qs) {
    const Kernelzustand jetzt = Kernelzustand::Jetzt();
    p.zustand.Setzen();
    s.Begleitwert = begleitwert;
    s.zs = z;
    s.N = NormalkraftBreite() * p.Nk;
    s.M = M * P.EBreiteM;
    s.Nx = Vorzeichen(Q) * Qs;
    s.Cot = BW.CotTheta;
    s.VRdC = BW.VRdC;
    s.D1 = static_cast<float>(zorm0::K.KreisErgD1);
    s.D3 = static_cast<float>(zorm0::K.KreisErgD3);
    s.A = BW.KreisBewGrad;
    s.B = BW.KreisBreiteNull;
    s.C = BW.KreisStegBreite;
    s.G = BW.KreisHebelarm;
    s.Aushub = P.AushNr;
    s.LF = P.LFNr;
    jetzt.Setzen();
}

} // namespace

float NormalkraftBreite() {
    return (P.Wandtyp == 1 || P.Wandtyp == 2) ? P.EBreiteM : P.EBreiteN;
}

void MassgebendeSchnitte(float einspErg) {
    if (P.TeilsicherheitenAn == 0) return;
    if (P.Wandtyp >= 3 && P.MitNormalkraft == 0) return;
    const bool stahl = P.Wandtyp == 1 || P.Wandtyp == 2;
    if (stahl) {
        if (P.ProfilName.empty()) return;
        zormd::ProfilZeileZerlegen(P.ProfilName, P.ProfilText, P.ProfilWert3, P.ProfilWert5, P.ProfilWert1,
                                   P.ProfilWert4, P.ProfilWert2);
        if (P.ProfilWert5 == 0.0f || P.ProfilWert1 == 0.0f || P.ProfilWert2 == 0.0f || P.ProfilWert4 == 0.0f)
            return;
    }
    const float red = 1.0f - einspErg * 0.5f / 100.0f;
    switch (P.Wandtyp) {
    case 1:
        P.EBreiteM = P.ABohl;
        BS.BemQuerschnitt = P.ABohl * P.ABohl;
        break;
    case 2:
        P.EBreiteM = 1.0f;
        BS.BemQuerschnitt = 1.0f;
        break;
    case 3:
        BS.BemQuerschnitt = P.EBreiteM;
        break;
    case 4:
        BS.BemQuerschnitt = P.BPfDUeb;
        break;
    case 5:
    case 6:
        BS.BemQuerschnitt = P.BPfD;
        break;
    default:
        break;
    }
    if (P.MitNormalkraft == 0) return;
    if (!stahl && (P.Wandtyp < 3 || P.Wandtyp > 6)) return;

    const float W = P.ProfilWert5, A = P.ProfilWert1, h = P.ProfilWert2, t = P.ProfilWert4;
    const float gG = VertikalFaktorG();
    // Working values of the stage: a kernel that leaves one unwritten keeps the previous point's value.
    float L = 0.0f, S = 0.0f;
    const int n = N.AnzKoten;
    for (int k = 1; k <= n; ++k) {
        const float z = Listenwert(N.KotenListe, k);
        const float M = Listenwert(N.KotenM, k);
        const float Q = Listenwert(N.KotenQ, k);
        const float Nk = Listenwert(N.KotenN, k);
        if (M == 0.0f && Q == 0.0f) continue;
        float Qs = std::fabs(Q) * P.EBreiteM;
        if (z > P.zAush && Q > 0.0f && zormc::St.BettungStufe == 0) Qs = Qs * red;
        // The wall's own loads (head load, weight, buoyancy) are permanent: gamG where they are unfavourable,
        // 1.0 where they are favourable. The point is designed for both and keeps what needs more.
        const float Nk1 = Nk - (gG - 1.0f) * EigenlastNormalkraft(z);

        Punkt a = stahl ? StahlPunkt(M, Nk, Qs, W, A, h, t) : BetonPunkt(M, Nk, Qs, L, S);
        Punkt b = a;
        const bool zwei = Nk1 != Nk;
        if (zwei) {
            const Kernelzustand nach = Kernelzustand::Jetzt();
            b = stahl ? StahlPunkt(M, Nk1, Qs, W, A, h, t) : BetonPunkt(M, Nk1, Qs, L, S);
            b.zustand = Kernelzustand::Jetzt();
            nach.Setzen(); // the kernels go on from the design with gamG, as without the second design
        }
        L = (b.L > a.L ? b : a).L;
        S = (b.S > a.S ? b : a).S;
        if (a.nichtBemessbar || b.nichtBemessbar) {
            ++BS.NichtBemessbar;
            continue;
        }
        const Punkt& pl = b.L > a.L ? b : a;
        const Punkt& ps = b.S > a.S ? b : a;
        const float kraftM = std::fabs(M) * P.EBreiteM;
        // A steel stress is a stress however large; 999 marks only the kernels' sections.
        if ((stahl || pl.L < kNichtBemessbar) &&
            Ersetzt(pl.L, BS.MaxLaengs, pl.mindestL, pl.bedarfL, kraftM, BS.Laengs)) {
            BS.MaxLaengs = pl.L;
            Fuellen(BS.Laengs, pl, pl.S, z, M, Q, Qs);
            BS.Laengs.Ns = N.AnzKoten;
            BS.Laengs.Mindest = pl.mindestL;
            BS.Laengs.Bedarf = pl.bedarfL;
            BS.Laengs.Kraft = kraftM;
        }
        if (ps.S > 0.0f && (stahl || ps.S < kNichtBemessbar) &&
            Ersetzt(ps.S, BS.MaxQuer, ps.mindestS, ps.bedarfS, Qs, BS.Quer)) {
            BS.MaxQuer = ps.S;
            Fuellen(BS.Quer, ps, ps.L, z, M, Q, Qs);
            BS.Quer.Mindest = ps.mindestS;
            BS.Quer.Bedarf = ps.bedarfS;
            BS.Quer.Kraft = Qs;
        }
    }
}

} // namespace zormd
