// The program's texts outside its windows, in the translation context "CommandLine". What the
// user typed or set is quoted by Quoted (platform/command_line.h), so every line stays one line.
#include "ui/program_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Builds the texts for help, version and start-up errors, returning them rather than printing
// them. Each public function translates a whole template, so a translation may reorder its parts,
// and then fills the numbered places, with the program's name in %1. Typed or set values pass
// through QuotedText on the way in. The functions share no state and can be called in any order.
QString Name() {
    return QString::fromLatin1(ProgramName.data(), static_cast<qsizetype>(ProgramName.size()));
}

QString QuotedText(std::string_view text) {
    return QString::fromStdString(Quoted(text));
}

// Tells a variable that is unset from one set to nothing: without a value the result reads
// "DISPLAY unset", while any value, even an empty one, gives "DISPLAY=" and the quoted value.
QString Setting(const QString& name, const std::optional<std::string>& value) {
    return value ? name + QLatin1Char('=') + QuotedText(*value)
                 : QCoreApplication::translate("CommandLine", "%1 unset").arg(name);
}

}  // namespace

QString UsageText() {
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: %1 [OPTION]...\n"
               "Play Nim in a desktop window, against a friend or against the computer.\n"
               "\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the name and version and exit\n"
               "\n"
               "Qt's own options work as in every Qt program, among them -platform NAME,\n"
               "-display DISPLAY, -style STYLE, -stylesheet FILE, -reverse and "
               "-qwindowgeometry\n"
               "GEOMETRY. In the game, F1 opens the help window with the rules and every "
               "key.\n"
               "\n"
               "Report a problem at %2\n")
        .arg(Name(), QString::fromLatin1(IssuesAddress));
}

QString VersionLine(const QString& version) {
    return QCoreApplication::translate("CommandLine", "%1 (NIM) %2").arg(Name(), version);
}

QString CommandLineErrorLine(const TCommandLine& commandLine) {
    // Holds the untranslated template. QT_TRANSLATE_NOOP only marks the literal for the
    // translation tools and leaves it as it is; the lookup comes in the translate call after the
    // switch.
    const char* error = nullptr;
    switch (commandLine.Error) {
        case TCommandError::UnknownOption:
            error = QT_TRANSLATE_NOOP("CommandLine", "%1: unknown option %2 (see '%1 --help')");
            break;
        case TCommandError::MissingArgument:
            error = QT_TRANSLATE_NOOP("CommandLine",
                                      "%1: option %2 needs an argument (see '%1 --help')");
            break;
        case TCommandError::UnexpectedArgument:
        // None shares this text so that error is set for it too and translate does not get a null
        // pointer.
        case TCommandError::None:
            error =
                QT_TRANSLATE_NOOP("CommandLine", "%1: unexpected argument %2 (see '%1 --help')");
            break;
    }
    // %1 stands twice in each template and the name fills both. Name and culprit go in together,
    // so a "%1" typed by the user is not filled in its turn.
    return QCoreApplication::translate("CommandLine", error)
        .arg(Name(), QuotedText(commandLine.Culprit));
}

QString NoDisplayLine() {
    return QCoreApplication::translate(
               "CommandLine",
               "%1: no display is available (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM "
               "are unset); start NIM from a desktop session.")
        .arg(Name());
}

// Options appear only when given on the command line, the three variables always, unset ones
// included. With -platform given and only DISPLAY set, the list has four entries: the option,
// DISPLAY with its value, then the two others as unset.
QString DisplayFailureLine(const TDisplayEnvironment& environment,
                           const TCommandLine& commandLine) {
    QStringList settings;
    if (commandLine.Platform) {
        settings << QStringLiteral("-platform ") + QuotedText(*commandLine.Platform);
    }
    if (commandLine.Display) {
        settings << QStringLiteral("-display ") + QuotedText(*commandLine.Display);
    }
    settings << Setting(QStringLiteral("DISPLAY"), environment.Display)
             << Setting(QStringLiteral("WAYLAND_DISPLAY"), environment.WaylandDisplay)
             << Setting(QStringLiteral("QT_QPA_PLATFORM"), environment.QpaPlatform);
    return QCoreApplication::translate(
               "CommandLine",
               "%1: cannot open the display (%2); check these settings or start NIM from a "
               "desktop session.")
        .arg(Name(), settings.join(QStringLiteral(", ")));
}

// Only the plugin's name is quoted; the list of available platforms goes in as the caller gives
// it.
QString PlatformPluginFailureLine(const QString& plugin, const QString& available) {
    return QCoreApplication::translate(
               "CommandLine",
               "%1: the platform plugin %2 could not be loaded (available platforms: %3); "
               "choose one with -platform or QT_QPA_PLATFORM.")
        .arg(Name(), QuotedText(plugin.toStdString()), available);
}

QString WriteErrorLine(const QString& reason) {
    return QCoreApplication::translate("CommandLine", "%1: write error: %2").arg(Name(), reason);
}
