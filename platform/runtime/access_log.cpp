/*
 * Keeps a list of file opens for the one recorder that lives. Its constructor registers it and its
 * destructor unregisters it. ZugriffNotieren appends each open under the section name set last.
 * The Lesungen methods count reads by scanning that list.
 */
#include "platform/runtime/access_log.h"

#include <stdexcept>
#include <utility>

#include "platform/runtime/winfs.h"

namespace vb {

namespace {
// The recorder that lives, or null; ZugriffNotieren returns at once while it is null.
Zugriffsprotokoll* aktiv = nullptr;
} // namespace

Zugriffsprotokoll::Zugriffsprotokoll() {
    if (aktiv) throw std::logic_error("Zugriffsprotokoll: a recorder lives already");
    aktiv = this;
}

Zugriffsprotokoll::~Zugriffsprotokoll() {
    aktiv = nullptr;
}

void Zugriffsprotokoll::Abschnitt(std::string name) {
    abschnitt_ = std::move(name);
}

int Zugriffsprotokoll::Lesungen(std::string_view name) const {
    int n = 0;
    for (const Dateizugriff& z : zugriffe_)
        if (z.Lesen && SameName(z.Datei.filename().string(), name)) ++n;
    return n;
}

int Zugriffsprotokoll::Lesungen() const {
    int n = 0;
    for (const Dateizugriff& z : zugriffe_)
        if (z.Lesen) ++n;
    return n;
}

void ZugriffNotieren(const std::filesystem::path& datei, bool lesen) {
    if (!aktiv) return;
    std::error_code ec;
    // If making the path absolute fails, the path is kept as given; otherwise it is normalised
    // lexically, so "a/../b" is stored as the absolute ".../b".
    std::filesystem::path ganz = std::filesystem::absolute(datei, ec);
    aktiv->zugriffe_.push_back({ec ? datei : ganz.lexically_normal(), lesen, aktiv->abschnitt_});
}

} // namespace vb
