// TDisplayOpenGuard: while it lives, Qt's own failure to open a display ends the program with the
// program's one-line message and exit code 1, instead of Qt's abort and its advice to reinstall.
// It is a Qt message handler, put in place just before the application object is made and taken
// away once it stands: it recognises the fatal message Qt gives when no platform plugin could be
// started, and holds back the platform plugins' warnings meanwhile, so a failure prints only the
// program's line, and a start that succeeds (perhaps on a second plugin) passes them on as usual.
// A plugin the user named that Qt does not have is told apart from a display it cannot open: its
// line, which the program words, names the plugin and keeps Qt's list of the available ones.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

class TDisplayOpenGuard {
  public:
    // The line for a display that cannot be opened, and the one for a plugin Qt lacks, from its
    // name and Qt's list of the available ones. Each is made only when it is printed, while the
    // application is being made.
    using TFailureLine = std::function<QString()>;
    using TPluginFailureLine =
        std::function<QString(const QString& plugin, const QString& available)>;

    TDisplayOpenGuard(TFailureLine failureLine, std::vector<std::string> namedPlatforms,
                      TPluginFailureLine pluginFailureLine);
    ~TDisplayOpenGuard();
    TDisplayOpenGuard(const TDisplayOpenGuard&) = delete;
    TDisplayOpenGuard& operator=(const TDisplayOpenGuard&) = delete;

  private:
    struct THeldMessage {
        QtMsgType Type;
        const char* Category;  // Qt's category names are static strings
        QString Text;
    };

    static void HandleMessage(QtMsgType type, const QMessageLogContext& context,
                              const QString& text);

    TFailureLine failureLine_;
    std::vector<std::string> namedPlatforms_;
    TPluginFailureLine pluginFailureLine_;
    QtMessageHandler previousHandler_;
    std::vector<THeldMessage> heldMessages_;
};
