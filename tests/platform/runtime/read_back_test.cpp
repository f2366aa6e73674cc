// What a reader of a written item gets, without the file: WieGelesen and WriteGelesen give every single and
// text the value Input # reads back from the line Write # writes of it, checked against a real file for
// singles of every magnitude (random bit patterns, the decimal steps of the project's inputs, the edges of the
// plain and the exponent form) and texts with quotes and characters the code page lacks.
#include "platform/runtime/vbfile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/vbnum.h"
#include "platform/runtime/winfs.h"
#include "tests/support/working_folder.h"

namespace {

class Zurueckgelesen : public ::testing::Test {
protected:
    void SetUp() override { vb::SetDecimalSeparator('.'); }
    zortest::WorkingFolder ordner;
};

std::vector<float> Singles() {
    std::vector<float> w = {0.0f,          -0.0f,       1.0f / 3.0f, 0.1f,     99.0f,      0.005f,   1e-5f,
                            123456.7f,     1234567.0f,  12345678.0f, 1e10f,    -2.5e-7f,   3.141593f, 0.7853982f,
                            1.0e-38f,      3.0e38f,     -0.0001f,    999999.9f, 9999999.0f, 0.30000001f};
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<uint32_t> bits;
    while (w.size() < 20000) {
        const float v = std::bit_cast<float>(bits(zufall));
        if (std::isfinite(v)) w.push_back(v);
    }
    std::uniform_real_distribution<float> eingaben(-500.0f, 500.0f);
    for (int i = 0; i < 20000; ++i)
        w.push_back(eingaben(zufall));
    for (int i = 0; i <= 9900; ++i)
        w.push_back(static_cast<float>(i) * 0.01f); // levels and thicknesses in centimetres
    return w;
}

TEST_F(Zurueckgelesen, EverySingleComesBackFromItsTextAsInputReadsIt) {
    const std::vector<float> werte = Singles();
    {
        vb::FileGuard d("werte", vb::OpenMode::Output);
        for (const float v : werte)
            vb::Write(d.nr(), v);
        d.Close();
    }
    vb::FileGuard d("werte", vb::OpenMode::Input);
    std::size_t anders = 0, gerundet = 0;
    for (const float v : werte) {
        float gelesen = 0.0f;
        vb::Input(d.nr(), gelesen);
        if (std::bit_cast<uint32_t>(vb::WieGelesen(v)) != std::bit_cast<uint32_t>(gelesen) && ++anders < 10)
            ADD_FAILURE() << vb::StrPlain(v) << ": " << vb::WieGelesen(v) << " instead of " << gelesen;
        if (gelesen != v) ++gerundet;
    }
    EXPECT_EQ(anders, 0u);
    EXPECT_GT(gerundet, 1000u); // seven digits do round: the read-back value is not the value
}

TEST_F(Zurueckgelesen, WriteGelesenWritesWhatWriteWritesAndLeavesWhatInputReads) {
    float a = 1.0f / 3.0f, b = 12.345678f, c = -0.0f;
    int16_t n = 7;
    std::string t = "Baugrube \"Süd\" \xE2\x82\xAC \xC5\x82";
    {
        vb::FileGuard d("zeilen", vb::OpenMode::Output);
        vb::Write(d.nr(), n, a, b, c, t);
        vb::WriteGelesen(d.nr(), n, a, b, c, t);
        d.Close();
    }
    const std::string inhalt = vb::ReadFileBytes("zeilen");
    const std::size_t mitte = inhalt.find("\r\n");
    ASSERT_NE(mitte, std::string::npos);
    EXPECT_EQ(inhalt.substr(0, mitte + 2), inhalt.substr(mitte + 2)); // the same line twice
    vb::FileGuard d("zeilen", vb::OpenMode::Input);
    int16_t n2 = 0;
    float a2 = 0, b2 = 0, c2 = 0;
    std::string t2;
    vb::Input(d.nr(), n2, a2, b2, c2, t2);
    EXPECT_EQ(n, n2);
    EXPECT_EQ(a, a2);
    EXPECT_EQ(b, b2);
    EXPECT_EQ(std::bit_cast<uint32_t>(c), std::bit_cast<uint32_t>(c2));
    EXPECT_EQ(t, t2);
    EXPECT_EQ(t, "Baugrube 'Süd' \xE2\x82\xAC ?"); // the quote as an apostrophe, a character outside the code page
    EXPECT_EQ(a, 0.3333333f);
}

// The text of a Write line, printed, is the line Write writes (a record that copies a block's lines unchanged).
TEST_F(Zurueckgelesen, WriteTextPrintedIsTheLineWriteWrites) {
    const float a = 1.0f / 3.0f, b = -2.5e-7f;
    const int16_t n = -7;
    const std::string t = "Baugrube \"Süd\"";
    const std::string zeile = vb::WriteText(n, a, b, t, 1234567.0f);
    EXPECT_EQ(zeile, "-7,.3333333,-2.5E-07,\"Baugrube 'Süd'\",1234567");
    {
        vb::FileGuard d("zeilen", vb::OpenMode::Output);
        vb::Write(d.nr(), n, a, b, t, 1234567.0f);
        vb::Print(d.nr(), zeile);
        d.Close();
    }
    const std::string inhalt = vb::ReadFileBytes("zeilen");
    const std::size_t mitte = inhalt.find("\r\n");
    ASSERT_NE(mitte, std::string::npos);
    EXPECT_EQ(inhalt.substr(0, mitte + 2), inhalt.substr(mitte + 2));
}

} // namespace
