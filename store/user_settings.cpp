// Reading every setting with a check of its type and range, and writing each change.
#include "store/user_settings.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>

#include "game/lessons.h"
#include "game/quiz.h"
#include "store/program_line.h"

namespace {

const QString StrengthKeyName = QStringLiteral("computer/strength");
const QString CoachOpenKey = QStringLiteral("coach/open");
const QString ShowWinningMovesKey = QStringLiteral("coach/showWinningMoves");
constexpr std::array<const char*, 3> WindowKeys{"windows/help", "windows/coach",
                                                "windows/statistics"};
// The lessons done, by their keys parted by blanks ("one-row two-rows"), and the quiz's best round.
const QString LessonsDoneKey = QStringLiteral("lessons/done");
const QString BestQuizRoundKey = QStringLiteral("lessons/bestQuizRound");
constexpr int LargestCoordinate = 100000;
constexpr int MostKeysNamed = 5;

QString WindowKey(TKeptWindow window) {
    return QString::fromLatin1(WindowKeys[static_cast<std::size_t>(window)]);
}

bool Plausible(const QRect& place) {
    return place.width() > 0 && place.height() > 0 && place.width() <= LargestCoordinate &&
           place.height() <= LargestCoordinate && std::abs(place.x()) <= LargestCoordinate &&
           std::abs(place.y()) <= LargestCoordinate;
}

}  // namespace

TUserSettings::TUserSettings(const QString& filePath) : settings_(filePath, QSettings::IniFormat) {
    Load();
}

QString TUserSettings::DefaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("nimgame.conf"));
}

void TUserSettings::Load() {
    if (settings_.status() != QSettings::NoError) {
        unreadable_ << QStringLiteral("(the whole file)");
    }
    if (settings_.contains(StrengthKeyName)) {
        const QVariant value = settings_.value(StrengthKeyName);
        const std::optional<TComputerStrength> strength =
            value.typeId() == QMetaType::QString ? StrengthFromKey(value.toString().toStdString())
                                                 : std::nullopt;
        if (strength) {
            strength_ = *strength;
        } else {
            unreadable_ << StrengthKeyName;
        }
    }
    coachOpen_ = ReadBool(CoachOpenKey, false);
    showWinningMoves_ = ReadBool(ShowWinningMovesKey, false);
    for (std::size_t window = 0; window < windowPlaces_.size(); ++window) {
        const QString key = QString::fromLatin1(WindowKeys[window]);
        if (!settings_.contains(key)) {
            continue;
        }
        const QVariant value = settings_.value(key);
        if (value.typeId() == QMetaType::QRect && Plausible(value.toRect())) {
            windowPlaces_[window] = value.toRect();
        } else {
            unreadable_ << key;
        }
    }
    for (const QString& key : settings_.allKeys()) {
        if (key != StrengthKeyName && key != CoachOpenKey && key != ShowWinningMovesKey &&
            key != LessonsDoneKey && key != BestQuizRoundKey &&
            std::none_of(WindowKeys.begin(), WindowKeys.end(),
                         [&](const char* known) { return key == QLatin1String(known); })) {
            unreadable_ << key;
        }
    }
    PrintUnreadable(unreadable_);
}

void TUserSettings::PrintUnreadable(const QStringList& keys) const {
    if (keys.isEmpty()) {
        return;
    }
    QStringList named;
    for (const QString& key : keys.mid(0, MostKeysNamed)) {
        named << u'"' + key + u'"';
    }
    if (keys.size() > MostKeysNamed) {
        named << QStringLiteral("...");
    }
    PrintProgramLine(
        tr("%1: could not read %2; the defaults are used for what these held")
            .arg(QDir::toNativeSeparators(FilePath()), named.join(QStringLiteral(", "))));
}

bool TUserSettings::ReadBool(const QString& key, bool fallback) {
    if (!settings_.contains(key)) {
        return fallback;
    }
    const QString text = settings_.value(key).toString();
    if (text == QStringLiteral("true") || text == QStringLiteral("false")) {
        return text == QStringLiteral("true");
    }
    unreadable_ << key;
    return fallback;
}

void TUserSettings::SetStrength(TComputerStrength strength) {
    strength_ = strength;
    settings_.setValue(StrengthKeyName,
                       QString::fromLatin1(StrengthKey(strength).data(),
                                           static_cast<int>(StrengthKey(strength).size())));
}

void TUserSettings::SetCoachOpen(bool open) {
    coachOpen_ = open;
    settings_.setValue(CoachOpenKey, open);
}

void TUserSettings::SetShowWinningMoves(bool show) {
    showWinningMoves_ = show;
    settings_.setValue(ShowWinningMovesKey, show);
}

std::optional<QRect> TUserSettings::WindowPlace(TKeptWindow window) const {
    return windowPlaces_[static_cast<std::size_t>(window)];
}

void TUserSettings::SetWindowPlace(TKeptWindow window, const QRect& place) {
    if (Plausible(place)) {
        windowPlaces_[static_cast<std::size_t>(window)] = place;
        settings_.setValue(WindowKey(window), place);
    }
}

const TLessonProgress& TUserSettings::LessonProgress() {
    if (!lessonProgress_) {
        lessonProgress_ = ReadLessonProgress();
    }
    return *lessonProgress_;
}

// Every word a lesson's key, and the best round a count of right answers a round can have.
TLessonProgress TUserSettings::ReadLessonProgress() {
    TLessonProgress progress;
    progress.Done.assign(Lessons().size(), false);
    QStringList unreadable;
    if (settings_.contains(LessonsDoneKey)) {
        const QVariant value = settings_.value(LessonsDoneKey);
        std::vector<bool> done(Lessons().size(), false);
        bool readable = value.typeId() == QMetaType::QString;
        for (const QString& word : value.toString().split(u' ', Qt::SkipEmptyParts)) {
            const std::optional<int> lesson = LessonWithKey(word.toStdString());
            readable = readable && lesson.has_value();
            if (lesson) {
                done[static_cast<std::size_t>(*lesson)] = true;
            }
        }
        if (readable) {
            progress.Done = done;
        } else {
            unreadable << LessonsDoneKey;
        }
    }
    if (settings_.contains(BestQuizRoundKey)) {
        const QVariant value = settings_.value(BestQuizRoundKey);
        bool number = false;
        const int best = value.toString().toInt(&number);
        if (value.typeId() == QMetaType::QString && number && best >= 0 &&
            best <= TQuiz::QuestionsPerRound) {
            progress.BestQuizRound = best;
        } else {
            unreadable << BestQuizRoundKey;
        }
    }
    PrintUnreadable(unreadable);
    return progress;
}

void TUserSettings::SetLessonDone(int lesson) {
    LessonProgress();
    std::vector<bool>& done = lessonProgress_->Done;
    done.at(static_cast<std::size_t>(lesson)) = true;
    QStringList keys;
    for (std::size_t place = 0; place < done.size(); ++place) {
        if (done[place]) {
            keys << QString::fromUtf8(Lessons()[place].Key.data(),
                                      static_cast<qsizetype>(Lessons()[place].Key.size()));
        }
    }
    settings_.setValue(LessonsDoneKey, keys.join(u' '));
}

void TUserSettings::SetBestQuizRound(int rightAnswers) {
    LessonProgress();
    lessonProgress_->BestQuizRound = rightAnswers;
    settings_.setValue(BestQuizRoundKey, QString::number(rightAnswers));
}
