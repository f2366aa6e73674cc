#pragma once
// The hand-over values of a run against their files: each file of the working folder read item by item with
// Input #, as the stages read them before their values were handed over in memory, and compared bit for bit
// with the value the stage returned. Each check adds a failure per value that differs (at most a few per file).
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "earthpressure/handover_a.h"
#include "earthpressure/handover_b.h"
#include "frame/stage_table.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbnum.h"
#include "statics/stage.h"

namespace zortest {

namespace uebergabe_detail {

// A single with all its digits.
std::string Genau(float v);

class Leser {
public:
    explicit Leser(const char* datei) : datei_(datei), d_(datei, vb::OpenMode::Input) {}
    template <class T> T Lies() {
        T v{};
        vb::Input(d_.nr(), v);
        return v;
    }
    // The next item against the value handed over.
    void Gleich(float soll, const std::string& was);
    void Gleich(int16_t soll, const std::string& was);
    void Gleich(const std::string& soll, const std::string& was);
    // Nothing left after the last item.
    void Ende();

private:
    const char* datei_;
    vb::FileGuard d_;
    int fehler_ = 0;
};

std::string Nr(const char* was, int i);

void Schicht(Leser& l, const zormcom::Schichtsatz& r, int i, bool vorgaben);

} // namespace uebergabe_detail

// A block handed on as the lines of its file against the file's lines.
void BlockPruefen(const char* datei, const std::vector<std::string>& zeilen);

// Stage a's hand-over against "ZORLAST", "ZORAUSH", "ZORZ11", "ZORZ12", "zorz10", "ZORGLFR" and the head of
// "WEXASAVE.".
void EingabewertePruefen(const zormcom::Eingabewerte& w);

// A passive list against "ZOREPP.".
void ErdwiderstandslistePruefen(const zormb::Erdwiderstandsliste& epp);

// The earth-pressure stage's result against "ZORZ2", "ZORZ3", "ZORZ4", "ZORGZ", "ZOREPP." and the lines of
// "ZZZPLOTE".
void ErddruckergebnisPruefen(const zormb::Erddruckergebnis& e);

// What the statics of a stage wrote for the verification stage against "ZORBETTU" and the lines of "zzzplotw",
// where the stage wrote them.
void StatikdateienPruefen(const zormc::Statikergebnis& e);

// The seepage state the statics handed on against "zorz10".
void SickerzustandPruefen(const zormcom::Sickerzustand& z);

} // namespace zortest
