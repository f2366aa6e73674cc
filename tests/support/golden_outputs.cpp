// The definitions of golden_outputs.h.
#include "tests/support/golden_outputs.h"

namespace zortest {
namespace golden_detail {
// Splits at "\n" only, so a CR stays at the end of its line. "a\nb\n" gives "a", "b", "", and an
// empty text gives one empty line, so a missing final line end makes the line counts differ.
std::vector<std::string_view> Zeilen(std::string_view s) {
    std::vector<std::string_view> z;
    std::size_t a = 0;
    for (std::size_t e; (e = s.find('\n', a)) != std::string_view::npos; a = e + 1)
        z.push_back(s.substr(a, e - a));
    z.push_back(s.substr(a)); // "" after a final line end
    return z;
}

// Words are runs of bytes other than blank, tab and CR, and separators never give empty words, so
// "  1.5\t2 \r" gives "1.5" and "2".
std::vector<std::string_view> Woerter(std::string_view s) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r'))
            ++i;
        const std::size_t a = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r')
            ++i;
        if (i > a) w.push_back(s.substr(a, i - a));
    }
    return w;
}

// Commas become points, so "3,0" reads as 3.0. The two character checks turn away words such as
// "kN" or "." before stod. The count of bytes read turns away a word that is only partly a number:
// stod reads "1.5-2" as 1.5 after 3 of its 5 bytes.
std::optional<double> Zahl(std::string_view w) {
    std::string t(w);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty() || t.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    std::size_t gelesen = 0;
    // stod throws for words that pass the character checks but are no number, such as "e5", and
    // for values out of range such as "1e999"; both give nullopt.
    try {
        const double d = std::stod(t, &gelesen);
        if (gelesen == t.size()) return d;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A tolerance of 0 or below keeps the comparison byte for byte. Otherwise the lines are compared
// word by word, so the number of blanks between words and a final CR no longer count, but the
// number of words does. With toleranz 0.01, "M 1,50 kN" holds against "M 1.49 kN".
bool Gleich(std::string_view a, std::string_view b, double toleranz) {
    if (a == b) return true;
    if (toleranz <= 0.0) return false;
    const auto wa = Woerter(a), wb = Woerter(b);
    if (wa.size() != wb.size()) return false;
    for (std::size_t i = 0; i < wa.size(); ++i) {
        if (wa[i] == wb[i]) continue;
        const auto x = Zahl(wa[i]), y = Zahl(wb[i]);
        // (a hair above the tolerance, so that 1.50 and 1.49 are 0.01 apart as printed)
        if (!x || !y || !(std::fabs(*x - *y) <= toleranz * (1.0 + 1e-9))) return false;
    }
    return true;
}

// Only CR, tab and blank are spelt out; every other byte, including those of multi-byte UTF-8
// characters, is copied unchanged.
std::string Escaped(std::string_view s) {
    std::string r;
    for (const unsigned char c : s) {
        if (c == '\r')
            r += "\\r";
        else if (c == '\t')
            r += "\\t";
        else if (c == ' ')
            r += "\\x20";
        else
            r += static_cast<char>(c);
    }
    return r;
}

std::pair<std::string, std::string> Zeigen(const Unterschied& u) {
    // Drops one final CR before converting, so a CR LF line shows without the CR; a side with no
    // such line shows as "<no line>".
    auto lesbar = [](const std::optional<std::string>& z) {
        if (!z) return std::string("<no line>");
        std::string_view s = *z;
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        return vb::FromCp1252(s);
    };
    std::string a = lesbar(u.jetzt), b = lesbar(u.erwartet);
    auto ohneBlanks = [](std::string z) {
        while (!z.empty() && z.back() == ' ')
            z.pop_back();
        return z;
    };
    // Example: now "a\r" against expected "a" both read "a" above and would look equal, so both
    // are converted again from the raw bytes and show as "a\r" and "a".
    if (u.jetzt && u.erwartet && ohneBlanks(a) == ohneBlanks(b)) {
        // Only trailing blanks or the line end differ: show every blank and control byte.
        a = Escaped(vb::FromCp1252(*u.jetzt));
        b = Escaped(vb::FromCp1252(*u.erwartet));
    }
    return {a, b};
}

// Binary mode keeps CR LF as written, so the line ends take part in the comparison.
std::string Lesen(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace golden_detail
std::vector<Unterschied> Unterschiede(std::string_view jetzt, std::string_view erwartet, double toleranz) {
    const auto a = golden_detail::Zeilen(jetzt), b = golden_detail::Zeilen(erwartet);
    std::vector<Unterschied> u;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && golden_detail::Gleich(a[i], b[i], toleranz)) continue;
        Unterschied d{i + 1, std::nullopt, std::nullopt};
        if (i < a.size()) d.jetzt = std::string(a[i]);
        if (i < b.size()) d.erwartet = std::string(b[i]);
        u.push_back(std::move(d));
    }
    return u;
}

// The count in the first line covers every difference, but only the first zeigen are listed: with
// 13 differences and zeigen 10, ten are shown and then "... and 3 more differing line(s)".
std::string Bericht(const std::string& datei, const std::vector<Unterschied>& u, std::size_t zeigen) {
    std::ostringstream s;
    s << datei << ": " << u.size() << " line(s) differ";
    for (std::size_t i = 0; i < u.size() && i < zeigen; ++i) {
        const auto [a, b] = golden_detail::Zeigen(u[i]);
        s << "\n" << datei << " line " << u[i].zeile << "\n  now:      " << a << "\n  expected: " << b;
    }
    if (u.size() > zeigen) s << "\n  ... and " << u.size() - zeigen << " more differing line(s)";
    return s.str();
}

// Walks back from entry i, which must be inside e. An '=' entry jumps to the latest earlier entry
// whose path is its target. A '+' entry keeps its appended part and jumps to the latest earlier
// entry of the same file. A ' ' entry's part ends the walk. The parts are gathered newest first
// and joined in reverse, so a file kept as "A", then appended "B" and then "C", gives "ABC". When
// no earlier entry is found, the walk stops with what it has gathered.
std::string VollerInhalt(const std::vector<AblaufEintrag>& e, std::size_t i) {
    std::vector<const std::string*> teile;
    for (;;) {
        const AblaufEintrag& x = e[i];
        if (x.art == '=') {
            std::size_t j = i;
            while (j > 0 && e[j - 1].Pfad() != x.ziel)
                --j;
            if (j == 0) break; // a copy of nothing before it: empty
            i = j - 1;
            continue;
        }
        teile.push_back(&x.teil);
        if (x.art != '+') break;
        std::size_t j = i;
        while (j > 0 && e[j - 1].name != x.name)
            --j;
        if (j == 0) break;
        i = j - 1;
    }
    std::string voll;
    for (auto t = teile.rbegin(); t != teile.rend(); ++t)
        voll += **t;
    return voll;
}

namespace golden_detail {
// Reads the kept "ablauf" line by line. Empty lines are skipped but still counted in nr, so a
// failure names the line as it stands in the file. A line that fits none of the three forms is
// reported and dropped, and the lines after it are still read.
std::vector<AblaufEintrag> KeptLesen(const std::filesystem::path& soll, const std::string& anzeige) {
    std::vector<AblaufEintrag> e;
    const std::string ablauf = Lesen(soll / "ablauf");
    std::size_t nr = 0;
    for (std::string_view z : Zeilen(ablauf)) {
        ++nr;
        if (z.empty()) continue;
        const auto w = Woerter(z);
        AblaufEintrag x;
        if (w.size() == 2 || (w.size() == 3 && w[2] == "+") || (w.size() == 4 && w[2] == "=")) {
            x.wann = w[0];
            x.name = w[1];
            if (w.size() == 3) x.art = '+';
            if (w.size() == 4) {
                x.art = '=';
                x.ziel = w[3];
            }
        } else {
            ADD_FAILURE() << anzeige << "/ablauf line " << nr << ": not a line of the list: " << z;
            continue;
        }
        // '=' entries own no bytes. For the others, a missing file is reported, and the entry is
        // kept with empty teil, so the comparison below still reports it.
        if (x.art != '=') {
            const auto p = soll / x.wann / x.name;
            if (std::filesystem::is_regular_file(p))
                x.teil = Lesen(p);
            else
                ADD_FAILURE() << anzeige << "/" << x.Pfad() << ": listed in ablauf, but missing";
        }
        e.push_back(std::move(x));
    }
    return e;
}

} // namespace golden_detail
void AusgabenVergleichen(const std::filesystem::path& soll, const Ausgaben& ist, const Vergleich& v) {
    namespace fs = std::filesystem;
    const auto& lauf = ist.Eintraege();
    std::string ablauf;
    for (const AblaufEintrag& e : lauf)
        ablauf += e.Zeile() + "\n";
    // The last two parts of the folder path, e.g. ".../outputs/beispiel/lauf1" gives
    // "beispiel/lauf1"; every failure text starts with it.
    const std::string anzeige = soll.parent_path().filename().string() + "/" + soll.filename().string();

    // The folder is removed before writing, so no file of an earlier layout remains. '=' entries
    // get no file of their own. GTEST_SKIP returns from this function, so nothing is compared
    // after writing.
    if (std::getenv("ZOR_OUTPUTS_WRITE")) {
        fs::remove_all(soll);
        fs::create_directories(soll);
        std::ofstream(soll / "ablauf", std::ios::binary) << ablauf;
        for (const AblaufEintrag& e : lauf) {
            if (e.art == '=') continue;
            fs::create_directories(soll / e.wann);
            std::ofstream(soll / e.wann / e.name, std::ios::binary) << e.teil;
        }
        GTEST_SKIP() << "written " << soll;
    }

    // ASSERT_TRUE returns on failure, so nothing more is read from a folder that holds no list.
    ASSERT_TRUE(fs::is_regular_file(soll / "ablauf")) << "no outputs kept in " << soll;
    const auto liste = Unterschiede(ablauf, golden_detail::Lesen(soll / "ablauf"));
    if (!liste.empty()) ADD_FAILURE() << Bericht(anzeige + "/ablauf", liste, v.zeigen);

    // keptNach finds a kept entry by its path. gelistet collects every file the list accounts for,
    // "ablauf" included, for the check for unlisted files at the end.
    const auto kept = golden_detail::KeptLesen(soll, anzeige);
    std::map<std::string, std::size_t> keptNach;
    std::set<fs::path> gelistet{soll / "ablauf"};
    for (std::size_t k = 0; k < kept.size(); ++k) {
        keptNach[kept[k].Pfad()] = k;
        if (kept[k].art != '=') gelistet.insert(soll / kept[k].wann / kept[k].name);
    }
    std::set<std::string> geschrieben;
    // Each entry of the run is matched by path. Two '=' entries with the same target are not
    // compared, because the target's own entry is compared. Where the forms differ, both sides are
    // rebuilt in full, so a file kept whole but now appended to still holds when its full bytes
    // match.
    for (std::size_t i = 0; i < lauf.size(); ++i) {
        const AblaufEintrag& e = lauf[i];
        const std::string datei = anzeige + "/" + e.Pfad();
        geschrieben.insert(e.Pfad());
        const auto k = keptNach.find(e.Pfad());
        if (k == keptNach.end()) {
            ADD_FAILURE() << datei << ": written by the run, not kept";
            continue;
        }
        const AblaufEintrag& x = kept[k->second];
        if (e.art == x.art && e.art != '=') {
            // The same form: the kept bytes themselves, with the line numbers of the kept file.
            const auto u = Unterschiede(e.teil, x.teil, v.toleranz);
            if (!u.empty())
                ADD_FAILURE() << Bericht(datei + (e.art == '+' ? " (the part this pass appended)" : ""), u,
                                         v.zeigen);
        } else if (e.art != '=' || x.art != '=' || e.ziel != x.ziel) {
            // Kept in another form: the whole contents.
            const auto u = Unterschiede(VollerInhalt(lauf, i), VollerInhalt(kept, k->second), v.toleranz);
            if (!u.empty()) ADD_FAILURE() << Bericht(datei + " (the whole file)", u, v.zeigen);
        }
    }
    // The other direction: a kept entry whose path the run never wrote fails.
    for (const AblaufEintrag& x : kept)
        if (!geschrieben.count(x.Pfad()))
            ADD_FAILURE() << anzeige << "/" << x.Pfad() << ": kept, but not written by the run";
    // Any regular file in the folder outside gelistet fails, such as a file left in a pass folder
    // after its line was removed from "ablauf".
    for (const auto& e : fs::recursive_directory_iterator(soll))
        if (e.is_regular_file() && !gelistet.count(e.path()))
            ADD_FAILURE() << anzeige << "/" << fs::relative(e.path(), soll).generic_string()
                          << ": kept, but not listed in ablauf";
}

void Ausgaben::Festhalten(const std::string& wann, const std::string& name, std::string inhalt) {
    auto alt = letzter_.find(name);
    // Content equal to the file's latest gives no entry at all, so a file the pass left unchanged
    // is not kept again.
    if (alt != letzter_.end() && alt->second.inhalt == inhalt) return;
    AblaufEintrag e{wann, name};
    // A repeated pass and file path is reported but still recorded, so the run goes on.
    if (!pfade_.insert(e.Pfad()).second)
        ADD_FAILURE() << "the pass \"" << wann << "\" takes " << name
                      << " a second time: a repeated pass needs a name of its own";
    // A copy of the latest content of another file.
    for (const auto& [n, l] : letzter_)
        if (n != name && !inhalt.empty() && l.inhalt == inhalt) {
            e.art = '=';
            e.ziel = eintraege_[l.eintrag].Pfad();
            break;
        }
    // Only when no copy was found: content that strictly extends a non-empty earlier content keeps
    // only the new tail. "ab" followed by "abcd" gives '+' with teil "cd". Growth from empty
    // content, or any other change, keeps the whole content.
    if (e.art == ' ' && alt != letzter_.end() && !alt->second.inhalt.empty() &&
        inhalt.size() > alt->second.inhalt.size() &&
        inhalt.compare(0, alt->second.inhalt.size(), alt->second.inhalt) == 0) {
        e.art = '+';
        e.teil = inhalt.substr(alt->second.inhalt.size());
    } else if (e.art == ' ') {
        e.teil = inhalt;
    }
    // The full content is stored here, not the part. Its entry index is the one about to be
    // pushed, which later '=' entries point to through its Pfad.
    letzter_[name] = {std::move(inhalt), eintraege_.size()};
    eintraege_.push_back(std::move(e));
}

} // namespace zortest
