/*
 * Wraps the vb runtime's file, folder and string calls into the routines the program uses to test
 * files, build folder paths, split names and replace characters. Most routines take the caller's
 * string by reference and store the trimmed text back before working on it, so the caller's
 * variable changes even when only a result is wanted. DateiLaenge opens and closes the file itself
 * and turns any exception into -1, and DateiExistiert is built on it.
 */
#include "frame/file_routines.h"

#include "platform/runtime/folder_lock.h"
#include "platform/runtime/vbfile.h"
#include "platform/runtime/vbstring.h"
#include "platform/runtime/winfs.h"

#include <array>
#include <exception>

namespace Anzeigen {

int32_t DateiLaenge(std::string& name) {
    name = vb::Trim(name);
    // Runs before the file is opened, so the open and the length both see what this call leaves on
    // disk.
    vb::CompleteCutSaveLocked(name);
    int16_t fn = 0;
    try {
        fn = vb::FreeFile();
        vb::Open(name, vb::OpenMode::Input, fn);
        int32_t length = vb::Lof(fn);
        vb::Close(fn);
        return length;
    } catch (const std::exception&) {
        // fn stays 0 when FreeFile itself threw, so only a number that was handed out is closed;
        // an error from that close is swallowed so that -1 is still returned.
        try {
            if (fn > 0) vb::Close(fn);
        } catch (const std::exception&) {
        }
        return -1;
    }
}

bool DateiExistiert(std::string& name) {
    // An empty file (length 0) and a failure (-1) both give false.
    return DateiLaenge(name) >= 1;
}

bool PfadExistiert(const std::string& path) {
    try {
        return vb::FolderExists(path) || vb::FileExists(path);
    } catch (const std::exception&) {
        return false;
    }
}

void PfadNormieren(std::string& path) {
    path = vb::Trim(path);
    // There are no drives here: a bare drive stands for the current folder, as an empty text does.
    if (path.empty() || path.back() == ':') path = vb::CurDir();
    // The empty test guards back(), so an empty result from CurDir becomes just the separator.
    if (path.empty() || path.back() != vb::PathSep) path += vb::PathSep;
}

std::string NurDateiName(std::string& pathAndName) {
    pathAndName = vb::Trim(pathAndName);
    size_t k = pathAndName.rfind(vb::PathSep);
    // For "a/b/c.txt", k is 3 and the result is "c.txt".
    return k == std::string::npos ? pathAndName : pathAndName.substr(k + 1);
}

std::string NurPfad(std::string& pathAndName) {
    pathAndName = vb::Trim(pathAndName);
    size_t k = pathAndName.rfind(vb::PathSep);
    return k == std::string::npos ? std::string() : pathAndName.substr(0, k + 1);
}

std::string Erweiterung(std::string& name) {
    name = vb::Trim(name);
    // find takes the first dot, so "x.tar.gz" gives "tar.gz", and a dot in a folder name counts as
    // well.
    size_t k = name.find('.');
    return k == std::string::npos ? std::string() : name.substr(k + 1);
}

std::string OhneErweiterung(std::string& name) {
    name = vb::Trim(name);
    size_t k = name.find('.');
    return k == std::string::npos ? name : name.substr(0, k);
}

std::string MitBackslash(const std::string& path) {
    std::string t = vb::Trim(path);
    if (t.empty()) return t;
    if (t.back() != vb::PathSep) t += vb::PathSep;
    return t;
}

void SystemErweiterung(const std::string& ext, bool& flag) {
    static constexpr std::array<const char*, 22> kExcluded = {
        "EXE", "AUS", "BAK", "BAS", "BAT", "BP1", "BPF", "DAT", "DIR", "DLL", "DRV",
        "FRM", "FRX", "GID", "GL1", "GL2", "QUM", "HLP", "LOG", "MDB", "OLB", "VBP"};
    // The comparison is by content and case-sensitive, so "exe" leaves flag false.
    flag = false;
    for (const char* e : kExcluded)
        if (ext == e) flag = true;
}

void UmlauteWandeln(std::string& text) {
    vb::UmlauteWandeln(text);
}

void ZeichenErsetzen(std::string& text, const std::string& find, const std::string& repl) {
    // An empty text to find would be found everywhere, an empty replacement changes nothing.
    if (find.empty() || repl.empty()) return;
    std::string with = vb::Left(repl, 1);
    // InStr positions are 1-based and 0 means not found; only the first character of each match is
    // overwritten. For "a-b-c" with "-" and "_", pos 2 and then 4 give "a_b_c", and InStr from 5
    // returns 0.
    int32_t pos = vb::InStr(text, find);
    while (pos > 0) {
        vb::MidAssign(text, pos, 1, with);
        // A match on the last character ends the loop before the search would start past the end.
        if (pos >= vb::Len(text)) break;
        pos = vb::InStr(pos + 1, text, find);
    }
}

} // namespace Anzeigen
