// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifndef FPLOT3D_APP_ID
#error "FPLOT3D_APP_ID must be defined by the build"
#endif

namespace fplot3d {
namespace {

// "en_GB.UTF-8", "de_DE@euro", "en" → "en", "de".
QString LanguageOf(const QString& locale) {
    qsizetype end = 0;
    while (end < locale.size() && locale.at(end).isLetter()) ++end;
    return locale.left(end).toLower();
}

bool IsPlainLocale(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

TLanguage FromCode(const QString& code) {
    return code == QLatin1String("en") ? TLanguage::English : TLanguage::German;
}

bool Available(const QString& code) { return code == QLatin1String("de") || code == QLatin1String("en"); }

}  // namespace

TLanguage ChosenLanguage(const TEnvironment& env) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        if (!locale.isEmpty()) break;
    }
    // gettext ignores LANGUAGE under the C locale; so does this program.
    if (IsPlainLocale(locale)) return TLanguage::German;
    for (const QString& preferred : env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString code = LanguageOf(preferred);
        if (Available(code)) return FromCode(code);
    }
    return FromCode(LanguageOf(locale));
}

TLanguage SystemLanguage() {
    return ChosenLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

QStringList TranslationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            QDir::cleanPath(program + QStringLiteral("/../share/fplot3d/translations"))};
}

bool InstallTranslations(QObject& owner, TLanguage language, const QStringList& folders) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == TLanguage::German) {
        // The program's texts are German already; Qt's dialogs need Qt's German.
        auto* qt = new QTranslator(&owner);
        if (qt->load(QStringLiteral("qtbase_de"), qtFolder)) QCoreApplication::installTranslator(qt);
        return true;
    }
    // Qt's own texts are English as they stand.
    auto* own = new QTranslator(&owner);
    for (const QString& folder : folders) {
        if (own->load(QStringLiteral("fplot3d_en"), folder)) {
            QCoreApplication::installTranslator(own);
            return true;
        }
    }
    delete own;
    // Without the program's English, Qt's dialogs stay German with the window.
    InstallTranslations(owner, TLanguage::German, folders);
    return false;
}

QIcon ProgramIcon() {
    static const QString name = QStringLiteral(FPLOT3D_APP_ID);
    QIcon builtIn;
    for (const int size : {16, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/%1x%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(name, builtIn);
}

void SetDesktopIdentity() {
    // X11 takes the window class from the application name and writes it as
    // Latin-1; an ASCII name is read alike everywhere and matches the launcher's
    // StartupWMClass. The task bar's title is the launcher's name.
    QCoreApplication::setApplicationName(QStringLiteral("fplot3d"));
    QGuiApplication::setDesktopFileName(QStringLiteral(FPLOT3D_APP_ID));
    QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace fplot3d
