// Helpers shared by the tests of kept files: a file written with exactly the given bytes (its
// folder made first where asked), and what a piece of code says on standard error, as text or as
// a count of lines.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>

// Whether WriteFile finds the file's folder there or makes it first.
enum class TFolder { Exists, Make };

inline void WriteFile(const QString& path, const std::string& text,
                      TFolder folder = TFolder::Exists) {
    if (folder == TFolder::Make) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// What is written on standard error while act runs.
inline std::string StderrText(const std::function<void()>& act) {
    testing::internal::CaptureStderr();
    act();
    return testing::internal::GetCapturedStderr();
}

inline int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The lines written on standard error while act runs.
inline int StderrLines(const std::function<void()>& act) {
    return LineCount(StderrText(act));
}
