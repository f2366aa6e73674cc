#pragma once
// Fixture of the report sections: fresh project data, run state and working folder, the report open
// as file 6 while a section prints, its lines read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "earthpressure/report_file.h"
#include "frame/findings.h"
#include "frame/project_data.h"
#include "frame/run_state.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "tests/support/text_file.h"
#include "tests/support/working_folder.h"

namespace zortest {

inline const std::string E(13, ' '); // indent of the report lines

class BerichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
        vb::SetDecimalSeparator('.');
        zorma::Bericht.Einrueckung = E;
        zorm1::P.GradZuRad = 3.141593f / 180.0f;
    }
    void TearDown() override {
        zorm1::ResetProjectData();
        zor::LaufZuruecksetzen();
        vb::SetDecimalSeparator(0);
    }
    // The lines a section prints into a fresh report; a section that takes the list of findings gives what it
    // does not verify to `befunde`.
    template <class F> std::vector<std::string> Bericht(const F& abschnitt) {
        befunde.clear();
        vb::Open("LPTZW", vb::OpenMode::Output, zorma::kBerichtDateiNr);
        if constexpr (std::is_invocable_v<const F&, zor::Befunde&>)
            abschnitt(befunde);
        else if constexpr (std::is_invocable_v<const F&, zor::Befunde*>)
            abschnitt(&befunde);
        else
            abschnitt();
        vb::Close(zorma::kBerichtDateiNr);
        return Zeilen(ordner.path() / "LPTZW");
    }
    zor::Befunde befunde;
    // The findings of the last section, as "check: figure".
    std::vector<std::string> Befunde() const {
        std::vector<std::string> out;
        for (const zor::Befund& b : befunde)
            out.push_back(b.nachweis + ": " + b.wert);
        return out;
    }
    // The lines of the box that ends a run not verified, for these findings (frame/findings.h).
    std::vector<std::string> Kasten() const {
        std::vector<std::string> out;
        const std::string text = zor::BefundZeilen(befunde);
        for (std::size_t a = 0; a < text.size();) {
            const std::size_t e = text.find("\r\n", a);
            out.push_back(text.substr(a, e - a));
            a = e == std::string::npos ? text.size() : e + 2;
        }
        return out;
    }
    static bool Enthaelt(const std::vector<std::string>& z, const std::string& text) {
        return std::find(z.begin(), z.end(), text) != z.end();
    }
    // Lines that contain the text.
    static int Anzahl(const std::vector<std::string>& z, const std::string& text) {
        return static_cast<int>(std::count_if(
            z.begin(), z.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; }));
    }
    WorkingFolder ordner;
};

} // namespace zortest
