// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program picks from the environment, the translations it
// loads for it (its own and Qt's for the dialogs), and its icon.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "Desktop.h"

#ifndef FPLOT3D_TRANSLATIONS_DIR
#error "FPLOT3D_TRANSLATIONS_DIR must be defined by the build"
#endif
#ifndef FPLOT3D_DESKTOP_FILE
#error "FPLOT3D_DESKTOP_FILE must be defined by the build"
#endif
#ifndef FPLOT3D_ICON_DIR
#error "FPLOT3D_ICON_DIR must be defined by the build"
#endif

namespace {

using fplot3d::TLanguage;

// Each row gives a whole environment as a map, so the test never has to change the variables of
// its own process.
TEST(Language, FollowsTheEnvironmentAsGettextDoes) {
    struct Case {
        const char* name;
        std::map<std::string, QString> env;
        TLanguage want;
    };
    // The rows expect this order: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, with German when
    // none of them leads to a language there is. LANGUAGE is a list read from the left: "fr:nl:en"
    // passes over fr and nl and gives English, while "fr:nl" runs out and LANG decides. A C locale
    // switches LANGUAGE off. The "eo" row catches a match on the first letter alone.
    const Case cases[] = {
        {.name = "nothing set", .env = {}, .want = TLanguage::German},
        {.name = "German", .env = {{"LANG", "de_DE.UTF-8"}}, .want = TLanguage::German},
        {.name = "British English", .env = {{"LANG", "en_GB.UTF-8"}}, .want = TLanguage::English},
        {.name = "bare English", .env = {{"LANG", "en"}}, .want = TLanguage::English},
        {.name = "English with a modifier", .env = {{"LANG", "en_US@euro"}}, .want = TLanguage::English},
        {.name = "C", .env = {{"LANG", "C"}}, .want = TLanguage::German},
        {.name = "C.UTF-8", .env = {{"LANG", "C.UTF-8"}}, .want = TLanguage::German},
        {.name = "POSIX", .env = {{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, .want = TLanguage::German},
        {.name = "French has no translation", .env = {{"LANG", "fr_FR.UTF-8"}}, .want = TLanguage::German},
        {.name = "English looks alike but is not", .env = {{"LANG", "eo"}}, .want = TLanguage::German},
        {.name = "LC_ALL before LANG", .env = {{"LC_ALL", "de_AT.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         .want = TLanguage::German},
        {.name = "LC_MESSAGES before LANG", .env = {{"LC_MESSAGES", "en_IE.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         .want = TLanguage::English},
        {.name = "LC_ALL before LC_MESSAGES",
         .env = {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}},
         .want = TLanguage::English},
        {.name = "LANGUAGE asks English first", .env = {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}},
         .want = TLanguage::English},
        {.name = "LANGUAGE asks German first", .env = {{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}},
         .want = TLanguage::German},
        {.name = "LANGUAGE skips what is not there", .env = {{"LANGUAGE", "fr:nl:en"}, {"LANG", "de_DE.UTF-8"}},
         .want = TLanguage::English},
        {.name = "LANGUAGE without a known language falls back to the locale",
         .env = {{"LANGUAGE", "fr:nl"}, {"LANG", "en_US.UTF-8"}},
         .want = TLanguage::English},
        {.name = "LANGUAGE is ignored under C", .env = {{"LANGUAGE", "en"}, {"LANG", "C"}},
         .want = TLanguage::German},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A variable missing from the row comes back as a null string, which stands for unset.
        const auto env = [&c](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? QString() : it->second;
        };
        EXPECT_EQ(fplot3d::ChosenLanguage(env), c.want);
    }
}

struct TranslatedText {
    const char* context;
    const char* source;
};
// The program's source texts are German, so this one reads German whenever no translator answers
// for it.
constexpr TranslatedText kOwnText{"TFunctionReference", "Nichts gefunden."};
// Qt's source texts are English, the opposite case: without a translator the dialogs read English.
constexpr TranslatedText kQtDialogText{"QColorDialog", "&Basic colors"};

// translate() returns the source text when no installed translator knows it, so the result shows
// what is installed at this moment.
QString Translated(const TranslatedText& t) { return QCoreApplication::translate(t.context, t.source); }

TEST(Language, EnglishLoadsTheProgramsTranslationAndLeavesQtEnglish) {
    QObject owner;
    // The translators hang on a local owner, so that they go at the end of the test and the next
    // one starts without them.
    ASSERT_TRUE(fplot3d::InstallTranslations(owner, TLanguage::English, {QStringLiteral(FPLOT3D_TRANSLATIONS_DIR)}));
    EXPECT_EQ(Translated(kOwnText), QStringLiteral("Nothing found."));
    EXPECT_EQ(Translated(kQtDialogText), QStringLiteral("&Basic colors"));
}

TEST(Language, GermanKeepsTheProgramsTextsAndTranslatesQtsDialogs) {
    QObject owner;
    // German needs no file for the program's own texts, but the call must still succeed, because
    // Qt's dialogs do need a translation.
    ASSERT_TRUE(fplot3d::InstallTranslations(owner, TLanguage::German, {QStringLiteral(FPLOT3D_TRANSLATIONS_DIR)}));
    EXPECT_EQ(Translated(kOwnText), QStringLiteral("Nichts gefunden."));
    EXPECT_EQ(Translated(kQtDialogText), QStringLiteral("Grundfar&ben"));
}

TEST(Language, EnglishWithoutItsTranslationStaysGermanThroughout) {
    QTemporaryDir empty;
    QObject owner;
    // A failed English load must not leave English dialogs in a German window: the call reports
    // false, yet Qt's German translation is in place afterwards.
    EXPECT_FALSE(fplot3d::InstallTranslations(owner, TLanguage::English, {empty.path()}));
    EXPECT_EQ(Translated(kOwnText), QStringLiteral("Nichts gefunden."));
    EXPECT_EQ(Translated(kQtDialogText), QStringLiteral("Grundfar&ben"));
}

TEST(Language, TranslatorsLeaveWithTheirOwner) {
    {
        QObject owner;
        // The inner block ends the owner's life before the check. A translator that outlived it
        // would still turn the text below into "Nothing found.".
        fplot3d::InstallTranslations(owner, TLanguage::English, {QStringLiteral(FPLOT3D_TRANSLATIONS_DIR)});
    }
    EXPECT_EQ(Translated(kOwnText), QStringLiteral("Nichts gefunden."));
}

class ProgramIcon : public testing::Test {
protected:
    // Theme paths and theme name are static state of QIcon, shared by the whole process. They are
    // saved before each test and put back after it, so that the tests can run in any order.
    void SetUp() override {
        paths_ = QIcon::themeSearchPaths();
        theme_ = QIcon::themeName();
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(theme_);
    }

private:
    QStringList paths_;
    QString theme_;
};

TEST_F(ProgramIcon, BuiltInWhereNoThemeHasIt) {
    QTemporaryDir nowhere;
    // An existing but empty directory as the only search path makes a theme lookup find nothing,
    // whatever icons the machine has installed.
    QIcon::setThemeSearchPaths({nowhere.path()});
    const QIcon icon = fplot3d::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
    EXPECT_FALSE(icon.pixmap(48, 48).isNull());
}

TEST_F(ProgramIcon, TheInstalledThemesWhereItHasIt) {
    QTemporaryDir themes;
    const QString theme = themes.path() + QStringLiteral("/hicolor");
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // A theme directory counts only if index.theme lists it, so the group name must match the path
    // made above. The file is closed before the lookup, since buffered text would not be on disk
    // yet.
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\n");
    index.close();
    const QString file = QStringLiteral(FPLOT3D_APP_ID ".png");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FPLOT3D_ICON_DIR "/48x48/apps/") + file,
                            theme + QStringLiteral("/48x48/apps/") + file));
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    // An icon taken from a theme carries the name it was looked up by, which tells it from one
    // assembled out of built-in pictures.
    EXPECT_EQ(fplot3d::ProgramIcon().name(), QStringLiteral(FPLOT3D_APP_ID));
}

// Returns the value of the first line that begins with the key, in whatever group it stands, or a
// null string if the file cannot be opened or lacks the key.
QString DesktopEntry(const char* key) {
    QFile entry(QStringLiteral(FPLOT3D_DESKTOP_FILE));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    // The equals sign belongs to the prefix, so that "Name" finds "Name=" and passes over a
    // localized "Name[en]=".
    const QString prefix = QString::fromLatin1(key) + QLatin1Char('=');
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    return {};
}

// A task bar finds the launcher of a window by its class (X11) or app id
// (Wayland); X11 writes the class as Latin-1, which only ASCII survives.
TEST(DesktopIdentity, WindowClassIsAsciiAndMatchesTheLauncher) {
    fplot3d::SetDesktopIdentity();
    const QString windowClass = QCoreApplication::applicationName();
    // An empty class has to stop the test here: the loop below would check nothing, and an empty
    // string equals the null one DesktopEntry() returns for a missing key.
    ASSERT_FALSE(windowClass.isEmpty());
    for (const QChar c : windowClass) EXPECT_LT(c.unicode(), 128) << windowClass.toStdString();
    EXPECT_EQ(DesktopEntry("StartupWMClass"), windowClass);
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(FPLOT3D_APP_ID));
    // The umlaut also shows that the entry is read as UTF-8.
    EXPECT_EQ(DesktopEntry("Name"), QStringLiteral("Flächenfunktion"));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
}

}  // namespace
