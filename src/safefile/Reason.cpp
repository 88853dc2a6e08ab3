// SPDX-License-Identifier: GPL-3.0-or-later
// Every failure in plain German words, one sentence each. The Qt programs
// look these templates up in their translation table under the context
// "safefile"; the marker lets the translation tools find them here.
#include <cerrno>
#include <string>

#include "SafeFile.h"

#ifndef QT_TRANSLATE_NOOP
// Without Qt's own macro the marker yields just its text and drops the context, so this file
// builds without Qt headers.
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace safefile {

// Hands out string literals, which stay valid for the whole run, so callers need not copy or free
// them. A "%1" is left in place, so a template can be looked up in a translation table before the
// argument goes in.
const char* ReasonTemplate(TProblem problem) {
    switch (problem) {
        case TProblem::None: return "";
        case TProblem::NoName: return QT_TRANSLATE_NOOP("safefile", "Es wurde kein Dateiname angegeben.");
        case TProblem::DiskFull: return QT_TRANSLATE_NOOP("safefile", "Der Datenträger ist voll.");
        case TProblem::QuotaExceeded:
            return QT_TRANSLATE_NOOP("safefile", "Der zugeteilte Speicherplatz ist aufgebraucht.");
        case TProblem::FolderNotWritable:
            return QT_TRANSLATE_NOOP("safefile", "Im Ordner „%1“ darf nicht geschrieben werden.");
        case TProblem::ReadOnlyMedium:
            return QT_TRANSLATE_NOOP("safefile", "Der Ordner „%1“ liegt auf einem schreibgeschützten Datenträger.");
        case TProblem::NameTooLong: return QT_TRANSLATE_NOOP("safefile", "Der Dateiname ist zu lang.");
        case TProblem::NoFolder: return QT_TRANSLATE_NOOP("safefile", "Den Ordner „%1“ gibt es nicht.");
        case TProblem::IsFolder: return QT_TRANSLATE_NOOP("safefile", "„%1“ ist ein Ordner, keine Datei.");
        case TProblem::IsPipe:
            return QT_TRANSLATE_NOOP("safefile", "„%1“ ist eine Pipe, keine gewöhnliche Datei.");
        case TProblem::IsDevice:
            return QT_TRANSLATE_NOOP("safefile", "„%1“ ist ein Gerät, keine gewöhnliche Datei.");
        case TProblem::IsSocket:
            return QT_TRANSLATE_NOOP("safefile", "„%1“ ist ein Socket, keine gewöhnliche Datei.");
        case TProblem::FileReadOnly: return QT_TRANSLATE_NOOP("safefile", "Die Datei „%1“ ist schreibgeschützt.");
        case TProblem::ProtectedLink:
            return QT_TRANSLATE_NOOP("safefile",
                                     "„%1“ ist ein Verweis eines anderen Benutzers in einem gemeinsamen Ordner; "
                                     "ihm wird nicht gefolgt.");
        case TProblem::LinkLoop: return QT_TRANSLATE_NOOP("safefile", "Die Verweise von „%1“ führen im Kreis.");
        case TProblem::InputOutput:
            return QT_TRANSLATE_NOOP("safefile", "Der Datenträger meldet einen Schreibfehler.");
        case TProblem::TooLarge: return QT_TRANSLATE_NOOP("safefile", "Die Datei ist zu groß für den Datenträger.");
        case TProblem::Cancelled: return QT_TRANSLATE_NOOP("safefile", "Das Speichern wurde abgebrochen.");
        case TProblem::NotProduced:
            return QT_TRANSLATE_NOOP("safefile", "Der Inhalt der Datei ließ sich nicht erzeugen.");
        case TProblem::Other:
            // The one template whose "%1" stands for an error number instead of a name;
            // ReasonArgument makes the same distinction.
            return QT_TRANSLATE_NOOP("safefile", "Das System hat das Schreiben abgelehnt (Fehler %1).");
    }
    // Reached only by a value outside the cases above, such as one cast from an integer; without
    // it the function would run off its end.
    return "";
}

// Must agree with the templates: Other gets the number as decimal text, the rest get the stored
// name, even where the template has no "%1" and Reason leaves the name unused.
std::string ReasonArgument(const TFailure& failure) {
    if (failure.problem == TProblem::Other) return std::to_string(failure.error);
    return failure.name;
}

std::string Reason(const TFailure& failure) {
    std::string text = ReasonTemplate(failure.problem);
    // Only the first "%1" is replaced and the result is not searched again, so a file name that
    // itself contains "%1" comes through unchanged. Other with error 22 ends in "(Fehler 22)."; a
    // template without the marker stays as it is.
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, ReasonArgument(failure));
    return text;
}

// Yields only problems an error number can express; pipes, sockets and devices are told apart by
// ProblemOfType from the file's mode.
TProblem ProblemOfErrno(int error) {
    switch (error) {
        case ENOSPC: return TProblem::DiskFull;
        case EDQUOT: return TProblem::QuotaExceeded;
        case EACCES:
        // Blamed on the folder, because Open has already tested an existing target with access and
        // reports that case as FileReadOnly.
        case EPERM: return TProblem::FolderNotWritable;
        case EROFS: return TProblem::ReadOnlyMedium;
        case ENAMETOOLONG: return TProblem::NameTooLong;
        // Open handles ENOENT itself in two places: from lstat it means the target is yet to be
        // created, and from creating the temporary file it means a folder that takes no new files.
        case ENOENT:
        case ENOTDIR: return TProblem::NoFolder;
        case EISDIR: return TProblem::IsFolder;
        case ELOOP: return TProblem::LinkLoop;
        case EIO: return TProblem::InputOutput;
        case EFBIG: return TProblem::TooLarge;
        default: return TProblem::Other;
    }
}

}  // namespace safefile
