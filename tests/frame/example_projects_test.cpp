// The example projects under tests/data are project files as an engineer would save them. They are read here
// and checked against the design they describe; later stages of the program run them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/messages.h"
#include "frame/page_header_texts.h"
#include "frame/project_data.h"
#include "frame/project_file.h"
#include "frame/stage_table.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/winfs.h"
#include "tests/support/working_folder.h"

using zorm1::P;
using zorm1::ProjectData;
using zorm1::ResetProjectData;

namespace fs = std::filesystem;

namespace {

class ExampleProjects : public ::testing::Test {
protected:
    void SetUp() override {
        zor::meldeprotokoll::Zuruecksetzen();
        ResetProjectData();
        Anzeigen::ResetH504();
        P.GradZuRad = 3.141593f / 180.0f;
    }
    void TearDown() override {
        ResetProjectData();
        Anzeigen::ResetH504();
    }
    // Reads the example and checks that saving it again gives the same bytes.
    void Lesen(const std::string& name) {
        const std::string pfad = std::string(ZOR_TEST_DATA) + "/" + name;
        ASSERT_TRUE(zorm1::EingabeLesen(pfad));
        EXPECT_TRUE(zor::meldeprotokoll::Eintraege().empty());
        EXPECT_EQ(P.DatenGelesen, -1);
        const ProjectData gelesen = P;
        ASSERT_TRUE(zorm1::EingabeSchreiben("kopie"));
        EXPECT_EQ(vb::ReadFileBytes("kopie"), vb::ReadFileBytes(pfad));
        EXPECT_TRUE(P == gelesen);
    }
    zortest::WorkingFolder dir_;
};

TEST_F(ExampleProjects, CantileverSheetPileWall) {
    Lesen("Spundwand_frei");
    EXPECT_EQ(P.Wandtyp, 2);
    EXPECT_EQ(P.Wandart, 2);
    EXPECT_EQ(P.WandKopf, 1);
    EXPECT_EQ(P.ProjBez, "Baugrube Lagerhalle Süd");
    EXPECT_EQ(P.AnzErd, 2);
    EXPECT_EQ(P.SchichtPhi[2], 32.5f);
    EXPECT_EQ(P.SchichtDeltaP[2], -16.25f);
    EXPECT_EQ(P.SchichtEI[1], 71.82f); // AZ 18: 210000 MN/m2 x 34200 cm4/m
    EXPECT_EQ(P.AnzAush, 1);
    EXPECT_EQ(P.AnzAnkerGesamt, 0);
    EXPECT_EQ(P.AnzLF, 1);
    EXPECT_EQ(P.ErdLastPv(1, 1), 10.0f);
    EXPECT_EQ(P.ErdLastXE(1, 1), 999.0f);
    EXPECT_EQ(P.ProfilText, "AZ18");
    // Allowed stresses of S 355 as the design page writes them under partial factors: fyd and fyd / sqrt(3)
    // with fyd = 355 / 1.1.
    EXPECT_EQ(P.ZulSigma, 323.0f);
    EXPECT_EQ(P.ZulTau, 186.0f);
    zormcom::AushubLaden(1);
    // The cantilever with a free head and no bedding, fixed after Blum by the stage page.
    EXPECT_EQ(P.Wandfuss, 4);
    EXPECT_EQ(P.kzUeb[1], 1);
    EXPECT_EQ(P.zAush, 3.5f);
    EXPECT_EQ(P.ZWandfuss, 3.5f + 0.01f);
    EXPECT_EQ(P.AnzAnker, 0);
    EXPECT_EQ(P.ZNextAnker, 99.0f);
    EXPECT_EQ(Anzeigen::H504.Dialog.txtVerfasser, "Ingenieurbüro Weiß");
}

TEST_F(ExampleProjects, AnchoredSoldierPileWall) {
    Lesen("Traegerbohlwand_verankert");
    EXPECT_EQ(P.Wandtyp, 1);
    EXPECT_EQ(P.BBohl, 0.3f);
    EXPECT_EQ(P.ABohl, 2.0f);
    EXPECT_EQ(P.AnzErd, 3);
    EXPECT_EQ(P.SchichtCa[3], 10.0f);
    EXPECT_EQ(P.AnzAush, 3);
    EXPECT_EQ(P.AnkerLaengen, 1);
    EXPECT_EQ(P.AnzAnkerGesamt, 2);
    EXPECT_EQ(P.ZAuflager[2], 4.0f);
    EXPECT_EQ(P.AnkerNeigungGrad[1], 15.0f);
    EXPECT_EQ(P.AnkerLmax[2], 18.0f);
    EXPECT_EQ(P.AnzLF, 2);
    EXPECT_EQ(P.ErdLastPv(2, 2), 150.0f);
    EXPECT_EQ(P.ErdLastRuheProz(2, 2), 0); // no at-rest share of the earth pressure, none of the loads
    EXPECT_EQ(P.ErdLastNichtIn(2, 2, 0), 1);
    EXPECT_EQ(P.ZulSigma, 323.0f);
    EXPECT_EQ(P.ZulTau, 186.0f);
    const float aushub[] = {2.0f, 5.0f, 8.5f};
    const float naechster[] = {1.5f, 4.0f, 99.0f};
    const int16_t fuss[] = {4, 1, 1};
    for (int s = 1; s <= 3; ++s) {
        zormcom::AushubLaden(static_cast<int16_t>(s));
        EXPECT_EQ(P.Wandfuss, fuss[s - 1]) << s;
        EXPECT_EQ(P.zAush, aushub[s - 1]) << s;
        EXPECT_EQ(P.AnzAnker, s - 1) << s;
        EXPECT_EQ(P.ZNextAnker, naechster[s - 1]) << s;
        EXPECT_EQ(P.ZWandfuss, aushub[s - 1] + 0.01f) << s;
    }
    EXPECT_EQ(P.ZAnker[1], 1.5f);
    EXPECT_EQ(P.ZAnker[2], 4.0f);
    // Figure 8 becomes the trapezoid blocks of its rules on a soldier pile wall.
    EXPECT_EQ(P.UmFigur, 4);
    EXPECT_EQ(P.UmZ1, 1.5f);
    EXPECT_EQ(P.UmZ2, 4.0f);
}

TEST_F(ExampleProjects, StruttedDiaphragmWallWithGroundWater) {
    Lesen("Schlitzwand_gesteift_GW");
    EXPECT_EQ(P.Wandtyp, 3);
    EXPECT_EQ(P.DWand, 0.8f);
    EXPECT_EQ(P.GamWand, 25.0f);
    EXPECT_EQ(P.RuheProz, 25.0f);
    EXPECT_EQ(P.AnzErd, 4);
    EXPECT_EQ(P.SchichtEI[4], 1280.0f); // 30000 MN/m2 x 0.8^3 / 12
    EXPECT_EQ(P.AnkerLaengen, 0);
    EXPECT_EQ(P.AnzAnkerGesamt, 2);
    EXPECT_EQ(P.kzHydGrBrEin, 1);
    EXPECT_EQ(P.kzStroemEin, 1);
    for (int s = 1; s <= 3; ++s) {
        zormcom::AushubLaden(static_cast<int16_t>(s));
        // The cantilever of stage 1 fixed after Blum; the strutted stages on the given foot at 20 m.
        EXPECT_EQ(P.Wandfuss, s == 1 ? 4 : 2) << s;
        EXPECT_EQ(P.ZWandfuss, s == 1 ? 2.5f + 0.01f : 20.0f) << s;
        EXPECT_EQ(P.ZWasserErd, 3.0f) << s;
        EXPECT_EQ(P.ZWasserErdAush[s], 3.0f) << s;
    }
    // Final stage: excavation 12.0 m, water lowered to 0.5 m below it, struts at 2.0 and 7.0 m.
    EXPECT_EQ(P.zAush, 12.0f);
    EXPECT_EQ(P.ZWasserLuft, 12.5f);
    EXPECT_EQ(P.AnzAnker, 2);
    EXPECT_EQ(P.ZAnker[2], 7.0f);
    EXPECT_EQ(P.Kommentar[6], "Grundwasser 3,0 m unter GOK, Absenkung innen 0,5 m unter Aushubsohle");
}

// Statement 63 of a stored file, field by field in the order of the file's table: bored-pile diameters and spacing,
// the allowed steel stresses, the anchor steel (bars, tensile and yield strength) and the shift of the pictures'
// origin. The stored soldier pile wall has its own anchor bars (St 835/1030) there; the same file with ten values
// of its own in that line, each in its place, is read and saved again byte for byte, so that two fields read or
// written in each other's place show.
TEST_F(ExampleProjects, Statement63HoldsPilesSteelStressesAnchorSteelAndThePictureOrigin) {
    Lesen("Traegerbohlwand_verankert");
    EXPECT_EQ(P.BPfDUeb, 0.0f);
    EXPECT_EQ(P.BPfD, 0.0f);
    EXPECT_EQ(P.BPfAbstand, 0.0f);
    EXPECT_EQ(P.ZulSigma, 323.0f);
    EXPECT_EQ(P.ZulTau, 186.0f);
    EXPECT_EQ(P.StahlStaebe, 1);
    EXPECT_EQ(P.AnkerStahlFliess, 1030.0f); // tensile strength
    EXPECT_EQ(P.AnkerStahlStreck, 835.0f);  // yield strength
    EXPECT_EQ(P.xNull, 0.0f);
    EXPECT_EQ(P.zNull, 0.0f);

    const std::string satz = "0,0,0,323,186,1,1030,835,0,0\r\n";
    std::string text = vb::ReadFileBytes(std::string(ZOR_TEST_DATA) + "/Traegerbohlwand_verankert");
    const std::size_t stelle = text.find("\r\n" + satz);
    ASSERT_NE(stelle, std::string::npos);
    ASSERT_EQ(text.find("\r\n" + satz, stelle + 1), std::string::npos); // the line is the statement's alone
    text.replace(stelle + 2, satz.size(), ".62,.88,1.35,240,139,0,1230,1080,2.5,-1.25\r\n");
    vb::WriteFileBytes("satz63", text);
    ResetProjectData();
    P.GradZuRad = 3.141593f / 180.0f;
    ASSERT_TRUE(zorm1::EingabeLesen("satz63"));
    EXPECT_EQ(P.BPfDUeb, 0.62f);
    EXPECT_EQ(P.BPfD, 0.88f);
    EXPECT_EQ(P.BPfAbstand, 1.35f);
    EXPECT_EQ(P.ZulSigma, 240.0f);
    EXPECT_EQ(P.ZulTau, 139.0f);
    EXPECT_EQ(P.StahlStaebe, 0);
    EXPECT_EQ(P.AnkerStahlFliess, 1230.0f);
    EXPECT_EQ(P.AnkerStahlStreck, 1080.0f);
    EXPECT_EQ(P.xNull, 2.5f);
    EXPECT_EQ(P.zNull, -1.25f);
    // The statements around it keep theirs: 62 before (wall type, d1, seepage switch), 64 after (the anchor
    // spacing of the first level).
    EXPECT_EQ(P.Wandtyp, 1);
    EXPECT_EQ(P.d1Rand, 7.0f);
    EXPECT_EQ(P.kzStroemEin, 0);
    EXPECT_EQ(P.AnkerAbstand[1], 2.0f);
    ASSERT_TRUE(zorm1::EingabeSchreiben("satz63_kopie"));
    EXPECT_EQ(vb::ReadFileBytes("satz63_kopie"), text);
}

// Statement 43 of a stored file, field by field: per layer the changed wall friction angles deltaA and
// deltaP. The stored strutted diaphragm wall holds for its four layers the angles of their own (statement 5),
// as the soil page writes them when nothing is changed. The same file with values of its own in every field
// of statement 43, in the last line of statement 42 before it (three given coefficients of layer 4) and in
// the first of statement 44 after it (the first stage with changed angles), each in its place, is read and
// saved again byte for byte, so that two fields, or two layers, read or written in each other's place show.
TEST_F(ExampleProjects, Statement43HoldsTheChangedWallFrictionAnglesOfEveryLayer) {
    Lesen("Schlitzwand_gesteift_GW");
    ASSERT_EQ(P.AnzErd, 4);
    const float deltaA[] = {20.0f, 23.33f, 15.0f, 25.0f}, deltaP[] = {-15.0f, -17.5f, -11.25f, -18.75f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(P.SchichtDeltaANeu[i], deltaA[i - 1]) << "layer " << i;
        EXPECT_EQ(P.SchichtDeltaPNeu[i], deltaP[i - 1]) << "layer " << i;
        EXPECT_EQ(P.SchichtDeltaA[i], deltaA[i - 1]) << "layer " << i;
        EXPECT_EQ(P.SchichtDeltaP[i], deltaP[i - 1]) << "layer " << i;
    }

    // Statement 42 (four layers of given coefficients, none given), 43, and the first line of 44.
    const std::string saetze = "\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n"
                               "20,-15\r\n23.33,-17.5\r\n15,-11.25\r\n25,-18.75\r\n0\r\n";
    std::string text = vb::ReadFileBytes(std::string(ZOR_TEST_DATA) + "/Schlitzwand_gesteift_GW");
    const std::size_t stelle = text.find(saetze);
    ASSERT_NE(stelle, std::string::npos);
    ASSERT_EQ(text.find(saetze, stelle + 1), std::string::npos);
    text.replace(stelle, saetze.size(),
                 "\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n.28,.05,3.9,0\r\n"
                 "17.5,-12.5\r\n21,-8.75\r\n12.25,-6\r\n27.5,-20\r\n3\r\n");
    vb::WriteFileBytes("satz43", text);
    ResetProjectData();
    P.GradZuRad = 3.141593f / 180.0f;
    ASSERT_TRUE(zorm1::EingabeLesen("satz43"));
    const float neuA[] = {17.5f, 21.0f, 12.25f, 27.5f}, neuP[] = {-12.5f, -8.75f, -6.0f, -20.0f};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(P.SchichtDeltaANeu[i], neuA[i - 1]) << "layer " << i;
        EXPECT_EQ(P.SchichtDeltaPNeu[i], neuP[i - 1]) << "layer " << i;
        // Statement 5 keeps the layer's own angles.
        EXPECT_EQ(P.SchichtDeltaA[i], deltaA[i - 1]) << "layer " << i;
        EXPECT_EQ(P.SchichtDeltaP[i], deltaP[i - 1]) << "layer " << i;
    }
    EXPECT_EQ(P.SchichtKaghVorgabe[4], 0.28f);
    EXPECT_EQ(P.SchichtKachVorgabe[4], 0.05f);
    EXPECT_EQ(P.SchichtKpchVorgabe[4], 3.9f);
    EXPECT_EQ(P.SchichtKpghVorgabe[4], 0.0f); // statement 23 holds it too
    EXPECT_EQ(P.DeltaNeuAushub[1], 3);
    EXPECT_EQ(P.DeltaNeuAushub[2], 0);
    ASSERT_TRUE(zorm1::EingabeSchreiben("satz43_kopie"));
    EXPECT_EQ(vb::ReadFileBytes("satz43_kopie"), text);
}

} // namespace
