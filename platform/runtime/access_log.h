#pragma once
// The opens of files through this layer, noted while a recorder lives: which files a stretch of work reads
// and which it writes, in their order (tests and measurements).
//
//   vb::Zugriffsprotokoll protokoll;        // from here on every open is noted
//   protokoll.Abschnitt("Statik");          // the part of the work the next opens belong to
//   ...
//   protokoll.Lesungen("ZORGLF.");          // reads of that file (Windows name rules)
//   for (const vb::Dateizugriff& z : protokoll.Zugriffe()) ...
//
// A read is an open for Input or Binary, a whole-file read (ReadFileBytes, ReadTextFile) and the source of
// a copy (FileCopy); a write is an open for Output or Append, a whole-file write (WriteFileBytes), the target
// of a copy, and the file a rename (Name) or a save through a temporary file (SaveReplacing and its kin) puts
// in place. An open that fails before it reaches the file is not noted. The path is the file's as
// the name resolver found it (its spelling on disk where it exists, else the name given without a trailing
// dot), made absolute. One recorder at a time (a second one while the first lives throws std::logic_error); nothing is
// noted while none lives, and noting costs one test of a pointer then.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

struct Dateizugriff {
    std::filesystem::path Datei;
    bool Lesen = false;    // read (else written)
    std::string Abschnitt; // the part of the work named last before the open ("" before any)
};

class Zugriffsprotokoll {
public:
    Zugriffsprotokoll();
    ~Zugriffsprotokoll();
    Zugriffsprotokoll(const Zugriffsprotokoll&) = delete;
    Zugriffsprotokoll& operator=(const Zugriffsprotokoll&) = delete;

    // The part of the work the following opens belong to.
    void Abschnitt(std::string name);
    const std::string& Abschnitt() const { return abschnitt_; }

    const std::vector<Dateizugriff>& Zugriffe() const { return zugriffe_; }
    // Reads of the file of that name (any folder; letter case and a trailing dot do not count).
    int Lesungen(std::string_view name) const;
    // Reads of all files.
    int Lesungen() const;

private:
    friend void ZugriffNotieren(const std::filesystem::path& datei, bool lesen);
    std::vector<Dateizugriff> zugriffe_;
    std::string abschnitt_;
};

// Notes an open with the recorder that lives (the file routines of this layer call it).
void ZugriffNotieren(const std::filesystem::path& datei, bool lesen);

} // namespace vb
